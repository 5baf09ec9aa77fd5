// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// Makes the calling thread give way to the main thread: a lower priority, and (on Linux) no
// preempting the thread that woke it, so that waking it never stalls a frame.
void giveWayToTheMainThread();

}  // namespace engine
