// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace android_host {

// What the activity tells the native code, in the order it happens.
enum class Event {
    Start,
    Resume,
    Pause,
    Stop,
    WindowCreated,
    WindowResized,
    WindowDestroyed,
    FocusGained,  // the window has the keys again
    FocusLost,    // an overlay (voice search, a system dialog) took them without a pause
    ContextLost,  // found by the host: a swap or a make-current failed with the context gone
    Destroy,
};

// What the host does in answer, in order.
enum class Action {
    MakeSurface,      // an EGL surface on the new window (and a context if there is none)
    DropSurface,      // the window goes: its surface with it; the context and textures stay
    Resize,           // the view follows the surface's size
    RemakeContext,    // a new context and renderer; pictures are decoded again as drawn
    Launch,           // the game starts: store, first scene
    EnterBackground,  // the game's background entry (the running scene saves)
    EnterForeground,
    StartFrames,
    StopFrames,
    EndGame,  // the game ends through the director
};

// The activity's lifecycle as the game sees it: the game runs only while the activity is
// resumed and has a window with the focus; it goes to the background exactly once when any
// of them is lost and comes back exactly once when all are there again. It launches the
// first time all are. The window has the focus until told otherwise, since some systems
// never tell.
class Lifecycle {
  public:
    std::vector<Action> handle(Event event);

    bool launched() const { return mLaunched; }
    bool running() const { return mLaunched && inForeground() && !mDestroyed; }
    bool hasWindow() const { return mWindow; }
    bool destroyed() const { return mDestroyed; }

  private:
    bool inForeground() const { return mResumed && mWindow && mFocused; }
    // Moves between foreground and background after a flag changed.
    void settle(std::vector<Action>& out);

    bool mResumed = false;
    bool mWindow = false;
    bool mFocused = true;
    bool mLaunched = false;
    bool mForeground = false;  // what the game was last told
    bool mDestroyed = false;
};

const char* actionName(Action action);

}  // namespace android_host
