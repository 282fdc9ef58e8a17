// A walk through the screens by real taps from a new save, on the real bundle: HOME, LEVELS and its
// scroller, level 1 with the tutorial, back to LEVELS and HOME; the top menu at every step; the
// drop-down and the overlays it opens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "com/components/constants/Constants.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "com/components/navigator/Navigator.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/user/User.hpp"
#include "com/mediator/TutorialLightboxMediator.hpp"
#include "com/views/MainView.hpp"
#include "com/views/elements/MenuView.hpp"
#include "com/views/elements/TutorialLightboxView.hpp"
#include "com/views/sections/LevelsView.hpp"
#include "events/KeyCode.hpp"
#include "game/support/ScreensFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

class ScreensWalk : public testsupport::ScreensFixture {
protected:
    // Where each of the bar's three elements stands: true when slid into sight.
    void expectMenu(bool back, bool title, bool menuButton, const std::string& where) {
        SCOPED_TRACE(where);
        const auto& bar = menu();
        EXPECT_DOUBLE_EQ(bar.backButton()->y(), back ? bar.elementsYShow : bar.elementsYHide);
        EXPECT_DOUBLE_EQ(bar.titleHolder()->y(), title ? bar.elementsYShow : bar.elementsYHide);
        EXPECT_DOUBLE_EQ(bar.menuButtonHolder()->y(), menuButton ? bar.elementsYShow : bar.elementsYHide);
    }
    std::string lastTitle() {
        auto titles = sent(SignalsManager::ON_NEW_SECTION_TITLE);
        return titles.empty() ? std::string() : titles.back().payload.text("label");
    }
    // A press, moves of `step` pixels on `frames` frames, and a release where the finger is:
    // a fling, unless the finger rests a frame before it lifts (a drag).
    void fling(double x, double y, double step, int frameCount, bool rest = false) {
        driver_->press(x, y);
        frames(1);
        for (int i = 1; i <= frameCount; ++i) {
            driver_->move(x, y + step * i);
            frames(1);
        }
        if (rest) frames(1);
        driver_->release(x, y + step * frameCount);
    }
    void drag(double x, double y, double step, int frameCount) { fling(x, y, step, frameCount, true); }
    void tapKeyBack() { driver_->key(engine::KeyCode::BACK); }
    brellmoor::TutorialLightboxView& tutorial() {
        return dynamic_cast<brellmoor::TutorialLightboxView&>(named("TutorialLightboxView"));
    }
};

TEST_F(ScreensWalk, from_a_new_save_home_levels_level_one_with_its_tutorial_and_back_by_taps) {
    startToHome();
    ASSERT_EQ(section(), "HOME");
    EXPECT_TRUE(menu().visible());
    expectMenu(false, false, false, "HOME");
    EXPECT_EQ(sent(SignalsManager::ON_HOME_SHOW_FINISHED).size(), 1u);
    screenshot("screens_home");

    // HOME -> LEVELS by the play button.
    tap("PlayHomeButton");
    seconds(0.6);
    ASSERT_EQ(section(), "LEVELS");
    expectMenu(true, true, true, "LEVELS");
    EXPECT_EQ(lastTitle(), brellmoor::Navigator::getInstance().titleOf("LEVELS"));
    EXPECT_EQ(menu().title()->getText(), lastTitle());
    EXPECT_EQ(lastTitle(), "UNLOCKED 1 / 9");
    screenshot("screens_levels_top");

    // The list: dragged to its far end, flung back to the top, flung to the bottom, dragged home.
    auto& list = levels();
    const double top = list.topLimit, bottom = list.bottomLimit;
    ASSERT_LT(bottom, top);
    EXPECT_DOUBLE_EQ(list.holder->y(), top);
    for (int i = 0; i < 3; ++i) drag(360, 1200, -100, 10);  // 3000 px up: more than the list is long
    EXPECT_DOUBLE_EQ(list.holder->y(), bottom) << "a drag is clamped at the end";
    seconds(1);
    EXPECT_FALSE(list.isGliding());
    EXPECT_DOUBLE_EQ(list.holder->y(), bottom);
    screenshot("screens_levels_scrolled");
    fling(360, 300, 120, 3);  // a fling downwards
    frames(1);
    EXPECT_TRUE(list.isGliding());
    seconds(6);
    EXPECT_FALSE(list.isGliding());
    EXPECT_LE(list.holder->y(), top);
    EXPECT_GT(list.holder->y(), top - 400) << "back near the top, settled by the bounce";
    fling(360, 1000, -120, 3);  // a fling upwards
    seconds(6);
    EXPECT_GE(list.holder->y(), bottom);
    EXPECT_LT(list.holder->y(), top);
    for (int i = 0; i < 3; ++i) drag(360, 150, 100, 10);  // dragged back to the top
    seconds(1);
    EXPECT_NEAR(list.holder->y(), top, 1.0);
    EXPECT_EQ(section(), "LEVELS") << "no drag selects a level";
    EXPECT_TRUE(sentIds(SignalsManager::ON_BUTTON_CLICKED).empty() ||
                sentIds(SignalsManager::ON_BUTTON_CLICKED).back() != "LEVEL1");

    // Level 1, with the tutorial asked for by the stored flag.
    setTutorialSeen(false);
    ASSERT_FALSE(brellmoor::User::getInstance().isTutorialSeen);
    forget();
    tap("LEVEL1");
    frames(1);
    EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED), std::vector<std::string>{"effect_1"});
    ASSERT_TRUE(waitForSent(SignalsManager::ON_LEVEL_CLICKED, 10));
    frames(2);
    EXPECT_EQ(section(), "GRID");
    EXPECT_EQ(sent(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW).size(), 0u) << "1 s after the level opens";
    seconds(1.1);
    ASSERT_EQ(sent(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW).size(), 1u);
    EXPECT_TRUE(brellmoor::User::getInstance().isTutorialSeen);
    EXPECT_TRUE(brellmoor::TWDataBase::getInstance().getUser()->isTutorialSeen) << "stored when it is shown";
    seconds(0.6);
    auto& tut = tutorial();
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE("tutorial picture " + std::to_string(step));
        ASSERT_TRUE(tut.fadingLayer()->visible());
        EXPECT_DOUBLE_EQ(tut.fadingLayer()->alpha(), 1.0);
        ASSERT_NE(tut.picture(), nullptr);
        EXPECT_EQ(tut.picture()->name(), "tutorial_" + std::to_string(step));
        EXPECT_EQ(tut.continueButton()->visible(), step < 5);
        screenshot("screens_tutorial_" + std::to_string(step));
        if (step < 5) tap("tutorial_advance");
        frames(1);
    }
    forget();
    tap("close_tutorial");
    EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED), std::vector<std::string>{Constants::SOUND_CANCEL});
    EXPECT_EQ(sent(SignalsManager::ON_TUTORIAL_LIGHTBOX_HIDE).size(), 1u);
    seconds(0.6);
    EXPECT_FALSE(tut.fadingLayer()->visible());
    EXPECT_EQ(section(), "GRID");

    // The play screen's own step back from its grid to the levels screen.
    send(SignalsManager::ON_NAVIGATION_REQUESTED, brellmoor::Payload{{"id", "LEVELS"}});
    seconds(0.6);
    ASSERT_EQ(section(), "LEVELS");
    expectMenu(true, true, true, "LEVELS again");
    EXPECT_EQ(menu().title()->getText(), "UNLOCKED 1 / 9");

    // LEVELS -> HOME by the bar's back button, with the back sound.
    forget();
    tap("back_button");
    seconds(0.6);
    EXPECT_EQ(section(), "HOME");
    EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED).front(), Constants::SOUND_CHANGE_LETTER);
    expectMenu(false, false, false, "HOME again");
    EXPECT_TRUE(sent(SignalsManager::ON_HOME_SHOW_FINISHED).empty()) << "sent once, on the first entry only";
    EXPECT_TRUE(named("HomeView").visible());
    EXPECT_DOUBLE_EQ(named("HomeView").alpha(), 1.0);
}

TEST_F(ScreensWalk, the_drop_down_opens_and_closes_and_its_items_request_the_overlays_that_the_back_key_closes) {
    startToHome();
    tap("PlayHomeButton");
    seconds(0.6);
    ASSERT_EQ(section(), "LEVELS");
    auto& drop = subMenu();
    EXPECT_FALSE(drop.visible());

    forget();
    tap("menuHomeImage");
    EXPECT_TRUE(drop.visible());
    EXPECT_EQ(sent(SignalsManager::ON_SUBMENU_SHOW).size(), 1u);
    EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED), std::vector<std::string>{"effect_6"});
    seconds(0.6);
    for (std::size_t i = 0; i < drop.elements().size(); ++i) EXPECT_DOUBLE_EQ(drop.elements()[i]->x(), drop.shownX(i));
    screenshot("screens_dropdown");

    // The backdrop covers the bar: a press on the back button's place only closes the drop-down.
    forget();
    const engine::Rect back = boundsOf("back_button");
    driver_->tap(back.x + back.width / 2, back.y + back.height / 2);
    EXPECT_FALSE(drop.visible());
    EXPECT_EQ(sent(SignalsManager::ON_SUBMENU_HIDE).size(), 1u);
    seconds(0.6);
    EXPECT_EQ(section(), "LEVELS");
    for (std::size_t i = 0; i < drop.elements().size(); ++i) EXPECT_DOUBLE_EQ(drop.elements()[i]->x(), drop.hiddenX(i));

    // The back key closes an open drop-down.
    tap("menuHomeImage");
    seconds(0.1);
    tapKeyBack();
    EXPECT_FALSE(drop.visible());
    EXPECT_EQ(section(), "LEVELS");

    struct Item {
        std::string id;
        std::string overlay;
    };
    for (const Item& item : {Item{"settings_link", "SETTINGS"}, Item{"score", "SCORE"}, Item{"inventory", "SHOP"}}) {
        SCOPED_TRACE(item.id);
        tap("menuHomeImage");
        seconds(0.6);
        forget();
        tap(item.id);
        EXPECT_EQ(sentIds(SignalsManager::ON_OVERLAY_SECTION_REQUESTED), std::vector<std::string>{item.overlay});
        EXPECT_EQ(brellmoor::Navigator::getInstance().overlaySectionActive, item.overlay);
        EXPECT_FALSE(drop.visible()) << "the drop-down closes in the same tap";
        EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED).front(), "effect_4");
        tapKeyBack();
        EXPECT_EQ(sentIds(SignalsManager::ON_CLOSE_OVERLAY), std::vector<std::string>{item.overlay});
        EXPECT_EQ(brellmoor::Navigator::getInstance().overlaySectionActive, "");
        EXPECT_EQ(section(), "LEVELS");
    }

    tap("menuHomeImage");
    seconds(0.6);
    tap("moreApps");
    EXPECT_FALSE(drop.visible());
    bool asked = false;
    for (const auto& line : journal()) asked = asked || line.find("requestMoreApps") != std::string::npos;
    EXPECT_TRUE(asked) << "the more-apps page is asked of the publisher's service";

    // The home screen's menu row carries the same ids and works the same way.
    tapKeyBack();
    seconds(0.6);
    ASSERT_EQ(section(), "HOME");
    forget();
    tap("home_menu_score");
    EXPECT_EQ(sentIds(SignalsManager::ON_OVERLAY_SECTION_REQUESTED), std::vector<std::string>{"SCORE"});
    EXPECT_EQ(sent(SignalsManager::ON_SUBMENU_HIDE).size(), 1u) << "the closed drop-down hears the same id";
    tapKeyBack();
    EXPECT_EQ(section(), "HOME");
}

TEST_F(ScreensWalk, the_back_key_closes_an_open_tutorial_like_its_close_button) {
    startToHome();
    tap("PlayHomeButton");
    seconds(0.6);
    setTutorialSeen(false);
    tap("LEVEL1");
    ASSERT_TRUE(waitForSent(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW, 10));
    seconds(0.6);
    tap("tutorial_advance");
    forget();
    tapKeyBack();
    EXPECT_EQ(sent(SignalsManager::ON_TUTORIAL_LIGHTBOX_HIDE).size(), 1u);
    EXPECT_TRUE(sent(SignalsManager::ON_ANDROID_BACK_BUTTON).empty()) << "the play screen beneath hears nothing";
    seconds(0.6);
    EXPECT_FALSE(tutorial().fadingLayer()->visible());
    EXPECT_EQ(section(), "GRID");
    tapKeyBack();
    EXPECT_EQ(sent(SignalsManager::ON_ANDROID_BACK_BUTTON).size(), 1u) << "once closed, the key steps the play screen";
}

TEST_F(ScreensWalk, home_fade_in_ends_with_its_signal_also_when_the_player_left_home_during_it) {
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_INITIAL_LOADING_FINISHED, 60));
    frames(6);
    ASSERT_EQ(section(), "HOME");
    EXPECT_LT(named("HomeView").alpha(), 1.0);
    tap("PlayHomeButton");
    frames(1);
    EXPECT_EQ(section(), "LEVELS") << "the play button works during the fade-in";
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 2));
    EXPECT_NEAR(timeOf(SignalsManager::ON_HOME_SHOW_FINISHED) - timeOf(SignalsManager::ON_INITIAL_LOADING_FINISHED), 1.0, 0.05);
    EXPECT_EQ(heardOf(SignalsManager::ON_HOME_SHOW_FINISHED).size(), 1u);
    tap("back_button");
    seconds(2);
    EXPECT_EQ(section(), "HOME");
    EXPECT_DOUBLE_EQ(named("HomeView").alpha(), 1.0);
    EXPECT_EQ(heardOf(SignalsManager::ON_HOME_SHOW_FINISHED).size(), 1u);
}

}  // namespace
