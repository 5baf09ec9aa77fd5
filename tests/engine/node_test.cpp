// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "support/EngineFixture.h"

using engine::Node;
using testing_support::EngineTest;

namespace {

class NodeTest : public EngineTest {};

std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> out;
    for (auto& c : parent.getChildren()) {
        out.push_back(c->getName());
    }
    return out;
}

TEST_F(NodeTest, ChildrenGoByZThenArrival) {
    auto root = Node::create();
    root->addChild(Node::create(), 2, "c");
    root->addChild(Node::create(), 1, "a");
    root->addChild(Node::create(), 2, "d");
    root->addChild(Node::create(), -1, "under");
    root->addChild(Node::create(), 1, "b");
    EXPECT_EQ(names(*root), (std::vector<std::string>{"under", "a", "b", "c", "d"}));
    root->getChildByName("a")->setLocalZOrder(2);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"under", "b", "c", "d", "a"}));
}

TEST_F(NodeTest, LookUpByNameAndTagAndRemoveByThem) {
    auto root = Node::create();
    root->addChild(Node::create(), 0, "HeroNode_1");
    root->addChild(Node::create(), 0, 7);
    auto deep = Node::create();
    root->getChildByName("HeroNode_1")->addChild(deep, 0, "Deep");
    EXPECT_NE(root->getChildByTag(7), nullptr);
    EXPECT_EQ(root->getChildByName("Deep"), nullptr);
    EXPECT_EQ(root->findDescendant("Deep"), deep.get());
    root->removeChildByTag(7);
    root->removeChildByName("HeroNode_1");
    root->removeChildByName("missing");  // nothing there: nothing happens
    EXPECT_TRUE(root->getChildren().empty());
    // Its parent went with the removal; the child we still hold is an orphan, not dangling.
    EXPECT_EQ(deep->getParent(), nullptr);
}

TEST_F(NodeTest, EnterAndExitFollowTheStage) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, TransformAppliesAnchorScaleFlipAndPosition) {
    auto node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(640, 360);
    node->setScale(-2, 1);  // a negative x scale mirrors the picture
    engine::Affine t = node->nodeToParentTransform();
    engine::Vec2 left = t.apply({0, 0});
    engine::Vec2 right = t.apply({100, 50});
    EXPECT_FLOAT_EQ(left.x, 740);
    EXPECT_FLOAT_EQ(left.y, 335);
    EXPECT_FLOAT_EQ(right.x, 540);
    EXPECT_FLOAT_EQ(right.y, 385);
}

}  // namespace
