// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "common/KeyRouting.h"
#include "common/LoadingHost.h"
#include "common/SaveKeys.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"
#include "panels/Panel.h"
#include "panels/PanelSlots.h"

namespace engine {
class EditorNode;
class Label;
class Sprite;
class Timeline;
}  // namespace engine

class HeroLayer;
class MainWeaponLayer;
class SkinLayer;

// The hub between battles: four cases to choose from, the three upgrade panels waiting off
// screen, an exit box, and the daily gold gift on arrival. A new hub is built on every
// arrival and dies with everything it owns when the next screen takes over.
class StartScene : public engine::Scene, public LoadingHost {
  public:
    static constexpr int kCaseCount = 4;
    static constexpr int kDailyGift = 3000;

    static std::shared_ptr<StartScene> createScene();
    static std::shared_ptr<StartScene> create();
    // Parses the hub's editor files and finds its font on other threads, so that building
    // the hub after the title takes a few milliseconds rather than ten.
    static void prepare();

    ~StartScene() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool init() override;
    const char* className() const override { return "StartScene"; }
    void dumpState(engine::StateWriter& out) const override;
    bool hasState() const override { return true; }

    // --- keys: the release routine and its handlers ---
    void onKeyReleased(int code);
    void clickUp();
    void clickDown();
    void clickLeft();
    void clickRight();
    void clickEnter();
    void clickBack();
    void setClickState(float dt);
    void setLayerMoving(float dt);

    // --- cases ---
    // direction: 0 up, 1 down, 2 left, 3 right.
    void casePosition(int direction);
    void caseAndIconAction();
    void moveBricksNode();
    void showGameGold();

    // --- panels and the battle ---
    void showLayer(int fromExitBox);
    void showLayerFinish(panels::PanelId panel);
    void hideLayerFinish(panels::PanelId panel);

    // --- exit box ---
    void showExitBox();
    void hideExitBox();
    void exitBoxAction();

    // --- loading and arrival ---
    void loadFinish() override;
    void getLocalTime();

    // The dim layer, the drifting figure and the gold counter, for the layout and for what
    // they show; they have no names to be found by.
    struct Hud {
        const engine::Sprite* overlay;
        const engine::EditorNode* bricks;
        const engine::Sprite* goldPlate;
        const engine::Label* goldLabel;
    };
    Hud hud() const;

  private:
    // --- state (names as the rules give them) ---
    bool mClickState = true;
    engine::Size mVisibleSize;
    int mCaseBlink = 0;
    int mCaseBlinkCount = 0;
    int mCaseIndex = 0;
    int mExitCursor = 1;
    int mExitBlink = 0;
    int mExitBlinkCounter = 0;
    std::array<bool, save::kHeroCount> mHeroState{};
    std::vector<int> mExitHeroList;

    // --- nodes held for the hub's whole life ---
    std::shared_ptr<engine::Sprite> mOverlay;
    std::shared_ptr<engine::Sprite> mBg;
    std::array<std::shared_ptr<engine::Sprite>, kCaseCount> mCases;
    std::shared_ptr<engine::EditorNode> mSign;
    std::shared_ptr<engine::EditorNode> mStandingFigure;
    std::shared_ptr<engine::EditorNode> mBricksNode;
    // By case index; door i has tag i + 1.
    std::array<std::shared_ptr<engine::EditorNode>, kCaseCount> mDoors;
    // Owned by the doors' actions; the doors stay for the hub's whole life.
    std::array<engine::Timeline*, kCaseCount> mDoorTimelines{};
    std::shared_ptr<engine::Label> mGoldLabel;
    std::shared_ptr<engine::Sprite>
        mGoldPlate;  // the coin and the light plate under the gold counter
    // Kept off screen for the hub's whole life, so each keeps its state between openings.
    std::shared_ptr<MainWeaponLayer> mMainWeaponLayer;
    std::shared_ptr<HeroLayer> mHeroLayer;
    std::shared_ptr<SkinLayer> mSkinLayer;
    // The same three by panel id, and their slides.
    panels::PanelSlots mSlots;

    // What the hub is doing. One value, so that the cases, the exit box and a panel never
    // own the keys at once; the dump writes it out as mLoading, mLayerMoving, mExitBoxShown
    // and the three m...PanelOpen flags.
    enum class Mode {
        Loading,        // under the cover
        Cases,          // choosing among the four cases
        ExitBox,        // the box that offers a hero before leaving
        PanelSliding,   // a panel on its way in or out, and the settle after one went out
        PanelSettling,  // a panel in place, keys held a moment longer
        PanelOpen,      // the panel takes the keys
        Leaving,        // the battle is taking over: no key reaches the hub again
    };
    struct State {
        Mode mode = Mode::Loading;
        // The panel of PanelSettling and PanelOpen.
        panels::PanelId panel = panels::PanelId::MainWeapon;
    };

    State mState;

    bool createNodes();
    void addNodes();
    // Left and Right while the exit box is open.
    void moveExitCursor();
    // Enter while the exit box is open.
    void answerExitBox();
    // True when an open panel takes the key; it is sent on to it.
    bool forwardToPanel(keys::Handler handler);
    // Keys are dropped while anything slides, and under the cover.
    bool takesKeys() const;
    bool isPanelOpen(panels::PanelId panel) const;
    // Back on the open panel: closes the panel's own box, or slides the panel out.
    void closeOpenPanel();
    // Slides a panel in; the hero and skin panels also send the others to their closed places.
    void slidePanelIn(panels::PanelId panel);
    void startBattle();
    void leaveForTitle();
};
