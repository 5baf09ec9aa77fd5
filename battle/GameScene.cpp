// SPDX-License-Identifier: MIT
#include "battle/GameScene.h"

#include <string>

#include "common/Blink.h"
#include "common/EditorTree.h"
#include "common/Prices.h"
#include "common/SaveKeys.h"
#include "engine/director/Director.h"
#include "engine/dump/StateWriter.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "title/GameLoadLayer.h"
#include "title/LoadLayer.h"

namespace {
constexpr float kBgChangeSeconds = 120;
constexpr float kVolleySeconds = 4;
constexpr float kCountdownSeconds = 1;
constexpr int kBlinkFrames = 11;  // the boxes' blink, one frame slower than the hub's
constexpr int kArrowFrames = 10;
constexpr float kAutoAttackOfferShots = 30;
using Kind = battle::Mode::Kind;
}  // namespace

std::shared_ptr<GameScene> GameScene::createScene() {
    return create();
}

std::shared_ptr<GameScene> GameScene::create() {
    return engine::makeNode<GameScene>();
}

bool GameScene::init() {
    if (!Scene::init()) {
        return false;
    }
    addKeyListener({nullptr, [this](int code) { onKeyReleased(code); }});

    mVisibleSize = engine::director().getVisibleSize();
    mOrigin = engine::director().getVisibleOrigin();
    mPanels = panels::PanelSlots(mVisibleSize);

    mWallet = Wallet(save::gold(save::kGoldAtBattleSetUp));
    mDurability = save::durability();
    mMission = save::mission();

    applyMission(battle::MissionStart::SetUp);

    for (int i = 0; i < mMonsterCount; ++i) {
        if (!mBossPresent) {
            productMonster();
        }
    }

    createSprite();
    addSprite();
    loadData();
    nameExitBox();
    LoadLayer::nameAhead();  // a battle ends in the hub

    scheduleUpdate();
    schedule([this](float) { changeGameBg(); }, kBgChangeSeconds, "changeGameBg");
    schedule([this](float) { heroFire(); }, kVolleySeconds, "heroFire");
    schedule([this](float) { countDownTime(); }, kCountdownSeconds, "countDownTime");
    return true;
}

void GameScene::applyMission(battle::MissionStart start) {
    battle::MissionNumbers n = battle::missionNumbers(mMission, start);
    mKillTarget = n.killTarget;
    mMonsterCount = n.monsterCount;
    setTimeLeft(n.seconds);
}

void GameScene::setTimeLeft(int seconds) {
    mTimeLeft = seconds;
    if (mCountdownLabel) {  // the set-up's mission comes before the screen
        mCountdownLabel->setString(std::to_string(mTimeLeft));
    }
}

void GameScene::onExit() {
    Scene::onExit();
    saveProgress();
}

void GameScene::saveProgress() {
    engine::StoreBatch batch;
    save::setDurability(mDurability);
    mWallet.save();
    save::setMission(mMission);
}

void GameScene::loadFinish() {
    removeChildByName("GameLoadLayer");
    mLoadLayer.reset();
    mLoading = false;
}

void GameScene::loadData() {
    for (int i = 0; i < battle::kHeroCount; ++i) {
        mHeroState[i] = save::heroOwned(i);
        if (Node* hero = getChildByName("HeroNode_" + std::to_string(i + 1))) {
            hero->setVisible(mHeroState[i]);
        }
    }
    // Skins apply whether or not the hero is owned; the last owned skin is the one shown.
    for (int c = 0; c < battle::kHeroCount; ++c) {
        for (int b = 0; b < 4; ++b) {
            mSkinOwned[c][b] = save::skinOwned(c, b);
            if (!mSkinOwned[c][b]) {
                continue;
            }
            std::string name = "HeroNode_" + std::to_string(c + 1);
            engine::Vec2 at;
            if (Node* old = getChildByName(name)) {
                at = old->getPosition();
                removeChild(old);
            }
            engine::NodePtr hero = createHeroNode(c, b + 1);
            hero->setPosition(at);
            addChild(hero, 2, name);
        }
    }
}

engine::NodePtr GameScene::createHeroNode(int hero, int model) const {
    auto node = editor::makeTree(mHeroModels[hero][model], "D1", false);
    if (battle::kHeroPlaces[hero].flipped) {
        node->setScaleX(-1);
    }
    return node;
}

void GameScene::update(float) {
    mGoldLabel->setString(std::to_string(mWallet.gold()));

    // The boxes stop the battle, so they blink before the stop below.
    if (!mLoading) {
        if (mMode.is(Kind::ExitBox) && blink::step(mExitBlink, mExitBlinkCounter, kBlinkFrames)) {
            exitBoxAction();
        }
        if (mMode.is(Kind::PassFailedBox) &&
            blink::step(mPassBlink, mPassBlinkCounter, kBlinkFrames)) {
            passFailedBoxAction();
        }
    }
    if (!mMode.runs()) {
        return;
    }
    if (!mLoading) {
        moveGameBg();
    }
    if (mBossPresent) {
        mBossBar->setPercentage(mBossHp / mBossHpMax * 100);
        if (!mBossIdle) {
            mBossIdle = true;
            editor::play(getChildByName("BossNode"), "D1", true);
        }
    }
    if (mKillCount >= mKillTarget && !mBossPresent) {
        productBoss();
    }
    mDurabilityLabel->setString(std::to_string(static_cast<int>(mDurability)) + "%");
    mDurabilityBar->setPercentage(mDurability);

    if (mShotCount >= kAutoAttackOfferShots && !mAutoAttacking && !mMode.is(Kind::BuyBox) &&
        mWallet.gold() >= prices::kAutoAttack) {
        mBuyType = 1;
        showBuyBox(1, 0);
    }
    if (mAutoAttackBought) {
        mAutoAttacking = true;
        if (!getChildByName("AutoAttackTip")) {
            auto tip = engine::Sprite::create("gamescene/autoattacktip_1.png");
            tip->setPosition(mVisibleSize.width / 2, mVisibleSize.height / 10 * 9);
            addChild(tip, 10, "AutoAttackTip");
        }
        fire();
    }

    if (blink::step(mArrowBig, mArrowCounter, kArrowFrames)) {
        arrawAction();
    }

    if (mTimeLeft < 1) {
        if (mMode.runs()) {
            showPassFailedBox();
        }
        return;
    }
    if (mMode.runs()) {
        check();
    }
}

void GameScene::countDownTime() {
    if (mTimeLeft > 0 && mMode.runs() && !mLoading && !mAutoAttacking) {
        setTimeLeft(mTimeLeft - 1);
    }
}

namespace {
nlohmann::json nodeList(const std::vector<engine::NodePtr>& nodes) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& n : nodes) {
        nlohmann::json e;
        if (auto* tree = dynamic_cast<const engine::EditorNode*>(n.get())) {
            e["source"] = tree->getSource();
        }
        e["x"] = engine::StateWriter::shortest(n->getPositionX());
        e["y"] = engine::StateWriter::shortest(n->getPositionY());
        out.push_back(std::move(e));
    }
    return out;
}
}  // namespace

GameScene::Hud GameScene::hud() const {
    return {mOverlay.get(),        mBg.get(),
            mFrame.get(),          mGoldLabel.get(),
            mCannon.get(),         mCannonTimeline,
            mCountdownIcon.get(),  mCountdownLabel.get(),
            mAutoAttackIcon.get(), mRepairIcon.get(),
            mMissionLabel.get(),   mBossBarBg.get(),
            mBossBar.get(),        mDurabilityBarBg.get(),
            mDurabilityBar.get(),  mDamageIcon.get(),
            mDurabilityLabel.get()};
}

void GameScene::dumpState(engine::StateWriter& out) const {
    out.putList("mVisibleSize", std::array<float, 2>{mVisibleSize.width, mVisibleSize.height});
    out.putList("mOrigin", std::array<float, 2>{mOrigin.x, mOrigin.y});
#define TAVENOR_DUMP_MEMBER(type, name, start) out.put(#name, name);
    TAVENOR_BATTLE_STATE(TAVENOR_DUMP_MEMBER)
#undef TAVENOR_DUMP_MEMBER
    out.put("mGold", mWallet.gold());
    out.put("mGoldInFlight", mWallet.flying());
    out.put("mRunning", mMode.runs());
    out.put("mLayerMoving", mMode.sliding());
    out.put("mExitBoxShown", mMode.is(Kind::ExitBox));
    out.put("mBuyBoxShown", mMode.is(Kind::BuyBox));
    out.put("mPassFailedBoxShown", mMode.is(Kind::PassFailedBox));
    out.put("mWeaponPanelOpen", mMode.openPanel() == panels::PanelId::MainWeapon);
    out.put("mHeroPanelOpen", mMode.openPanel() == panels::PanelId::Hero);
    out.put("mSkinPanelOpen", mMode.openPanel() == panels::PanelId::Skin);
    out.putList("mExitHeroList", mExitHeroList);
    out.putList("mHeroState", mHeroState);
    nlohmann::json skins = nlohmann::json::array();
    for (const auto& hero : mSkinOwned) {
        skins.push_back(hero);
    }
    out.putList("mSkinOwned", skins);
    nlohmann::json models = nlohmann::json::array();
    for (const auto& hero : mHeroModels) {
        models.push_back(
            nlohmann::json(std::vector<std::string>(std::begin(hero), std::end(hero))));
    }
    out.putList("mHeroModels", models);
    out.putList("mMonsters", nodeList(mMonsters));
    out.putList("mBosses", nodeList(mBosses));
    nlohmann::json hits = nlohmann::json::array();
    for (const Hit& h : mHits) {
        hits.push_back({engine::StateWriter::shortest(h.x), engine::StateWriter::shortest(h.damage),
                        engine::StateWriter::shortest(h.critical)});
    }
    out.putList("mHits", hits);
}
