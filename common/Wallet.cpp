// SPDX-License-Identifier: MIT
#include "common/Wallet.h"

#include "common/LackGoldTip.h"
#include "common/Saturating.h"
#include "common/SaveKeys.h"

Wallet Wallet::stored() {
    return Wallet(save::gold(save::kGoldElsewhere));
}

bool Wallet::tryPay(int price, engine::Node& tipParent, std::function<void()> tipGone) {
    if (mGold < price) {
        LackGoldTip::getInstance()->getTip(&tipParent, price, std::move(tipGone));
        return false;
    }
    mGold -= price;
    store();
    return true;
}

void Wallet::coinSent(int amount) {
    mFlying += amount;
}

void Wallet::coinLanded(int amount) {
    mFlying -= amount;
    mGold = saturatingAdd(mGold, amount);
    if (mLent) {
        store();
    }
}

void Wallet::lend() {
    mLent = true;
    store();
}

void Wallet::save() const {
    save::setGold(saturatingAdd(mGold, mFlying));
}

void Wallet::store() const {
    save::setGold(mGold);
}
