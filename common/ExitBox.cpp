// SPDX-License-Identifier: MIT
#include "common/ExitBox.h"

#include "engine/base/Random.h"

namespace box {

namespace {

// A hero still to be won: fills `list` with the heroes not owned, in index order, and draws one
// of them with equal chance; -1 when every hero is owned.
int drawLockedHero(const std::array<bool, save::kHeroCount>& owned, std::vector<int>& list) {
    list.clear();
    for (int i = 0; i < save::kHeroCount; ++i) {
        if (!owned[i]) {
            list.push_back(i);
        }
    }
    if (list.empty()) {
        return -1;
    }
    return list[engine::randomInt(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

std::string ExitBox::heroPicture(int hero) const {
    return "exitbox_" + std::to_string(hero) + mHeroPictureEnd;
}

void ExitBox::show(engine::Node& parent, engine::Size visible,
                   const std::array<bool, save::kHeroCount>& owned, std::vector<int>& drawn,
                   int& cursor, int blink) const {
    const int hero = drawLockedHero(owned, drawn);
    const std::string picture = hero >= 0 ? heroPicture(hero) : look().picture;
    mBox.addBack(parent, visible, picture.c_str());
    cursor = kExit;
    mBox.addFront(parent, visible, cursor);
    paint(parent, cursor, blink);
}

void ExitBox::hide(engine::Node& parent, int& cursor) const {
    cursor = kExit;
    mBox.remove(parent);
}

void ExitBox::flip(engine::Node& parent, engine::Size visible, int& cursor, int blink) const {
    cursor = box::flip(cursor);
    mBox.moveFrame(parent, visible, cursor);
    paint(parent, cursor, blink);
}

void ExitBox::nameAhead(const std::array<bool, save::kHeroCount>& owned) const {
    // A hero bought while the box waits stays owned: the heroes locked now are all it may show.
    std::vector<std::string> pictures;
    for (int hero = 0; hero < save::kHeroCount; ++hero) {
        if (!owned[hero]) {
            pictures.push_back(heroPicture(hero));
        }
    }
    if (pictures.empty()) {
        pictures.emplace_back(look().picture);
    }
    mBox.nameAhead(pictures);
}

}  // namespace box
