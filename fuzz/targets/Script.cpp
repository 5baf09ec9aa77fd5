// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "fuzz/Targets.h"
#include "hosts/headless/Options.h"
#include "hosts/headless/Script.h"

namespace fuzz {

// The bytes as a script, and their lines as the words of a command line.
int script(const std::uint8_t* data, std::size_t size) {
    quietEngine();
    std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = host::parseScript(text, 1.0 / 60);
    for (const auto& e : parsed.events) {
        if (!(e.seconds >= 0 && e.seconds <= host::kMaxGameSeconds + 1)) {
            __builtin_trap();
        }
    }
    for (char c : parsed.error) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            __builtin_trap();  // a control byte would reach the terminal
        }
    }
    std::vector<std::string> args;
    for (size_t start = 0; start <= text.size();) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl;
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    auto options = host::parseOptions(args);
    if (options.error.empty()) {
        const auto& o = options.options;
        if (o.runFor && !(*o.runFor >= 0 && *o.runFor <= host::kMaxGameSeconds)) {
            __builtin_trap();
        }
        for (const auto& d : o.dumps) {
            if (!(d.seconds >= 0 && d.seconds <= host::kMaxGameSeconds)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}

}  // namespace fuzz
