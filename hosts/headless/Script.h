// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace host {

// What a script line does: a key, or a lifecycle event of the system.
enum class ScriptAction { Key, Background, Foreground, Kill };

// One event of a script; a key is already translated to a delivered code.
struct ScriptEvent {
    double seconds = 0;
    bool pressed = true;
    int code = 0;
    int line = 0;
    ScriptAction action = ScriptAction::Key;
};

struct ScriptParse {
    std::vector<ScriptEvent>
        events;         // in time order; a tap is a press and, a frame later, a release
    std::string error;  // "script:LINE: what is wrong", empty when good
};

// Lines of "SECONDS ACTION KEY"; ACTION is press, release or tap; KEY a code, a name or
// android:N. "SECONDS background", "SECONDS foreground" and "SECONDS kill" take no KEY. An Android
// code with no table entry is dropped, as the input glue drops it. `frameSeconds` is the step a
// tap's release follows its press by.
ScriptParse parseScript(const std::string& text, double frameSeconds);

}  // namespace host
