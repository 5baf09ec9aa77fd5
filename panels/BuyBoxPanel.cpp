// SPDX-License-Identifier: MIT
#include "panels/BuyBoxPanel.h"

#include "common/TwoButtonBox.h"

namespace panels {

bool BuyBoxPanel::closeOwnBox() {
    if (!mBuyBoxShown) {
        return false;
    }
    hideBuyBox();
    return true;
}

void BuyBoxPanel::hideBuyBox() {
    if (!mBuyBoxShown) {
        return;
    }
    mBuyBoxShown = false;
    box::hideBuyBox(*this);
    mBuyCursor = 0;
}

void BuyBoxPanel::buyBoxCasePosition() {
    box::moveBuyFrame(*this, mVisibleSize, mBuyCursor);
}

void BuyBoxPanel::openBuyBox(int z, const char* basePicture, const box::Offer& offer) {
    mBuyBoxShown = true;
    box::showBuyBox(*this, mVisibleSize, z, basePicture, offer);
}

void BuyBoxPanel::flipBuyCursor() {
    mBuyCursor = box::flip(mBuyCursor);
    buyBoxCasePosition();
}

}  // namespace panels
