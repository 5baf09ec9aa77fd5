// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The saved-progress catalogue: every key name and format, its type and the default each
// reader passes. Screens read and write progress only through these functions, so no screen
// spells a key by hand. The names and types are the save-file format.
namespace save {

inline constexpr int kHeroCount = 6;
inline constexpr int kWeaponCount = 3;
inline constexpr int kSkinsPerHero = 4;
inline constexpr int kSkinPieceKinds = 26;
inline constexpr int kPartCount = 5;

// Readers' defaults. Gold has two: the battle's set-up and the hub's display start a player
// without progress at 200, every other reader at 0.
inline constexpr int kGoldAtBattleSetUp = 200;
inline constexpr int kGoldInHubDisplay = 200;
inline constexpr int kGoldElsewhere = 0;
inline constexpr int kMissionDefault = 1;
inline constexpr float kDurabilityDefault = 100.0f;
inline constexpr int kFirstEnterDefault = 1;
inline constexpr int kNowDayDefault = 0;

// The valid ranges. A stored value outside its range (a damaged or hand-edited file) is read
// as the nearest valid value, and that key's first such read logs one line.
inline constexpr int kTopLevel = 30;  // weapon and part levels run 0..30
inline constexpr float kDurabilityMax = 100.0f;

enum class KeyType { Bool, Int, Float };

// One row of the catalogue: a name or a printf format with up to two index ranges.
struct KeyFormat {
    const char* format;
    KeyType type;
    int firstCount;   // values of the first %d (0: the name has none)
    int secondCount;  // values of the second %d (0: none)
};

inline constexpr KeyFormat kCatalogue[] = {
    {"GameGold", KeyType::Int, 0, 0},
    {"GameMission", KeyType::Int, 0, 0},
    {"Durability", KeyType::Float, 0, 0},
    {"HeroState_%d", KeyType::Bool, kHeroCount, 0},
    {"HeroWeapondsLevel_Hero-%d_Weaponds-%d", KeyType::Int, kHeroCount, kWeaponCount},
    {"Skin_%d_%d", KeyType::Bool, kHeroCount, kSkinsPerHero},
    {"FirstLoadSkinName_%d", KeyType::Bool, kHeroCount, 0},
    {"SkinAmount_%d", KeyType::Int, kSkinPieceKinds, 0},
    {"PartsLevel_%d", KeyType::Int, kPartCount, 0},
    {"PartsAmount_%d", KeyType::Int, kPartCount, 0},
    {"FirstEnter", KeyType::Int, 0, 0},
    {"NowDay", KeyType::Int, 0, 0},
    {"CreateWriteBg", KeyType::Bool, 0, 0},
};

// Forgets which keys have logged a correction (tests that start from a fresh store).
void resetCorrectionLog();

// Key names.
std::string heroStateKey(int hero);
std::string heroWeaponLevelKey(int hero, int weapon);
std::string skinKey(int hero, int skin);
std::string firstLoadSkinNameKey(int hero);
std::string skinAmountKey(int kind);
std::string partsLevelKey(int part);
std::string partsAmountKey(int part);

// "GameGold": the player's gold; the caller passes its own default (see above).
int gold(int readerDefault);
void setGold(int gold);
// "GameMission": the mission to be fought next.
int mission();
void setMission(int mission);
// "Durability": main-cannon durability in percent.
float durability();
void setDurability(float durability);
// "HeroState_%d": the hero is owned.
bool heroOwned(int hero);
void setHeroOwned(int hero, bool owned);
// "HeroWeapondsLevel_Hero-%d_Weaponds-%d": 0..30.
int heroWeaponLevel(int hero, int weapon);
void setHeroWeaponLevel(int hero, int weapon, int level);
// "Skin_%d_%d": the skin is owned.
bool skinOwned(int hero, int skin);
void setSkinOwned(int hero, int skin, bool owned);
// "FirstLoadSkinName_%d": the hero's first skin was granted.
bool firstSkinGranted(int hero);
void setFirstSkinGranted(int hero, bool granted);
// "SkinAmount_%d": skin pieces of one kind held.
int skinAmount(int kind);
void setSkinAmount(int kind, int amount);
void addSkinPiece(int kind);
// "PartsLevel_%d": a cannon part's level, 0..30.
int partsLevel(int part);
void setPartsLevel(int part, int level);
// "PartsAmount_%d": spare pieces of one part held.
int partsAmount(int part);
void setPartsAmount(int part, int amount);
void addPartPiece(int part);
// "FirstEnter": 1 until the hub has been entered once.
int firstEnter();
void setFirstEnter(int value);
// "NowDay": the day of the month of the last daily gift.
int nowDay();
void setNowDay(int day);
// "CreateWriteBg": set when the player ends the game from the title's exit box.
void setCreateWriteBg(bool value);

}  // namespace save
