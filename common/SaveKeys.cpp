#include "common/SaveKeys.h"

#include <cstdio>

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

// Increments are read-modify-write with the reader's default 0.
void increment(const std::string& key) {
    store().setInt(key, store().getInt(key, 0) + 1);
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

int gold(int readerDefault) {
    return store().getInt("GameGold", readerDefault);
}
void setGold(int gold) {
    store().setInt("GameGold", gold);
}
int mission() {
    return store().getInt("GameMission", kMissionDefault);
}
void setMission(int mission) {
    store().setInt("GameMission", mission);
}
float durability() {
    return store().getFloat("Durability", kDurabilityDefault);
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
    return store().getInt(heroWeaponLevelKey(hero, weapon), 0);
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
    return store().getInt(skinAmountKey(kind), 0);
}
void setSkinAmount(int kind, int amount) {
    store().setInt(skinAmountKey(kind), amount);
}
void addSkinPiece(int kind) {
    increment(skinAmountKey(kind));
}
int partsLevel(int part) {
    return store().getInt(partsLevelKey(part), 0);
}
void setPartsLevel(int part, int level) {
    store().setInt(partsLevelKey(part), level);
}
int partsAmount(int part) {
    return store().getInt(partsAmountKey(part), 0);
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
