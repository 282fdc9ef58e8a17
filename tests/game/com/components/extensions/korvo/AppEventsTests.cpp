// Every app event that the game sends to the publisher's service, with its parameters, made by
// playing the real game on its own bundle (taps on the home screen, the grid, the keys, the shop)
// and read back from the service's journal, one table row per step of the session.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/CluesMediator.hpp"
#include "src/com/views/sections/CluesView.hpp"
#include "src/com/views/sections/InventoryView.hpp"
#include "tests/game/support/PlayThroughFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

class AppEventsTest : public testsupport::PlayThroughFixture {
protected:
    // The publisher's calls journalled since `from` lines: "event parameters" for an app event
    // (parameters as JSON, null when there are none), the call's name otherwise.
    std::vector<std::string> publisherCallsSince(std::size_t from) const {
        std::vector<std::string> calls;
        const auto lines = journal();
        for (std::size_t i = from; i < lines.size(); ++i) {
            auto entry = nlohmann::ordered_json::parse(lines[i]);
            if (entry["service"] != "publisher") continue;
            if (entry["call"] == "appEvent")
                calls.push_back(entry["args"]["event"].get<std::string>() + " " + entry["args"]["parameters"].dump());
            else calls.push_back(entry["call"].get<std::string>());
        }
        return calls;
    }
    static std::string level(const std::string& id) { return nlohmann::ordered_json{{"level", id}}.dump(); }
    // Stores `count` characters of level 1 other than the first two as solved.
    void solveOthers(int count) const {
        auto& db = brellmoor::TWDataBase::getInstance();
        const std::string first = characterId(1, 1), second = characterId(1, 2);
        for (auto character : db.getPersonajesLevel("LEVEL1")) {
            if (count == 0) break;
            if (character.name == first || character.name == second) continue;
            character.state = Constants::COMPLETED;
            db.updatePersonaje(character);
            --count;
        }
    }
    void tapNamed(const std::string& objectName) {
        ASSERT_TRUE(driver_->tapNamed(objectName)) << objectName;
        driver_->advanceFrames(1);
    }
    void backToTheGrid() {
        back();
        ASSERT_TRUE(runUntilState(Constants::GRID_STATE));
        driver_->advance(0.6);
    }
    // Whether the game itself carried the free-clues tap on (the clue panel's mediator).
    bool cluePanelCarriedTheTap_ = false;
    bool askedOnOpening_ = false;
};

TEST_F(AppEventsTest, every_app_event_of_the_game_goes_out_with_its_parameters) {
    std::ofstream(folder_ / "services.json") << R"({"videoSeconds": 1.0})";
    ASSERT_TRUE(launchToHome());
    const std::string first = characterId(1, 1), second = characterId(1, 2);
    ASSERT_FALSE(first.empty());

    struct Step {
        const char* what;
        std::function<void()> play;
        // Filled in once the step has been played, when it depends on the game's state.
        std::function<std::vector<std::string>()> expected;
    };
    // clang-format off
    const std::vector<Step> steps = {
        {"the home screen's more-apps button opens the publisher's page",
         [&] { tapNamed("home_menu_more"); ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, 4)); },
         [] { return std::vector<std::string>{"requestMoreApps", "showMoreApps"}; }},
        {"the levels screen's button opens level 1",
         [&] { ASSERT_TRUE(toLevels()); ASSERT_TRUE(enterLevel(1)); },
         [] { return std::vector<std::string>{}; }},
        {"character 1: the keyboard opened, a wrong answer, the keyboard again, the right name, the last win panel",
         [&] { ASSERT_TRUE(solve(1, 1, true)); },
         [&] {
             return std::vector<std::string>{"levelStart " + level(first), "levelFailed " + level(first),
                                             "levelStart " + level(first), "levelStart " + level(first),
                                             "levelComplete " + level(first)};
         }},
        {"the twentieth character solved opens level 2: its title in capitals, then the level complete",
         [&] { solveOthers(18); ASSERT_TRUE(solve(1, 2, false)); },
         [&] {
             return std::vector<std::string>{"levelStart " + level(second), R"(milestoneAchieved {"name":"FREAK"})",
                                             "levelComplete " + level(second)};
         }},
        {"free clues from the shop: the request, the video, the wallet with the reward, the next request",
         [&] {
             tapNamed("menuHomeImage");
             driver_->advance(0.6);
             tapNamed("inventory");
             auto* button = driver_->find(brellmoor::InventoryView::VIDEO_BUTTON_ID);
             ASSERT_NE(button, nullptr);
             const engine::Rect r = button->getBounds(nullptr);
             cluePanelCarriedTheTap_ = tapFreeClues(r.x + r.width / 2, r.y + r.height / 2);
             ASSERT_TRUE(runUntil(SignalsManager::ON_INAPP_PURCHASE_DATABASE_UPDATED, 3));
             driver_->advance(0.5);
         },
         [&] {
             std::vector<std::string> calls = {
                 "requestRewardVideo null", "playRewardVideo",
                 R"(walletUpdate {"dailyLogin":-1,"walletValue":30,"itemValue":15,"source":0,"item":"clue","category":0})"};
             // The clue panel asks for the next video while it hears the reward.
             if (cluePanelCarriedTheTap_) calls.push_back("requestRewardVideo null");
             calls.push_back(R"(requestRewardVideo {"rewardType":"REWARD_TYPE_CLUES"})");
             return calls;
         }},
        {"the thunderbolt used on a character not yet solved: the panel asks twice, then the win completes",
         [&] {
             // The back key closes the shop; the scripted player left the play screen on its grid.
             back();
             driver_->advance(0.6);
             ASSERT_EQ(mediator().getState(), Constants::GRID_STATE);
             openTypingOn(0, 4);
             tapNamed("accesStarsPanel");
             driver_->advance(0.6);
             tapNamed("redeem");
             const double until = driver_->now() + 15;
             while (heardOf(SignalsManager::ON_WIN_INFORMATION_FINISHED).size() < 3 && driver_->now() < until)
                 driver_->advanceFrames(1);
         },
         [&] {
             return std::vector<std::string>{"levelStart " + level(characterId(1, 21)), "requestRewardVideo null",
                                             "requestRewardVideo null", "levelComplete " + level(characterId(1, 21))};
         }},
        {"the thunderbolt recharged by a video: the request, the video, the panel's next request, the controller's",
         [&] {
             driver_->advance(1.5);
             backToTheGrid();
             openTypingOn(1, 4);
             tapNamed("accesStarsPanel");
             driver_->advance(0.6);
             tapNamed("lightning_video_reward_button");
             const double until = driver_->now() + 4;
             while (heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED).size() < 2 && driver_->now() < until)
                 driver_->advanceFrames(1);
         },
         [&] {
             return std::vector<std::string>{"levelStart " + level(characterId(1, 22)), "requestRewardVideo null",
                                             "playRewardVideo", "requestRewardVideo null",
                                             R"(requestRewardVideo {"rewardType":"REWARD_TYPE_THUNDERBOLT"})"};
         }},
        {"a clue bought in the clue panel: the panel's ask on opening, then the wallet with the clues left",
         [&] {
             // Once the video's lightbox has gone, the thunderbolt panel closed by its button; the name of
             // character 22 is still being typed.
             driver_->advance(1.5);
             tapNamed("closeStars");
             driver_->advance(0.6);
             ASSERT_EQ(mediator().getState(), Constants::ZOOMED_IN_CHARACTER);
             askedOnOpening_ = !Constants::isVideoRewardCached;
             ASSERT_TRUE(tapObject(*view().cluesButton));
             driver_->advance(0.6);
             ASSERT_TRUE(tapObject(brellmoor::CluesMediator::getInstance().view()->clueButton(1)->imageButton()));
             driver_->advance(0.6);
         },
         [&] {
             const auto left = std::to_string(static_cast<long long>(brellmoor::TWDataBase::getInstance().getUser()->clues));
             // The panel asks for a video on opening only while none is known to be ready.
             std::vector<std::string> calls;
             if (askedOnOpening_) calls.push_back("requestRewardVideo null");
             calls.push_back(R"(walletUpdate {"dailyLogin":)" + left + R"(,"walletValue":)" + left +
                             R"(,"itemValue":-1,"source":0,"item":"clue","category":0})");
             return calls;
         }},
    };
    // clang-format on
    driver_->advanceFrames(2);
    EXPECT_EQ(publisherCallsSince(0), std::vector<std::string>{"init"}) << "nothing but the set-up at start";
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const std::size_t from = journal().size();
        step.play();
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(publisherCallsSince(from), step.expected());
    }
    EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->level, 2);
}

}  // namespace
