// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/base/BlockPool.h"
#include "engine/base/Callback.h"

using engine::Callback;
namespace blocks = engine::blocks;

namespace {

TEST(CallbackTest, SmallAndLargeCapturesCallMoveAndRelease) {
    blocks::trim();
    auto owned = std::make_shared<int>(5);
    std::array<long, 10> big{};  // too large to sit in place
    big[9] = 7;
    constexpr std::size_t kBigLambda = sizeof(std::shared_ptr<int>) + sizeof(big);
    static_assert(kBigLambda > Callback<int(int)>::kInPlace);
    {
        Callback<int(int)> small = [owned](int x) { return x + *owned; };
        Callback<int(int)> large = [owned, big](int x) { return x + *owned + big[9]; };
        EXPECT_EQ(owned.use_count(), 3);
        EXPECT_EQ(small(1), 6);
        EXPECT_EQ(large(1), 13);

        Callback<int(int)> moved = std::move(large);
        EXPECT_FALSE(large);  // the moved-from one is empty
        EXPECT_EQ(moved(2), 14);
        moved = std::move(small);
        EXPECT_EQ(moved(2), 7);
        EXPECT_EQ(owned.use_count(), 2);  // the large one's captures went with the assignment
        EXPECT_EQ(blocks::kept(kBigLambda), 1u);
    }
    EXPECT_EQ(owned.use_count(), 1);
    blocks::trim();
}

TEST(CallbackTest, EmptyFunctionsGiveAnEmptyCallback) {
    Callback<void()> none;
    EXPECT_FALSE(none);
    EXPECT_THROW(none(), std::bad_function_call);
    EXPECT_FALSE(Callback<void()>(std::function<void()>()));
    EXPECT_FALSE(Callback<void()>(static_cast<void (*)()>(nullptr)));
    int calls = 0;
    Callback<void()> wrapped = std::function<void()>([&] { ++calls; });
    ASSERT_TRUE(wrapped);
    wrapped();
    EXPECT_EQ(calls, 1);
}

TEST(CallbackTest, AMutableCaptureKeepsItsStateBetweenCalls) {
    Callback<int()> counter = [n = 0]() mutable { return ++n; };
    counter();
    EXPECT_EQ(counter(), 2);
}

}  // namespace
