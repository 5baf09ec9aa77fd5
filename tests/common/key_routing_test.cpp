// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "common/KeyRouting.h"
#include "engine/input/KeyCode.h"

namespace {

using keys::Handler;
using keys::Receiver;
namespace key = engine::key;

struct RouteCase {
    int code;
    std::optional<Handler> battle, hub, title;
};

// The routing table as the players' keys see it, row by row.
const RouteCase kExpected[] = {
    {key::kBack, Handler::Back, Handler::Back, Handler::Back},
    {key::kReturn, std::nullopt, std::nullopt, Handler::Back},
    {key::kMenu, std::nullopt, std::nullopt, std::nullopt},
    {key::kPlay, std::nullopt, std::nullopt, std::nullopt},
    {key::kLeftArrow, Handler::Left, Handler::Left, Handler::Left},
    {key::kDpadLeft, Handler::Left, Handler::Left, Handler::Left},
    {key::kRightArrow, Handler::Right, Handler::Right, Handler::Right},
    {key::kDpadRight, Handler::Right, Handler::Right, Handler::Right},
    {key::kUpArrow, Handler::Up, Handler::Up, std::nullopt},
    {key::kDpadUp, Handler::Up, Handler::Up, std::nullopt},
    {key::kDownArrow, Handler::Down, Handler::Down, std::nullopt},
    {key::kDpadDown, Handler::Down, Handler::Down, std::nullopt},
    {key::kDpadCenter, Handler::Enter, Handler::Enter, Handler::Enter},
    {key::kEnter, Handler::Enter, Handler::Enter, Handler::Enter},
    {key::kDigit1, Handler::Number1, std::nullopt, std::nullopt},
    {0, std::nullopt, std::nullopt, std::nullopt},
    {999, std::nullopt, std::nullopt, std::nullopt},
};

TEST(KeyRouting, EachReceiverGetsItsHandlerOrNothing) {
    for (const auto& c : kExpected) {
        EXPECT_EQ(keys::handlerFor(Receiver::Battle, c.code), c.battle) << c.code;
        EXPECT_EQ(keys::handlerFor(Receiver::Hub, c.code), c.hub) << c.code;
        EXPECT_EQ(keys::handlerFor(Receiver::Title, c.code), c.title) << c.code;
    }
}

TEST(KeyRouting, DispatchCallsTheNamedMethod) {
    struct Receiver {
        std::string calls;
        void clickUp() { calls += "U"; }
        void clickDown() { calls += "D"; }
        void clickLeft() { calls += "L"; }
        void clickRight() { calls += "R"; }
        void clickEnter() { calls += "E"; }
        void clickBack() { calls += "B"; }
        void clickNumber_1() { calls += "1"; }
    } r;
    for (Handler h : {Handler::Up, Handler::Down, Handler::Left, Handler::Right, Handler::Enter,
                      Handler::Back, Handler::Number1}) {
        keys::dispatch(r, h);
    }
    EXPECT_EQ(r.calls, "UDLREB1");
}

}  // namespace
