// SPDX-License-Identifier: MIT
#include "hosts/android/Lifecycle.h"

namespace android_host {

void Lifecycle::settle(std::vector<Action>& out) {
    bool want = inForeground();
    if (want && !mLaunched) {
        mLaunched = true;
        mForeground = true;
        out.push_back(Action::Launch);
        out.push_back(Action::StartFrames);
        return;
    }
    if (!mLaunched || want == mForeground) {
        return;
    }
    mForeground = want;
    if (want) {
        out.push_back(Action::EnterForeground);
        out.push_back(Action::StartFrames);
    } else {
        out.push_back(Action::StopFrames);
        out.push_back(Action::EnterBackground);
    }
}

std::vector<Action> Lifecycle::handle(Event event) {
    std::vector<Action> out;
    if (mDestroyed) {
        return out;
    }
    switch (event) {
        case Event::Start:
            break;
        case Event::Resume:
            mResumed = true;
            settle(out);
            break;
        case Event::Pause:
        case Event::Stop:
            mResumed = false;
            settle(out);
            break;
        case Event::WindowCreated:
            if (mWindow) {
                out.push_back(Action::DropSurface);  // a new window without the old one's end
            }
            mWindow = true;
            out.push_back(Action::MakeSurface);
            settle(out);
            break;
        case Event::WindowResized:
            if (mWindow) {
                out.push_back(Action::Resize);
            }
            break;
        case Event::WindowDestroyed:
            if (!mWindow) {
                break;
            }
            mWindow = false;
            settle(out);  // the game hears of it while its surface is still there
            out.push_back(Action::DropSurface);
            break;
        case Event::FocusGained:
        case Event::FocusLost:
            mFocused = event == Event::FocusGained;
            settle(out);
            break;
        case Event::ContextLost:
            if (mWindow) {
                out.push_back(Action::RemakeContext);
            }
            break;
        case Event::Destroy:
            if (mForeground && mLaunched) {
                out.push_back(Action::StopFrames);
            }
            if (mWindow) {
                out.push_back(Action::DropSurface);
                mWindow = false;
            }
            if (mLaunched) {
                out.push_back(Action::EndGame);
            }
            mForeground = false;
            mDestroyed = true;
            break;
    }
    return out;
}

const char* actionName(Action action) {
    switch (action) {
        case Action::MakeSurface:
            return "MakeSurface";
        case Action::DropSurface:
            return "DropSurface";
        case Action::Resize:
            return "Resize";
        case Action::RemakeContext:
            return "RemakeContext";
        case Action::Launch:
            return "Launch";
        case Action::EnterBackground:
            return "EnterBackground";
        case Action::EnterForeground:
            return "EnterForeground";
        case Action::StartFrames:
            return "StartFrames";
        case Action::StopFrames:
            return "StopFrames";
        case Action::EndGame:
            return "EndGame";
    }
    return "?";
}

}  // namespace android_host
