// SPDX-License-Identifier: MIT
#include <cmath>
#include <string>
#include <vector>

#include "battle/GameScene.h"
#include "common/EditorTree.h"
#include "common/SaveKeys.h"
#include "engine/action/Action.h"
#include "engine/base/Random.h"

namespace {
constexpr float kAttackSpeed = 1.5f;
constexpr float kThrowDelay = 2.0f;
constexpr float kBulletSpeed = 400;  // units per second along x
constexpr float kBulletCleanUp = 2.0f;

std::string heroNodeName(int n) {
    return "HeroNode_" + std::to_string(n);
}
std::string skillNodeName(int n) {
    return "SkillNode_" + std::to_string(n);
}
std::string finishKey(int n) {
    return "heroFireFinish_" + std::to_string(n);
}
}  // namespace

namespace {
constexpr void (GameScene::*kFinishes[battle::kHeroCount])() = {
    &GameScene::heroFireFinish_1, &GameScene::heroFireFinish_2, &GameScene::heroFireFinish_3,
    &GameScene::heroFireFinish_4, &GameScene::heroFireFinish_5, &GameScene::heroFireFinish_6,
};
}  // namespace

void GameScene::heroFire() {
    if (!mMode.runs()) {
        return;
    }
    std::vector<int> owned;
    for (int hero = 0; hero < battle::kHeroCount; ++hero) {
        if (mHeroState[hero]) {
            owned.push_back(hero);
        }
    }
    for (int hero : owned) {
        Node* node = getChildByName(heroNodeName(hero + 1));
        if (!node) {
            continue;
        }
        if (auto* timeline = editor::timelineOf(node)) {
            timeline->setTimeSpeed(kAttackSpeed);
            timeline->play("D2", false);
        }
        int n = hero + 1;
        void (GameScene::*finish)() = kFinishes[hero];
        unschedule(finishKey(n));
        scheduleOnce([this, finish](float) { (this->*finish)(); }, kThrowDelay, finishKey(n));
    }
}

void GameScene::heroFireFinish_1() {
    heroFireFinish(1);
}
void GameScene::heroFireFinish_2() {
    heroFireFinish(2);
}
void GameScene::heroFireFinish_3() {
    heroFireFinish(3);
}
void GameScene::heroFireFinish_4() {
    heroFireFinish(4);
}
void GameScene::heroFireFinish_5() {
    heroFireFinish(5);
}
void GameScene::heroFireFinish_6() {
    heroFireFinish(6);
}

// Runs even when the battle stopped meanwhile: a volley under way always throws.
void GameScene::heroFireFinish(int n) {
    if (Node* node = getChildByName(heroNodeName(n))) {
        editor::play(node, "D1", false);
        skill(n, node);
    }
}

void GameScene::skill(int n, engine::Node* heroNode) {
    if (n < 1 || n > battle::kHeroCount) {
        return;
    }
    const battle::BulletKind& kind = battle::kBullets[n - 1];
    auto bullet = editor::makeTree(kind.file, "D1", true);
    engine::Vec2 from = heroNode->getPosition() + kind.offset;
    bullet->setPosition(from);
    addChild(bullet, 10, skillNodeName(n));

    int c = engine::randomInt(-200, 200);
    int d = engine::randomInt(-110, -30);
    engine::Vec2 target{static_cast<float>(640 + c), static_cast<float>(490 + d)};
    double seconds = std::fabs(target.x - from.x) / kBulletSpeed;
    // The impact acts on this very bullet: bullets of two volleys can share a name.
    engine::Node* raw = bullet.get();
    bullet->runAction(engine::sequence(engine::moveTo(seconds, target),
                                       engine::callFunc([this, n, raw] { skillStart(n, raw); })));
}

void GameScene::skillStart(int n, engine::Node* bullet) {
    editor::play(bullet, "D2", true);
    int hero = n - 1;
    int l0 = save::heroWeaponLevel(hero, 0);
    int l1 = save::heroWeaponLevel(hero, 1);
    int l2 = save::heroWeaponLevel(hero, 2);
    int p4 = save::partsLevel(4);
    int r = engine::randomInt(100, 100 + l1);
    bool critical = r > 100;
    float damage = static_cast<float>(p4 / 2 + 1 + l0 / 2 + l2 / 2);
    if (critical) {
        damage *= 2;
    }
    mHits.push_back({bullet->getPositionX(), damage, critical ? 1.0f : 0.0f});
    mLandedBullets.push_back(bullet->weak_from_this());
    scheduleOnce([this](float) { skillFinish(); }, kBulletCleanUp, "skillFinish");
}

// A right-hand hero's bullet flies up to 2.2 s, so the last impact of one volley can
// restart this after the next volley has thrown: only bullets that have landed go.
void GameScene::skillFinish() {
    for (const auto& weak : mLandedBullets) {
        if (engine::NodePtr bullet = weak.lock()) {
            removeChild(bullet.get());
        }
    }
    mLandedBullets.clear();
}
