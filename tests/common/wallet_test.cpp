// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>

#include "common/SaveKeys.h"
#include "common/Wallet.h"
#include "engine/nodes/Label.h"
#include "engine/store/SettingsStore.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kUntouched = 12345;  // in the store before each case: a write shows

class WalletTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::installSettings(engine::makeMemoryStore());
        save::setGold(kUntouched);
    }
    void TearDown() override {
        engine::installSettings(nullptr);
        EngineTest::TearDown();
    }
    const engine::Label* tip() const {
        return dynamic_cast<const engine::Label*>(scene->getChildByName("LackGoldLabel"));
    }
};

struct PayCase {
    const char* name;
    int gold;
    int price;
    bool paid;
};

class WalletPays : public WalletTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(WalletPays, PaysAndStoresOrShowsTheTipAndChangesNothing) {
    const PayCase& c = GetParam();
    Wallet wallet(c.gold);
    int tipsGone = 0;
    EXPECT_EQ(wallet.tryPay(c.price, *scene, [&] { ++tipsGone; }), c.paid);
    const int left = c.paid ? c.gold - c.price : c.gold;
    EXPECT_EQ(wallet.gold(), left);
    EXPECT_EQ(save::gold(0), c.paid ? left : kUntouched);
    if (c.paid) {
        EXPECT_EQ(tip(), nullptr);
    } else {
        ASSERT_NE(tip(), nullptr);
        EXPECT_EQ(tip()->getString(), "不足" + std::to_string(c.price) + "金币!");
    }
    frames(45);  // the tip's rise
    EXPECT_EQ(tip(), nullptr);
    EXPECT_EQ(tipsGone, c.paid ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Prices, WalletPays,
                         ::testing::Values(PayCase{"Enough", 1000, 800, true},
                                           PayCase{"ExactlyEnough", 2500, 2500, true},
                                           PayCase{"OneShort", 799, 800, false},
                                           PayCase{"NothingForAFreeRepair", 0, 0, true},
                                           PayCase{"NothingAtAll", 0, 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletTest, StoredReadsTheGoldOfTheStoreAsItIsNow) {
    Wallet wallet = Wallet::stored();
    EXPECT_EQ(wallet.gold(), kUntouched);
    save::setGold(90);
    EXPECT_TRUE(Wallet::stored().tryPay(90, *scene));
    EXPECT_EQ(save::gold(-1), 0);
}

// Lent to a panel, the wallet is what the store holds: the panel's purchases and the coins
// that land behind it are stored at once. Given back, coins stay in memory until a save.
TEST_F(WalletTest, StoresCoinsAsTheyLandOnlyWhileLent) {
    Wallet wallet(200);
    wallet.coinSent(10);
    wallet.coinSent(50);
    wallet.coinLanded(10);
    EXPECT_EQ(wallet.gold(), 210);
    EXPECT_EQ(wallet.flying(), 50);
    EXPECT_EQ(save::gold(0), kUntouched);

    wallet.lend();
    EXPECT_EQ(save::gold(0), 210);
    wallet.coinLanded(50);
    EXPECT_EQ(save::gold(0), 260);

    wallet.takeBack();
    wallet.coinSent(10);
    wallet.coinLanded(10);
    EXPECT_EQ(wallet.gold(), 270);
    EXPECT_EQ(save::gold(0), 260);
}

TEST_F(WalletTest, SavesTheCoinsStillFlyingAndStopsAtTheIntMaximum) {
    Wallet wallet(300);
    wallet.coinSent(50);
    wallet.save();
    EXPECT_EQ(save::gold(0), 350);
    EXPECT_EQ(wallet.gold(), 300);

    Wallet rich(INT_MAX - 20);
    rich.coinSent(50);
    rich.save();
    EXPECT_EQ(save::gold(0), INT_MAX);
    rich.coinLanded(50);
    EXPECT_EQ(rich.gold(), INT_MAX);
    EXPECT_EQ(rich.flying(), 0);
}

}  // namespace
