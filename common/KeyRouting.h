// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "engine/input/KeyCode.h"

// Which handler a released key reaches in each of the three key receivers. Every receiver
// acts on release only; codes not in the table are ignored everywhere.
namespace keys {

enum class Handler { Up, Down, Left, Right, Enter, Back, Number1 };

enum class Receiver { Battle, Hub, Title };

struct Route {
    int code;
    std::optional<Handler> battle;
    std::optional<Handler> hub;
    std::optional<Handler> title;
};

inline constexpr Route kRoutes[] = {
    {engine::key::kBack, Handler::Back, Handler::Back, Handler::Back},
    // A keyboard's Return acts as Back on the title only.
    {engine::key::kReturn, std::nullopt, std::nullopt, Handler::Back},
    {engine::key::kLeftArrow, Handler::Left, Handler::Left, Handler::Left},
    {engine::key::kDpadLeft, Handler::Left, Handler::Left, Handler::Left},
    {engine::key::kRightArrow, Handler::Right, Handler::Right, Handler::Right},
    {engine::key::kDpadRight, Handler::Right, Handler::Right, Handler::Right},
    {engine::key::kUpArrow, Handler::Up, Handler::Up, std::nullopt},
    {engine::key::kDpadUp, Handler::Up, Handler::Up, std::nullopt},
    {engine::key::kDownArrow, Handler::Down, Handler::Down, std::nullopt},
    {engine::key::kDpadDown, Handler::Down, Handler::Down, std::nullopt},
    {engine::key::kDpadCenter, Handler::Enter, Handler::Enter, Handler::Enter},
    {engine::key::kEnter, Handler::Enter, Handler::Enter, Handler::Enter},
    // Digit 1 is the battle's quick purchase and nothing elsewhere.
    {engine::key::kDigit1, Handler::Number1, std::nullopt, std::nullopt},
};

// The handler `code` reaches in `receiver`, or nothing when the key is ignored there.
std::optional<Handler> handlerFor(Receiver receiver, int code);

// Calls the matching method of a receiver: target.clickUp() and so on. Back and digit 1 are
// skipped for receivers without them (the panels, whose Back is their host's).
template <class T>
void dispatch(T& target, Handler handler) {
    switch (handler) {
        case Handler::Up:
            target.clickUp();
            break;
        case Handler::Down:
            target.clickDown();
            break;
        case Handler::Left:
            target.clickLeft();
            break;
        case Handler::Right:
            target.clickRight();
            break;
        case Handler::Enter:
            target.clickEnter();
            break;
        case Handler::Back:
            if constexpr (requires { target.clickBack(); }) {
                target.clickBack();
            }
            break;
        case Handler::Number1:
            if constexpr (requires { target.clickNumber_1(); }) {
                target.clickNumber_1();
            }
            break;
    }
}

}  // namespace keys
