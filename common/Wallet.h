// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace engine {
class Node;
}  // namespace engine

// The player's gold and the one way to spend it. The battle holds its gold here and lends the
// wallet to the panel it opens; the hub keeps no gold of its own, so its panels pay from
// Wallet::stored(). Every purchase is stored at once, with what it bought.
class Wallet {
  public:
    explicit Wallet(int gold = 0) : mGold(gold) {}
    // The gold the store holds now, read with the panels' default.
    static Wallet stored();

    int gold() const { return mGold; }
    // Gold of the coins still flying to the counter: the player's since the kill.
    int flying() const { return mFlying; }

    // Takes `price` and stores what is left when there is that much gold. Otherwise shows the
    // not-enough-gold tip for `price` on `tipParent` (`tipGone` runs once it has gone) and
    // changes nothing.
    bool tryPay(int price, engine::Node& tipParent, std::function<void()> tipGone = nullptr);

    // A coin starts its flight to the counter, and reaches it.
    void coinSent(int amount);
    void coinLanded(int amount);

    // While a panel is up the stored gold is the gold on the counter: lending stores it, and
    // every coin that lands is stored too.
    void lend();
    void takeBack() { mLent = false; }

    // What the battle keeps on leaving: the gold with the coins still in the air.
    void save() const;

  private:
    void store() const;

    int mGold = 0;
    int mFlying = 0;
    bool mLent = false;
};
