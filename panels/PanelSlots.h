// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>

#include "common/KeyRouting.h"
#include "engine/base/Callback.h"
#include "engine/math/Geometry.h"
#include "panels/Panel.h"

namespace engine {
class Node;
}  // namespace engine

namespace panels {

// A host screen's three panel places: the panel held in each, where it waits off screen, the
// slide in and out, Back's close-then-slide and the keys sent on. Which panel is open is the
// host's to know; the slots keep no second record of it.
class PanelSlots {
  public:
    static constexpr double kSlideSeconds = 1.0;

    explicit PanelSlots(engine::Size visible = {}) : mVisible(visible) {}

    // Holds `panel` in its slot, waiting at its off-screen place as `parent`'s child named
    // for it.
    void add(engine::Node& parent, PanelId id, std::shared_ptr<Panel> panel, int z);
    // Takes the panel off `parent` and empties its slot.
    void remove(engine::Node& parent, PanelId id);
    Panel* get(PanelId id) const { return mPanels[index(id)].get(); }
    bool empty() const;

    engine::Vec2 offPlace(PanelId id) const;
    // The panel slides to the middle, then `then` runs.
    void slideIn(PanelId id, engine::Callback<void()> then);
    // The panel slides to its off-screen place, then `then` runs when given.
    void slideOut(PanelId id, engine::Callback<void()> then = nullptr);
    // Back on an open panel: its own box closes first (false); otherwise it slides out and
    // `then` runs once it is off screen (true). False too for an empty slot.
    bool back(PanelId id, engine::Callback<void()> then);
    // A key for the panel; nothing for an empty slot.
    void forward(PanelId id, keys::Handler handler);

  private:
    engine::Size mVisible;
    std::array<std::shared_ptr<Panel>, kPanelCount> mPanels;
};

}  // namespace panels
