// SPDX-License-Identifier: MIT
#include "common/Saturating.h"
#include "engine/base/Log.h"
#include "engine/clock/CivilTime.h"
#include "engine/clock/WallClock.h"
#include "hub/StartScene.h"

// On every arrival in the hub: the first-entry reset, the owned heroes for the exit box, and
// the daily gift. Only the day of the month is compared, so any change of it, forwards or
// backwards, gives the gift once.

void StartScene::onEnter() {
    Scene::onEnter();
    if (save::firstEnter() != 0) {
        save::setGold(0);
        save::setFirstEnter(0);
    }
    for (int i = 0; i < save::kHeroCount; ++i) {
        mHeroState[i] = save::heroOwned(i);
    }
    getLocalTime();
}

void StartScene::getLocalTime() {
    int storedDay = save::nowDay();
    int today = engine::civilFromSeconds(engine::wallClockNow()).day;
    if (storedDay != today) {
        save::setGold(saturatingAdd(save::gold(save::kGoldElsewhere), kDailyGift));
        save::setNowDay(today);
    }
    engine::log("当前日期:%d", today);
}
