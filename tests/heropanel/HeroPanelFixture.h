// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "battle/BattleFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "panels/HeroLayer.h"

namespace heropanel_test {

// The design size the panel is laid out in.
constexpr float kW = 1280, kH = 720;

// A hero panel in a plain scene on the virtual clock, driven through its click handlers the
// way a host forwards keys. The store is fresh; tests put progress in before `open`.
class HeroPanelTest : public battle_test::BattleTest {
  protected:
    HeroLayer& open() {
        scene = engine::Scene::create();
        panel = HeroLayer::create();
        scene->addChild(panel, 10);
        engine::director().runWithScene(scene);
        frames(1);
        return *panel;
    }
    void TearDown() override {
        panel.reset();
        scene.reset();
        BattleTest::TearDown();
    }

    // The texts of row r (1..3): level, percent and price.
    std::string level(int r) const { return panel->mLevelLabel.at(r - 1)->getString(); }
    std::string percent(int r) const { return panel->mPercentLabel.at(r - 1)->getString(); }
    std::string price(int r) const { return panel->mPriceLabel.at(r - 1)->getString(); }
    int countChildren(const std::string& name) const {
        int n = 0;
        for (const auto& c : panel->getChildren()) {
            n += c->getName() == name;
        }
        return n;
    }
    std::string lackGoldText() const {
        auto* label = panel->getChild<engine::Label>("LackGoldLabel");
        return label ? label->getString() : "";
    }
    void showHero(int hero) {
        while (panel->mSelectHero != hero) {
            panel->clickRight();
        }
    }

    engine::ScenePtr scene;
    std::shared_ptr<HeroLayer> panel;
};

}  // namespace heropanel_test
