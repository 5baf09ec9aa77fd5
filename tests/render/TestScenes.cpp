// SPDX-License-Identifier: MIT
#include "tests/render/TestScenes.h"

#include "engine/nodes/BMLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"

namespace render_test {

using engine::Sprite;
using engine::Vec2;

std::shared_ptr<Sprite> sprite(engine::Node& parent, const std::string& file, float x, float y,
                               int z) {
    auto s = Sprite::create(file);
    s->setPosition(x, y);
    parent.addChild(s, z);
    return s;
}

engine::ScenePtr everythingScene() {
    auto scene = engine::Scene::create();
    sprite(*scene, "bg.png", 640, 360, -10);

    sprite(*scene, "tile0.png", 100, 100)->setAnchorPoint(Vec2(0, 0));
    sprite(*scene, "tile1.png", 100, 100)->setAnchorPoint(Vec2(1, 1));

    sprite(*scene, "ball.png", 200, 560);
    sprite(*scene, "ball.png", 320, 560)->setScale(2);
    sprite(*scene, "arrow.png", 460, 560);
    sprite(*scene, "arrow.png", 540, 560)->setScaleX(-1);
    sprite(*scene, "arrow.png", 620, 560)->setRotation(90);
    sprite(*scene, "arrow.png", 700, 560)->setScaleY(-2);

    sprite(*scene, "tile2.png", 780, 560);
    sprite(*scene, "tile3.png", 796, 576)->setOpacity(0.5f);
    sprite(*scene, "tile4.png", 900, 560)->setVisible(false);
    sprite(*scene, "missing.png", 1040, 560);

    // Drawn by z first, then by arrival: tile7 on top, tile6 at the bottom.
    sprite(*scene, "tile5.png", 200, 300, 2);
    sprite(*scene, "tile6.png", 212, 312, 1);
    sprite(*scene, "tile7.png", 224, 324, 3);
    sprite(*scene, "tile8.png", 236, 336, 3);

    auto parent = engine::Node::create();
    parent->setPosition(1100, 300);
    parent->setScale(0.5f);
    parent->setRotation(45);
    scene->addChild(parent);
    sprite(*parent, "tile9.png", 0, 0);
    sprite(*parent, "tile9.png", 80, 0);

    auto bar = engine::ProgressBar::create("bar.png");
    bar->setPosition(640, 250);
    bar->setPercentage(40);
    scene->addChild(bar);

    auto frame = Sprite::create("strip.png");
    frame->setTextureRect("strip.png", engine::Rect(64, 0, 32, 32));
    frame->setPosition(1000, 250);
    frame->setScale(2);
    scene->addChild(frame);

    auto digits = engine::BMLabel::create("0123 3210", "digits.fnt");
    digits->setPosition(640, 150);
    digits->setScale(2);
    scene->addChild(digits);

    auto text = engine::Label::create("金币 1234", "Arial", 32);
    text->setTextColor(engine::Color{255, 240, 0, 255});
    text->setPosition(640, 330);
    scene->addChild(text);
    return scene;
}

namespace {
std::shared_ptr<engine::Sprite> add(engine::Node& parent, const std::string& file, float x, float y,
                                    float sx = 1, float sy = 1) {
    auto s = engine::Sprite::create(file);
    s->setPosition(x, y);
    s->setScale(sx, sy);
    parent.addChild(s);
    return s;
}
}  // namespace

engine::ScenePtr panelScreen() {
    auto scene = engine::Scene::create();
    add(*scene, "bg.png", 640, 360);
    for (int i = 0; i < 40; ++i) {
        add(*scene, "tile" + std::to_string(i % 10) + ".png", 40.0f + (i * 131) % 1200,
            40.0f + (i * 71) % 640);
    }
    add(*scene, "arrow.png", 300, 200)->setRotation(30);
    add(*scene, "border.png", 640, 360, 1280 / 400.0f, 720 / 300.0f);
    add(*scene, "dim.png", 640, 360, 20, 11.25f);
    add(*scene, "panel.png", 640, 360, 2, 2);
    add(*scene, "ball.png", 640 + 300, 360);  // over the panel's edge
    auto text = engine::Label::create("金币 1234", "Arial", 32);
    text->setPosition(640, 360);
    scene->addChild(text);
    return scene;
}

}  // namespace render_test
