// SPDX-License-Identifier: MIT
#include "hosts/headless/HeadlessHost.h"

#include <cstdio>

#include "engine/director/Director.h"
#include "engine/render/null/NullRenderer.h"
#include "hosts/headless/EndSignals.h"
#include "hosts/headless/Session.h"

namespace host {

int runHeadless(const Options& options) {
    installEndSignals();
    Session session;
    if (!session.start(options)) {
        std::fprintf(stderr, "%s\n", session.error().c_str());
        return session.exitStatus();
    }
    engine::NullRenderer renderer;
    engine::director().setRenderer(&renderer);
    const double end = session.runForSeconds();
    while (!endSignalled() && session.clockTime() < end - 1e-9 && session.runFrame()) {
    }
    session.finish();
    engine::director().setRenderer(nullptr);
    return 0;
}

}  // namespace host
