// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "common/SaveKeys.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "panels/MainWeaponLayer.h"

namespace weaponpanel_test {

// An in-memory store that remembers every key written, so a test can tell "nothing was
// saved" from "the same values were saved again".
class RecordingStore : public engine::SettingsStore {
  public:
    bool getBool(std::string_view key, bool def) override { return mInner->getBool(key, def); }
    int getInt(std::string_view key, int def) override { return mInner->getInt(key, def); }
    float getFloat(std::string_view key, float def) override { return mInner->getFloat(key, def); }
    void setBool(std::string_view key, bool v) override { record(key), mInner->setBool(key, v); }
    void setInt(std::string_view key, int v) override { record(key), mInner->setInt(key, v); }
    void setFloat(std::string_view key, float v) override { record(key), mInner->setFloat(key, v); }
    std::vector<engine::StoreEntry> entries() const override { return mInner->entries(); }
    void beginBatch() override { ++batches, mInner->beginBatch(); }
    void endBatch() override { mInner->endBatch(); }

    std::vector<std::string> written;
    int batches = 0;

  private:
    void record(std::string_view key) { written.emplace_back(key); }
    std::unique_ptr<engine::SettingsStore> mInner = engine::makeMemoryStore();
};

// The panel in a plain scene on the virtual clock, driven the way a host drives it.
class WeaponPanelTest : public battle_test::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        installRecordingStore();
    }
    void TearDown() override {
        scene.reset();
        store = nullptr;
        BattleTest::TearDown();
    }

    // A new stage and an empty store, for the next row of a table of cases.
    void startOver() {
        panel = nullptr;
        scene.reset();
        engine::Director::reset();
        engine::director().setAnimationInterval(app::kFrameInterval);
        installRecordingStore();
    }
    void installRecordingStore() {
        auto owned = std::make_unique<RecordingStore>();
        store = owned.get();
        engine::installSettings(std::move(owned));
    }

    // Stores a part's level and pieces as the battle and earlier upgrades would have.
    void givePart(int part, int level, int amount) {
        save::setPartsLevel(part, level);
        save::setPartsAmount(part, amount);
    }
    void giveParts(const std::array<int, 5>& levels, const std::array<int, 5>& amounts) {
        for (int p = 0; p < 5; ++p) {
            givePart(p, levels[p], amounts[p]);
        }
    }

    // Builds the panel from the store and puts it on the stage at (0, 0).
    MainWeaponLayer& open() {
        scene = engine::Scene::create();
        auto made = MainWeaponLayer::create();
        panel = made.get();
        scene->addChild(made, 10, "MainWeaponLayer");
        engine::director().runWithScene(scene);
        frames(1);
        store->written.clear();
        return *panel;
    }

    std::string picture(const engine::Node* node) const {
        auto* s = dynamic_cast<const engine::Sprite*>(node);
        return s ? std::string(s->getImageName()) : "";
    }
    std::string text(const engine::BMLabel* label) const { return label->getString(); }
    int countChildren(const std::string& name) const {
        int n = 0;
        for (const auto& c : panel->getChildren()) {
            n += c->getName() == name;
        }
        return n;
    }
    float w() const { return panel->mVisibleSize.width; }
    float h() const { return panel->mVisibleSize.height; }

    engine::ScenePtr scene;
    MainWeaponLayer* panel = nullptr;
    RecordingStore* store = nullptr;
};

}  // namespace weaponpanel_test
