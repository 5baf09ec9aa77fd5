// SPDX-License-Identifier: MIT
#include "common/SaveKeys.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <set>

#include "common/Saturating.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"

namespace save {
namespace {

template <class... I>
std::string format(const char* fmt, I... indices) {
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, indices...);
    return buf;
}

engine::SettingsStore& store() {
    return engine::settings();
}

std::set<std::string, std::less<>>& correctedKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

void logCorrection(std::string_view key, double stored, double read) {
    if (correctedKeys().emplace(key).second) {
        engine::logTagged(engine::LogLevel::Warn, "save",
                          "%.*s holds %g, outside its range: read as %g",
                          static_cast<int>(key.size()), key.data(), stored, read);
    }
}

int intIn(std::string_view key, int def, int lo, int hi) {
    const int stored = store().getInt(key, def);
    const int read = std::clamp(stored, lo, hi);
    if (read != stored) {
        logCorrection(key, stored, read);
    }
    return read;
}

// Counts (gold, pieces) are never negative.
int readCount(std::string_view key, int def) {
    return intIn(key, def, 0, INT_MAX);
}

int readLevel(std::string_view key) {
    return intIn(key, 0, 0, kTopLevel);
}

// Increments are read-modify-write with the reader's default 0.
void increment(const std::string& key) {
    store().setInt(key, saturatingAdd(readCount(key, 0), 1));
}

}  // namespace

std::string heroStateKey(int hero) {
    return format("HeroState_%d", hero);
}
std::string heroWeaponLevelKey(int hero, int weapon) {
    return format("HeroWeapondsLevel_Hero-%d_Weaponds-%d", hero, weapon);
}
std::string skinKey(int hero, int skin) {
    return format("Skin_%d_%d", hero, skin);
}
std::string firstLoadSkinNameKey(int hero) {
    return format("FirstLoadSkinName_%d", hero);
}
std::string skinAmountKey(int kind) {
    return format("SkinAmount_%d", kind);
}
std::string partsLevelKey(int part) {
    return format("PartsLevel_%d", part);
}
std::string partsAmountKey(int part) {
    return format("PartsAmount_%d", part);
}

void resetCorrectionLog() {
    correctedKeys().clear();
}

int gold(int readerDefault) {
    return readCount("GameGold", readerDefault);
}
void setGold(int gold) {
    store().setInt("GameGold", gold);
}
int mission() {
    return intIn("GameMission", kMissionDefault, 1, INT_MAX);
}
void setMission(int mission) {
    store().setInt("GameMission", mission);
}
float durability() {
    const float stored = store().getFloat("Durability", kDurabilityDefault);
    // Not a number says nothing of the wear: the cannon is taken as new.
    const float read =
        std::isnan(stored) ? kDurabilityDefault : std::clamp(stored, 0.0f, kDurabilityMax);
    if (read != stored) {
        logCorrection("Durability", stored, read);
    }
    return read;
}
void setDurability(float durability) {
    store().setFloat("Durability", durability);
}

bool heroOwned(int hero) {
    return store().getBool(heroStateKey(hero), false);
}
void setHeroOwned(int hero, bool owned) {
    store().setBool(heroStateKey(hero), owned);
}
int heroWeaponLevel(int hero, int weapon) {
    return readLevel(heroWeaponLevelKey(hero, weapon));
}
void setHeroWeaponLevel(int hero, int weapon, int level) {
    store().setInt(heroWeaponLevelKey(hero, weapon), level);
}
bool skinOwned(int hero, int skin) {
    return store().getBool(skinKey(hero, skin), false);
}
void setSkinOwned(int hero, int skin, bool owned) {
    store().setBool(skinKey(hero, skin), owned);
}
bool firstSkinGranted(int hero) {
    return store().getBool(firstLoadSkinNameKey(hero), false);
}
void setFirstSkinGranted(int hero, bool granted) {
    store().setBool(firstLoadSkinNameKey(hero), granted);
}
int skinAmount(int kind) {
    return readCount(skinAmountKey(kind), 0);
}
void setSkinAmount(int kind, int amount) {
    store().setInt(skinAmountKey(kind), amount);
}
void addSkinPiece(int kind) {
    increment(skinAmountKey(kind));
}
int partsLevel(int part) {
    return readLevel(partsLevelKey(part));
}
void setPartsLevel(int part, int level) {
    store().setInt(partsLevelKey(part), level);
}
int partsAmount(int part) {
    return readCount(partsAmountKey(part), 0);
}
void setPartsAmount(int part, int amount) {
    store().setInt(partsAmountKey(part), amount);
}
void addPartPiece(int part) {
    increment(partsAmountKey(part));
}
int firstEnter() {
    return store().getInt("FirstEnter", kFirstEnterDefault);
}
void setFirstEnter(int value) {
    store().setInt("FirstEnter", value);
}
int nowDay() {
    return store().getInt("NowDay", kNowDayDefault);
}
void setNowDay(int day) {
    store().setInt("NowDay", day);
}
void setCreateWriteBg(bool value) {
    store().setBool("CreateWriteBg", value);
}

}  // namespace save
