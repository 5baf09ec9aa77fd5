// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/BlockPool.h"
#include "support/EngineFixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TEST_ASAN 1
#endif
#if defined(TEST_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace blocks = engine::blocks;
using engine::Node;
using testing_support::EngineTest;

namespace {

class BlockPoolTest : public ::testing::Test {
  protected:
    void SetUp() override { blocks::trim(); }
    void TearDown() override { blocks::trim(); }
};

TEST_F(BlockPoolTest, AReleasedBlockServesTheNextRequestOfItsSizeOnly) {
    void* a = blocks::allocate(40);
    blocks::release(a, 40);
    EXPECT_EQ(blocks::kept(40), 1u);
    EXPECT_EQ(blocks::kept(33), 1u);  // the same 48-byte size
    EXPECT_EQ(blocks::kept(24), 0u);

    void* other = blocks::allocate(24);
    EXPECT_NE(other, a);
    EXPECT_EQ(blocks::kept(40), 1u);
    void* again = blocks::allocate(48);
    EXPECT_EQ(again, a);
    EXPECT_EQ(blocks::kept(40), 0u);
    blocks::release(other, 24);
    blocks::release(again, 48);
}

TEST_F(BlockPoolTest, KeepsAtMostItsLimitAndNothingLarge) {
    std::vector<void*> held;
    for (std::size_t i = 0; i < blocks::kKeptPerSize + 10; ++i) {
        held.push_back(blocks::allocate(64));
    }
    for (void* p : held) {
        blocks::release(p, 64);
    }
    EXPECT_EQ(blocks::kept(64), blocks::kKeptPerSize);

    void* large = blocks::allocate(blocks::kLargest + 1);
    blocks::release(large, blocks::kLargest + 1);
    EXPECT_EQ(blocks::kept(blocks::kLargest + 1), 0u);
    blocks::trim();
    EXPECT_EQ(blocks::kept(64), 0u);
}

#if defined(TEST_ASAN)
// A stale pointer into a kept block must still be caught.
TEST_F(BlockPoolTest, AKeptBlockIsPoisonedUntilHandedOutAgain) {
    auto* p = static_cast<char*>(blocks::allocate(100));
    EXPECT_FALSE(__asan_address_is_poisoned(p + 99));
    blocks::release(p, 100);
    EXPECT_TRUE(__asan_address_is_poisoned(p));
    EXPECT_TRUE(__asan_address_is_poisoned(p + 111));  // the whole 112-byte block
    auto* q = static_cast<char*>(blocks::allocate(112));
    ASSERT_EQ(q, p);
    EXPECT_FALSE(__asan_address_is_poisoned(q));
    EXPECT_FALSE(__asan_address_is_poisoned(q + 111));
    blocks::release(q, 112);
}
#endif

class PooledObjectTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        blocks::trim();
    }
};

// A node's memory holds its control block too: a weak reference anywhere keeps it from reuse.
TEST_F(PooledObjectTest, ANodeStillWeaklyReferencedIsNotReused) {
    auto first = Node::create();
    const void* firstAt = first.get();
    std::weak_ptr<Node> watcher = first;
    first.reset();
    ASSERT_TRUE(watcher.expired());

    auto second = Node::create();
    EXPECT_NE(static_cast<const void*>(second.get()), firstAt);
    second.reset();  // its block is the one handed out next

    watcher.reset();
    auto third = Node::create();
    auto fourth = Node::create();
    EXPECT_TRUE(third.get() == firstAt || fourth.get() == firstAt);
}

// A sequence built in the memory of a finished one starts from its first action, with its own
// call-back not yet called and its move starting where the node now is.
TEST_F(PooledObjectTest, AnActionInAReusedBlockStartsFresh) {
    auto node = Node::create();
    int firstCalls = 0;
    auto firstMove = engine::moveTo(0.5, {100, 0});
    const void* firstMoveAt = firstMove.get();
    auto first = engine::sequence(std::move(firstMove), engine::callFunc([&] { ++firstCalls; }));
    const void* firstAt = first.get();
    first->start(node.get());
    first->step(0.6);
    ASSERT_TRUE(first->isDone());
    ASSERT_EQ(firstCalls, 1);
    first.reset();  // the sequence and the move had blocks of one size

    int secondCalls = 0;
    auto second =
        engine::sequence(engine::moveTo(0.5, {100, 100}), engine::callFunc([&] { ++secondCalls; }));
    const void* secondAt = second.get();
    EXPECT_TRUE(secondAt == firstAt || secondAt == firstMoveAt);
    second->start(node.get());
    EXPECT_FALSE(second->isDone());
    second->step(0.25);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getPositionY(), 50);
    second->step(0.25);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_FLOAT_EQ(node->getPositionY(), 100);
}

}  // namespace
