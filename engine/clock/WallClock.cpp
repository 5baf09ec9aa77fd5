#include "engine/clock/WallClock.h"

namespace engine {
namespace {
std::function<std::time_t()>& source() {
    static std::function<std::time_t()> s;
    return s;
}
}  // namespace

std::time_t wallClockNow() {
    return source() ? source()() : std::time(nullptr);
}

void setWallClockSource(std::function<std::time_t()> s) {
    source() = std::move(s);
}

}  // namespace engine
