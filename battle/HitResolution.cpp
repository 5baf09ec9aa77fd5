// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/GameScene.h"
#include "common/EditorTree.h"
#include "engine/action/Action.h"
#include "engine/base/Random.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr float kMonsterReach = 75;
constexpr float kBossReach = 150;
constexpr float kNumberRise = 100;
constexpr double kNumberSeconds = 0.75;
constexpr double kCoinSeconds = 1.0;
constexpr int kMonsterGold = 10;
}  // namespace

void GameScene::check() {
    // Hits added while this pass runs wait for the next frame.
    std::vector<Hit> hits;
    hits.swap(mHits);
    for (const Hit& hit : hits) {
        // A boss death during an earlier hit empties both lists and spawns new monsters, so
        // each hit walks copies of the lists as they are when its turn comes.
        const std::vector<engine::NodePtr> monsters = mMonsters;
        for (const engine::NodePtr& monster : monsters) {
            if (std::fabs(hit.x - monster->getPositionX()) <= kMonsterReach) {
                monsterAttackedStart(monster.get());
            }
        }
        if (mBossPresent && mBossIdle) {
            const std::vector<engine::NodePtr> bosses = mBosses;
            for (const engine::NodePtr& boss : bosses) {
                // One boss's death releases every boss: those are not hit again.
                if (std::find(mBosses.begin(), mBosses.end(), boss) == mBosses.end()) {
                    continue;
                }
                if (std::fabs(hit.x - boss->getPositionX()) <= kBossReach) {
                    bossAttacked(boss.get(), hit.damage, hit.critical);
                }
            }
        }
    }
}

void GameScene::monsterAttackedStart(engine::Node* monster) {
    if (!mMode.runs()) {
        return;
    }
    monsterDecreaseHpStart(monster);
    editor::play(monster, "D2", false);
}

void GameScene::monsterDecreaseHpStart(engine::Node* monster) {
    int number = engine::randomInt(100, 150);
    int s = engine::randomInt(0, 5);
    engine::Vec2 at = monster->getPosition();
    engine::Vec2 above{at.x, at.y + kNumberRise};

    // One number in six is shown doubled; it is only a show, unrelated to the damage.
    bool doubled = s == 5;
    engine::NodePtr icon;
    if (doubled) {
        icon = engine::Sprite::create("gamescene/doubleicon.png");
        icon->setPosition(above);
        addChild(icon, 3);
    }
    auto label = engine::BMLabel::create(std::to_string(number),
                                         doubled ? "doublenumber.fnt" : "hurtnumber.fnt");
    label->setPosition(at);
    addChild(label, 3);
    // A boss death may sweep the monster away before its number has risen: the finish holds
    // the monster (and the icon) so that its last steps never touch a destroyed node.
    engine::Node* labelRaw = label.get();
    engine::NodePtr held = monster->shared_from_this();
    label->runAction(engine::sequence(engine::moveTo(kNumberSeconds, above),
                                      engine::callFunc([this, labelRaw, held, icon] {
                                          monsterDecreaseHpFinish(labelRaw, held.get(), icon.get());
                                      })));

    auto coin = engine::Sprite::create("gamescene/goldicon.png");
    coin->setPosition(at);
    addChild(coin, 10);
    engine::Node* coinRaw = coin.get();
    mWallet.coinSent(kMonsterGold);
    coin->runAction(
        engine::sequence(engine::moveTo(kCoinSeconds, battle::kGoldCounterAt),
                         engine::callFunc([this, coinRaw] { goldFinish(coinRaw, kMonsterGold); })));
}

void GameScene::monsterDecreaseHpFinish(engine::Node* label, engine::Node* monster,
                                        engine::Node* icon) {
    ++mKillCount;
    if (icon) {
        removeChild(icon);
    }
    removeChild(label);
    auto it = std::find_if(mMonsters.begin(), mMonsters.end(),
                           [&](const engine::NodePtr& m) { return m.get() == monster; });
    if (it != mMonsters.end()) {
        mMonsters.erase(it);
        if (!mBossPresent) {
            productMonster();
        }
    }
    monster->removeFromParent();
}

void GameScene::goldFinish(engine::Node* coin, int amount) {
    removeChild(coin);
    mWallet.coinLanded(amount);
}
