// The back key: its precedence table, the panel and drop-down tracking, and the input shield.
#include "src/com/components/android/BackButtonAndroid.hpp"

#include <gtest/gtest.h>

#include "engine/app/Stage.hpp"
#include "engine/events/KeyCode.hpp"
#include "engine/platform/Platform.hpp"
#include "src/com/StartupServices.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/SectionMediator.hpp"
#include "tests/game/support/GameDataFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::Navigator;
using brellmoor::Payload;
using brellmoor::SignalsManager;

// The least a SectionMediator can be built on: a view that draws nothing.
class PlainView : public brellmoor::View {
public:
    void renderView() {}
};

// Puts the back button on a stage with the real navigator and platform, and records five signals
// as text. A test sets the state through signals, presses the key, and reads what was sent,
// whether the key was claimed and whether the app was asked to quit.
class BackButtonAndroidTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        platformOwner = std::make_unique<engine::Platform>();
        engine::Platform::setCurrent(platformOwner.get());
        // Only these sections have a mediator in the tests; an overlay may still be requested
        // under another name.
        for (const std::string& id : {Constants::HOME, Constants::LEVELS, Constants::GRID, Constants::SCORE,
                                      Constants::INVENTORY, Constants::SETTINGS}) {
            views[id] = std::make_unique<PlainView>();
            mediators[id] = std::make_unique<brellmoor::SectionMediator<PlainView>>(views[id].get(), id);
            Navigator::getInstance().add(mediators[id].get(), id);
        }
        // The stage owns the button. The plain pointer is good until TearDown removes the
        // children.
        back = stage.addChild(std::make_unique<brellmoor::BackButtonAndroid>());
        auto& bus = SignalsManager::getInstance();
        for (const std::string& id : {SignalsManager::ON_CLOSE_OVERLAY, SignalsManager::ON_SUBMENU_FORCED_HIDE,
                                      SignalsManager::ON_BUTTON_CLICKED, SignalsManager::ON_NAVIGATION_REQUESTED,
                                      SignalsManager::ON_ANDROID_BACK_BUTTON})
            bus.addCallback(id, this, "test", [this, id](const Payload* p) {
                std::string text = id;
                // The text tells a missing payload from one without an id: "ON_SUBMENU_FORCED_HIDE
                // null" was sent with none, while plain "ON_ANDROID_BACK_BUTTON" carried a payload
                // that has no id.
                if (!p) text += " null";
                else if (p->has("id")) text += " " + p->text("id");
                // No expected list contains this suffix, so a signal from the back key that
                // carries a screen position fails the comparison.
                if (p && (p->has("x") || p->has("y"))) text += " with coordinates";
                sent.push_back(text);
            });
    }
    void TearDown() override {
        // The button goes first, while the platform and the services of the base fixture are still
        // in place.
        stage.removeChildren();
        engine::Platform::setCurrent(nullptr);
        GameDataFixture::TearDown();
    }
    void signal(const std::string& id) { SignalsManager::getInstance().dispatchSignal(id, nullptr); }
    void openOverlay(const std::string& id) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_OVERLAY_SECTION_REQUESTED, Payload{{"id", id}});
    }
    // Presses the back key; returns what it sent (the navigator's own answers are not recorded).
    std::vector<std::string> pressBack() {
        sent.clear();
        // Signals are delivered during keyDown, so sent is complete when it returns. The result
        // tells whether the key was claimed.
        prevented = stage.keyDown(engine::KeyCode::BACK);
        return sent;
    }

    std::unique_ptr<engine::Platform> platformOwner;
    bool quitRequested() const { return platformOwner->quitRequested(); }
    // Declared after platformOwner and therefore destroyed before it.
    engine::Stage stage{720, 1280};
    std::map<std::string, std::unique_ptr<PlainView>> views;
    // The mediators hold plain pointers to the views. Being declared after views, they are
    // destroyed first.
    std::map<std::string, std::unique_ptr<brellmoor::SectionMediator<PlainView>>> mediators;
    brellmoor::BackButtonAndroid* back = nullptr;
    std::vector<std::string> sent;
    bool prevented = false;
};

// Checks the precedence: an overlay, then the drop-down, then an open panel, and last the step of
// the section itself. One press takes one step, so the first case, with all of them up on the
// grid, closes the overlay and nothing else.
TEST_F(BackButtonAndroidTest, each_state_does_the_first_step_that_applies) {
    struct Case {
        std::string name;
        std::string section;  // "" for none yet
        std::string overlay;
        bool submenu;
        // The signal that opens a panel, or "" for no panel.
        std::string panelSignal;
        std::vector<std::string> expected;
        bool quits;
    };
    const std::vector<Case> cases = {
        {"overlay over everything",
         "GRID",
         "SCORE",
         true,
         SignalsManager::ON_CLUE_PANEL_OPEN,
         {"ON_CLOSE_OVERLAY SCORE"},
         false},
        {"drop-down over a panel",
         "GRID",
         "",
         true,
         SignalsManager::ON_STARS_PANEL_OPEN,
         {"ON_SUBMENU_FORCED_HIDE null"},
         false},
        {"clue panel", "GRID", "", false, SignalsManager::ON_CLUE_PANEL_OPEN, {"ON_BUTTON_CLICKED closeClues"}, false},
        {"thunderbolt panel",
         "GRID",
         "",
         false,
         SignalsManager::ON_STARS_PANEL_OPEN,
         {"ON_BUTTON_CLICKED closeStars"},
         false},
        {"home", "HOME", "", false, "", {}, true},
        {"overlay on home", "HOME", "SETTINGS", false, "", {"ON_CLOSE_OVERLAY SETTINGS"}, false},
        {"levels", "LEVELS", "", false, "", {"ON_NAVIGATION_REQUESTED HOME"}, false},
        {"drop-down on levels", "LEVELS", "", true, "", {"ON_SUBMENU_FORCED_HIDE null"}, false},
        {"grid", "GRID", "", false, "", {"ON_ANDROID_BACK_BUTTON"}, false},
        {"loading", "", "", false, "", {}, false},
    };
    for (const auto& c : cases) {
        // Gives each case a new bus, navigator and button. The calls stay paired: the first
        // TearDown ends the SetUp made by the test framework, and the framework's own TearDown
        // ends the last SetUp made here.
        TearDown();
        SetUp();
        // The loading case leaves the navigator without a section; the key must then be claimed
        // but do nothing.
        if (!c.section.empty()) Navigator::getInstance().set(c.section);
        if (!c.overlay.empty()) openOverlay(c.overlay);
        if (c.submenu) signal(SignalsManager::ON_SUBMENU_SHOW);
        if (!c.panelSignal.empty()) signal(c.panelSignal);
        // Compares the whole list, so a second step taken in the same press fails as well.
        EXPECT_EQ(pressBack(), c.expected) << c.name;
        // The key is claimed in every state, also where nothing is sent.
        EXPECT_TRUE(prevented) << c.name;
        // Only the bare home screen quits; with an overlay on top the first press just closes
        // that.
        EXPECT_EQ(quitRequested(), c.quits) << c.name;
    }
}

// Checks that the button's idea of what is open keeps up with what really closes. After the first
// press has closed the top layer, the second must act on the layer below and not repeat the first.
TEST_F(BackButtonAndroidTest, second_press_goes_on_once_the_top_has_closed) {
    // The drop-down and the panels answer as they do: each sends its close signal when closed.
    auto standIns = [this] {
        auto& bus = SignalsManager::getInstance();
        // Without this answer the button would go on believing that the drop-down is open and send
        // the same signal again.
        bus.addCallback(SignalsManager::ON_SUBMENU_FORCED_HIDE, this, "drop-down",
                        [this](const Payload*) { signal(SignalsManager::ON_SUBMENU_HIDE); });
        // Both panels are closed through the same button signal, so the id decides which close
        // signal is sent back.
        bus.addCallback(SignalsManager::ON_BUTTON_CLICKED, this, "panels", [this](const Payload* p) {
            if (p && p->text("id") == "closeClues") signal(SignalsManager::ON_CLUE_PANEL_CLOSE);
            if (p && p->text("id") == "closeStars") signal(SignalsManager::ON_STARS_PANEL_CLOSE);
        });
    };
    struct Case {
        std::string name;
        std::string section;
        std::string overlay;
        bool submenu;
        std::string panelSignal;
        // What the two presses send, in order. An overlay needs no helper above, because the
        // navigator itself answers its close signal.
        std::vector<std::string> first, second;
        std::string sectionAfterFirst, sectionAfterSecond;
        bool quitsOnSecond;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"drop-down over the play screen", "GRID", "", true, "", {"ON_SUBMENU_FORCED_HIDE null"},
         {"ON_ANDROID_BACK_BUTTON"}, "GRID", "GRID", false},
        {"drop-down on levels", "LEVELS", "", true, "", {"ON_SUBMENU_FORCED_HIDE null"},
         {"ON_NAVIGATION_REQUESTED HOME"}, "LEVELS", "HOME", false},
        {"overlay on home", "HOME", "SCORE", false, "", {"ON_CLOSE_OVERLAY SCORE"}, {}, "HOME", "HOME", true},
        {"overlay above the drop-down on levels", "LEVELS", "SETTINGS", true, "", {"ON_CLOSE_OVERLAY SETTINGS"},
         {"ON_SUBMENU_FORCED_HIDE null"}, "LEVELS", "LEVELS", false},
        {"clue panel", "GRID", "", false, SignalsManager::ON_CLUE_PANEL_OPEN, {"ON_BUTTON_CLICKED closeClues"},
         {"ON_ANDROID_BACK_BUTTON"}, "GRID", "GRID", false},
        {"thunderbolt panel", "GRID", "", false, SignalsManager::ON_STARS_PANEL_OPEN, {"ON_BUTTON_CLICKED closeStars"},
         {"ON_ANDROID_BACK_BUTTON"}, "GRID", "GRID", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // Registered again for each case, because the set-up starts over with the bus.
        standIns();
        Navigator::getInstance().set(c.section);
        if (!c.overlay.empty()) openOverlay(c.overlay);
        if (c.submenu) signal(SignalsManager::ON_SUBMENU_SHOW);
        if (!c.panelSignal.empty()) signal(c.panelSignal);
        EXPECT_EQ(pressBack(), c.first) << c.name;
        // The first press closes a layer and must not change the section underneath.
        EXPECT_EQ(Navigator::getInstance().getCurrentSection(), c.sectionAfterFirst) << c.name;
        EXPECT_FALSE(quitRequested()) << c.name;
        EXPECT_EQ(pressBack(), c.second) << c.name;
        // The navigator answers the request as well: from levels the second press ends at HOME,
        // unless it was spent on the drop-down that lay under an overlay.
        EXPECT_EQ(Navigator::getInstance().getCurrentSection(), c.sectionAfterSecond) << c.name;
        EXPECT_EQ(quitRequested(), c.quitsOnSecond) << c.name;
    }
}

TEST_F(BackButtonAndroidTest, closing_an_overlay_by_the_back_key_plays_the_cancel_sound) {
    std::vector<std::string> sounds;
    SignalsManager::getInstance().addCallback(
        SignalsManager::ON_SOUND_TRIGGEDED, this, "sounds",
        [&sounds](const Payload* p) { sounds.push_back(p ? p->text("id") : ""); });
    Navigator::getInstance().set("HOME");
    // This section has no mediator in the fixture; the overlay must open and close all the same.
    openOverlay("SHOP");
    pressBack();
    EXPECT_EQ(sounds, std::vector<std::string>{"cancel_input_sound"});
    EXPECT_EQ(Navigator::getInstance().overlaySectionActive, "");
    // The callback refers to the local list, so it has to be gone before the list is.
    SignalsManager::getInstance().removeCallback(SignalsManager::ON_SOUND_TRIGGEDED, this, "sounds");
}

// A lightbox is not among the layers the back key closes, so the play screen gets its step back at
// once.
TEST_F(BackButtonAndroidTest, a_lightbox_shown_on_the_play_screen_does_not_stop_the_step_back) {
    const std::vector<std::pair<std::string, Payload>> lightboxes = {
        {SignalsManager::ON_LIGHTBOX_SHOW, Payload{{"text", "sharing"}}},
        {SignalsManager::ON_FB_LIGHTBOX_SHOW, Payload{}},
        {SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW, Payload{}},
    };
    Navigator::getInstance().set("GRID");
    for (const auto& [id, payload] : lightboxes) {
        // Nothing hides the lightboxes between the rounds, so the last press comes after all three
        // have been shown.
        SignalsManager::getInstance().dispatchSignal(id, payload);
        EXPECT_EQ(pressBack(), (std::vector<std::string>{"ON_ANDROID_BACK_BUTTON"})) << id;
    }
}

// The button learns what is open from signals alone. Opening and closing are sent here without a
// key press, and its two state fields must follow.
TEST_F(BackButtonAndroidTest, panels_and_the_drop_down_are_followed_through_their_signals) {
    Navigator::getInstance().set("GRID");
    signal(SignalsManager::ON_CLUE_PANEL_OPEN);
    EXPECT_EQ(back->currentOpenedPanel, "clues");
    signal(SignalsManager::ON_CLUE_PANEL_CLOSE);
    EXPECT_EQ(back->currentOpenedPanel, "");
    signal(SignalsManager::ON_STARS_PANEL_OPEN);
    EXPECT_EQ(back->currentOpenedPanel, "stars");
    signal(SignalsManager::ON_STARS_PANEL_CLOSE);
    signal(SignalsManager::ON_SUBMENU_SHOW);
    EXPECT_TRUE(back->isSubmenuOpened);
    signal(SignalsManager::ON_SUBMENU_HIDE);
    EXPECT_FALSE(back->isSubmenuOpened);
    // With everything closed the press falls through to the step of the grid. This also covers the
    // stars panel, whose closing is not checked on its own above.
    EXPECT_EQ(pressBack(), (std::vector<std::string>{"ON_ANDROID_BACK_BUTTON"}));
}

// HOME is used because a press there has the heaviest effect, quitting the app.
TEST_F(BackButtonAndroidTest, does_nothing_while_the_input_shield_is_up) {
    Navigator::getInstance().set("HOME");
    signal(SignalsManager::ON_SHOW_BLOCK_SCREEN);
    EXPECT_TRUE(pressBack().empty());
    // The key is still claimed, although nothing is done with it.
    EXPECT_TRUE(prevented);
    EXPECT_FALSE(quitRequested());
    signal(SignalsManager::ON_HIDE_BLOCK_SCREEN);
    // The same press now quits, so it was the shield that held the first one back.
    pressBack();
    EXPECT_TRUE(quitRequested());
}

TEST_F(BackButtonAndroidTest, other_keys_are_left_alone) {
    // On levels the back key would navigate home, so silence here shows that the key code is
    // checked.
    Navigator::getInstance().set("LEVELS");
    sent.clear();
    EXPECT_FALSE(stage.keyDown(engine::KeyCode::A));
    EXPECT_TRUE(sent.empty());
}

}  // namespace
