// SPDX-License-Identifier: MIT
// Every blink of the hub, its panels and the battle's boxes, read from the pictures on the
// screen: the screen reached by keys, the node, its two pictures and the frames per phase.
#include <cctype>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "hub/HubFixture.h"

namespace hub_test {
namespace {

enum class Screen { Hub, HubExitBox, WeaponPanel, HeroPanel, SkinPanel, BattleExitBox, TimeOutBox };

const char* screenName(Screen s) {
    switch (s) {
        case Screen::Hub:
            return "hub";
        case Screen::HubExitBox:
            return "hub exit box";
        case Screen::WeaponPanel:
            return "weapon panel";
        case Screen::HeroPanel:
            return "hero panel";
        case Screen::SkinPanel:
            return "skin panel";
        case Screen::BattleExitBox:
            return "battle exit box";
        case Screen::TimeOutBox:
            return "time-out box";
    }
    return "";
}

struct Blink {
    Screen screen;
    const char* node;         // "" for a panel's sprites, which have no names: the pictures tell
    const char* pictures[2];  // the phases; a node that must not blink has no second one
    int period;               // frames per phase
};

const Blink kBlinks[] = {
    {Screen::Hub, "GameTip", {"startscene/gametip_2.png", "startscene/gametip_3.png"}, 10},
    {Screen::Hub, "HeroTip", {"startscene/herotip_1.png", nullptr}, 0},
    {Screen::HubExitBox, "ExitCase", {"exitcase.png", "exitcase_1.png"}, 10},
    {Screen::HubExitBox, "ExitBtn", {"exitbtn_2.png", "exitbtn_3.png"}, 10},
    {Screen::HubExitBox, "GoToBuyBtn", {"gotobuybtn.png", nullptr}, 0},
    {Screen::WeaponPanel,
     "",
     {"mainweaponlayer/smallcase_1.png", "mainweaponlayer/smallcase_2.png"},
     10},
    {Screen::WeaponPanel,
     "",
     {"mainweaponlayer/onceuplevelicon.png", "mainweaponlayer/onceuplevelicon_1.png"},
     10},
    {Screen::HeroPanel, "", {"herolayer/smallcase_1.png", "herolayer/smallcase_2.png"}, 10},
    {Screen::HeroPanel, "", {"herolayer/bigcase_1.png", "herolayer/bigcase_2.png"}, 10},
    {Screen::SkinPanel, "", {"skinlayer/mixicon_1.png", "skinlayer/mixicon_2.png"}, 10},
    {Screen::SkinPanel, "", {"skinlayer/case_1.png", "skinlayer/case_2.png"}, 10},
    {Screen::BattleExitBox, "ExitBtn", {"exitbtn.png", "exitbtn_1.png"}, 11},
    {Screen::BattleExitBox, "ExitCase", {"exitcase.png", "exitcase_1.png"}, 11},
    {Screen::BattleExitBox, "ContinueBtn", {"continuebtn.png", nullptr}, 0},
    {Screen::TimeOutBox, "AgainBtn", {"againbtn.png", "againbtn_1.png"}, 11},
    {Screen::TimeOutBox, "ExitBtn", {"exitbtn.png", nullptr}, 0},
};

bool showsOne(const engine::Sprite& s, const Blink& b) {
    const std::string_view pic = s.getImageName();
    return pic == b.pictures[0] || (b.pictures[1] && pic == b.pictures[1]);
}

void collect(const engine::Node& n, const Blink& b, std::vector<const engine::Sprite*>& out) {
    for (const auto& c : n.getChildren()) {
        const auto* s = dynamic_cast<const engine::Sprite*>(c.get());
        if (s && s->getName() == b.node && showsOne(*s, b)) {
            out.push_back(s);
        }
        collect(*c, b, out);
    }
}

class BlinkTest : public HubTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void reach(Screen s) {
        switch (s) {
            case Screen::Hub:
                startPastCover();
                break;
            case Screen::HubExitBox:
                startPastCover();
                settle();
                tap(key::kBack);
                break;
            case Screen::WeaponPanel:
                openPanel(key::kDpadUp);
                break;
            case Screen::HeroPanel:
                openPanel(key::kDpadLeft);
                break;
            case Screen::SkinPanel:
                openPanel(key::kDpadRight);
                break;
            case Screen::BattleExitBox:
                start();
                runUntil(5.6);  // the cover
                tap(key::kBack);
                break;
            case Screen::TimeOutBox:
                start();
                while (!running().getChildByName("AgainBtn") && now() < 70) {
                    frames(1);
                }
                break;
        }
    }
    // From the game case to a panel's case, then Enter and the slide in.
    void openPanel(int move) {
        startPastCover();
        tapSettled(move);
        tapSettled(key::kEnter);
        runUntil(now() + 1.0);
    }
    engine::Scene& running() const { return *engine::director().getRunningScene(); }
    // The phase the one node of `b` shows now, or -1 when there is not exactly one.
    int phase(const Blink& b) const {
        std::vector<const engine::Sprite*> found;
        collect(running(), b, found);
        if (found.size() != 1) {
            return -1;
        }
        return found[0]->getImageName() == b.pictures[0] ? 0 : 1;
    }
};

// The blinking nodes of one screen share one count, so they change on the same frames.
TEST_P(BlinkTest, EachNodeHoldsEachPictureForItsPeriod) {
    std::vector<const Blink*> rows;
    for (const Blink& b : kBlinks) {
        if (b.screen == GetParam()) {
            rows.push_back(&b);
        }
    }
    ASSERT_FALSE(rows.empty());
    reach(GetParam());
    std::vector<int> last;
    for (const Blink* b : rows) {
        last.push_back(phase(*b));
        ASSERT_NE(last.back(), -1) << b->node << " " << b->pictures[0]
                                   << ": not on the screen, or more than one such node";
    }
    std::vector<std::vector<int>> flips(rows.size());  // frames on which each phase changed
    for (int f = 1; f <= 45; ++f) {
        frames(1);
        for (size_t r = 0; r < rows.size(); ++r) {
            const int p = phase(*rows[r]);
            ASSERT_NE(p, -1) << rows[r]->pictures[0] << " at frame " << f;
            if (p != last[r]) {
                flips[r].push_back(f);
                last[r] = p;
            }
        }
    }
    const std::vector<int>* shared = nullptr;
    for (size_t r = 0; r < rows.size(); ++r) {
        const Blink& b = *rows[r];
        SCOPED_TRACE(std::string(b.node) + " " + b.pictures[0]);
        if (!b.period) {
            EXPECT_TRUE(flips[r].empty()) << "blinks though it is not selected";
            continue;
        }
        ASSERT_GE(flips[r].size(), 3u);
        EXPECT_LE(flips[r][0], b.period);
        for (size_t i = 1; i < flips[r].size(); ++i) {
            EXPECT_EQ(flips[r][i] - flips[r][i - 1], b.period) << "flip " << i;
        }
        if (shared) {
            EXPECT_EQ(flips[r], *shared) << "out of step with the screen's other blink";
        }
        shared = &flips[r];
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BlinkTest,
                         ::testing::Values(Screen::Hub, Screen::HubExitBox, Screen::WeaponPanel,
                                           Screen::HeroPanel, Screen::SkinPanel,
                                           Screen::BattleExitBox, Screen::TimeOutBox),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string name = screenName(info.param);
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
}  // namespace hub_test
