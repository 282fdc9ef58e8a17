// Which object the pointer targets: a table of trees and points.
#include "engine/events/HitTester.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Stage.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {
namespace {

// A stage with `back` (a 100x100 sprite at 0,0 with its own fill) and `front` (a sprite at
// 20,20 holding a 40x40 Shape `face` and a 10x10 child sprite `badge` at 30,30 with a fill).
struct Scene {
    // Owns the whole tree; the raw pointers below point into it and are good as long as the scene
    // lives.
    Stage stage{200, 200};
    Sprite* back;
    Sprite* front;
    Shape* face;
    Sprite* badge;
    Scene() {
        back = stage.addChild(std::make_unique<Sprite>());
        back->setName("back");
        back->graphics().fillRect(0, 0, 100, 100, 0x202020);
        // Added after back, so it lies on top wherever the two overlap.
        front = stage.addChild(std::make_unique<Sprite>());
        front->setName("front");
        front->setPosition(20, 20);
        // Left without a name, because a Shape is not a target itself: a hit on it counts for
        // front.
        face = front->addChild(std::make_unique<Shape>());
        face->graphics().fillRect(0, 0, 40, 40, 0xFF0000);
        badge = front->addChild(std::make_unique<Sprite>());
        badge->setName("badge");
        // Relative to front, so on the stage the badge covers 50 to 60 on both axes, over the
        // corner of the face, which covers 20 to 60.
        badge->setPosition(30, 30);
        badge->graphics().fillRect(0, 0, 10, 10, 0x00FF00);
    }
};

struct HitCase {
    const char* what;
    // Changes a newly built scene before the hit is taken; an empty lambda tests the scene as it
    // stands.
    std::function<void(Scene&)> arrange;
    // In stage coordinates.
    Point at;
    const char* expected;  // name of the target, or "" for none
};

// Each row changes one aspect of the scene and names the object that should then be hit. Points
// are chosen to tell neighbours apart: (25, 25) is on the face only, (55, 55) on the badge as
// well, (90, 90) on back alone. At scale 2, (95, 95) maps to (95 - 20) / 2 = 37.5 inside front,
// which is on the badge.
TEST(HitTester, targets_in_a_table_of_cases) {
    const std::vector<HitCase> cases = {
        {"a leaf lends its area to its container", [](Scene&) {}, {25, 25}, "front"},
        {"the topmost child sprite wins", [](Scene&) {}, {55, 55}, "badge"},
        {"own fill of a sprite behind", [](Scene&) {}, {90, 90}, "back"},
        {"nothing outside every object", [](Scene&) {}, {150, 150}, ""},
        {"an invisible object is not hit", [](Scene& s) { s.front->setVisible(false); }, {25, 25}, "back"},
        {"an alpha-0 visible object still blocks", [](Scene& s) { s.front->setAlpha(0); }, {25, 25}, "front"},
        {"mouseEnabled=false lets the pointer through",
         [](Scene& s) { s.front->setMouseEnabled(false); },
         {25, 25},
         "back"},
        {"mouseEnabled=false keeps children targetable",
         [](Scene& s) { s.front->setMouseEnabled(false); },
         {55, 55},
         "badge"},
        {"a disabled leaf lends no area", [](Scene& s) { s.face->setMouseEnabled(false); }, {25, 25}, "back"},
        {"mouseChildren=false makes the container the target",
         [](Scene& s) { s.front->setMouseChildren(false); },
         {55, 55},
         "front"},
        {"mouseChildren=false and mouseEnabled=false: whole subtree transparent",
         [](Scene& s) {
             // This flag alone would make front the target; together with the next one neither
             // front nor its children can be, so the hit falls to back.
             s.front->setMouseChildren(false);
             s.front->setMouseEnabled(false);
         },
         {55, 55},
         "back"},
        {"an invisible leaf is not hit", [](Scene& s) { s.face->setVisible(false); }, {25, 25}, "back"},
        {"a clip rect limits hits",
         [](Scene& s) {
             // The clip is in front's own coordinates and so covers 20 to 30 on the stage; (25,
             // 25) is inside.
             s.front->setClipRect(Rect{0, 0, 10, 10});
         },
         {25, 25},
         "front"},
        {"outside the clip rect passes through",
         [](Scene& s) {
             // (35, 35) is (15, 15) in front, outside the clip although the face is there.
             s.front->setClipRect(Rect{0, 0, 10, 10});
         },
         {35, 35},
         "back"},
        {"a mask limits hits to its bounds",
         [](Scene& s) {
             // The mask hangs on the stage, not on front, so its 30x30 area starts at the stage
             // origin and (35, 35) lies outside it.
             auto* m = s.stage.addChild(std::make_unique<Shape>());
             m->graphics().fillRect(0, 0, 30, 30, 0);
             s.front->setMask(m);
         },
         {35, 35},
         "back"},
        {"a mask object itself is never hit",
         [](Scene& s) {
             // Added last and as large as the stage, it would win every hit if masks were targets.
             auto* m = s.stage.addChild(std::make_unique<Sprite>());
             m->setName("mask");
             m->graphics().fillRect(0, 0, 200, 200, 0);
             s.front->setMask(m);
         },
         {25, 25},
         "front"},
        {"scale is followed", [](Scene& s) { s.front->setScale(2); }, {95, 95}, "badge"},
        {"a container at scale 0 covers nothing, not even its origin",
         [](Scene& s) { s.front->setScale(0); },
         {20, 20},
         "back"},
        {"a leaf squashed flat lends no area", [](Scene& s) { s.face->setScaleY(0); }, {25, 25}, "back"},
        {"mirrored children are hit where drawn",
         [](Scene& s) {
             // Mirrored about x = 60, a local x lands at 60 - x. The badge's 30 to 40 becomes 20
             // to 30, so (25, 55) is on it.
             s.front->setScaleX(-1);
             s.front->setX(60);
         },
         {25, 55},
         "badge"},
    };
    for (const auto& c : cases) {
        // A new scene per row, so no arrangement carries over to the next.
        Scene s;
        c.arrange(s);
        DisplayObject* t = HitTester::targetAt(s.stage, c.at);
        // A null target is turned into the empty name that the table uses for "none".
        EXPECT_EQ(t ? t->name() : std::string(), c.expected) << c.what;
    }
}

TEST(HitTester, bitmap_areas_count_including_transparent_pixels) {
    Stage stage(50, 50);
    auto* holder = stage.addChild(std::make_unique<Sprite>());
    holder->setName("holder");
    // The bitmap is created without a colour and is fully transparent; its 10x10 rectangle counts
    // all the same.
    holder->addChild(std::make_unique<Bitmap>(std::make_shared<BitmapData>(10, 10)));
    EXPECT_EQ(HitTester::targetAt(stage, {5, 5}), holder);
    // Past the bitmap's edge the result is null, not the stage.
    EXPECT_EQ(HitTester::targetAt(stage, {15, 5}), nullptr);
}

}  // namespace
}  // namespace engine
