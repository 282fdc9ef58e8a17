// The app events that the game sends to the publisher's service, as the service's journal records them.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/Singletons.hpp"
#include "services/ServiceContext.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "tests/support/TempFolder.hpp"

using brellmoor::KorvoController;

namespace {

// Calls the controller's senders directly, with no game running, and reads back what reached the
// publisher's journal. Each test sends an event, then parses services.log in the test's data
// folder and compares the last app event with the expected JSON. The comparison follows at once,
// so a send must be in the file before the call returns.
class KorvoControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testsupport::testFolder();
        services::ServiceContext::setDataFolder(folder_.string());
    }
    // The controller is a singleton and would outlive the test, so it goes before the next test
    // sets its own data folder.
    void TearDown() override { engine::Singletons::destroyAll(); }
    // The last app event journalled: {"event", "parameters"}.
    nlohmann::json lastEvent() {
        // Opened anew on each call, to see the lines added since the last one. With no app event
        // in the file the result is a null value, which matches none of the expected ones.
        std::ifstream in(folder_ / "services.log");
        nlohmann::json last;
        for (std::string line; std::getline(in, line);) {
            auto entry = nlohmann::json::parse(line);
            if (entry["service"] == "publisher" && entry["call"] == "appEvent") last = entry["args"];
        }
        return last;
    }
    std::filesystem::path folder_;
};

}  // namespace

TEST_F(KorvoControllerTest, each_app_event_goes_out_under_its_name_with_its_parameters) {
    auto& korvo = KorvoController::getInstance();
    // Compared as plain json, which sorts its keys, so names and values are checked here but not
    // their order.
    nlohmann::ordered_json wallet = {{"dailyLogin", -1}, {"walletValue", 14}, {"itemValue", -1},
                                     {"source", 0},      {"item", "clue"},    {"category", 0}};
    struct Case {
        const char* name;
        std::function<void()> send;
        nlohmann::json expected;
    };
    const std::vector<Case> cases = {
        {"start",
         [&] { korvo.sendEventLevelStart("zeus"); },
         {{"event", "levelStart"}, {"parameters", {{"level", "zeus"}}}}},
        {"failed",
         [&] { korvo.sendEventLevelFailed("zeus"); },
         {{"event", "levelFailed"}, {"parameters", {{"level", "zeus"}}}}},
        {"complete",
         [&] { korvo.sendEventLevelComplete("zeus"); },
         {{"event", "levelComplete"}, {"parameters", {{"level", "zeus"}}}}},
        {"wallet", [&] { korvo.sendEventWalletUpdate(wallet); }, {{"event", "walletUpdate"}, {"parameters", wallet}}},
    };
    for (const auto& c : cases) {
        // Each case differs from the one before, so a sender that journals nothing leaves the
        // earlier event last and fails.
        c.send();
        EXPECT_EQ(lastEvent(), c.expected) << c.name;
    }
}

TEST_F(KorvoControllerTest, an_opened_level_is_named_after_its_title_in_capitals) {
    const std::vector<std::pair<int, std::string>> titles = {{2, "FREAK"},    {3, "COLLECTOR"}, {4, "HERO"},
                                                             {5, "CYBORG"},   {6, "MUTANT"},    {7, "ALIEN"},
                                                             {8, "GALACTIC"}, {9, "ETERNAL"}};
    for (const auto& [level, title] : titles) {
        KorvoController::getInstance().sendEventLevelUnlocked(level);
        EXPECT_EQ(lastEvent(), (nlohmann::json{{"event", "milestoneAchieved"}, {"parameters", {{"name", title}}}}))
            << level;
    }
}
