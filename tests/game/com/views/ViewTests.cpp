// The view base: show and hide, and the delay hide gives the next section.
#include "src/com/views/View.hpp"

#include <gtest/gtest.h>

#include "tests/game/support/GameDataFixture.hpp"

namespace {

using ViewTest = testsupport::GameDataFixture;

TEST_F(ViewTest, hide_makes_the_view_invisible_and_asks_no_wait) {
    brellmoor::View view;
    EXPECT_TRUE(view.visible());
    EXPECT_EQ(view.hide(), 0.0);
    EXPECT_FALSE(view.visible());
    view.show();
    EXPECT_TRUE(view.visible());
}

TEST_F(ViewTest, a_view_holds_the_shared_utils_and_bus) {
    struct Probe : brellmoor::View {
        bool sharesSingletons() const {
            return &utils == &brellmoor::Utils::getInstance() && &_sm == &brellmoor::SignalsManager::getInstance();
        }
    };
    EXPECT_TRUE(Probe{}.sharesSingletons());
}

}  // namespace
