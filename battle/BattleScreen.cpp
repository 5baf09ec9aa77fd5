// SPDX-License-Identifier: MIT
#include <cstdio>
#include <string>

#include "battle/GameScene.h"
#include "common/EditorTree.h"
#include "common/Sprites.h"
#include "engine/base/Random.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "engine/res/SpriteFrameCache.h"
#include "title/GameLoadLayer.h"

namespace {
constexpr float kRedBarAt = 50;
constexpr float kBgLeftTurn = 280;
constexpr float kBgRightTurn = 1000;

std::shared_ptr<engine::BMLabel> label(const std::string& text, const char* font, float x,
                                       float y) {
    auto l = engine::BMLabel::create(text, font);
    l->setPosition(x, y);
    return l;
}
}  // namespace

void GameScene::createSprite() {
    const float W = mVisibleSize.width;
    const float H = mVisibleSize.height;
    // The cannon's editor file draws from this atlas.
    engine::spriteFrames().addSpriteFramesWithFile("B.plist");

    mOverlay = sprites::image("translucent.png", W / 2, H / 2);
    mOverlay->setVisible(false);
    mBg = sprites::image("gamescene/gamebg_1.png", W / 2, H / 2);
    mFrame = sprites::image("gamescene/gameframe.png", W / 2, H / 2);
    mGoldLabel = label(std::to_string(mWallet.gold()), "gameyellownumber.fnt",
                       battle::kGoldCounterAt.x, battle::kGoldCounterAt.y);

    mCannon = editor::makeTree("B/sheji2.csb", "D2", false);  // the rest pose
    mCannonTimeline = editor::timelineOf(mCannon.get());
    mCannon->setPosition(W / 2, H / 2 - 300);

    mCountdownIcon = sprites::image("gamescene/countdownicon.png", 55 + W / 8, 50 + 7 * H / 8);
    mCountdownLabel =
        label(std::to_string(mTimeLeft), "countdownnumber.fnt", 90 + W / 8, 40 + 7 * H / 8);
    mAutoAttackIcon = sprites::image("gamescene/autoattack.png", W / 4, H / 10);
    mRepairIcon = sprites::image("gamescene/repairicon.png", 3 * W / 4, H / 10);
    mMissionLabel = label(std::to_string(mMission), "bluenumber.fnt", 5 * W / 6 - 145, 685);
    mBossBarBg = sprites::image("gamescene/bossbarbg.png", W / 2, 17 * H / 18);
    mBossBar = engine::ProgressBar::create("gamescene/bossbar.png");
    mBossBar->setPosition(W / 2, 15 + 17 * H / 18);
    mBossBar->setPercentage(0);
    mDurabilityBarBg = sprites::image("gamescene/barbg.png", W / 2, 95 + H / 4);
    mDurabilityBar = engine::ProgressBar::create("gamescene/greenbar.png");
    mDurabilityBar->setPosition(W / 2, 95 + H / 4);
    mDurabilityBar->setPercentage(mDurability);
    if (mDurability <= kRedBarAt) {
        mDurabilityBar->setImage("gamescene/redbar.png");
    }
    mDamageIcon = sprites::image("gamescene/damageicon.png", W / 2, 45 + H / 4);
    mDurabilityLabel =
        label(std::to_string(static_cast<int>(mDurabilityBar->getPercentage())) + "%",
              "rennumber1.fnt", W / 2 - 30, 30 + H / 4);

    engine::Vec2 up{W / 2, H / 4 - 90};
    engine::Vec2 left{W / 2 - 140, H / 4 - 115};
    engine::Vec2 right{W / 2 + 140, H / 4 - 115};
    addChild(sprites::image("gamescene/upicon.png", up.x, up.y), 4);
    addChild(sprites::image("gamescene/okicon.png", W / 2, H / 4 - 155), 4);
    addChild(sprites::image("gamescene/lefticon.png", left.x, left.y), 4);
    addChild(sprites::image("gamescene/righticon.png", right.x, right.y), 4);
    addChild(sprites::image("gamescene/up.png", up.x, up.y + 60), 4, "Up");
    addChild(sprites::image("gamescene/left.png", left.x - 85, left.y), 4, "Left");
    addChild(sprites::image("gamescene/right.png", right.x + 85, right.y), 4, "Right");

    for (int hero = 0; hero < battle::kHeroCount; ++hero) {
        const battle::HeroPlace& place = battle::kHeroPlaces[hero];
        engine::NodePtr node = createHeroNode(hero, 0);
        node->setPosition(place.x, H / 2 + place.yFromMiddle);
        addChild(node, place.z, "HeroNode_" + std::to_string(hero + 1));
    }

    mLoadLayer = GameLoadLayer::create();
    mLoadLayer->setPosition(0, 0);
}

void GameScene::addSprite() {
    addChild(mBg, 1);
    addChild(mFrame, 1);
    addChild(mGoldLabel, 4);
    addChild(mCannon, 3);
    addChild(mAutoAttackIcon, 3);
    addChild(mCountdownIcon, 3);
    addChild(mCountdownLabel, 3);
    addChild(mRepairIcon, 3);
    addChild(mMissionLabel, 4);
    addChild(mBossBarBg, 3);
    addChild(mBossBar, 3);
    addChild(mDurabilityBarBg, 3);
    addChild(mDurabilityBar, 3);
    addChild(mDamageIcon, 3);
    addChild(mDurabilityLabel, 3);
    addChild(mLoadLayer, 20, "GameLoadLayer");
    addChild(mOverlay, 99);
}

void GameScene::changeGameBg() {
    char file[64];
    std::snprintf(file, sizeof file, "gamescene/gamebg_%d.png", engine::randomInt(1, 5));
    mBg->setTexture(file);
}

void GameScene::moveGameBg() {
    float x = mBg->getPositionX();
    if (mBgMovingRight) {
        if (x <= kBgRightTurn) {
            mBg->setPositionX(x + 1);
        } else {
            mBgMovingRight = false;
        }
    } else {
        if (x >= kBgLeftTurn) {
            mBg->setPositionX(x - 1);
        } else {
            mBgMovingRight = true;
        }
    }
}

void GameScene::arrawAction() {
    float scale = mArrowBig ? 1.0f : 0.8f;
    for (const char* name : {"Up", "Left", "Right"}) {
        if (Node* hint = getChildByName(name)) {
            hint->setScale(scale);
        }
    }
}
