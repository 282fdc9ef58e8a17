// The game-service stand-in: each call is one journal line, each result one event on a later
// frame, as services.json sets it.
#include "services/GameServiceExtension.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/Singletons.hpp"
#include "engine/time/Ticker.hpp"
#include "services/ServiceContext.hpp"
#include "tests/support/TempFolder.hpp"

using services::GameServiceExtension;
using Kind = GameServiceExtension::Result::Kind;

namespace {

// Drives the extension through its public calls on a ticker the fixture owns, so time passes when
// a test says so. start() writes the settings, points the service context at the folder and
// creates the extension with a handler that turns each result into one text in results_. A test
// then makes its calls, lets frames() deliver the answers, and compares results_ with texts built
// by result(), and the log with the lines read by journal(). SetUp makes the ticker current before
// an extension exists, and TearDown destroys the extension before it takes the ticker away.
class GameServiceExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Ticker::setCurrent(&ticker_); }
    void TearDown() override {
        engine::Singletons::destroyAll();
        engine::Ticker::setCurrent(nullptr);
    }
    // A new extension answering from `settings`, its results noted as "kind id score reason".
    GameServiceExtension& start(const testsupport::TempFolder& folder, const std::string& settings) {
        // Drops the extension of an earlier start(), so a loop over cases gets one per settings
        // text.
        engine::Singletons::destroyAll();
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // create() below.
        std::ofstream(folder.file("services.json")) << settings;
        services::ServiceContext::setDataFolder(folder.path().string());
        results_.clear();
        auto& extension = GameServiceExtension::create();
        extension.onResult([this](const GameServiceExtension::Result& r) {
            results_.push_back(std::to_string(static_cast<int>(r.kind)) + " " + r.id + " " + std::to_string(r.score) +
                               " " + r.reason);
        });
        return extension;
    }
    void frames(int n) {
        // frame_ keeps rising across start() calls, so the ticker's time does not jump back
        // between the cases of one test. The 60th frame is at 1.0 s.
        for (int i = 0; i < n; ++i) ticker_.update(++frame_ / 60.0);
    }
    // Must build the text exactly as the handler in start() does. Empty parts keep their spaces: a
    // result with no id and no reason reads as the kind's number, two spaces, "0" and a last
    // space.
    static std::string result(Kind kind, const std::string& id = "", long long score = 0,
                              const std::string& reason = "") {
        return std::to_string(static_cast<int>(kind)) + " " + id + " " + std::to_string(score) + " " + reason;
    }
    static std::vector<nlohmann::json> journal(const testsupport::TempFolder& folder) {
        std::ifstream in(folder.file("services.log"));
        std::vector<nlohmann::json> lines;
        // parse() throws on a line that is not JSON, which fails the test that asked for the
        // journal.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    engine::Ticker ticker_;
    int frame_ = 0;
    std::vector<std::string> results_;
};

}  // namespace

TEST_F(GameServiceExtensionTest, each_call_is_journalled_and_answered_on_a_later_frame_as_the_settings_say) {
    struct Case {
        const char* what;
        std::string settings;
        std::function<void(GameServiceExtension&)> call;
        // A braced list of pairs that each start with a text becomes a JSON object, hence the
        // double braces around even a single argument.
        nlohmann::json line;  // the call's journal line: {"call", "args"}
        std::string result;
    };
    const std::string refused = "refused by the service";
    const std::vector<Case> cases = {
        {"sign-in",
         "{}",
         [](auto& e) { e.signIn(); },
         {{"call", "signIn"}, {"args", {{"result", "signedIn"}}}},
         result(Kind::SignedIn)},
        {"refused sign-in",
         R"({"signedIn": false})",
         [](auto& e) { e.signIn(); },
         {{"call", "signIn"}, {"args", {{"result", "refused"}}}},
         result(Kind::SignInFailed, "", 0, refused)},
        {"iOS sign-in",
         "{}",
         [](auto& e) { e.authenticateLocalPlayer(); },
         {{"call", "authenticateLocalPlayer"}, {"args", {{"result", "signedIn"}}}},
         result(Kind::SignedIn)},
        {"unlock",
         "{}",
         [](auto& e) { e.unlockAchievement("A1"); },
         {{"call", "unlockAchievement"}, {"args", {{"id", "A1"}, {"percent", 100}, {"result", "accepted"}}}},
         result(Kind::AchievementUnlocked, "A1")},
        {"refused unlock",
         R"({"unlockAccepted": false})",
         [](auto& e) { e.unlockAchievement("A1", 100); },
         {{"call", "unlockAchievement"}, {"args", {{"id", "A1"}, {"percent", 100}, {"result", "refused"}}}},
         result(Kind::UnlockFailed, "A1", 0, refused)},
        {"score",
         "{}",
         [](auto& e) { e.submitScore("B1", 130); },
         {{"call", "submitScore"}, {"args", {{"leaderboard", "B1"}, {"score", 130}, {"result", "accepted"}}}},
         result(Kind::ScoreSubmitted, "B1", 130)},
        {"refused score",
         R"({"scoreAccepted": false})",
         [](auto& e) { e.submitScore("B1", 130); },
         {{"call", "submitScore"}, {"args", {{"leaderboard", "B1"}, {"score", 130}, {"result", "refused"}}}},
         result(Kind::ScoreSubmitFailed, "B1", 130, refused)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder("gameservice");
        auto& extension = start(folder, c.settings);
        // The sign-in calls have to start signed out. Unlocks and scores are refused without a
        // player, so those cases sign in first, and the sign-in's own result is cleared to leave
        // just the answer under test.
        const bool signIn = c.line["call"] != "unlockAchievement" && c.line["call"] != "submitScore";
        if (!signIn) {
            extension.signIn();
            frames(1);
            results_.clear();
        }
        c.call(extension);
        // No frame has passed since the call, so a result here would have been delivered from
        // inside it.
        EXPECT_TRUE(results_.empty());
        frames(1);
        EXPECT_EQ(results_, std::vector<std::string>{c.result});
        auto lines = journal(folder);
        ASSERT_FALSE(lines.empty());
        // The log is read after the answer came, so the call's line still being last shows that
        // these answers add no line of their own.
        EXPECT_EQ(lines.back()["service"], "gameService");
        EXPECT_EQ(lines.back()["call"], c.line["call"]);
        EXPECT_EQ(lines.back()["args"], c.line["args"]);
    }
}

TEST_F(GameServiceExtensionTest, a_player_not_signed_in_has_unlocks_and_scores_refused) {
    testsupport::TempFolder folder("gameservice");
    auto& extension = start(folder, "{}");
    EXPECT_FALSE(extension.isSignedIn());
    extension.unlockAchievement("A1");
    // Both answers fall due on the same frame and are expected in the order of the calls. The
    // score's refusal still carries the id and the 5 points.
    extension.submitScore("B1", 5);
    frames(1);
    EXPECT_EQ(results_, (std::vector<std::string>{result(Kind::UnlockFailed, "A1", 0, "not signed in"),
                                                  result(Kind::ScoreSubmitFailed, "B1", 5, "not signed in")}));
    // Signed in from the answer on, not from the request.
    extension.signIn();
    EXPECT_FALSE(extension.isSignedIn());
    frames(1);
    EXPECT_TRUE(extension.isSignedIn());
}

TEST_F(GameServiceExtensionTest, the_service_signs_the_player_out_the_set_seconds_after_a_sign_in) {
    testsupport::TempFolder folder("gameservice");
    auto& extension = start(folder, R"({"signOutSeconds": 2})");
    extension.signIn();
    frames(60);
    EXPECT_TRUE(extension.isSignedIn());
    // The sign-in is answered on frame 1, and 2 s is 120 frames, so the sign-out is due around
    // frame 121. The first check stands at frame 60, the second at frame 122.
    frames(62);
    EXPECT_FALSE(extension.isSignedIn());
    EXPECT_EQ(results_, (std::vector<std::string>{result(Kind::SignedIn), result(Kind::SignedOut)}));
    EXPECT_EQ(journal(folder).back()["call"], "signedOut");
}

TEST_F(GameServiceExtensionTest, results_without_a_handler_are_lost_and_go_with_the_extension) {
    testsupport::TempFolder folder("gameservice");
    auto& extension = start(folder, "{}");
    // Takes away the handler that start() set.
    extension.onResult(nullptr);
    extension.signIn();
    frames(1);
    EXPECT_TRUE(results_.empty());
    extension.showLeaderboard("B1");
    extension.showAchievements();
    extension.showAchievementBanners(true);
    extension.loadAchievementProgress();
    extension.showDeferredAuthentication();
    std::vector<std::string> calls;
    for (const auto& line : journal(folder)) calls.push_back(line["call"]);
    // "create" comes from create() inside start(). The sign-in's answer leaves no line, although a
    // frame passed.
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "signIn", "showLeaderboard", "showAchievements",
                                               "showAchievementBanners", "loadAchievementProgress",
                                               "showDeferredAuthentication"}));
    // An answer still due when the extension goes is dropped with it.
    extension.signIn();
    // One, not more: the first sign-in's answer was used up on its frame though nobody heard it,
    // and the show and load calls queue no result.
    EXPECT_EQ(extension.pendingResults(), 1);
    engine::Singletons::destroyAll();
    // The ticker outlives the extension, so these frames run past the moment the dropped answer
    // was due.
    frames(2);
}
