// A walk through the screens by real taps from a new save, on the real bundle: HOME, LEVELS and its
// scroller, level 1 with the tutorial, back to LEVELS and HOME; the top menu at every step; the
// drop-down with its times and the overlays it opens; the home screen's order and the hero's tap;
// the tutorial's buttons at two phone sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/HitTester.hpp"
#include "engine/events/KeyCode.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/ui/submenu/SubMenu.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/mediator/TutorialLightboxMediator.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/MenuView.hpp"
#include "src/com/views/elements/TutorialLightboxView.hpp"
#include "src/com/views/sections/HomeView.hpp"
#include "src/com/views/sections/LevelsView.hpp"
#include "tests/game/support/ScreensFixture.hpp"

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
    // From a fresh start to level 1 with its tutorial open, as a first visit shows it.
    void toTutorial(int width = 720, int height = 1280) {
        startToHome(width, height);
        tap("PlayHomeButton");
        seconds(0.6);
        setTutorialSeen(false);
        tap("LEVEL1");
        ASSERT_TRUE(waitForSent(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW, 10));
        seconds(0.6);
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
    toTutorial();
    ASSERT_FALSE(HasFatalFailure());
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
    EXPECT_NEAR(timeOf(SignalsManager::ON_HOME_SHOW_FINISHED) - timeOf(SignalsManager::ON_INITIAL_LOADING_FINISHED),
                1.0, 0.05);
    EXPECT_EQ(heardOf(SignalsManager::ON_HOME_SHOW_FINISHED).size(), 1u);
    tap("back_button");
    seconds(2);
    EXPECT_EQ(section(), "HOME");
    EXPECT_DOUBLE_EQ(named("HomeView").alpha(), 1.0);
    EXPECT_EQ(heardOf(SignalsManager::ON_HOME_SHOW_FINISHED).size(), 1u);
}

// The drop-down's times: the first open shows it at once, later ones fade it in over 0.25 s; the
// items slide in from 0.1 s, the last first, each 0.05 s after the one below it, each in 0.25 s; a
// close before the slide-in or within the fade leaves it closed.
TEST_F(ScreensWalk, the_drop_down_fades_in_and_slides_its_items_in_on_time) {
    startToHome();
    tap("PlayHomeButton");
    seconds(0.6);
    auto& drop = subMenu();
    const std::size_t count = drop.elements().size();
    ASSERT_EQ(count, 4u);
    constexpr double frame = 1.0 / 60;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        tap("menuHomeImage");
        const double opened = driver_->now();
        EXPECT_TRUE(drop.visible());
        if (opening == 1) {
            EXPECT_DOUBLE_EQ(drop.alpha(), 1.0) << "the first open shows it at once";
        }
        std::vector<double> starts(count, -1), arrivals(count, -1);
        double fadedIn = opening == 1 ? opened : -1;
        while (driver_->now() - opened < 0.8) {
            frames(1);
            const double t = driver_->now() - opened;
            if (fadedIn < 0 && drop.alpha() >= 1.0) fadedIn = driver_->now();
            if (opening == 2 && t < 0.2) {
                EXPECT_LT(drop.alpha(), 1.0) << t;
            }
            for (std::size_t i = 0; i < count; ++i) {
                const double x = drop.elements()[i]->x();
                if (starts[i] < 0 && x < drop.hiddenX(i)) starts[i] = t;
                if (arrivals[i] < 0 && x == drop.shownX(i)) arrivals[i] = t;
            }
        }
        EXPECT_NEAR(fadedIn - opened, opening == 1 ? 0 : 0.25, 1.5 * frame);
        for (std::size_t i = 0; i < count; ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            const double delay = 0.1 + 0.05 * static_cast<double>(count - i);
            EXPECT_NEAR(starts[i], delay, 1.5 * frame);
            EXPECT_NEAR(arrivals[i], delay + 0.25, 1.5 * frame);
        }
        send(SignalsManager::ON_SUBMENU_FORCED_HIDE, brellmoor::Payload{});
        EXPECT_FALSE(drop.visible());
    }
    // Closed before the slide-in, or within the fade: it stays closed, the items out of sight.
    for (double closeAfter : {0.05, 0.15}) {
        SCOPED_TRACE(closeAfter);
        tap("menuHomeImage");
        seconds(closeAfter);
        send(SignalsManager::ON_SUBMENU_FORCED_HIDE, brellmoor::Payload{});
        seconds(0.8);
        EXPECT_FALSE(drop.visible());
        EXPECT_DOUBLE_EQ(drop.alpha(), 0.0);
        for (std::size_t i = 0; i < count; ++i) EXPECT_DOUBLE_EQ(drop.elements()[i]->x(), drop.hiddenX(i)) << i;
    }
}

// The tutorial's close and continue buttons stand by each picture's edges, in stage pixels:
// close at (right - 121, top + 172), continue at (right - 120, bottom - 185), on both phone sizes.
TEST_F(ScreensWalk, the_tutorial_places_its_buttons_by_each_pictures_edges_at_720_and_480) {
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{720, 1280}, {480, 800}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        toTutorial(width, height);
        ASSERT_FALSE(HasFatalFailure());
        auto& tut = tutorial();
        for (int step = 1; step <= 5; ++step) {
            SCOPED_TRACE("picture " + std::to_string(step));
            ASSERT_NE(tut.picture(), nullptr);
            const engine::Rect picture = tut.picture()->getBounds(nullptr);
            EXPECT_NEAR(picture.x + picture.width / 2, width / 2.0, 1) << "the picture is centred";
            EXPECT_NEAR(picture.y + picture.height / 2, height / 2.0, 1);
            const double right = width / 2.0 + picture.width / 2, top = height / 2.0 - picture.height / 2,
                         bottom = height / 2.0 + picture.height / 2;
            const engine::Rect close = tut.closeButton()->getBounds(nullptr);
            EXPECT_EQ(close.x, std::floor(right - 121));
            EXPECT_EQ(close.y, std::floor(top + 172));
            EXPECT_TRUE(close.x >= 0 && close.y >= 0 && close.x + close.width <= width &&
                        close.y + close.height <= height);
            if (step < 5) {
                const engine::Rect next = tut.continueButton()->getBounds(nullptr);
                EXPECT_EQ(next.x, std::floor(right - 120));
                EXPECT_EQ(next.y, std::floor(bottom - 185));
                EXPECT_TRUE(next.x >= 0 && next.y >= 0 && next.x + next.width <= width &&
                            next.y + next.height <= height);
                tap("tutorial_advance");
                frames(1);
            }
        }
        screenshot("screens_tutorial_last_" + std::to_string(width));
        tap("close_tutorial");
        seconds(0.6);
        EXPECT_FALSE(tut.fadingLayer()->visible());
        quit();
    }
}

// The home screen's parts in their drawing order and places (by relations, so the art may change),
// and a tap on the hero going to the levels screen like the play button.
TEST_F(ScreensWalk, the_home_screen_stands_in_order_and_a_tap_on_the_hero_leads_to_the_levels) {
    startToHome();
    auto& home = dynamic_cast<brellmoor::HomeView&>(named("HomeView"));
    const double W = 720, H = 1280, s = 4;
    auto index = [&](const std::string& name) {
        const engine::DisplayObject* child = home.getChildByName(name);
        EXPECT_NE(child, nullptr) << name;
        return child ? home.getChildIndex(child) : -1;
    };
    // Bottom to top: the letters, the title words, the hero, the pipe, the menu row, the play button.
    std::vector<int> order;
    for (int n = 1; n <= 6; ++n) order.push_back(index("home_letter_" + std::to_string(n)));
    for (int n = 1; n <= 3; ++n) order.push_back(index("home_label_" + std::to_string(n)));
    for (const char* name : {"heroHolder", "home_pipe", "homeMenuRow", "PlayHomeButton"}) order.push_back(index(name));
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    int lastPipe = -1;
    for (int i = 0; i < home.numChildren(); ++i)
        if (home.getChildAt(i)->name() == "home_pipe") lastPipe = i;
    EXPECT_LT(lastPipe, index("homeMenuRow"));

    auto bounds = [&](const std::string& name) { return named(name).getBounds(nullptr); };
    auto onStage = [&](const engine::Rect& r) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= W && r.y + r.height <= H;
    };
    // The logo: its words left to right above the letters, which stand left to right; all on the screen.
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(onStage(bounds("home_label_" + std::to_string(n)))) << n;
    for (int n = 1; n <= 6; ++n) {
        const engine::Rect letter = bounds("home_letter_" + std::to_string(n));
        EXPECT_TRUE(onStage(letter)) << n;
        if (n > 1) {
            EXPECT_GT(letter.x, bounds("home_letter_" + std::to_string(n - 1)).x) << n;
        }
        EXPECT_GT(letter.y, bounds("home_label_1").y) << n;
    }
    EXPECT_LT(bounds("home_label_1").x, bounds("home_label_2").x);
    EXPECT_LT(bounds("home_label_2").x, bounds("home_label_3").x);
    // The menu row: four buttons 30 design pixels apart, the row centred, 10 above the bottom.
    const auto& buttons = home.menuButtons();
    const std::vector<std::string> ids = {"settings_link", "score", "inventory", "moreApps"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->getID(), ids[i]);
        EXPECT_DOUBLE_EQ(buttons[i]->x(), 30 * s * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(buttons[i]->y(), 0);
    }
    const engine::Rect row = bounds("homeMenuRow");
    EXPECT_NEAR(row.x + row.width / 2, W / 2, 1);
    EXPECT_NEAR(row.y + row.height, H - 10 * s, 1);
    // The pipe: whole copies side by side from the left edge past the right one, 17 above the bottom.
    double pipeRight = 0;
    for (int i = 0; i < home.numChildren(); ++i) {
        const engine::DisplayObject* tile = home.getChildAt(i);
        if (tile->name() != "home_pipe") continue;
        const engine::Rect b = tile->getBounds(nullptr);
        EXPECT_DOUBLE_EQ(b.x, pipeRight) << "no gap";
        EXPECT_NEAR(b.y + b.height, H - 17 * s, 1);
        pipeRight = b.x + b.width;
    }
    EXPECT_GE(pipeRight, W);
    // The play button centred across the screen, above the menu row; the hero on the screen.
    const engine::Rect play = bounds("PlayHomeButton");
    EXPECT_NEAR(play.x + play.width / 2, W / 2, 0.5 * s);
    EXPECT_LE(play.y + play.height, row.y);
    const engine::Rect hero = home.heroClip()->getBounds(nullptr);
    EXPECT_TRUE(hero.x >= 0 && hero.x + hero.width <= W && hero.y >= 0);
    screenshot("screens_home_layout");

    // A tap on a part of the hero that nothing lies over.
    std::optional<engine::Point> spot;
    for (double y = hero.y + 2; y < hero.y + hero.height && !spot; y += 4)
        for (double x = hero.x + 2; x < hero.x + hero.width && !spot; x += 4) {
            auto* target = engine::HitTester::targetAt(driver_->stage(), {x, y});
            auto* clip = dynamic_cast<engine::DisplayObjectContainer*>(home.heroClip());
            if (target && (target == home.heroClip() || (clip && clip->contains(target)))) spot = engine::Point{x, y};
        }
    ASSERT_TRUE(spot) << "the hero can be tapped";
    forget();
    driver_->tap(spot->x, spot->y);
    frames(1);
    EXPECT_EQ(sentIds(SignalsManager::ON_BUTTON_CLICKED), std::vector<std::string>{"playlevels"});
    EXPECT_EQ(sentIds(SignalsManager::ON_NAVIGATION_REQUESTED), std::vector<std::string>{"LEVELS"});
    EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED), std::vector<std::string>{"effect_7"});
    seconds(0.6);
    EXPECT_EQ(section(), "LEVELS");
}

}  // namespace
