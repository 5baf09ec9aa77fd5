// SPDX-License-Identifier: MIT
#include <array>
#include <random>

#include "battle/KeyFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/Label.h"

namespace battle_test {
namespace {

struct OfferCase {
    const char* name;
    int mission;  // the mission whose boss dies
    int storedGold;
    bool offered;
};

class HeroOffer : public BattleKeysTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(HeroOffer, AfterABossKillWithEnoughStoredGold) {
    const auto& c = GetParam();
    save::setMission(c.mission);
    save::setGold(c.storedGold);
    save::setHeroOwned(0, true);
    save::setHeroOwned(2, true);
    GameScene& b = startPastCover();
    BattleRig::setGold(b, 99999);  // the battle's own gold does not count
    bringBoss();
    hit(b.getChildByName("BossNode")->getPositionX(), 1000);
    frames(1);
    ASSERT_EQ(valueOf<int>(b, "mMission"), c.mission + 1);
    EXPECT_EQ(stateOf(b)["mBuyBoxShown"], c.offered);
    EXPECT_EQ(b.getChildByName("HeroJoinTip") != nullptr, c.offered);
    if (c.offered) {
        EXPECT_EQ(valueOf<int>(b, "mBuyType"), 2);
        EXPECT_EQ(valueOf<int>(b, "mBuyHero"), 1);
        auto* name = b.getChild<engine::Label>("PropName");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), "基沃.");
        EXPECT_FALSE(stateOf(b)["mRunning"]);
        frames(240);  // the tip rises for 4 s, then goes; the box stays
        EXPECT_EQ(b.getChildByName("HeroJoinTip"), nullptr);
        EXPECT_TRUE(stateOf(b)["mBuyBoxShown"]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroOffer,
                         ::testing::Values(OfferCase{"mission2Enough", 2, 2500, true},
                                           OfferCase{"mission2Short", 2, 2499, false},
                                           OfferCase{"mission1Never", 1, 50000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleKeysTest, EveryHeroOwnedMeansNoOffer) {
    save::setMission(5);
    save::setGold(5000);
    for (int h = 0; h < 6; ++h) {
        save::setHeroOwned(h, true);
    }
    GameScene& b = startPastCover();
    bringBoss();
    hit(b.getChildByName("BossNode")->getPositionX(), 1000);
    frames(1);
    EXPECT_EQ(valueOf<int>(b, "mMission"), 6);
    EXPECT_NE(b.getChildByName("HeroJoinTip"), nullptr);
    EXPECT_FALSE(stateOf(b)["mBuyBoxShown"]);
}

// Pearson's chi-square against a uniform spread; the bound is the 99.9 % point.
double chiSquare(const int* counts, int n) {
    double total = 0;
    for (int i = 0; i < n; ++i) {
        total += counts[i];
    }
    double expected = total / n, sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    return sum;
}

TEST_F(BattleKeysTest, DropsSpreadEvenlyAboutOneOfEachPerFifteenShots) {
    GameScene& b = start();
    stopBattle();  // no hits resolved, no offers: only the shots
    const int shots = 30000;
    for (int i = 0; i < shots; ++i) {
        b.fire();
        b.fireFinish();
    }
    std::array<int, 26> skins{};
    std::array<int, 5> parts{};
    int skinTotal = 0, partTotal = 0;
    for (int k = 0; k < 26; ++k) {
        skins[k] = save::skinAmount(k);
        skinTotal += skins[k];
    }
    for (int p = 0; p < 5; ++p) {
        parts[p] = save::partsAmount(p);
        partTotal += parts[p];
    }
    // 2000 expected of each; a binomial spread of about 43.
    EXPECT_NEAR(skinTotal, shots / 15, 200);
    EXPECT_NEAR(partTotal, shots / 15, 200);
    EXPECT_LT(chiSquare(skins.data(), 26), 52.6);  // 25 degrees of freedom
    EXPECT_LT(chiSquare(parts.data(), 5), 18.47);  // 4 degrees of freedom
}

}  // namespace
}  // namespace battle_test
