// SPDX-License-Identifier: MIT
// The window's buffers and the view on them: by default a buffer of the design size, or of
// its aspect at the screen's shape, which the display enlarges; with the activity's
// `tavenor.native_resolution` meta-data, the screen's own size. The window's size is read
// from the window itself on every change, and its loss leaves no context current without a
// surface.
#include "tests/android/glue/GlueFixture.h"

namespace glue_test {
namespace {

struct Size2 {
    int w, h;
};

struct WindowCase {
    const char* name;
    bool native;
    bool byContentRect;  // the change told by onContentRectChanged, not onNativeWindowResized
    std::vector<Size2> screens;
    std::vector<Size2> buffers;  // the buffer size asked for on each, "0x0" being the screen's
    std::vector<float> scales;   // the view's scale of the design area after each
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class Window : public Glue, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(Window, TheBufferAskedForAndTheViewOnIt) {
    const WindowCase& c = GetParam();
    ActivityDouble& a = make(34, [&](ActivityDouble& a) {
        if (c.native) {
            a.jni().setMetaData("tavenor.native_resolution", true);
        }
    });
    a.start();
    a.resume();
    a.windowCreated(c.screens[0].w, c.screens[0].h);
    a.focus(true);
    for (size_t i = 0; i < c.screens.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            if (c.byContentRect) {
                a.contentRectChanged(c.screens[i].w, c.screens[i].h);
            } else {
                a.windowResized(c.screens[i].w, c.screens[i].h);
            }
        }
        vsyncs(2);
        auto asked = ndk_double::journal().starting("setBuffersGeometry");
        ASSERT_FALSE(asked.empty());
        const Size2 b = c.buffers[i];
        EXPECT_EQ(asked.back().substr(0, asked.back().find(" format")),
                  "setBuffersGeometry " + std::to_string(b.w) + "x" + std::to_string(b.h));
        engine::GLView* view = engine::director().getOpenGLView();
        ASSERT_NE(view, nullptr);
        const Size2 frame = b.w ? b : c.screens[i];
        EXPECT_EQ(view->getFrameSize().width, frame.w);
        EXPECT_EQ(view->getFrameSize().height, frame.h);
        EXPECT_FLOAT_EQ(view->getScale(), c.scales[i]);
        EXPECT_FALSE(a.finishAsked());
    }
}

const std::vector<Size2> kTvs = {{1280, 720}, {1920, 1080}, {3840, 2160}};

INSTANTIATE_TEST_SUITE_P(
    Glue, Window,
    ::testing::Values(
        WindowCase{"design_size_resized",
                   false,
                   false,
                   kTvs,
                   {{1280, 720}, {1280, 720}, {1280, 720}},
                   {1, 1, 1}},
        WindowCase{"design_size_content_rect",
                   false,
                   true,
                   kTvs,
                   {{1280, 720}, {1280, 720}, {1280, 720}},
                   {1, 1, 1}},
        // Another shape gets the largest buffer of its aspect inside the design size, which
        // the design area covers at scale 1 with what overflows cut off, as at the screen's
        // own size; a screen smaller than the design is drawn at its own size.
        WindowCase{"design_aspect_at_other_shapes",
                   false,
                   false,
                   {{1920, 1200}, {2560, 1080}, {1024, 768}, {960, 540}},
                   {{1152, 720}, {1280, 540}, {960, 720}, {0, 0}},
                   {1, 1, 1, 0.75f}},
        WindowCase{"native_resized", true, false, kTvs, {{0, 0}, {0, 0}, {0, 0}}, {1, 1.5f, 3}},
        WindowCase{
            "native_content_rect", true, true, kTvs, {{0, 0}, {0, 0}, {0, 0}}, {1, 1.5f, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The window goes (Home): the context is let go of rather than kept current on no surface,
// which old TV GPUs refuse; it comes back with its textures for the next window.
TEST_F(Glue, TheWindowsLossUnbindsTheContext) {
    ActivityDouble& a = launchToMenu();
    a.focus(false);
    a.pause();
    a.windowDestroyed();
    a.stop();
    EXPECT_EQ(ndk_double::egl().currentWithoutSurface, 0);
    a.start();
    a.resume();
    a.windowCreated(kWidth, kHeight);
    a.focus(true);
    vsyncs(1);  // the first vsync after the return has no time before it
    uint64_t before = frames();
    vsyncs(3);
    EXPECT_EQ(frames() - before, 3u);
    EXPECT_EQ(ndk_double::egl().currentWithoutSurface, 0);
    EXPECT_FALSE(a.finishAsked());
}

}  // namespace
}  // namespace glue_test
