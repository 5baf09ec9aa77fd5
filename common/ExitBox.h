// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/SaveKeys.h"
#include "common/TwoButtonBox.h"

namespace box {

// The box Back opens in the hub and in the battle: it opens on Exit (the right button), the
// selected button blinks, and its picture shows one of the heroes still locked, drawn at
// random. The screen keeps the cursor, the blink phase and the drawn list under the names its
// dump uses.
class ExitBox {
  public:
    static constexpr int kExit = 1;

    // Hero i's picture is "exitbox_<i>" then `heroPictureEnd`.
    constexpr ExitBox(const BoxLook& look, const char* heroPictureEnd)
        : mBox(look), mHeroPictureEnd(heroPictureEnd) {}
    const BoxLook& look() const { return mBox.look(); }

    // Opens the box on Exit. `drawn` becomes the heroes it drew among; with every hero owned
    // the look's own picture stays.
    void show(engine::Node& parent, engine::Size visible,
              const std::array<bool, save::kHeroCount>& owned, std::vector<int>& drawn, int& cursor,
              int blink) const;
    // Closes the box; the next one opens on Exit again.
    void hide(engine::Node& parent, int& cursor) const;
    // Left or Right: the other button.
    void flip(engine::Node& parent, engine::Size visible, int& cursor, int blink) const;
    // The buttons and the frame for this cursor and blink phase.
    void paint(engine::Node& parent, int cursor, int blink) const {
        mBox.paint(parent, cursor, blink);
    }
    // Names ahead every picture the box may show while `owned` holds.
    void nameAhead(const std::array<bool, save::kHeroCount>& owned) const;

  private:
    std::string heroPicture(int hero) const;

    TwoButtonBox mBox;
    const char* mHeroPictureEnd;
};

}  // namespace box
