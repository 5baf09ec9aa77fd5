// SPDX-License-Identifier: MIT
// Every screen as drawn, checked for labels that a player could not read: two lines of text
// over each other, text over an icon, text that runs out of the plate it sits on, text cut
// by a plate drawn over it, and text off the screen. Labels are measured from the frame (the
// pixels that change when the label is hidden); the text, icons and plates inside pictures
// come from the marks the asset generator writes beside them (picture-marks.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/FirstScene.h"
#include "app/GameApplication.h"
#include "app/Screens.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/clock/CivilTime.h"
#include "engine/clock/WallClock.h"
#include "engine/director/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/BMLabel.h"
#include "engine/nodes/EditorNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/res/FileUtils.h"
#include "engine/res/ResourceLog.h"
#include "engine/store/SettingsStore.h"
#include "hub/StartScene.h"
#include "tests/render/GLTest.h"
#include "tests/support/VirtualClock.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;

// A rectangle, top row 0: in window pixels, or in design units where a name says so.
struct Bounds {
    float x0, y0, x1, y1;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

bool overlaps(const Bounds& a, const Bounds& b, float slack = 0.5f) {
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > slack &&
           std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > slack;
}
bool inside(const Bounds& in, const Bounds& out, float slack = 1.0f) {
    return in.x0 >= out.x0 - slack && in.y0 >= out.y0 - slack && in.x1 <= out.x1 + slack &&
           in.y1 <= out.y1 + slack;
}
bool holdsPoint(const Bounds& b, float x, float y) {
    return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
}

enum class Kind { Text, Icon, Plate, Dim };

struct Mark {
    Kind kind;
    Bounds box;     // what is drawn: ink for text
    Bounds layout;  // where the text is laid out; the same as box for marks of pictures
    int order;      // drawing order on the screen
    std::string what;
};

std::string describe(const Bounds& b) {
    std::ostringstream s;
    s << "(" << std::lround(b.x0) << ", " << std::lround(b.y0) << ")-(" << std::lround(b.x1) << ", "
      << std::lround(b.y1) << ")";
    return s.str();
}

// The marks of one picture, in its own pixels.
struct PictureMarks {
    float width = 0, height = 0;
    struct Entry {
        Kind kind;
        Bounds box;
        std::string text;
    };
    std::vector<Entry> entries;
};

std::map<std::string, PictureMarks> readPictureMarks() {
    std::map<std::string, PictureMarks> out;
    std::ifstream in(TAVENOR_SOURCE_DIR "/tests/render/picture-marks.txt");
    EXPECT_TRUE(in.good()) << "no tests/render/picture-marks.txt: run scripts/gen-assets";
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream s(line);
        std::string file, kind;
        PictureMarks::Entry e{};
        float w = 0, h = 0;
        s >> file >> w >> h >> kind >> e.box.x0 >> e.box.y0 >> e.box.x1 >> e.box.y1;
        std::getline(s >> std::ws, e.text);
        e.kind = kind == "text"    ? Kind::Text
                 : kind == "icon"  ? Kind::Icon
                 : kind == "plate" ? Kind::Plate
                                   : Kind::Dim;
        out[file].width = w;
        out[file].height = h;
        out[file].entries.push_back(e);
    }
    return out;
}

// The file a picture name resolves to, relative to the resource root, as the game looks it
// up: the root first, then each search folder.
std::string resolvedName(const std::string& name, const std::string& root) {
    if (fs::exists(root + "/" + name)) {
        return name;
    }
    for (const char* folder : app::kSearchPaths) {
        std::string rel = std::string(folder) + "/" + name;
        if (fs::exists(root + "/" + rel)) {
            return rel;
        }
    }
    return name;
}

// A screen in one state: which scene, what the store holds, which keys at which times, and
// the moment it is looked at.
struct Key {
    double at;
    int code;
};
struct ScreenState {
    const char* name;
    const char* scene;
    std::function<void(engine::SettingsStore&)> store;
    std::vector<Key> keys;
    double at;
    const char* shows;  // a picture or label the state is there for, whole on the screen
};

void ownAllHeroes(engine::SettingsStore& s) {
    s.setInt("GameGold", 5000);
    for (int h = 0; h < 6; ++h) {
        s.setBool("HeroState_" + std::to_string(h), true);
    }
}
void wornCannon(engine::SettingsStore& s) {
    ownAllHeroes(s);
    s.setFloat("Durability", 0.3f);
}
void nothing(engine::SettingsStore&) {}

struct LayoutCase {
    ScreenState state;
    int width, height;
};
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.state.name << " at " << c.width << " x " << c.height;
}

// A screen of the game on the GL window, with the real resources, a fresh store, a fixed
// date and a seeded random engine.
class ScreenTest : public GLTest, protected testing_support::VirtualClock {
  protected:
    static constexpr const char* kRoot = TAVENOR_SOURCE_DIR "/assets";
    void SetUp() override {
        GLTest::SetUp();
        engine::installSettings(engine::makeMemoryStore());
        engine::files().setRoot(kRoot);
        engine::files().clearSearchPaths();
        for (const char* folder : app::kSearchPaths) {
            engine::files().addSearchPath(folder);
        }
        engine::director().setAnimationInterval(app::kFrameInterval);
        engine::setWallClockSource([] {
            return engine::secondsFromCivil({2026, 12, 23, 10, 0, 0});
        });
        engine::seedRandom(7);
        app::registerScreens();
    }
    void TearDown() override {
        GLTest::TearDown();
        engine::setWallClockSource(nullptr);
        engine::installSettings(nullptr);
    }

    // Runs the state's scene on the virtual clock up to its moment.
    void play(const ScreenState& s) {
        s.store(engine::settings());
        std::string error;
        auto scene = app::createFirstScene(s.scene, error);
        ASSERT_NE(scene, nullptr) << error;
        engine::director().runWithScene(scene);
        for (const Key& k : s.keys) {
            runUntil(k.at);
            engine::director().queueKey(k.code, true);
            engine::director().queueKey(k.code, false);
        }
        runUntil(s.at);
    }

    // The rectangle of a node's content in design units.
    static Bounds designBox(const engine::Node& node) {
        engine::Affine m;
        for (const engine::Node* n = &node; n; n = n->getParent()) {
            m = n->nodeToParentTransform() * m;
        }
        engine::Size size = node.getContentSize();
        Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
        for (auto [x, y] : {std::pair{0.0f, 0.0f},
                            {size.width, 0.0f},
                            {0.0f, size.height},
                            {size.width, size.height}}) {
            engine::Vec2 p = m.apply({x, y});
            b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x),
                 std::max(b.y1, p.y)};
        }
        return b;
    }
};

class LabelLayout : public ScreenTest, public ::testing::WithParamInterface<LayoutCase> {
  protected:
    // Every mark of the running scene, in drawing order.
    std::vector<Mark> collect() {
        frame = draw();
        auto* view = engine::director().getOpenGLView();
        scale = view->getScale();
        origin = engine::director().getVisibleOrigin();
        frameHeight = view->getFrameSize().height;
        std::vector<Mark> marks;
        walk(*engine::director().getRunningScene(), engine::Affine{}, 1.0f, marks);
        return marks;
    }

    Bounds toWindow(const engine::Affine& m, float x0, float y0, float x1, float y1) const {
        Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
        for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
            engine::Vec2 p = m.apply({x, y});
            float wx = (p.x - origin.x) * scale, wy = frameHeight - (p.y - origin.y) * scale;
            b = {std::min(b.x0, wx), std::min(b.y0, wy), std::max(b.x1, wx), std::max(b.y1, wy)};
        }
        return b;
    }

    void walk(engine::Node& node, const engine::Affine& parent, float parentOpacity,
              std::vector<Mark>& marks) {
        if (!node.isVisible()) {
            return;
        }
        engine::Affine toWorld = parent * node.nodeToParentTransform();
        float opacity = parentOpacity * node.getOpacity();
        const auto& children = node.getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
            walk(*children[i], toWorld, opacity, marks);
        }
        if (opacity > 0.05f) {
            markNode(node, toWorld, marks);
        }
        for (; i < children.size(); ++i) {
            walk(*children[i], toWorld, opacity, marks);
        }
    }

    void markNode(engine::Node& node, const engine::Affine& toWorld, std::vector<Mark>& marks) {
        engine::Size size = node.getContentSize();
        if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) {
            auto found = sPictures.find(resolvedName(std::string(sprite->getImageName()), kRoot));
            if (found == sPictures.end()) {
                return;
            }
            const PictureMarks& p = found->second;
            float sx = size.width / p.width, sy = size.height / p.height;
            for (const auto& e : p.entries) {
                Bounds b = toWindow(toWorld, e.box.x0 * sx, size.height - e.box.y0 * sy,
                                    e.box.x1 * sx, size.height - e.box.y1 * sy);
                std::string what = found->first + (e.text.empty() ? "" : " '" + e.text + "'");
                marks.push_back({e.kind, b, b, static_cast<int>(marks.size()), what});
            }
            return;
        }
        std::string text;
        if (auto* label = dynamic_cast<engine::Label*>(&node)) {
            text = label->getString();
        } else if (auto* bm = dynamic_cast<engine::BMLabel*>(&node)) {
            text = bm->getString();
        } else {
            return;
        }
        if (text.empty()) {
            return;
        }
        Bounds layout = toWindow(toWorld, 0, 0, size.width, size.height);
        // The label's ink: the pixels that change when it is hidden. None: it is covered.
        node.setVisible(false);
        engine::gl::Pixels without = draw();
        node.setVisible(true);
        Bounds ink{1e9f, 1e9f, -1e9f, -1e9f};
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                size_t at = (static_cast<size_t>(y) * frame.width + x) * 4;
                bool changed = false;
                for (int c = 0; c < 3; ++c) {
                    changed |= std::abs(frame.rgba[at + c] - without.rgba[at + c]) > 24;
                }
                if (changed) {
                    ink = {std::min(ink.x0, float(x)), std::min(ink.y0, float(y)),
                           std::max(ink.x1, float(x + 1)), std::max(ink.y1, float(y + 1))};
                }
            }
        }
        if (ink.x1 < ink.x0) {
            return;
        }
        marks.push_back(
            {Kind::Text, ink, layout, static_cast<int>(marks.size()), "label '" + text + "'"});
    }

    static std::vector<std::string> faults(std::vector<Mark> marks, float width, float height);

    static inline std::map<std::string, PictureMarks> sPictures;
    engine::gl::Pixels frame;
    float scale = 1, frameHeight = 720;
    engine::Vec2 origin;
};

std::vector<std::string> LabelLayout::faults(std::vector<Mark> marks, float width, float height) {
    std::vector<std::string> out;
    const Bounds screen{0, 0, width, height};
    // Off the screen altogether, under a plate drawn later or behind the veil of an open
    // panel or box: not read, not checked.
    int veil = -1;
    for (const Mark& m : marks) {
        if (m.kind == Kind::Dim) {
            veil = m.order;
        }
    }
    std::vector<Mark> seen;
    for (const Mark& m : marks) {
        if (m.order <= veil || !overlaps(m.layout, screen)) {
            continue;
        }
        bool covered = std::any_of(marks.begin(), marks.end(), [&](const Mark& p) {
            return p.kind == Kind::Plate && p.order > m.order && inside(m.layout, p.box);
        });
        if (!covered) {
            seen.push_back(m);
        }
    }
    for (const Mark& t : seen) {
        if (t.kind != Kind::Text) {
            continue;
        }
        if (!inside(t.box, screen)) {
            out.push_back(t.what + " runs off the screen: " + describe(t.box));
        }
        // The plate it sits on: the last drawn under its middle.
        float cx = (t.box.x0 + t.box.x1) / 2, cy = (t.box.y0 + t.box.y1) / 2;
        const Mark* plate = nullptr;
        for (const Mark& o : seen) {
            if (o.kind == Kind::Plate && o.order < t.order && holdsPoint(o.box, cx, cy)) {
                plate = &o;
            }
        }
        if (plate && !inside(t.box, plate->box)) {
            out.push_back(t.what + " " + describe(t.box) + " runs out of its plate " + plate->what +
                          " " + describe(plate->box));
        }
        for (const Mark& o : seen) {
            if (&o == &t) {
                continue;
            }
            if (o.kind == Kind::Plate && o.order > t.order && overlaps(t.layout, o.box)) {
                out.push_back(t.what + " " + describe(t.box) + " is cut by the plate of " + o.what +
                              " " + describe(o.box));
            } else if (o.kind == Kind::Icon && overlaps(t.box, o.box, -1.0f)) {
                out.push_back(t.what + " " + describe(t.box) + " touches the icon " + o.what + " " +
                              describe(o.box));
            } else if (o.kind == Kind::Text && &o > &t && overlaps(t.box, o.box)) {
                out.push_back(t.what + " " + describe(t.box) + " overlaps " + o.what + " " +
                              describe(o.box));
            }
        }
    }
    return out;
}

TEST_P(LabelLayout, NoLabelCollides) {
    const LayoutCase& c = GetParam();
    if (sPictures.empty()) {
        sPictures = readPictureMarks();
    }
    openWindow(c.width, c.height);
    play(c.state);
    std::vector<Mark> marks = collect();
    const Bounds screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(),
                            [&](const Mark& m) {
                                return m.what.find(c.state.shows) != std::string::npos &&
                                       inside(m.box, screen);
                            }))
        << c.state.name << " does not show " << c.state.shows;
    std::vector<std::string> found = faults(marks, c.width, c.height);
    std::string all;
    for (const auto& f : found) {
        all += "\n  " + f;
    }
    EXPECT_TRUE(found.empty()) << c.state.name << " at " << c.width << " x " << c.height << ":"
                               << all;
}

// The figure drifting across the top of the hub keeps below the gold counter on its whole
// way across, so it never hides the number.
TEST_F(ScreenTest, TheDriftingFigurePassesClearOfTheGoldCounter) {
    std::string error;
    auto scene = app::createFirstScene("hub", error);
    ASSERT_NE(scene, nullptr) << error;
    auto hub = std::dynamic_pointer_cast<StartScene>(scene);
    ASSERT_NE(hub, nullptr);
    engine::director().runWithScene(scene);
    runUntil(3);
    Bounds counter = designBox(*hub->hud().goldPlate);
    Bounds number = designBox(*hub->hud().goldLabel);
    counter = {std::min(counter.x0, number.x0), std::min(counter.y0, number.y0),
               std::max(counter.x1, number.x1), std::max(counter.y1, number.y1)};
    // One whole pass: the figure moves one unit a frame over 1400 units.
    int checked = 0;
    for (int frame = 0; frame < 1420; frame += 4) {
        std::vector<const engine::Node*> parts = {hub->hud().bricks};
        while (!parts.empty()) {
            const engine::Node* n = parts.back();
            parts.pop_back();
            if (!n->isVisible()) {
                continue;
            }
            if (dynamic_cast<const engine::Sprite*>(n)) {
                Bounds b = designBox(*n);
                ASSERT_FALSE(overlaps(b, counter))
                    << "frame " << frame << ": a part of the figure at " << describe(b)
                    << " covers the gold counter " << describe(counter);
                ++checked;
            }
            for (const auto& c : n->getChildren()) {
                parts.push_back(c.get());
            }
        }
        frames(4);
    }
    EXPECT_GT(checked, 0);
}

namespace key = engine::key;

const ScreenState kStates[] = {
    {"title", "title", nothing, {}, 3.2, "gameloadscene/starttip.png"},
    {"hub", "hub", ownAllHeroes, {}, 3.0, "startscene/goldplate.png"},
    {"hub_weapon_panel",
     "hub",
     ownAllHeroes,
     {{3.0, key::kDpadUp}, {3.4, key::kEnter}},
     5.0,
     "mainweaponlayer/machine.png"},
    {"hub_hero_panel",
     "hub",
     ownAllHeroes,
     {{3.0, key::kDpadLeft}, {3.4, key::kEnter}},
     5.0,
     "herolayer/frame.png"},
    {"hub_skin_panel",
     "hub",
     ownAllHeroes,
     {{3.0, key::kDpadRight}, {3.4, key::kEnter}},
     5.0,
     "skinlayer/middleframe.png"},
    {"battle", "battle", ownAllHeroes, {}, 6.5, "gamescene/damageicon.png"},
    {"battle_weapon_panel",
     "battle",
     ownAllHeroes,
     {{6.0, key::kDpadUp}},
     7.5,
     "mainweaponlayer/machine.png"},
    {"battle_hero_panel",
     "battle",
     ownAllHeroes,
     {{6.0, key::kDpadLeft}},
     7.5,
     "herolayer/frame.png"},
    {"battle_skin_panel",
     "battle",
     ownAllHeroes,
     {{6.0, key::kDpadRight}},
     7.5,
     "skinlayer/middleframe.png"},
    {"battle_repair", "battle", wornCannon, {{6.0, key::kDpadDown}}, 6.05, "label '修理成功'"},
    {"battle_auto_fire",
     "battle",
     ownAllHeroes,
     {{6.0, key::kDigit1}},
     6.1,
     "gamescene/autoattacktip_1.png"},
    {"battle_exit_box", "battle", ownAllHeroes, {{6.1, key::kBack}}, 6.5, "startscene/exitbox_"},
    {"battle_failed_box", "battle", nothing, {}, 47.0, "startscene/passfailedbox.png"},
    {"hub_exit_box", "hub", nothing, {{3.1, key::kBack}}, 3.6, "startscene/exitbox_"},
};

std::vector<LayoutCase> cases() {
    std::vector<LayoutCase> out;
    for (const ScreenState& s : kStates) {
        out.push_back({s, 1280, 720});
        out.push_back({s, 1920, 1080});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelLayout, ::testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.state.name) + "_" + std::to_string(info.param.height) + "p";
});

}  // namespace
}  // namespace render_test
