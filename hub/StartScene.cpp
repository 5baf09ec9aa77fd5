// SPDX-License-Identifier: MIT
#include "hub/StartScene.h"

#include <string>

#include "common/Blink.h"
#include "common/EditorTree.h"
#include "common/Sprites.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/dump/StateWriter.h"
#include "engine/font/FontBackend.h"
#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/res/CsbFile.h"
#include "hub/HubCases.h"
#include "panels/HeroLayer.h"
#include "panels/MainWeaponLayer.h"
#include "panels/SkinLayer.h"
#include "title/GameLoadLayer.h"
#include "title/LoadLayer.h"

namespace {
constexpr int kBlinkFrames = 10;

constexpr int kBgZ = 0;
constexpr int kDoorZ = 1;
constexpr int kFigureZ = 2;
constexpr int kCaseZ = 3;
constexpr int kOverlayZ = 10;
constexpr int kPanelZ = 10;
constexpr int kCoverZ = 20;
constexpr int kGoldZ = 1;

constexpr const char* kSignTree = "dapai/dapai.csb";
constexpr const char* kFigureTree = "kivo/kivo.csb";
constexpr const char* kBricksTree = "maruk/maruk.csb";
constexpr const char* kGoldFont = "Arial";

std::shared_ptr<engine::EditorNode> tree(const char* file, float x, float y, bool playing,
                                         bool loop) {
    auto t = editor::makeTree(file, playing ? "D1" : "", loop);
    t->setPosition(x, y);
    return t;
}
}  // namespace

std::shared_ptr<StartScene> StartScene::createScene() {
    return create();
}

std::shared_ptr<StartScene> StartScene::create() {
    return engine::makeNode<StartScene>();
}

void StartScene::prepare() {
    for (const char* file : {kSignTree, kFigureTree, kBricksTree}) {
        engine::parseCsbAhead(file);
    }
    for (const hub::CaseLook& look : hub::kCases) {
        engine::parseCsbAhead(look.door);
    }
    engine::fontBackend().lookAhead(kGoldFont);
}

StartScene::~StartScene() = default;

bool StartScene::init() {
    if (!Scene::init()) {
        return false;
    }
    engine::audio().playBackgroundMusic("bg.mp3", true);
    addKeyListener({nullptr, [this](int code) { onKeyReleased(code); }});

    // Every other member starts at its declared value: a hub is never set up twice.
    mVisibleSize = engine::director().getVisibleSize();
    mSlots = panels::PanelSlots(mVisibleSize);

    if (!createNodes()) {
        return false;
    }
    addNodes();
    GameLoadLayer::nameAhead();  // the battle case leads to a battle
    scheduleUpdate();
    return true;
}

bool StartScene::createNodes() {
    const float W = mVisibleSize.width;
    const float H = mVisibleSize.height;

    mOverlay = sprites::image("translucent.png", W / 2, H / 2);
    mOverlay->setVisible(false);
    mBg = sprites::image("startscene/startbg.png", W / 2, H / 2);
    for (int i = 0; i < kCaseCount; ++i) {
        const hub::CaseLook& look = hub::kCases[i];
        // The game case starts selected.
        mCases[i] = sprites::image(i == 0 ? look.phase0 : look.normal,
                                   look.centred ? W / 2 : look.x, look.y);
    }
    mSign = tree(kSignTree, W / 2, H / 2, true, true);
    mStandingFigure = tree(kFigureTree, W / 2 - 100, H / 2 - 250, true, true);
    mBricksNode = tree(kBricksTree, 200 - W / 2, H / 2, true, true);
    for (int i = 0; i < kCaseCount; ++i) {
        // Only the selected case's door shows and plays; the others wait for a selection.
        mDoors[i] = tree(hub::kCases[i].door, W / 2, H / 2, i == 0, hub::kCases[i].doorLoops);
        mDoors[i]->setVisible(i == 0);
        mDoorTimelines[i] = editor::timelineOf(mDoors[i].get());
    }

    mMainWeaponLayer = MainWeaponLayer::create();
    mHeroLayer = HeroLayer::create();
    mSkinLayer = SkinLayer::create();
    if (!mMainWeaponLayer || !mHeroLayer || !mSkinLayer) {
        return false;
    }

    // Read from the sofa: a larger number on a light plate with a coin, in the counter's place.
    mGoldPlate = sprites::image("startscene/goldplate.png", 1158, 685);
    mGoldLabel =
        engine::Label::create(std::to_string(save::gold(save::kGoldInHubDisplay)), kGoldFont, 30);
    mGoldLabel->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    mGoldLabel->setTextColor({255, 0, 0, 255});
    mGoldLabel->setPosition(1175, 685);
    return true;
}

void StartScene::addNodes() {
    addChild(mBg, kBgZ);
    for (int i = 0; i < kCaseCount; ++i) {
        addChild(mCases[i], kCaseZ, hub::kCases[i].name);
    }
    addChild(mBricksNode, kFigureZ);
    addChild(mSign, kFigureZ);
    addChild(mStandingFigure, kFigureZ);
    for (int i = 0; i < kCaseCount; ++i) {
        addChild(mDoors[i], kDoorZ, i + 1);
    }
    addChild(mOverlay, kOverlayZ);
    mSlots.add(*this, panels::PanelId::MainWeapon, mMainWeaponLayer, kPanelZ);
    mSlots.add(*this, panels::PanelId::Hero, mHeroLayer, kPanelZ);
    mSlots.add(*this, panels::PanelId::Skin, mSkinLayer, kPanelZ);
    auto cover = LoadLayer::create();
    cover->setPosition(0, 0);
    addChild(cover, kCoverZ, "LoadLayer");
    addChild(mGoldPlate, kGoldZ);
    addChild(mGoldLabel, kGoldZ);
}

void StartScene::onExit() {
    Scene::onExit();
}

void StartScene::loadFinish() {
    mState = {Mode::Cases};
    removeChildByName("LoadLayer");
}

void StartScene::update(float) {
    if (mState.mode == Mode::Loading) {
        return;
    }
    moveBricksNode();
    showGameGold();

    if (blink::step(mCaseBlink, mCaseBlinkCount, kBlinkFrames)) {
        caseAndIconAction();
    }

    // The counter runs while the box is closed too, so a new box blinks on its first frame.
    if (mState.mode != Mode::ExitBox) {
        ++mExitBlinkCounter;
    } else if (blink::step(mExitBlink, mExitBlinkCounter, kBlinkFrames)) {
        exitBoxAction();
    }
}

StartScene::Hud StartScene::hud() const {
    return {mOverlay.get(), mBricksNode.get(), mGoldPlate.get(), mGoldLabel.get()};
}

void StartScene::dumpState(engine::StateWriter& out) const {
    const Mode mode = mState.mode;
    out.put("mWeaponPanelOpen", isPanelOpen(panels::PanelId::MainWeapon));
    out.put("mHeroPanelOpen", isPanelOpen(panels::PanelId::Hero));
    out.put("mSkinPanelOpen", isPanelOpen(panels::PanelId::Skin));
    out.put("mLoading", mode == Mode::Loading);
    out.put("mLayerMoving",
            mode == Mode::PanelSliding || mode == Mode::PanelSettling || mode == Mode::Leaving);
    out.put("mClickState", mClickState);
    out.putList("mVisibleSize", std::array<float, 2>{mVisibleSize.width, mVisibleSize.height});
    out.put("mCaseBlink", mCaseBlink);
    out.put("mCaseBlinkCount", mCaseBlinkCount);
    out.put("mCaseIndex", mCaseIndex);
    out.put("mExitBoxShown", mode == Mode::ExitBox);
    out.put("mExitCursor", mExitCursor);
    out.put("mExitBlink", mExitBlink);
    out.put("mExitBlinkCounter", mExitBlinkCounter);
    out.putList("mHeroState", mHeroState);
    out.putList("mExitHeroList", mExitHeroList);
}
