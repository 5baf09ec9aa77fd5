// A start from the launcher to the first frames, through the real ANativeActivity_onCreate.
#include "tests/android/glue/GlueFixture.h"

namespace glue_test {
namespace {

TEST_F(Glue, ALaunchRunsFramesOnTheWindow) {
    ActivityDouble& a = launch();
    EXPECT_FALSE(a.finishAsked());
    uint64_t before = frames();
    vsyncs(30);
    EXPECT_GE(frames() - before, 28u);
    EXPECT_FALSE(scene().empty());
    EXPECT_FALSE(a.finishAsked());
    // The window's buffers took the configuration's pixel format.
    EXPECT_EQ(ndk_double::journal().starting("setBuffersGeometry").size(), 1u);
}

}  // namespace
}  // namespace glue_test
