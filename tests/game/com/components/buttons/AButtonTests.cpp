// Image buttons: the gesture table of every kind, one reused payload, press signal, images and clips.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/clip/Clip.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/buttons/AButtonExtended.hpp"
#include "src/com/components/buttons/AButtonKeyboard.hpp"
#include "src/com/components/buttons/AButtonState.hpp"
#include "tests/game/support/ButtonTest.hpp"
#include "tests/support/LogWatch.hpp"

using namespace brellmoor;
using namespace buttontests;

namespace {
// Exercises image buttons on a stage with simulated gestures and reads back what the signal
// listener heard. One table compares when the four kinds of button fire; the other tests look at
// the plain button's payload, its extra press signal, its image scale, clips and the swapping of
// its face. Payloads are checked both by the copy taken when the signal was heard and by the
// address of the object sent, which tells a reused payload from a new one.
class AButtonTest : public ButtonTest {};
}  // namespace

// The table separates the kinds by two questions: does a press alone fire, and does a release
// alone fire? The plain button needs both on its face, state buttons and keys fire at the press,
// and the extended button fires at any release on its face, even when the press was elsewhere.
TEST_F(AButtonTest, gestures_fire_each_kind_of_button_at_its_moment) {
    struct Case {
        const char* what;
        std::function<AButton*(ButtonTest&)> make;
        // Whether the press and the release land on the button; false sends that half of the
        // gesture to kOff.
        bool downOn, upOn;
        int signals;
    };
    auto plain = [](ButtonTest& t) -> AButton* {
        auto b = std::make_unique<AButton>();
        b->create({"button_normal"});
        return t.onStage(std::move(b));
    };
    auto state = [](ButtonTest& t) -> AButton* {
        auto b = std::make_unique<AButtonState>();
        b->create({"button_normal", "button_over"}, "toggle");
        return t.onStage(std::move(b));
    };
    auto extended = [](ButtonTest& t) -> AButton* {
        auto b = std::make_unique<AButtonExtended>();
        b->compose({"button_normal", "button_over"}, "next_letter");
        return t.onStage(std::move(b));
    };
    auto key = [](ButtonTest& t) -> AButton* {
        auto b = std::make_unique<AButtonKeyboard>(4);
        b->create({"button_normal", "button_over"}, "Q", SignalsManager::ON_KEYBOARD_PRESSED);
        return t.onStage(std::move(b));
    };
    // clang-format off
    const Case cases[] = {
        {"AButton tap", plain, true, true, 1},           {"AButton slide off", plain, true, false, 0},
        {"AButton slide on", plain, false, true, 0},     {"AButtonState tap", state, true, true, 1},
        {"AButtonState slide off", state, true, false, 1}, {"AButtonState slide on", state, false, true, 0},
        {"AButtonExtended tap", extended, true, true, 1}, {"AButtonExtended slide off", extended, true, false, 0},
        {"AButtonExtended slide on", extended, false, true, 1}, {"key tap", key, true, true, 1},
        {"key slide off", key, true, false, 1},           {"key slide on", key, false, true, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The button of the previous case would otherwise stay at the same place and answer the
        // same gesture, which would spoil the count.
        stage.removeChildren();
        heard.clear();
        c.make(*this);
        gesture(c.downOn ? kOnX : kOff, c.downOn ? kOnY : kOff, c.upOn ? kOnX : kOff, c.upOn ? kOnY : kOff);
        EXPECT_EQ(static_cast<int>(heard.size()), c.signals);
    }
}

TEST_F(AButtonTest, plain_button_reuses_one_payload_and_reports_the_pointer_only_with_has_xy) {
    auto* button = onStage(std::make_unique<AButton>());
    button->create({"button_normal"});
    // Without an id of its own, the button takes the name of its first image.
    EXPECT_EQ(button->getID(), "button_normal");
    gesture(kOnX, kOnY, kOnX, kOnY);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].signal, SignalsManager::ON_BUTTON_CLICKED);
    EXPECT_EQ(heard[0].copy.text("id"), "button_normal");
    // The keys x and y are present but null while hasXY is false, so a listener cannot take the
    // presence of the key as a sign of a position.
    ASSERT_TRUE(heard[0].copy.has("x"));
    EXPECT_TRUE(heard[0].copy.get("x")->isNull());
    EXPECT_TRUE(heard[0].copy.get("y")->isNull());

    // A value put into sendObject by the owner has to survive to the next signal, which works
    // because the button sends this same object again rather than building a new one.
    button->sendObject.set("senderID", "GRID");
    button->hasXY = true;
    gesture(kOnX, kOnY, kOnX, kOnY);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].object, heard[0].object);
    EXPECT_EQ(heard[1].object, &button->sendObject);
    EXPECT_EQ(heard[1].copy.text("senderID"), "GRID");
    EXPECT_EQ(heard[1].copy.integer("x"), 10);
    EXPECT_EQ(heard[1].copy.integer("y"), 20);
}

TEST_F(AButtonTest, press_signal_carries_numbers_and_the_click_still_follows) {
    auto* button = onStage(std::make_unique<AButton>(), 100, 100);
    button->create({"button_normal"}, "row_3", "");
    button->setupOnPress(SignalsManager::ON_GRID_PRESSED);
    // Both coordinates are cut to whole numbers: 105.9 becomes 105 and 110.1 becomes 110.
    gesture(105.9, 110.1, 105.9, 110.1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].signal, SignalsManager::ON_GRID_PRESSED);
    EXPECT_EQ(heard[0].copy.text("id"), "row_3");
    EXPECT_EQ(heard[0].copy.integer("x"), 105);
    EXPECT_EQ(heard[0].copy.integer("y"), 110);
    // The press signal travels in a payload of its own, so its numbers do not show up in the click
    // that follows, where x is still null.
    EXPECT_NE(heard[0].object, &button->sendObject);
    EXPECT_EQ(heard[1].signal, SignalsManager::ON_BUTTON_CLICKED);
    EXPECT_TRUE(heard[1].copy.get("x")->isNull());
}

TEST_F(AButtonTest, inactive_button_still_fires_and_set_id_reaches_the_payload) {
    auto* button = onStage(std::make_unique<AButton>());
    button->create({"button_normal"}, "first", SignalsManager::ON_KEYBOARD_PRESSED);
    // setActive(false) does not stop the signals; a caller that wants silence cannot rely on it.
    button->setActive(false);
    button->setID("second");
    gesture(kOnX, kOnY, kOnX, kOnY);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].signal, SignalsManager::ON_KEYBOARD_PRESSED);
    EXPECT_EQ(heard[0].copy.text("id"), "second");
    EXPECT_EQ(button->getID(), "second");
}

TEST_F(AButtonTest, image_is_fetched_at_the_display_scale_plus_the_increment) {
    AButton button;
    // The display scale is 4 here, so an increment of -1 gives 3. The width of 24 is then 8 image
    // pixels times 3.
    button.scaleIncremental = -1;
    button.create({"button_normal"});
    EXPECT_EQ(button.image->scaleX(), 3);
    EXPECT_EQ(button.width(), 24);
    AButtonExtended extended;
    extended.compose({"button_normal", "button_over"});
    // With no increment set by the caller, the extended button arrives at 5, one more than the
    // display scale.
    EXPECT_EQ(extended.image->scaleX(), 5);
    AButtonKeyboard key(2);
    key.create({"button_normal", "button_over"}, "A");
    // A key takes its scale from its constructor argument instead, 2 here.
    EXPECT_EQ(key.image->scaleX(), 2);
    AButton missing;
    // The expected log line has to be announced before create() runs. A missing image is logged
    // and leaves a button of width 0 rather than ending in an error.
    testsupport::expectLogLine("No se encontró bitmap para esta imagen: no_such_image");
    missing.create({"no_such_image"});
    EXPECT_EQ(missing.width(), 0);
}

TEST_F(AButtonTest, clip_button_stops_at_its_first_frame_and_replays_on_request) {
    AButton button;
    button.createMC({"HomeAnimation"}, "home");
    auto* clip = dynamic_cast<engine::Clip*>(button.image);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->scaleX(), 4);
    // Frames count from 1, so this is the first frame, and the clip waits there until
    // playFromFrame() starts it.
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    button.playFromFrame(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(AButtonTest, change_element_shows_the_new_element_and_keeps_the_old_image) {
    AButton button;
    button.create({"button_normal"});
    engine::DisplayObject* old = button.image;
    auto shape = std::make_unique<engine::Shape>();
    engine::Shape* raw = shape.get();
    // The first swap returns null although an image was on show: the created image stays with the
    // button, still reachable through image but without a parent. Later swaps hand the previous
    // element back to the caller, as the second one does with raw.
    EXPECT_EQ(button.changeElement(std::move(shape)), nullptr);
    EXPECT_EQ(button.sprite->getChildAt(0), raw);
    EXPECT_EQ(button.image, old);
    EXPECT_EQ(old->parent(), nullptr);
    auto back = button.changeElement(std::make_unique<engine::Shape>());
    EXPECT_EQ(back.get(), raw);
}

TEST_F(AButtonTest, a_tap_on_any_part_of_the_face_fires_even_a_piece_deaf_to_the_pointer) {
    auto* button = onStage(std::make_unique<AButton>());
    button->create({"button_normal"});
    // A clip-like element: a holder whose inner piece does not take the pointer itself.
    auto element = std::make_unique<engine::Sprite>();
    auto* inner = element->addChild(std::make_unique<engine::Sprite>());
    // The holder's inner sprite ignores the pointer, so a hit has to be found through the bitmap
    // below it and still count for the button.
    inner->setMouseEnabled(false);
    inner->addChild(std::make_unique<engine::Bitmap>(std::make_shared<engine::BitmapData>(40, 40, 0xFF00FF00)))
        ->setPosition(100, 100);
    button->changeElement(std::move(element));
    // The bitmap is 40 wide and starts at x = 100, so 139 lies in its last column.
    for (double x : {110.0, 139.0}) {
        heard.clear();
        gesture(x, 120, x, 120);
        ASSERT_EQ(heard.size(), 1u) << x;
        EXPECT_EQ(heard[0].signal, SignalsManager::ON_BUTTON_CLICKED);
    }
    heard.clear();
    gesture(kOff, kOff, kOff, kOff);
    EXPECT_TRUE(heard.empty());
}
