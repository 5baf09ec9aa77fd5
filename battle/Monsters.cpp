// SPDX-License-Identifier: MIT
#include <cstdio>

#include "battle/GameScene.h"
#include "common/EditorTree.h"
#include "engine/action/Action.h"
#include "engine/base/Random.h"

namespace {
constexpr float kBobHeight = 40;
constexpr double kBobSeconds = 0.8;
}  // namespace

void GameScene::productMonster() {
    int kind = engine::randomInt(1, 10);
    int x = engine::randomInt(380, 880);
    int y = engine::randomInt(290, 320);
    char file[64];
    std::snprintf(file, sizeof file, "xiaoguai_%d/xiaoguai_%d.csb", kind, kind);
    // Absolute coordinates: monsters keep to the middle band of the design area.
    auto monster = editor::makeTree(file, "D1", true);
    monster->setPosition(static_cast<float>(x), static_cast<float>(y));
    addChild(monster, 2);
    mMonsters.push_back(monster);
    monsterMoveUp(monster.get());
}

// The move runs on the monster itself, so it ends with the monster and never outlives it.
void GameScene::monsterMoveUp(engine::Node* monster) {
    engine::Vec2 p = monster->getPosition();
    monster->runAction(
        engine::sequence(engine::moveTo(kBobSeconds, {p.x, p.y + kBobHeight}),
                         engine::callFunc([this, monster] { monsterMoveDown(monster); })));
    monster->setScale(0.95f);
}

void GameScene::monsterMoveDown(engine::Node* monster) {
    engine::Vec2 p = monster->getPosition();
    monster->runAction(
        engine::sequence(engine::moveTo(kBobSeconds, {p.x, p.y - kBobHeight}),
                         engine::callFunc([this, monster] { monsterMoveUp(monster); })));
    monster->setScale(1.05f);
}
