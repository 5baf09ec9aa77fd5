// SPDX-License-Identifier: MIT
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/android/AssetSource.h"

namespace android_test {

// A package's assets as a folder on disk, read only by asset name, and what was asked for.
class FolderAssets : public android_host::AssetSource {
  public:
    explicit FolderAssets(std::string root, std::vector<std::string>* asked = nullptr)
        : mRoot(std::move(root)), mAsked(asked) {}
    bool exists(const std::string& name) override {
        note(name);
        return std::ifstream(mRoot + "/" + name).good();
    }
    std::optional<std::string> read(const std::string& name) override {
        note(name);
        std::ifstream in(mRoot + "/" + name, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

  private:
    void note(const std::string& name) {
        if (mAsked) {
            mAsked->push_back(name);
        }
    }
    std::string mRoot;
    std::vector<std::string>* mAsked;
};

// The music player, recording what it was asked to play.
class FakePlayer : public android_host::MusicPlayer {
  public:
    struct Log {
        std::vector<std::string> played;
        bool loop = false;
        int stops = 0;
    };
    explicit FakePlayer(Log& log) : mLog(log) {}
    bool play(const std::string& asset, bool loop, std::string&) override {
        mLog.played.push_back(asset);
        mLog.loop = loop;
        mPlaying = true;
        return true;
    }
    void stop() override {
        ++mLog.stops;
        mPlaying = false;
    }
    bool playing() const override { return mPlaying; }

  private:
    Log& mLog;
    bool mPlaying = false;
};

}  // namespace android_test
