// The top menu bar on the real bundle: it fits between its buttons on phones of several sizes, and
// its title and states follow the bus, and its title follows a language change under the score
// overlay.
#include "src/com/views/elements/MenuView.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/events/KeyCode.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "src/com/commands/RequestLevelCommand.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "tests/game/support/ScreensFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::Payload;
using brellmoor::SignalsManager;

// Runs the whole game and reads the top bar's parts off the stage. Each test goes from HOME to the
// levels screen and lets 0.6 seconds pass before it looks at the bar, whose parts move between a
// shown and a hidden height. From there one test compares stage bounds, one sends signals straight
// onto the bus, and one opens the score overlay through the drop-down and presses language keys.
class TopMenu : public testsupport::ScreensFixture {};

TEST_F(TopMenu, the_plate_fits_between_the_back_and_menu_buttons_at_720x1280_and_480x800) {
    struct Size {
        int w, h;
        double gap;  // 2 s^2 - 4 s between the plate and the back button
    };
    // At 720 wide s is 4, which gives a gap of 2 * 16 - 4 * 4 = 16; at 480 wide s is 3, which
    // gives 2 * 9 - 4 * 3 = 6.
    for (const Size size : {Size{720, 1280, 16}, Size{480, 800, 6}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        startToHome(size.w, size.h);
        tap("PlayHomeButton");
        seconds(0.6);
        const engine::Rect back = boundsOf("back_button");
        const engine::Rect plate = menu().plate()->getBounds(nullptr);
        const engine::Rect button = boundsOf("menuHomeImage");
        EXPECT_NEAR(plate.x - (back.x + back.width), size.gap, 1);
        EXPECT_GE(button.x, plate.x + plate.width) << "the plate must not run under the menu button";
        EXPECT_LE(button.x + button.width, size.w);
        EXPECT_DOUBLE_EQ(plate.height, back.height);
        const auto* title = menu().title();
        // The bitmap may have clear pixels to the left of its letters, so the ink starts at the
        // bitmap's stage x plus the x of its opaque bounds.
        const double inkLeft = title->getBitmap()->getBounds(nullptr).x + title->opaqueBounds().x;
        EXPECT_GE(inkLeft, plate.x);
        EXPECT_LE(inkLeft + title->width(), plate.x + plate.width);
        screenshot("screens_levels_" + std::to_string(size.w) + "x" + std::to_string(size.h));
        // The stage size is fixed at the start of a run, so each size needs a run of its own.
        quit();
    }
}

TEST_F(TopMenu, titles_states_and_the_level_count_follow_the_bus) {
    startToHome();
    tap("PlayHomeButton");
    seconds(0.6);
    auto& bar = menu();
    send(SignalsManager::ON_NEW_SECTION_TITLE, Payload{{"label", "#12"}});
    EXPECT_EQ(bar.title()->getText(), "#12");
    // A payload without the label and one whose label is null are both passed over: after the two
    // signals the title still reads the text set before them.
    send(SignalsManager::ON_NEW_SECTION_TITLE, Payload{});
    send(SignalsManager::ON_NEW_SECTION_TITLE, Payload{{"label", nullptr}});
    EXPECT_EQ(bar.title()->getText(), "#12") << "no label leaves the title";
    send(SignalsManager::ON_CHARACTERS_LEFT, Payload{{"level", 3}, {"completed", 7}, {"total", 25}});
    EXPECT_EQ(bar.title()->getText(), "LEVEL 3: 7/25");

    struct State {
        std::string id;
        bool back, title, menuButton;
    };
    // The states run in order on one bar, each beginning where the last one ended. The unknown id
    // follows ALL and ends with the same three parts shown; HOME then has to take all three away.
    for (const State& st :
         {State{Constants::MENU_STATE_CHARACTER, true, false, true},
          State{Constants::MENU_STATE_NONE, false, false, false}, State{Constants::MENU_STATE_ALL, true, true, true},
          State{"NO_SUCH_STATE", true, true, true}, State{Constants::MENU_STATE_HOME, false, false, false}}) {
        SCOPED_TRACE(st.id);
        send(SignalsManager::ON_RESOLVE_VIEW, Payload{{"id", st.id}});
        seconds(0.6);
        // The heights are compared exactly, which works only once the parts have come to rest,
        // hence the wait after the signal.
        EXPECT_DOUBLE_EQ(bar.backButton()->y(), st.back ? bar.elementsYShow : bar.elementsYHide);
        EXPECT_DOUBLE_EQ(bar.titleHolder()->y(), st.title ? bar.elementsYShow : bar.elementsYHide);
        EXPECT_DOUBLE_EQ(bar.menuButtonHolder()->y(), st.menuButton ? bar.elementsYShow : bar.elementsYHide);
    }
}

// A language change made while the score overlay lies over a section (the hardware language keys
// reach the game under any overlay) rewrites that section's title in the new language: the overlay
// never becomes the section the bar follows.
TEST_F(TopMenu, the_title_under_the_score_overlay_is_rewritten_in_a_new_language) {
    startToHome();
    tap("PlayHomeButton");
    seconds(0.6);
    // Looks the word up when it is called, not when it is defined, so after a language key it
    // gives the title in the new language. The 0/25 is level 1 with nothing solved.
    auto levelTitle = [] {
        return engine::UnicodeCase::toUpper(brellmoor::Assets::getInstance().getText("gameplay_level")) + " 1: 0/25";
    };
    struct Case {
        const char* what;
        std::string section;
        int key;
        std::string lang;
        std::function<std::string()> title;
    };
    // The cases share one run, so their order matters: the second finds Spanish already set by the
    // first, and the third stays on the grid the second opened.
    const std::vector<Case> cases = {
        {"the levels screen, to Spanish", Constants::LEVELS, engine::KeyCode::W, "es",
         [] { return brellmoor::Navigator::getInstance().titleOf(Constants::LEVELS); }},
        {"a level's grid, to Spanish", Constants::GRID, engine::KeyCode::W, "es", levelTitle},
        {"a level's grid, back to English", Constants::GRID, engine::KeyCode::A, "en", levelTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the second case travels. The title it sends differs from the level's own, so the
        // rewrite after the key can be told from a title that never moved.
        if (section() != c.section) {
            brellmoor::RequestLevelCommand::getInstance().requestLevel("LEVEL1");
            ASSERT_TRUE(waitForSent(SignalsManager::ON_LEVEL_CLICKED, 10));
            seconds(1.5);
            ASSERT_EQ(section(), c.section);
            send(SignalsManager::ON_NEW_SECTION_TITLE, Payload{{"label", "#1"}});  // a character's number
        }
        tap("menuHomeImage");
        seconds(0.6);
        tap("score");
        seconds(0.6);
        // Without the overlay up, the key press would only test a plain language change.
        ASSERT_EQ(brellmoor::Navigator::getInstance().overlaySectionActive, Constants::SCORE);
        const std::string before = menu().title()->getText();
        driver_->key(c.key);
        frames(2);
        ASSERT_EQ(brellmoor::Lang::getInstance().getLang(), c.lang);
        EXPECT_EQ(menu().title()->getText(), c.title());
        EXPECT_NE(menu().title()->getText(), before);
        // Closing it also uncovers the section for the next case, which opens the drop-down again.
        driver_->key(engine::KeyCode::BACK);  // the overlay closes
        seconds(0.6);
        EXPECT_EQ(menu().title()->getText(), c.title()) << "the same title once the overlay is closed";
    }
}

}  // namespace
