// SPDX-License-Identifier: MIT
#include "panels/PanelSlots.h"

#include <utility>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace panels {

void PanelSlots::add(engine::Node& parent, PanelId id, std::shared_ptr<Panel> panel, int z) {
    panel->setPosition(offPlace(id));
    parent.addChild(panel, z, kPanelPlaces[index(id)].name);
    mPanels[index(id)] = std::move(panel);
}

void PanelSlots::remove(engine::Node& parent, PanelId id) {
    parent.removeChildByName(kPanelPlaces[index(id)].name);
    mPanels[index(id)].reset();
}

bool PanelSlots::empty() const {
    for (const auto& panel : mPanels) {
        if (panel) {
            return false;
        }
    }
    return true;
}

engine::Vec2 PanelSlots::offPlace(PanelId id) const {
    const PanelPlace& place = kPanelPlaces[index(id)];
    return {place.offX * mVisible.width, place.offY * mVisible.height};
}

void PanelSlots::slideIn(PanelId id, engine::Callback<void()> then) {
    if (Panel* panel = get(id)) {
        panel->runAction(engine::sequence(engine::moveTo(kSlideSeconds, {0, 0}),
                                          engine::callFunc(std::move(then))));
    }
}

void PanelSlots::slideOut(PanelId id, engine::Callback<void()> then) {
    Panel* panel = get(id);
    if (!panel) {
        return;
    }
    if (!then) {
        panel->runAction(engine::moveTo(kSlideSeconds, offPlace(id)));
        return;
    }
    panel->runAction(engine::sequence(engine::moveTo(kSlideSeconds, offPlace(id)),
                                      engine::callFunc(std::move(then))));
}

bool PanelSlots::back(PanelId id, engine::Callback<void()> then) {
    Panel* panel = get(id);
    if (!panel || panel->closeOwnBox()) {
        return false;
    }
    slideOut(id, std::move(then));
    return true;
}

void PanelSlots::forward(PanelId id, keys::Handler handler) {
    if (Panel* panel = get(id)) {
        keys::dispatch(*panel, handler);
    }
}

}  // namespace panels
