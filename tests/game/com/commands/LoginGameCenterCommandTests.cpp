// The game service's set-up once the home screen has first appeared: the platform setting picks
// the controller, and each signs in as its platform does.
#include "src/com/commands/LoginGameCenterCommand.hpp"

#include <gtest/gtest.h>

#include "engine/core/Singletons.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/extensions/gamecenter/GameCenterAndroidController.hpp"
#include "src/com/components/extensions/gamecenter/GameCenterController.hpp"
#include "tests/game/support/GameServiceFixture.hpp"

using brellmoor::Constants;
using Calls = std::vector<std::string>;

namespace {
class LoginGameCenterCommandTest : public testsupport::GameServiceFixture {};
}  // namespace

TEST_F(LoginGameCenterCommandTest, the_platform_setting_picks_the_controller) {
    struct Case {
        std::string os;
        bool android;
        Calls calls;
    };
    const std::vector<Case> cases = {
        {Constants::ANDROID, true, {"create", "signIn signedIn"}},
        {Constants::iOS,
         false,
         {"create", "showAchievementBanners true", "authenticateLocalPlayer signedIn", "showDeferredAuthentication"}},
        // Any other value is the Android build's.
        {"", true, {"create", "signIn signedIn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        freshSave();
        Constants::OS = c.os;
        startGame();
        brellmoor::LoginGameCenterCommand command;
        EXPECT_EQ(brellmoor::GameCenterAndroidController::current() != nullptr, c.android);
        EXPECT_EQ(engine::SingletonSlot<brellmoor::GameCenterController>::exists(), !c.android);
        EXPECT_EQ(takeCalls(), c.calls);
    }
}
