// Pointer and key delivery on the stage: click rules, bubbling, stage-wide up, key default.
#include "engine/app/Stage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/display/Sprite.hpp"

namespace engine {
namespace {

// Feeds pointer, key and broadcast calls straight into a Stage, with no App or window, and checks
// which listeners hear them and in what order. Buttons builds a small tree, stage over panel over
// left and right, in which each object logs "word:target@listener". One press at (10, 10)
// therefore logs three entries as it bubbles from left through panel to the stage. The listeners
// keep this and raw pointers into the tree, so a Buttons has to stay where it was built.
struct Buttons {
    Stage stage{100, 100};
    Sprite* panel;
    Sprite* left;
    Sprite* right;
    std::vector<std::string> heard;
    // The panel draws nothing itself. Left covers x 0 to 39 and right x 50 to 89, both 40 high,
    // which leaves (95, 95) as a point where only the stage is hit.
    Buttons() {
        panel = stage.addChild(std::make_unique<Sprite>());
        panel->setName("panel");
        left = panel->addChild(std::make_unique<Sprite>());
        left->setName("left");
        left->graphics().fillRect(0, 0, 40, 40, 0);
        right = panel->addChild(std::make_unique<Sprite>());
        right->setName("right");
        right->setX(50);
        right->graphics().fillRect(0, 0, 40, 40, 0);
        for (DisplayObject* o : std::initializer_list<DisplayObject*>{&stage, panel, left, right}) {
            for (auto [type, word] : {std::pair{EventType::PointerDown, "down"}, std::pair{EventType::PointerUp, "up"},
                                      std::pair{EventType::Click, "click"}}) {
                // The listener runs long after these loops have ended, so the word and the object
                // pointer are captured by value.
                std::string w = word;
                o->addEventListener(
                    type, [this, o, w](Event& e) { heard.push_back(w + ":" + e.target->name() + "@" + o->name()); });
            }
        }
    }
};

TEST(Stage, click_needs_down_and_up_on_the_same_target) {
    Buttons b;
    b.stage.pointerDown(10, 10);
    b.stage.pointerUp(60, 10);
    EXPECT_EQ(b.heard, (std::vector<std::string>{"down:left@left", "down:left@panel", "down:left@stage",
                                                 "up:right@right", "up:right@panel", "up:right@stage"}));
    b.heard.clear();
    b.stage.pointerDown(10, 10);
    b.stage.pointerUp(12, 30);
    EXPECT_EQ(b.heard.back(), "click:left@stage");
    EXPECT_EQ(b.heard[3], "up:left@left");
    // Each event logs three entries: the down fills 0 to 2, the up 3 to 5 and the click 6 to 8.
    // The click thus follows the up's whole way to the stage.
    EXPECT_EQ(b.heard[6], "click:left@left");
}

TEST(Stage, pointer_up_anywhere_reaches_the_stage) {
    Buttons b;
    b.stage.pointerDown(10, 10);
    b.stage.pointerUp(95, 95);
    EXPECT_EQ(b.heard.back(), "up:stage@stage");
    b.heard.clear();
    b.stage.pointerUp(95, 95);  // an up without a down is still heard, and is no click
    EXPECT_EQ(b.heard, (std::vector<std::string>{"up:stage@stage"}));
}

TEST(Stage, no_click_when_the_pressed_object_went_away) {
    Buttons b;
    b.stage.pointerDown(10, 10);
    b.panel->removeChild(b.left);
    b.heard.clear();
    b.stage.pointerUp(10, 10);
    // The release now hits the stage, since nothing else lies at (10, 10). The press was on
    // another object, so the stage gets the up but no click.
    EXPECT_EQ(b.heard, (std::vector<std::string>{"up:stage@stage"}));
}

// A press, something changes the tree (before the release, or in a listener of the down or the
// up), then the release where the press was: the click comes only when the pressed object is
// still the shown, uncovered target under the pointer.
TEST(Stage, a_click_needs_the_pressed_object_shown_and_uncovered_at_the_release) {
    // Names the moment at which a case changes the tree: between press and release, or inside a
    // listener of one of the two.
    enum class When { beforeUp, inDown, inUp };
    struct Case {
        const char* name;
        When when;
        std::function<void(Buttons&)> change;
        bool clicked;
    };
    // The veil is added last, so it lies on top and spans the whole 100x100 stage. It is fully
    // transparent but still takes the pointer, as the cases that use it expect.
    auto cover = [](Buttons& b) {
        auto* veil = b.stage.addChild(std::make_unique<Sprite>());
        veil->setName("veil");
        veil->graphics().fillRect(0, 0, 100, 100, 0, 0.0);
    };
    // "Hidden and shown again" still clicks, because the state at the release decides and not what
    // happened in between. Moving left to x 60 takes it away from (10, 10), and a scale of 0
    // leaves no area to hit.
    const std::vector<Case> cases = {
        {"nothing changes", When::beforeUp, [](Buttons&) {}, true},
        {"hidden", When::beforeUp, [](Buttons& b) { b.left->setVisible(false); }, false},
        {"its parent hidden", When::beforeUp, [](Buttons& b) { b.panel->setVisible(false); }, false},
        {"hidden and shown again", When::beforeUp,
         [](Buttons& b) {
             b.left->setVisible(false);
             b.left->setVisible(true);
         },
         true},
        {"covered by a veil at alpha 0", When::beforeUp, cover, false},
        {"moved away", When::beforeUp, [](Buttons& b) { b.left->setX(60); }, false},
        {"shrunk to nothing", When::beforeUp, [](Buttons& b) { b.left->setScaleX(0); }, false},
        {"hidden by a down listener", When::inDown, [](Buttons& b) { b.left->setVisible(false); }, false},
        {"covered by a down listener", When::inDown, cover, false},
        {"hidden by an up listener", When::inUp, [](Buttons& b) { b.left->setVisible(false); }, false},
        {"covered by an up listener", When::inUp, cover, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Buttons b;
        bool done = false;
        // The change must happen only once; a second call of cover would add a second veil.
        auto once = [&] {
            if (!done) c.change(b);
            done = true;
        };
        if (c.when == When::inDown) b.left->addEventListener(EventType::PointerDown, [&](Event&) { once(); });
        if (c.when == When::inUp) b.left->addEventListener(EventType::PointerUp, [&](Event&) { once(); });
        b.stage.pointerDown(10, 10);
        if (c.when == When::beforeUp) once();
        // Drops the entries of the press, so the search below sees only what the release caused.
        b.heard.clear();
        b.stage.pointerUp(10, 10);
        const bool clicked = std::find(b.heard.begin(), b.heard.end(), "click:left@left") != b.heard.end();
        EXPECT_EQ(clicked, c.clicked);
    }
}

// Two quick taps on a button that hides itself at its press: the second lands on what lies below.
TEST(Stage, a_button_hidden_at_its_press_takes_neither_the_release_nor_the_next_tap) {
    Buttons b;
    int presses = 0;
    // The first press hides left, so its release goes to the stage and makes no click. The second
    // tap has both press and release on the stage, which is why the last entry is a click there.
    // Right starts at x 50 and is not involved.
    b.left->addEventListener(EventType::PointerDown, [&](Event&) {
        ++presses;
        b.left->setVisible(false);
    });
    for (int i = 0; i < 2; ++i) {
        b.stage.pointerDown(10, 10);
        b.stage.pointerUp(10, 10);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(std::count(b.heard.begin(), b.heard.end(), "click:left@left"), 0);
    EXPECT_EQ(b.heard.back(), "click:stage@stage");
}

TEST(Stage, stop_propagation_ends_bubbling) {
    Buttons b;
    b.left->addEventListener(EventType::PointerDown, [](Event& e) { e.stopPropagation(); });
    b.stage.pointerDown(10, 10);
    // The target's own listener has run; the panel and the stage above it hear nothing.
    EXPECT_EQ(b.heard, (std::vector<std::string>{"down:left@left"}));
}

TEST(Stage, local_coordinates_follow_the_current_target) {
    Stage stage(100, 100);
    auto* s = stage.addChild(std::make_unique<Sprite>());
    s->setPosition(10, 20);
    s->setScale(2);
    s->graphics().fillRect(0, 0, 20, 20, 0);
    Point local;
    s->addEventListener(EventType::PointerMove, [&](Event& e) { local = {e.localX, e.localY}; });
    stage.pointerMove(30, 40);
    // The position is taken off first and the scale divided out after: (30 - 10) / 2 = 10 and (40
    // - 20) / 2 = 10.
    EXPECT_EQ(local, (Point{10, 10}));
}

TEST(Stage, key_default_can_be_cancelled) {
    Stage stage(10, 10);
    int heardCode = 0;
    int id = stage.addEventListener(EventType::KeyDown, [&](Event& e) {
        heardCode = e.keyCode;
        e.preventDefault();
    });
    // keyDown() returns true when a listener cancelled the default, which tells the caller to
    // leave out its own action for the key. With the listener gone it returns false.
    EXPECT_TRUE(stage.keyDown(87));
    EXPECT_EQ(heardCode, 87);
    stage.removeEventListener(id);
    EXPECT_FALSE(stage.keyDown(65));
}

TEST(Stage, broadcast_reaches_listeners_on_the_stage_only) {
    Stage stage(10, 10);
    auto* on = stage.addChild(std::make_unique<Sprite>());
    Sprite off;
    int onHeard = 0, offHeard = 0, stageHeard = 0;
    on->addEventListener(EventType::EnterFrame, [&](Event&) { ++onHeard; });
    off.addEventListener(EventType::EnterFrame, [&](Event&) { ++offHeard; });
    stage.addEventListener(EventType::EnterFrame, [&](Event&) { ++stageHeard; });
    stage.broadcast(EventType::EnterFrame);
    EXPECT_EQ(onHeard, 1);
    EXPECT_EQ(offHeard, 0);
    // One, although the child heard the event too: a broadcast calls each listener on the tree
    // directly and does not bubble. Bubbling would bring the stage to 2.
    EXPECT_EQ(stageHeard, 1);
}

TEST(Stage, a_broadcast_listener_may_remove_later_objects) {
    Stage stage(10, 10);
    auto* a = stage.addChild(std::make_unique<Sprite>());
    auto* b = stage.addChild(std::make_unique<Sprite>());
    // The first child was added first and hears the frame first, so the second is removed while
    // the broadcast is still under way. Delivery must then pass over it, even if it was due next.
    a->addEventListener(EventType::EnterFrame, [&](Event&) { stage.removeChild(b); });
    b->addEventListener(EventType::EnterFrame, [&](Event&) { ADD_FAILURE() << "removed object heard the frame"; });
    stage.broadcast(EventType::EnterFrame);
    EXPECT_EQ(stage.numChildren(), 1);
}

}  // namespace
}  // namespace engine
