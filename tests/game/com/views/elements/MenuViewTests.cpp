// The top menu bar on the real bundle: it fits between its buttons on phones of several sizes, and
// its title and states follow the bus.
#include "com/views/elements/MenuView.hpp"

#include <gtest/gtest.h>

#include <string>

#include "com/components/constants/Constants.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "game/support/ScreensFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::Payload;
using brellmoor::SignalsManager;

class TopMenu : public testsupport::ScreensFixture {};

TEST_F(TopMenu, the_plate_fits_between_the_back_and_menu_buttons_at_720x1280_and_480x800) {
    struct Size {
        int w, h;
        double gap;  // 2 s^2 - 4 s between the plate and the back button
    };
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
        const double inkLeft = title->getBitmap()->getBounds(nullptr).x + title->opaqueBounds().x;
        EXPECT_GE(inkLeft, plate.x);
        EXPECT_LE(inkLeft + title->width(), plate.x + plate.width);
        screenshot("screens_levels_" + std::to_string(size.w) + "x" + std::to_string(size.h));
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
    send(SignalsManager::ON_NEW_SECTION_TITLE, Payload{});
    send(SignalsManager::ON_NEW_SECTION_TITLE, Payload{{"label", nullptr}});
    EXPECT_EQ(bar.title()->getText(), "#12") << "no label leaves the title";
    send(SignalsManager::ON_CHARACTERS_LEFT, Payload{{"level", 3}, {"completed", 7}, {"total", 25}});
    EXPECT_EQ(bar.title()->getText(), "LEVEL 3: 7/25");

    struct State {
        std::string id;
        bool back, title, menuButton;
    };
    for (const State& st : {State{Constants::MENU_STATE_CHARACTER, true, false, true}, State{Constants::MENU_STATE_NONE, false, false, false},
                           State{Constants::MENU_STATE_ALL, true, true, true}, State{"NO_SUCH_STATE", true, true, true},
                           State{Constants::MENU_STATE_HOME, false, false, false}}) {
        SCOPED_TRACE(st.id);
        send(SignalsManager::ON_RESOLVE_VIEW, Payload{{"id", st.id}});
        seconds(0.6);
        EXPECT_DOUBLE_EQ(bar.backButton()->y(), st.back ? bar.elementsYShow : bar.elementsYHide);
        EXPECT_DOUBLE_EQ(bar.titleHolder()->y(), st.title ? bar.elementsYShow : bar.elementsYHide);
        EXPECT_DOUBLE_EQ(bar.menuButtonHolder()->y(), st.menuButton ? bar.elementsYShow : bar.elementsYHide);
    }
}

}  // namespace
