// A clip's drawn frames take the pointer like any picture: a press and release on them is a
// click on the clip, also while it plays from one frame to the next.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Stage.hpp"
#include "engine/clip/Clip.hpp"
#include "engine/clip/ClipLibrary.hpp"
#include "engine/clip/SpriteSheet.hpp"
#include "engine/time/Ticker.hpp"

namespace {

TEST(ClipPointer, a_tap_on_a_drawn_frame_is_a_click_on_the_clip_and_beside_it_is_not) {
    engine::Ticker ticker;
    engine::Ticker::setCurrent(&ticker);
    auto picture = std::make_shared<engine::BitmapData>(20, 10, 0xFF112233);
    engine::SpriteSheet sheet(picture, nlohmann::json::parse(R"({"frames": [
        {"filename": "B_01", "frame": {"x": 0, "y": 0, "w": 10, "h": 10}},
        {"filename": "B_02", "frame": {"x": 10, "y": 0, "w": 10, "h": 10}}]})"),
                              "sheet.json");
    engine::ClipLibrary library;
    library.load(nlohmann::json::parse(R"({"clips": {"Button": {"frames": [
        {"images": [{"frame": "B_01"}]}, {"images": [{"frame": "B_02"}]}]}}})"),
                 "animations.json", &sheet);
    {
        engine::Stage stage(100, 100);
        auto made = library.create("Button");
        made->setPosition(20, 20);
        auto* clip = stage.addChild(std::move(made));
        int clicks = 0;
        clip->addEventListener(engine::EventType::Click, [&](engine::Event&) { ++clicks; });
        stage.pointerDown(25, 25);
        ticker.update(1 / 60.0);  // the next frame's picture replaces the pressed one
        stage.pointerUp(25, 25);
        EXPECT_EQ(clicks, 1);
        stage.pointerDown(50, 50);
        stage.pointerUp(50, 50);
        EXPECT_EQ(clicks, 1);
    }
    engine::Ticker::setCurrent(nullptr);
}

}  // namespace
