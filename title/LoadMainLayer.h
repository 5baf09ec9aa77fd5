// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"

// The title menu: a splash for 2 s, then two options, start and exit, and a box that asks
// whether to quit.
class LoadMainLayer : public engine::Layer {
  public:
    static std::shared_ptr<LoadMainLayer> create();
    bool init() override;
    const char* className() const override { return "LoadMainLayer"; }
    void update(float dt) override;
    void onKeyReleased(int code) override;
    void dumpState(engine::StateWriter& out) const override;
    bool hasState() const override { return true; }

    void clickUp() {}
    void clickDown() {}
    void clickLeft();
    void clickRight();
    void clickEnter();
    void clickBack();

    void cursorPosition();
    void optionType();
    void showExitBox();
    void hideExitBox();
    void loadFinish();
    void removeDB();
    void particleAction();
    void arrowAction();
    void freshAction();
    void freshActionFinish();

    engine::Size mVisibleSize;
    engine::Vec2 mOrigin;
    bool mCanClick = false;
    int mOptionType = 0;
    bool mExitBoxShown = false;
    int mCursor = 0;
    int mFreshCount = 0;

  private:
    void flipSelection();
};
