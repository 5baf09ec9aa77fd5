// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

class SaveKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::installSettings(engine::makeMemoryStore());
        save::resetCorrectionLog();
        engine::setLogSink([this](engine::LogLevel, std::string_view, std::string_view line) {
            logLines.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        engine::installSettings(nullptr);
    }
    std::vector<std::string> logLines;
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

// A fresh game reads every key before it writes any: the reads must not store their defaults.
TEST_F(SaveKeysTest, ReadingAnEmptyStoreWritesNothing) {
    save::gold(save::kGoldAtBattleSetUp);
    save::mission();
    save::durability();
    save::firstEnter();
    save::nowDay();
    for (int h = 0; h < save::kHeroCount; ++h) {
        save::heroOwned(h);
        save::firstSkinGranted(h);
        for (int w = 0; w < save::kWeaponCount; ++w) {
            save::heroWeaponLevel(h, w);
        }
        for (int s = 0; s < save::kSkinsPerHero; ++s) {
            save::skinOwned(h, s);
        }
    }
    for (int k = 0; k < save::kSkinPieceKinds; ++k) {
        save::skinAmount(k);
    }
    for (int p = 0; p < save::kPartCount; ++p) {
        save::partsLevel(p);
        save::partsAmount(p);
    }
    EXPECT_TRUE(engine::settings().entries().empty());
    EXPECT_TRUE(logLines.empty());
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

// A damaged or hand-edited file: each value outside its range is read as the nearest valid
// one, and each corrected key logs one line however often it is read.
TEST_F(SaveKeysTest, StoredValuesOutsideTheirRangeAreReadAsTheNearestValidOne) {
    struct Case {
        const char* key;
        double stored;
        std::function<double()> read;
        double expected;
    };
    const Case cases[] = {
        {"GameMission", 0, [] { return save::mission(); }, 1},
        {"GameMission", INT_MIN, [] { return save::mission(); }, 1},
        {"Durability", 250, [] { return save::durability(); }, 100},
        {"Durability", -3.5, [] { return save::durability(); }, 0},
        {"Durability", NAN, [] { return save::durability(); }, 100},
        {"GameGold", -40, [] { return save::gold(save::kGoldAtBattleSetUp); }, 0},
        {"SkinAmount_3", -2, [] { return save::skinAmount(3); }, 0},
        {"PartsAmount_1", -9, [] { return save::partsAmount(1); }, 0},
        {"PartsLevel_2", -1, [] { return save::partsLevel(2); }, 0},
        {"PartsLevel_2", 31, [] { return save::partsLevel(2); }, 30},
        {"HeroWeapondsLevel_Hero-1_Weaponds-2", INT_MAX, [] { return save::heroWeaponLevel(1, 2); },
         30},
        {"HeroWeapondsLevel_Hero-1_Weaponds-2", -7, [] { return save::heroWeaponLevel(1, 2); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        engine::installSettings(engine::makeMemoryStore());
        save::resetCorrectionLog();
        logLines.clear();
        if (std::string(c.key) == "Durability") {
            engine::settings().setFloat(c.key, static_cast<float>(c.stored));
        } else {
            engine::settings().setInt(c.key, static_cast<int>(c.stored));
        }
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(c.read(), c.expected);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.key), std::string::npos) << logLines[0];
    }
}

TEST_F(SaveKeysTest, ValuesInsideTheirRangeAreReadAsStoredWithoutALogLine) {
    save::setMission(INT_MAX);
    save::setDurability(-0.0f);
    save::setGold(0);
    save::setPartsLevel(0, 30);
    save::setHeroWeaponLevel(0, 0, 0);
    EXPECT_EQ(save::mission(), INT_MAX);
    EXPECT_EQ(save::durability(), 0.0f);
    EXPECT_EQ(save::gold(200), 0);
    EXPECT_EQ(save::partsLevel(0), 30);
    EXPECT_EQ(save::heroWeaponLevel(0, 0), 0);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SaveKeysTest, PieceCountsStopAtTheIntMaximum) {
    save::setSkinAmount(4, INT_MAX);
    save::setPartsAmount(2, INT_MAX);
    save::addSkinPiece(4);
    save::addPartPiece(2);
    EXPECT_EQ(save::skinAmount(4), INT_MAX);
    EXPECT_EQ(save::partsAmount(2), INT_MAX);
}

}  // namespace
