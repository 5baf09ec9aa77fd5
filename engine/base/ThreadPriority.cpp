// SPDX-License-Identifier: MIT
#include "engine/base/ThreadPriority.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kBackgroundNice = 10;

}  // namespace

void giveWayToTheMainThread() {
#ifdef SCHED_BATCH
    sched_param param{};
    sched_setscheduler(0, SCHED_BATCH, &param);  // 0: this thread, on Linux
#endif
    // Below the priority the thread started with, whatever the process runs at.
    const int base = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), base + kBackgroundNice);
}

}  // namespace engine
