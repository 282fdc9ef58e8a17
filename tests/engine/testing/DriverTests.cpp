// The headless driver: time, taps, keys, finding and snapshots.
#include "engine/testing/Driver.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/Sprite.hpp"
#include "engine/events/KeyCode.hpp"
#include "engine/graphics/Geometry.hpp"
#include "tests/support/ReadPng.hpp"
#include "tests/support/TempFolder.hpp"

namespace engine::testing {
namespace {

// Drives a small headless app and checks what its objects hear, how many frames pass and which
// pixels are drawn. Each test hands this scene builder and the small options to a new Driver, then
// sends input in stage coordinates. Only play draws anything: it covers x 10 to 39 and y 10 to 19,
// so (15, 15) and (35, 15) hit it and (55, 35) hits the bare stage.
void menu(App& app) {
    auto* m = app.stage().addChild(std::make_unique<Sprite>());
    m->setName("menu");
    auto* play = m->addChild(std::make_unique<Sprite>());
    play->setName("play");
    play->setPosition(10, 10);
    play->graphics().fillRect(0, 0, 30, 10, 0x448844);
    auto* label = play->addChild(std::make_unique<Sprite>());
    label->setName("label");
}

AppOptions small() {
    AppOptions o;
    o.platform.stageWidth = 60;
    o.platform.stageHeight = 40;
    return o;
}

TEST(Driver, finds_objects_by_name_and_path) {
    Driver d(menu, small());
    EXPECT_EQ(d.find("label")->name(), "label");
    EXPECT_EQ(d.findPath("menu.play.label"), d.find("label"));
    EXPECT_EQ(d.findPath("menu.nothing"), nullptr);
    EXPECT_EQ(d.find("nothing"), nullptr);
    EXPECT_TRUE(d.app().headless());
}

TEST(Driver, advances_whole_frames_of_game_time) {
    Driver d(menu, small());
    d.advance(7.0);
    EXPECT_NEAR(d.now(), 7.0, 1e-9);
    // At 60 frames a second, 7 s make 7 * 60 = 420 frames.
    EXPECT_EQ(d.app().frameCount(), 420u);
    d.advanceFrames(3);
    EXPECT_EQ(d.app().frameCount(), 423u);
    d.advance(0.01);
    // 0.01 s is only 0.6 of a frame, yet one whole frame runs: 423 becomes 424.
    EXPECT_EQ(d.app().frameCount(), 424u);
}

TEST(Driver, taps_reach_listeners_and_the_recorder_keeps_order) {
    Driver d(menu, small());
    auto& rec = d.recorder();
    rec.listen(*d.find("play"), EventType::Click, "click");
    rec.listen(d.stage(), EventType::PointerUp, "stageUp");
    d.advanceFrames(1);
    EXPECT_TRUE(d.tapNamed("play"));
    d.tap(55, 35);
    // The tap on play gives stageUp and then click; the tap at (55, 35) adds only another stageUp.
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"stageUp", "click", "stageUp"}));
    EXPECT_EQ(rec.records()[1].args, (std::vector<std::string>{"play"}));
    auto hook = rec.hook("signal");
    hook(3, std::string("x"), true);
    EXPECT_EQ(rec.records().back().args, (std::vector<std::string>{"3", "x", "true"}));
    EXPECT_EQ(rec.count("stageUp"), 2);
}

TEST(Driver, press_and_release_click_only_on_the_same_object) {
    struct Case {
        const char* what;
        Point press;
        Point release;
        std::vector<std::string> heard;
    };
    // A click needs press and release on the same object, not at the same point: 20 px apart on
    // play still clicks. The release goes to whatever lies under it, so in the third case play
    // hears an up without a down.
    const std::vector<Case> cases = {
        {"down and up on the button", {15, 15}, {35, 15}, {"down", "up", "stageUp", "click"}},
        {"down on the button, up outside", {15, 15}, {55, 35}, {"down", "stageUp"}},
        {"down outside, up on the button", {55, 35}, {15, 15}, {"up", "stageUp"}},
    };
    for (const Case& c : cases) {
        Driver d(menu, small());
        auto& rec = d.recorder();
        DisplayObject& play = *d.find("play");
        rec.listen(play, EventType::PointerDown, "down");
        rec.listen(play, EventType::PointerUp, "up");
        rec.listen(play, EventType::Click, "click");
        rec.listen(d.stage(), EventType::PointerUp, "stageUp");
        d.press(c.press.x, c.press.y);
        d.advanceFrames(2);
        d.release(c.release.x, c.release.y);
        EXPECT_EQ(rec.names(), c.heard) << c.what;
    }
}

TEST(Driver, moves_reach_the_object_under_the_pointer) {
    Driver d(menu, small());
    std::vector<std::string> over;
    d.stage().addEventListener(EventType::PointerMove,
                               [&](Event& e) { over.push_back(e.target ? e.target->name() : "?"); });
    d.move(15, 15);
    d.move(55, 35);
    // The listener sits on the stage, but the event's target is the object hit, or the stage
    // itself where nothing is drawn.
    EXPECT_EQ(over, (std::vector<std::string>{"play", "stage"}));
}

TEST(Driver, keys_and_the_back_key_default) {
    Driver d(menu, small());
    std::vector<int> codes;
    d.stage().addEventListener(EventType::KeyDown, [&](Event& e) { codes.push_back(e.keyCode); });
    d.key(KeyCode::A);
    d.key(KeyCode::W);
    EXPECT_EQ(codes, (std::vector<int>{65, 87}));
    d.key(KeyCode::BACK);
    // No listener cancels the back key, so its default action quits the app.
    EXPECT_TRUE(d.app().quitting());
    d.advanceFrames(5);
    // No frame ran before the quit, and the five asked for afterwards are not run either.
    EXPECT_EQ(d.app().frameCount(), 0u);
}

TEST(Driver, snapshot_writes_the_stage) {
    Driver d(menu, small());
    d.advanceFrames(1);
    testsupport::TempFolder dir("driver");
    auto path = dir.file("snapshot.png");
    d.snapshot(path);
    BitmapData png = testsupport::readPng(path);
    EXPECT_EQ(png.width(), 60);
    // The fill 0x448844 has no alpha part and comes out fully opaque.
    EXPECT_EQ(png.getPixel(15, 15), 0xFF448844u);
    EXPECT_EQ(png.getPixel(5, 5), 0xFF000000u);
}

}  // namespace
}  // namespace engine::testing
