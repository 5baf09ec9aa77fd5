// SPDX-License-Identifier: MIT
#pragma once

#include "battle/GameScene.h"

namespace battle_test {

// The one way a test or a benchmark sets what no save holds and no key reaches quickly: a
// clock near its end, shots already fired, a boss due. Each call is a state the battle
// reaches in play; everything else is read from the dump.
struct BattleRig {
    // As the battle's openers do: the item first, then the box.
    static void openBuyBox(GameScene& b, int type, int hero = 0) {
        b.mBuyType = type;
        b.mBuyHero = hero;
        b.showBuyBox(type, hero);
    }
    // Gold picked up in this battle and not yet stored.
    static void setGold(GameScene& b, int gold) { b.mWallet = Wallet(gold); }
    static void setMission(GameScene& b, int mission) { b.mMission = mission; }
    static void setDurability(GameScene& b, float durability) { b.mDurability = durability; }
    // Only the number: the countdown shows it at its next tick.
    static void setClock(GameScene& b, int seconds) { b.mTimeLeft = seconds; }
    static void setKills(GameScene& b, int kills) { b.mKillCount = kills; }
    static void setKillTarget(GameScene& b, int target) { b.mKillTarget = target; }
    // A boss is due at the next update.
    static void killTargetReached(GameScene& b) { b.mKillCount = b.mKillTarget; }
    static void setShots(GameScene& b, float shots) { b.mShotCount = shots; }
    // As paying for automatic fire does; it starts at the next update.
    static void buyAutoAttack(GameScene& b) {
        b.mAutoShotsLeft = battle::kAutoFireShots;
        b.mAutoAttackBought = true;
    }
    // For a battle that runs on for minutes: automatic fire bought again once it ends, and
    // the clock put back to `seconds` once it falls under `floor`. Read nothing else, so
    // that a frame's cost stays the battle's own.
    static void rebuyAutoAttack(GameScene& b) {
        if (!b.mAutoAttackBought) {
            buyAutoAttack(b);
        }
    }
    static void holdClock(GameScene& b, int floor, int seconds) {
        if (b.mTimeLeft < floor) {
            b.mTimeLeft = seconds;
        }
    }
    static void setAutoAttackBought(GameScene& b, bool bought) { b.mAutoAttackBought = bought; }
    static void setAutoAttacking(GameScene& b, bool on) { b.mAutoAttacking = on; }
    // A hero joined or not, in this battle only.
    static void setHeroOwned(GameScene& b, int hero, bool owned) {
        b.mHeroState.at(static_cast<size_t>(hero)) = owned;
    }
    // Where a shell or a bullet lands, resolved at the next running update.
    static void addHit(GameScene& b, Hit hit) { b.mHits.push_back(hit); }
    // The hits waiting, gone before they are resolved.
    static void dropHits(GameScene& b) { b.mHits.clear(); }
};

}  // namespace battle_test
