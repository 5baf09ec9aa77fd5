// SPDX-License-Identifier: MIT
#include "title/LoadMainLayer.h"

#include "common/KeyRouting.h"
#include "common/SaveKeys.h"
#include "common/Screens.h"
#include "common/Sprites.h"
#include "engine/action/Action.h"
#include "engine/action/FrameAnimation.h"
#include "engine/director/Director.h"
#include "engine/dump/StateWriter.h"
#include "engine/nodes/Sprite.h"
#include "title/LoadLayer.h"

namespace {
constexpr float kSplashSeconds = 2;
constexpr int kShineEveryFrames = 299;  // one shine every 5 s at 60 frames per second
constexpr float kShineShownSeconds = 0.5f;
constexpr float kCursorOffset = 125;

struct Loop {
    const char* pattern;
    int last;
    engine::Size frame;
    double perFrame;
    bool restore;
};
constexpr Loop kParticles{"gameloadscene/particle_%d.png", 12, {170, 441}, 0.15, false};
constexpr Loop kArrows{"gameloadscene/arrow_%d.png", 2, {363, 41}, 0.15, true};
constexpr Loop kShine{"gameloadscene/fresh_%d.png", 5, {473, 159}, 0.1, true};

std::unique_ptr<engine::FrameAnimation> animation(const Loop& loop) {
    return engine::frameAnimation(engine::numberedFrames(loop.pattern, 1, loop.last, loop.frame),
                                  loop.perFrame, loop.restore);
}
}  // namespace

std::shared_ptr<LoadMainLayer> LoadMainLayer::create() {
    return engine::makeNode<LoadMainLayer>();
}

bool LoadMainLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    mVisibleSize = engine::director().getVisibleSize();
    mOrigin = engine::director().getVisibleOrigin();
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    sprites::addSprite(*this, "gameloadscene/background-1.png", {w / 2, h / 2}, 1);
    sprites::addSprite(*this, "gameloadscene/transfiguration_1.png", {w / 2, h / 8}, 1,
                       "Transfiguration");
    sprites::addSprite(*this, "gameloadscene/shadow.png", {w / 2, h / 2}, 1, "Shadow");
    sprites::addSprite(*this, "db_sp.jpg", {w / 2, h / 2}, 10, "db_sp")->setScale(1.1f);
    LoadLayer::nameAhead();  // Enter leads to the hub

    scheduleOnce([this](float) { removeDB(); }, kSplashSeconds, "removeDB");
    scheduleOnce([this](float) { loadFinish(); }, kSplashSeconds, "loadFinish");
    setKeyboardEnabled(true);
    return true;
}

void LoadMainLayer::removeDB() {
    removeChildByName("db_sp");
}

void LoadMainLayer::loadFinish() {
    removeChildByName("Shadow");
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    sprites::addSprite(*this, "gameloadscene/particle_1.png", {w / 2, h / 8}, 1, "Particle");
    particleAction();
    sprites::addSprite(*this, "gameloadscene/starttip.png", {w / 2, h / 8}, 1, "Option");
    sprites::addSprite(*this, "gameloadscene/arrow_1.png", {w / 2, h / 8}, 1, "Arrow");
    arrowAction();
    sprites::addSprite(*this, "gameloadscene/fresh_5.png", {w / 2, 7 * h / 8 + 10}, 1, "Fresh")
        ->setVisible(false);
    if (auto* figure = getChild<engine::Sprite>("Transfiguration")) {
        figure->setTexture("gameloadscene/transfiguration_2.png");
    }
    mCanClick = true;
    scheduleUpdate();
    screens::prepare(screens::Screen::Hub);  // Enter leads there
}

void LoadMainLayer::particleAction() {
    if (Node* particle = getChildByName("Particle")) {
        particle->runAction(engine::repeatForever(animation(kParticles)));
    }
}

void LoadMainLayer::arrowAction() {
    if (Node* arrow = getChildByName("Arrow")) {
        arrow->runAction(engine::repeatForever(animation(kArrows)));
    }
}

void LoadMainLayer::update(float) {
    if (mFreshCount++ >= kShineEveryFrames) {
        if (Node* fresh = getChildByName("Fresh")) {
            fresh->setVisible(true);
        }
        mFreshCount = 0;
        freshAction();
    }
}

void LoadMainLayer::freshAction() {
    if (Node* fresh = getChildByName("Fresh")) {
        fresh->runAction(animation(kShine));
    }
    scheduleOnce([this](float) { freshActionFinish(); }, kShineShownSeconds, "freshActionFinish");
}

void LoadMainLayer::freshActionFinish() {
    if (Node* fresh = getChildByName("Fresh")) {
        fresh->setVisible(false);
    }
}

void LoadMainLayer::onKeyReleased(int code) {
    if (!mCanClick) {
        return;
    }
    if (auto handler = keys::handlerFor(keys::Receiver::Title, code)) {
        keys::dispatch(*this, *handler);
    }
}

void LoadMainLayer::flipSelection() {
    if (mExitBoxShown) {
        mCursor = 1 - mCursor;
        cursorPosition();
    } else {
        mOptionType = 1 - mOptionType;
        optionType();
    }
}

void LoadMainLayer::clickLeft() {
    flipSelection();
}

void LoadMainLayer::clickRight() {
    flipSelection();
}

void LoadMainLayer::cursorPosition() {
    if (Node* cursor = getChildByName("Cursor")) {
        const float w = mVisibleSize.width;
        cursor->setPositionX(mCursor == 1 ? w / 2 + kCursorOffset : w / 2 - kCursorOffset);
    }
}

void LoadMainLayer::optionType() {
    if (auto* option = getChild<engine::Sprite>("Option")) {
        option->setTexture(mOptionType == 1 ? "gameloadscene/exittip.png"
                                            : "gameloadscene/starttip.png");
    }
}

void LoadMainLayer::clickEnter() {
    if (mExitBoxShown) {
        if (mCursor == 1) {
            hideExitBox();
        } else {
            save::setCreateWriteBg(true);
            engine::director().end();
        }
    } else if (mOptionType == 1) {
        showExitBox();
    } else {
        screens::switchTo(screens::Screen::Hub);
    }
}

void LoadMainLayer::clickBack() {
    if (mExitBoxShown) {
        hideExitBox();
    } else {
        showExitBox();
    }
}

void LoadMainLayer::showExitBox() {
    mCursor = 0;
    mExitBoxShown = true;
    const float w = mVisibleSize.width, h = mVisibleSize.height;
    auto box = engine::Sprite::create("exitbox.png");
    box->setPosition(w / 2, h / 2);
    addChild(box, 2, "ExitBox");
    auto cursor = engine::Sprite::create("exitcursor.png");
    cursor->setPosition(w / 2 - kCursorOffset, h / 2 - 67);
    addChild(cursor, 2, "Cursor");
}

void LoadMainLayer::hideExitBox() {
    removeChildByName("ExitBox");
    removeChildByName("Cursor");
    mCursor = 0;
    mExitBoxShown = false;
}

void LoadMainLayer::dumpState(engine::StateWriter& out) const {
    out.put("mCanClick", mCanClick);
    out.put("mOptionType", mOptionType);
    out.put("mExitBoxShown", mExitBoxShown);
    out.put("mCursor", mCursor);
    out.put("mFreshCount", mFreshCount);
}
