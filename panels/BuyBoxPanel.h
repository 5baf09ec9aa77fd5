// SPDX-License-Identifier: MIT
#pragma once

#include "common/BuyBox.h"
#include "panels/Panel.h"

namespace panels {

// A panel that offers things in a buy box (the hero and skin panels): the box, its cursor on
// buy (0) or cancel (1), and Back closing it before the panel.
class BuyBoxPanel : public Panel {
  public:
    bool closeOwnBox() override;
    // Removes the box, when it is shown, and puts the cursor back on buy.
    void hideBuyBox();
    // The frame on the button the cursor is on.
    void buyBoxCasePosition();

    engine::Size mVisibleSize;
    bool mBuyBoxShown = false;
    int mBuyCursor = 0;

  protected:
    void openBuyBox(int z, const char* basePicture, const box::Offer& offer);
    // Left and Right while the box is shown.
    void flipBuyCursor();
};

}  // namespace panels
