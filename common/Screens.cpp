// SPDX-License-Identifier: MIT
#include "common/Screens.h"

#include <array>

#include "engine/director/Director.h"
#include "engine/director/Transition.h"

namespace screens {

namespace {
std::array<Maker, 3> gMakers{};
std::array<Preparer, 3> gPreparers{};
}  // namespace

void setMaker(Screen screen, Maker maker) {
    gMakers[static_cast<std::size_t>(screen)] = maker;
}

void setPreparer(Screen screen, Preparer preparer) {
    gPreparers[static_cast<std::size_t>(screen)] = preparer;
}

void prepare(Screen screen) {
    if (Preparer preparer = gPreparers[static_cast<std::size_t>(screen)]) {
        preparer();
    }
}

engine::ScenePtr make(Screen screen) {
    Maker maker = gMakers[static_cast<std::size_t>(screen)];
    return maker ? maker() : nullptr;
}

void switchTo(Screen screen) {
    engine::director().replaceScene(make(screen));
}

void switchThroughSplitColumns(Screen screen, double seconds) {
    engine::director().replaceScene(engine::TransitionSplitCols::create(seconds, make(screen)));
}

}  // namespace screens
