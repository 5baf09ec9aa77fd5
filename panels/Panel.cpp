// SPDX-License-Identifier: MIT
#include "panels/Panel.h"

#include "panels/HeroLayer.h"
#include "panels/MainWeaponLayer.h"
#include "panels/SkinLayer.h"

namespace panels {

namespace {
template <class T>
std::shared_ptr<Panel> make() {
    return T::create();
}

constexpr std::shared_ptr<Panel> (*kMakers[kPanelCount])() = {
    make<MainWeaponLayer>,
    make<HeroLayer>,
    make<SkinLayer>,
};
}  // namespace

bool Panel::tryPay(int price, std::function<void()> tipGone) {
    if (mHost) {
        return mHost->wallet().tryPay(price, *this, std::move(tipGone));
    }
    Wallet stored = Wallet::stored();
    return stored.tryPay(price, *this, std::move(tipGone));
}

std::shared_ptr<Panel> makePanel(PanelId id) {
    return kMakers[index(id)]();
}

}  // namespace panels
