#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "common/SaveKeys.h"
#include "engine/store/SettingsStore.h"

namespace {

class SaveKeysTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::installSettings(engine::makeMemoryStore()); }
    void TearDown() override { engine::installSettings(nullptr); }
};

TEST_F(SaveKeysTest, FormattedNamesHaveNoLeadingZeros) {
    EXPECT_EQ(save::heroWeaponLevelKey(2, 1), "HeroWeapondsLevel_Hero-2_Weaponds-1");
    EXPECT_EQ(save::heroStateKey(5), "HeroState_5");
    EXPECT_EQ(save::skinKey(3, 0), "Skin_3_0");
    EXPECT_EQ(save::firstLoadSkinNameKey(0), "FirstLoadSkinName_0");
    EXPECT_EQ(save::skinAmountKey(25), "SkinAmount_25");
    EXPECT_EQ(save::partsLevelKey(4), "PartsLevel_4");
    EXPECT_EQ(save::partsAmountKey(0), "PartsAmount_0");
}

TEST_F(SaveKeysTest, EmptyStoreGivesEachReadersDefault) {
    EXPECT_EQ(save::gold(save::kGoldAtBattleSetUp), 200);
    EXPECT_EQ(save::gold(save::kGoldElsewhere), 0);
    EXPECT_EQ(save::mission(), 1);
    EXPECT_FLOAT_EQ(save::durability(), 100.0f);
    EXPECT_EQ(save::firstEnter(), 1);
    EXPECT_EQ(save::nowDay(), 0);
    for (int h = 0; h < save::kHeroCount; ++h) {
        EXPECT_FALSE(save::heroOwned(h));
        EXPECT_FALSE(save::firstSkinGranted(h));
        for (int w = 0; w < save::kWeaponCount; ++w) {
            EXPECT_EQ(save::heroWeaponLevel(h, w), 0);
        }
        for (int s = 0; s < save::kSkinsPerHero; ++s) {
            EXPECT_FALSE(save::skinOwned(h, s));
        }
    }
    for (int k = 0; k < save::kSkinPieceKinds; ++k) {
        EXPECT_EQ(save::skinAmount(k), 0);
    }
    for (int p = 0; p < save::kPartCount; ++p) {
        EXPECT_EQ(save::partsLevel(p), 0);
        EXPECT_EQ(save::partsAmount(p), 0);
    }
    EXPECT_TRUE(engine::settings().entries().empty());  // reading writes nothing
}

TEST_F(SaveKeysTest, WritesLandUnderTheCatalogueNamesWithTheirTypes) {
    save::setGold(3000);
    save::setMission(4);
    save::setDurability(37.8f);
    save::setHeroOwned(1, true);
    save::setHeroWeaponLevel(2, 1, 30);
    save::setSkinOwned(3, 2, true);
    save::setFirstSkinGranted(4, true);
    save::addSkinPiece(25);  // never stored: becomes 1
    save::addSkinPiece(25);
    save::addPartPiece(0);
    save::setPartsLevel(4, 7);
    save::setFirstEnter(0);
    save::setNowDay(23);
    save::setCreateWriteBg(true);

    // Every written key matches a catalogue row, with that row's type.
    for (const auto& e : engine::settings().entries()) {
        bool matched = false;
        for (const auto& row : save::kCatalogue) {
            int a = row.firstCount ? row.firstCount : 1;
            int b = row.secondCount ? row.secondCount : 1;
            for (int i = 0; i < a && !matched; ++i) {
                for (int j = 0; j < b && !matched; ++j) {
                    char name[96];
                    std::snprintf(name, sizeof name, row.format, i, j);
                    if (e.key == name) {
                        matched = true;
                        EXPECT_EQ(static_cast<int>(e.type), static_cast<int>(row.type)) << e.key;
                    }
                }
            }
        }
        EXPECT_TRUE(matched) << e.key;
    }
    EXPECT_EQ(engine::settings().entries().size(), 13u);
    EXPECT_EQ(save::skinAmount(25), 2);
    EXPECT_EQ(save::partsAmount(0), 1);
    EXPECT_EQ(save::gold(save::kGoldAtBattleSetUp), 3000);
    EXPECT_FLOAT_EQ(save::durability(), 37.8f);
}

}  // namespace
