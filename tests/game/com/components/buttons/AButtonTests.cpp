#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Stage.hpp"
#include "clip/Clip.hpp"
#include "com/components/buttons/AButton.hpp"
#include "com/components/buttons/AButtonExtended.hpp"
#include "com/components/buttons/AButtonKeyboard.hpp"
#include "com/components/buttons/AButtonState.hpp"
#include "com/components/buttons/ALanguageButton.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "display/Shape.hpp"
#include "game/support/AssetsFixture.hpp"

using namespace brellmoor;

namespace {
// One signal as a hearer saw it: the payload object and its values at that moment.
struct Heard {
    std::string signal;
    const Payload* object;
    Payload copy;
};

class AButtonTest : public testsupport::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        writeBundle();
        ASSERT_TRUE(loadAssets());
        for (const auto& id : {SignalsManager::ON_BUTTON_CLICKED, SignalsManager::ON_GRID_PRESSED,
                               SignalsManager::ON_KEYBOARD_PRESSED}) {
            SignalsManager::getInstance().addCallback(id, &owner, "t", [this, id](const Payload* p) {
                heard.push_back({id, p, p ? *p : Payload()});
            });
        }
    }

public:
    template <class T>
    T* onStage(std::unique_ptr<T> button, double x = 0, double y = 0) {
        button->setPosition(x, y);
        return stage.addChild(std::move(button));
    }

protected:
    // A press at one point and a release at another, as the stage gets them.
    void gesture(double downX, double downY, double upX, double upY) {
        stage.pointerDown(downX, downY);
        stage.pointerUp(upX, upY);
    }

    engine::Stage stage{640, 960};
    std::vector<Heard> heard;
    int owner = 0;
};

// Inside the 32 x 32 button image at (0, 0) (8 x 8 at scale 4), and outside it.
constexpr double kOnX = 10.7, kOnY = 20.2, kOff = 300;
}  // namespace

TEST_F(AButtonTest, gestures_fire_each_kind_of_button_at_its_moment) {
    struct Case {
        const char* what;
        std::function<AButton*(AButtonTest&)> make;
        bool downOn, upOn;
        int signals;
    };
    auto plain = [](AButtonTest& t) -> AButton* {
        auto b = std::make_unique<AButton>();
        b->create({"button_normal"});
        return t.onStage(std::move(b));
    };
    auto state = [](AButtonTest& t) -> AButton* {
        auto b = std::make_unique<AButtonState>();
        b->create({"button_normal", "button_over"}, "toggle");
        return t.onStage(std::move(b));
    };
    auto extended = [](AButtonTest& t) -> AButton* {
        auto b = std::make_unique<AButtonExtended>();
        b->compose({"button_normal", "button_over"}, "next_letter");
        return t.onStage(std::move(b));
    };
    auto key = [](AButtonTest& t) -> AButton* {
        auto b = std::make_unique<AButtonKeyboard>(4);
        b->create({"button_normal", "button_over"}, "Q", SignalsManager::ON_KEYBOARD_PRESSED);
        return t.onStage(std::move(b));
    };
    const Case cases[] = {
        {"AButton tap", plain, true, true, 1},           {"AButton slide off", plain, true, false, 0},
        {"AButton slide on", plain, false, true, 0},     {"AButtonState tap", state, true, true, 1},
        {"AButtonState slide off", state, true, false, 1}, {"AButtonState slide on", state, false, true, 0},
        {"AButtonExtended tap", extended, true, true, 1}, {"AButtonExtended slide off", extended, true, false, 0},
        {"AButtonExtended slide on", extended, false, true, 1}, {"key tap", key, true, true, 1},
        {"key slide off", key, true, false, 1},           {"key slide on", key, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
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
    EXPECT_EQ(button->getID(), "button_normal");
    gesture(kOnX, kOnY, kOnX, kOnY);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].signal, SignalsManager::ON_BUTTON_CLICKED);
    EXPECT_EQ(heard[0].copy.text("id"), "button_normal");
    ASSERT_TRUE(heard[0].copy.has("x"));
    EXPECT_TRUE(heard[0].copy.get("x")->isNull());
    EXPECT_TRUE(heard[0].copy.get("y")->isNull());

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
    gesture(105.9, 110.1, 105.9, 110.1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].signal, SignalsManager::ON_GRID_PRESSED);
    EXPECT_EQ(heard[0].copy.text("id"), "row_3");
    EXPECT_EQ(heard[0].copy.integer("x"), 105);
    EXPECT_EQ(heard[0].copy.integer("y"), 110);
    EXPECT_NE(heard[0].object, &button->sendObject);
    EXPECT_EQ(heard[1].signal, SignalsManager::ON_BUTTON_CLICKED);
    EXPECT_TRUE(heard[1].copy.get("x")->isNull());
}

TEST_F(AButtonTest, inactive_button_still_fires_and_set_id_reaches_the_payload) {
    auto* button = onStage(std::make_unique<AButton>());
    button->create({"button_normal"}, "first", SignalsManager::ON_KEYBOARD_PRESSED);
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
    button.scaleIncremental = -1;
    button.create({"button_normal"});
    EXPECT_EQ(button.image->scaleX(), 3);
    EXPECT_EQ(button.width(), 24);
    AButtonExtended extended;
    extended.compose({"button_normal", "button_over"});
    EXPECT_EQ(extended.image->scaleX(), 5);
    AButtonKeyboard key(2);
    key.create({"button_normal", "button_over"}, "A");
    EXPECT_EQ(key.image->scaleX(), 2);
    AButton missing;
    missing.create({"no_such_image"});
    EXPECT_EQ(missing.width(), 0);
}

TEST_F(AButtonTest, clip_button_stops_at_its_first_frame_and_replays_on_request) {
    AButton button;
    button.createMC({"HomeAnimation"}, "home");
    auto* clip = dynamic_cast<engine::Clip*>(button.image);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->scaleX(), 4);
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
    EXPECT_EQ(button.changeElement(std::move(shape)), nullptr);
    EXPECT_EQ(button.sprite->getChildAt(0), raw);
    EXPECT_EQ(button.image, old);
    EXPECT_EQ(old->parent(), nullptr);
    auto back = button.changeElement(std::make_unique<engine::Shape>());
    EXPECT_EQ(back.get(), raw);
}

TEST_F(AButtonTest, state_button_changes_states_and_reuses_its_payload) {
    auto* button = onStage(std::make_unique<AButtonState>());
    button->create({"button_normal", "button_over"});
    EXPECT_FALSE(button->hasID());
    EXPECT_TRUE(button->sprite->getChildAt(0)->visible());
    EXPECT_FALSE(button->sprite->getChildAt(1)->visible());
    button->changeState(1);
    EXPECT_FALSE(button->sprite->getChildAt(0)->visible());
    EXPECT_TRUE(button->sprite->getChildAt(1)->visible());
    EXPECT_EQ(button->getState(), 1);
    button->changeState(-1);
    EXPECT_FALSE(button->sprite->getChildAt(1)->visible());
    EXPECT_EQ(button->getState(), 1);

    button->changeState(0);
    stage.pointerDown(kOnX, kOnY);
    stage.pointerUp(kOnX, kOnY);
    stage.pointerDown(kOnX + 5, kOnY);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].object, heard[1].object);
    EXPECT_TRUE(heard[0].copy.get("id")->isNull());
    EXPECT_EQ(heard[0].copy.integer("x"), 10);
    EXPECT_EQ(heard[1].copy.integer("x"), 15);
}

TEST_F(AButtonTest, state_button_mode_switches_presses_off_and_on_once) {
    auto* button = onStage(std::make_unique<AButtonState>());
    button->create({"button_normal"}, "check");
    logLines.clear();
    button->setButtonMode(false);
    EXPECT_EQ(logLines, std::vector<std::string>{"Quitamos el comportamiento de botón de check"});
    gesture(kOnX, kOnY, kOnX, kOnY);
    EXPECT_TRUE(heard.empty());
    button->setButtonMode(true);
    button->setButtonMode(true);
    gesture(kOnX, kOnY, kOnX, kOnY);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AButtonTest, extended_button_shows_pressed_while_held_and_sends_a_new_payload) {
    auto* button = onStage(std::make_unique<AButtonExtended>(), 40, 0);
    button->compose({"button_normal", "button_over"});
    const double onX = 45, onY = 5;
    stage.pointerDown(onX, onY);
    EXPECT_EQ(button->getState(), 1);
    stage.pointerMove(kOff, kOff);
    stage.pointerUp(kOff, kOff);
    EXPECT_EQ(button->getState(), 0);
    EXPECT_TRUE(heard.empty());
    // The stage listener is gone: a later release elsewhere changes nothing.
    EXPECT_FALSE(stage.hasEventListener(engine::EventType::PointerUp));

    stage.pointerDown(onX, onY);
    stage.pointerUp(onX + 0.9, onY);
    stage.pointerDown(onX, onY);
    stage.pointerUp(onX, onY);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0].copy.get("id")->isNull());
    EXPECT_EQ(heard[0].copy.integer("x"), 45);
    EXPECT_EQ(button->getState(), 0);
    EXPECT_NE(heard[0].object, &button->sendObject);
}

TEST_F(AButtonTest, key_shows_pressed_until_the_release_anywhere) {
    auto* key = onStage(std::make_unique<AButtonKeyboard>(4));
    key->create({"button_normal", "button_over"}, "Ж", SignalsManager::ON_KEYBOARD_PRESSED);
    stage.pointerDown(kOnX, kOnY);
    EXPECT_EQ(key->getState(), 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].signal, SignalsManager::ON_KEYBOARD_PRESSED);
    EXPECT_EQ(heard[0].copy.text("id"), "Ж");
    EXPECT_EQ(heard[0].object, &key->sendObject);
    stage.pointerUp(kOff, kOff);
    EXPECT_EQ(key->getState(), 0);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AButtonTest, a_button_destroyed_while_held_leaves_no_stage_listener) {
    auto* button = onStage(std::make_unique<AButtonExtended>());
    button->compose({"button_normal", "button_over"}, "prev_letter");
    stage.pointerDown(kOnX, kOnY);
    EXPECT_TRUE(stage.hasEventListener(engine::EventType::PointerUp));
    stage.removeChild(button);
    EXPECT_FALSE(stage.hasEventListener(engine::EventType::PointerUp));
    stage.pointerUp(kOnX, kOnY);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AButtonTest, language_plate_centres_its_label_and_fires_on_a_touch_of_the_text) {
    auto* plate = onStage(std::make_unique<ALanguageButton>());
    plate->createLang("en", "", "español", "plate");
    Label* label = plate->label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getText(), "ESPAÑOL");
    EXPECT_EQ(plate->image->width(), 64);
    EXPECT_DOUBLE_EQ(label->x(), 32 - label->width() / 2);
    EXPECT_EQ(label->y(), 9 * 4 - 2 + label->yAdjust);
    plate->changeLabel("Português");
    EXPECT_EQ(label->getText(), "Português");
    EXPECT_DOUBLE_EQ(label->x(), 32 - label->width() / 2);

    const auto& b = label->opaqueBounds();
    double textX = label->x() + b.x + b.width / 2.0, textY = label->y() + b.y + b.height / 2.0;
    stage.pointerDown(textX, textY);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].copy.text("id"), "en");
}
