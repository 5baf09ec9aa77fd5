// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "battle/BattleFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "panels/SkinLayer.h"

namespace skin_test {

// A skin panel on the stage of a plain scene, driven the way a host drives it: by calling
// its key handlers. Real resources, a fresh store; a missing resource fails the test.
class SkinTest : public battle_test::BattleTest {
  protected:
    SkinLayer& open() {
        scene = engine::Scene::create();
        auto layer = SkinLayer::create();
        panel = layer.get();
        scene->addChild(layer, 10, "SkinLayer");
        engine::director().runWithScene(scene);
        frames(1);
        return *panel;
    }
    void TearDown() override {
        panel = nullptr;
        scene.reset();
        BattleTest::TearDown();
    }

    static void unlockAll() {
        for (int h = 0; h < save::kHeroCount; ++h) {
            save::setHeroOwned(h, true);
        }
    }
    std::string image(const engine::Sprite* s) const {
        return s ? std::string(s->getImageName()) : "";
    }
    std::string image(const char* name) const {
        return image(panel->getChild<engine::Sprite>(name));
    }
    std::string text(const char* name) const {
        auto* l = panel->getChild<engine::Label>(name);
        return l ? l->getString() : "";
    }
    int count(const std::string& name) const {
        const auto& c = panel->getChildren();
        return static_cast<int>(
            std::count_if(c.begin(), c.end(), [&](const auto& n) { return n->getName() == name; }));
    }
    bool logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }
    // The skins a hero holds in the store, as four flags.
    static std::array<bool, 4> storedSkins(int hero) {
        std::array<bool, 4> owned{};
        for (int s = 0; s < 4; ++s) {
            owned[s] = save::skinOwned(hero, s);
        }
        return owned;
    }

    engine::ScenePtr scene;
    SkinLayer* panel = nullptr;
};

}  // namespace skin_test
