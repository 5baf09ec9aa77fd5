// SPDX-License-Identifier: MIT
#include "common/KeyRouting.h"

namespace keys {

std::optional<Handler> handlerFor(Receiver receiver, int code) {
    for (const auto& r : kRoutes) {
        if (r.code != code) {
            continue;
        }
        switch (receiver) {
            case Receiver::Battle:
                return r.battle;
            case Receiver::Hub:
                return r.hub;
            case Receiver::Title:
                return r.title;
        }
    }
    return std::nullopt;
}

}  // namespace keys
