// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "panels/Panel.h"

namespace battle {

// What has the battle: nothing (it runs), one of its three boxes, or one panel at one stage
// of its opening. One value, so that two of them cannot be open at once and a panel always
// knows which one it is.
class Mode {
  public:
    enum class Kind {
        Running,
        ExitBox,
        BuyBox,
        PassFailedBox,
        PanelSlidingIn,
        PanelOpen,
        PanelSlidingOut,
    };

    static constexpr Mode running() { return Mode(Kind::Running); }
    static constexpr Mode exitBox() { return Mode(Kind::ExitBox); }
    static constexpr Mode buyBox() { return Mode(Kind::BuyBox); }
    static constexpr Mode passFailedBox() { return Mode(Kind::PassFailedBox); }
    static constexpr Mode slidingIn(panels::PanelId id) { return Mode(Kind::PanelSlidingIn, id); }
    static constexpr Mode panelOpen(panels::PanelId id) { return Mode(Kind::PanelOpen, id); }
    static constexpr Mode slidingOut(panels::PanelId id) { return Mode(Kind::PanelSlidingOut, id); }

    constexpr Kind kind() const { return mKind; }
    // The panel on screen, whatever its stage; none outside the panel kinds.
    constexpr std::optional<panels::PanelId> panel() const {
        if (mKind == Kind::PanelSlidingIn || mKind == Kind::PanelOpen ||
            mKind == Kind::PanelSlidingOut) {
            return mPanel;
        }
        return std::nullopt;
    }
    // The panel that owns the keys: open from the end of its slide in to the end of its
    // slide out (no key arrives while it slides).
    constexpr std::optional<panels::PanelId> openPanel() const {
        if (mKind == Kind::PanelOpen || mKind == Kind::PanelSlidingOut) {
            return mPanel;
        }
        return std::nullopt;
    }
    constexpr bool runs() const { return mKind == Kind::Running; }
    constexpr bool sliding() const {
        return mKind == Kind::PanelSlidingIn || mKind == Kind::PanelSlidingOut;
    }
    constexpr bool boxShown() const {
        return mKind == Kind::ExitBox || mKind == Kind::BuyBox || mKind == Kind::PassFailedBox;
    }
    constexpr bool is(Kind kind) const { return mKind == kind; }

    constexpr bool operator==(const Mode&) const = default;

  private:
    explicit constexpr Mode(Kind kind, panels::PanelId id = panels::PanelId::MainWeapon)
        : mKind(kind), mPanel(id) {}

    Kind mKind;
    panels::PanelId mPanel;  // read only for the panel kinds
};

}  // namespace battle
