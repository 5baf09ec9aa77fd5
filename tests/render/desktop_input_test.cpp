// SPDX-License-Identifier: MIT
// The desktop's keys, gamepads and window events as the game sees them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/GameApplication.h"
#include "engine/director/Director.h"
#include "engine/input/KeyCode.h"
#include "hosts/desktop/EventRouter.h"

namespace {

using Key = std::pair<int, bool>;  // code, pressed

// A running scene that records every key the director delivers.
class DesktopInputTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void SetUp() override {
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::director().runWithScene(scene);
        engine::director().events().addKeyListener(
            scene.get(), {[this](int c) { keys.emplace_back(c, true); },
                          [this](int c) { keys.emplace_back(c, false); }});
    }
    void TearDown() override {
        scene.reset();
        engine::Director::reset();
    }
    std::vector<Key> deliver() {
        keys.clear();
        engine::director().mainLoop();
        return keys;
    }
    desktop::HostRequests send(const SDL_Event& e) {
        desktop::HostRequests r;
        router.handle(e, r);
        return r;
    }
    static SDL_Event keyEvent(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event windowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
    }

    engine::ScenePtr scene;
    std::vector<Key> keys;
    desktop::EventRouter router;
};

TEST_F(DesktopInputTest, KeyboardKeysDeliverTheirCodesOnPressAndRelease) {
    namespace k = engine::key;
    const std::pair<SDL_Keycode, int> table[] = {
        {SDLK_LEFT, k::kLeftArrow}, {SDLK_RIGHT, k::kRightArrow}, {SDLK_UP, k::kUpArrow},
        {SDLK_DOWN, k::kDownArrow}, {SDLK_ESCAPE, k::kBack},      {SDLK_BACKSPACE, k::kBack},
        {SDLK_RETURN, k::kEnter},   {SDLK_KP_ENTER, k::kEnter},   {SDLK_SPACE, k::kDpadCenter},
        {SDLK_1, k::kDigit1},       {SDLK_KP_1, k::kDigit1},
    };
    for (auto [sdl, code] : table) {
        send(keyEvent(sdl, true));
        send(keyEvent(sdl, false));
        EXPECT_EQ(deliver(), (std::vector<Key>{{code, true}, {code, false}}))
            << SDL_GetKeyName(sdl);
    }
}

TEST_F(DesktopInputTest, RepeatsAndUnusedKeysDeliverNothing) {
    send(keyEvent(SDLK_RETURN, true));
    send(keyEvent(SDLK_RETURN, true, true));
    send(keyEvent(SDLK_RETURN, true, true));
    send(keyEvent(SDLK_a, true));
    send(keyEvent(SDLK_a, false));
    send(keyEvent(SDLK_RETURN, false));
    EXPECT_EQ(deliver(), (std::vector<Key>{{164, true}, {164, false}}));
}

TEST_F(DesktopInputTest, F11AsksForFullScreenOncePerPress) {
    EXPECT_TRUE(send(keyEvent(SDLK_F11, true)).toggleFullscreen);
    EXPECT_FALSE(send(keyEvent(SDLK_F11, true, true)).toggleFullscreen);
    EXPECT_FALSE(send(keyEvent(SDLK_F11, false)).toggleFullscreen);
    EXPECT_TRUE(deliver().empty());
}

TEST_F(DesktopInputTest, GamepadButtonsDeliverTheirCodes) {
    namespace k = engine::key;
    const std::pair<SDL_GameControllerButton, int> table[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, k::kDpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, k::kDpadRight},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, k::kDpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, k::kDpadDown},
        {SDL_CONTROLLER_BUTTON_A, k::kDpadCenter},
        {SDL_CONTROLLER_BUTTON_B, k::kBack},
        {SDL_CONTROLLER_BUTTON_X, k::kDigit1},
    };
    for (auto [button, code] : table) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(button);
        send(e);
        e.type = SDL_CONTROLLERBUTTONUP;
        send(e);
        EXPECT_EQ(deliver(), (std::vector<Key>{{code, true}, {code, false}}))
            << SDL_GameControllerGetStringForButton(button);
    }
    SDL_Event y{};
    y.type = SDL_CONTROLLERBUTTONUP;
    y.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
    send(y);
    EXPECT_TRUE(deliver().empty());
}

// A pad plugged in while the game runs, pressed, pulled out and plugged in again.
TEST_F(DesktopInputTest, GamepadsComeAndGoWhileRunning) {
    auto pump = [this] {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            send(e);
        }
    };
    for (int round = 0; round < 2; ++round) {
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                              SDL_CONTROLLER_BUTTON_MAX, 1);
        ASSERT_GE(index, 0) << SDL_GetError();
        pump();
        ASSERT_EQ(router.gamepadCount(), 1);
        SDL_Joystick* stick = SDL_JoystickOpen(index);
        ASSERT_NE(stick, nullptr);
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
        pump();
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
        pump();
        EXPECT_EQ(deliver(), (std::vector<Key>{{163, true}, {163, false}})) << "round " << round;
        SDL_JoystickClose(stick);
        ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
        pump();
        EXPECT_EQ(router.gamepadCount(), 0);
    }
}

TEST_F(DesktopInputTest, MinimisingStopsTheGameAndRestoringResumesIt) {
    GameApplication app;
    auto& d = engine::director();
    for (auto [away, back] : {std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                              std::pair{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}}) {
        std::uint64_t before = d.frameCount();
        send(windowEvent(away));
        EXPECT_TRUE(router.inBackground());
        EXPECT_FALSE(d.isAnimating());
        d.mainLoop();
        EXPECT_EQ(d.frameCount(), before);  // nothing runs in the background
        send(windowEvent(back));
        EXPECT_FALSE(router.inBackground());
        EXPECT_TRUE(d.isAnimating());
        d.mainLoop();
        EXPECT_EQ(d.frameCount(), before + 1);
    }
    // Focus does not matter: a window that never had it runs on.
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(d.isAnimating());
}

TEST_F(DesktopInputTest, ClosingTheWindowAsksTheHostToQuit) {
    EXPECT_TRUE(send(windowEvent(SDL_WINDOWEVENT_CLOSE)).quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(send(quit).quit);
    EXPECT_TRUE(send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)).resized);
}

}  // namespace
