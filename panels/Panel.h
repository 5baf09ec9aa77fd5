// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include "common/Wallet.h"
#include "engine/scene/Scene.h"

namespace panels {

// The three upgrade panels, one numbering for every host.
enum class PanelId { MainWeapon, Hero, Skin };
inline constexpr int kPanelCount = 3;

inline constexpr int index(PanelId id) {
    return static_cast<int>(id);
}

// What a panel may ask of the screen that hosts it.
class PanelHost {
  public:
    virtual ~PanelHost() = default;
    // The host's gold, lent to the panel while it is open.
    virtual Wallet& wallet() = 0;
};

// An upgrade panel. A host (the hub or the battle) slides it in and out and forwards the
// keys; the panel never closes itself.
class Panel : public engine::Layer {
  public:
    virtual void clickUp() = 0;
    virtual void clickDown() = 0;
    virtual void clickLeft() = 0;
    virtual void clickRight() = 0;
    virtual void clickEnter() = 0;
    // Back while the panel's own box is open closes that box: true when there was one.
    virtual bool closeOwnBox() { return false; }
    // Reads the store again and shows what it holds.
    virtual void reload() = 0;

    // A host that holds gold in memory (the battle) attaches itself; the hub leaves it null.
    void setHost(PanelHost* host) { mHost = host; }
    bool hasHost() const { return mHost != nullptr; }

  protected:
    PanelHost* host() const { return mHost; }
    // Pays from the host's wallet, or from the stored gold without a host; the
    // not-enough-gold tip rises on the panel.
    bool tryPay(int price, std::function<void()> tipGone = nullptr);

  private:
    PanelHost* mHost = nullptr;
};

// Where each panel waits off screen, in visible widths and heights, and its node's name.
struct PanelPlace {
    const char* name;
    float offX;
    float offY;
};
// By panel id: main weapon left of the screen, heroes above it, skins right of it.
inline constexpr PanelPlace kPanelPlaces[kPanelCount] = {
    {"MainWeaponLayer", -1, 0},
    {"HeroLayer", 0, 1},
    {"SkinLayer", 1, 0},
};

// A new panel of that kind, or null when it cannot be built.
std::shared_ptr<Panel> makePanel(PanelId id);

}  // namespace panels
