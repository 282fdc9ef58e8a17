// The play screen's share bar on the game's own bundle: real taps on its three buttons on the grid
// and on a character, answered by the social stand-in as services.json sets it (posted, cancelled,
// failed, never, unsupported, not installed), with the lightbox each answer leaves; the bar's
// capture; the other senders and sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/events/KeyCode.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/extensions/social/SocialMediaController.hpp"
#include "src/com/components/grid/share/ShareModule.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/screenshot/Screenshot.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

// The waiting message sent without a text, and the character's own.
constexpr const char* WAITING = "(waiting)";
// Compared as it stands: the answer test leaves this and WAITING alone and passes each other
// expected message through text() to get the interface text.
constexpr const char* POSTING = "Posting on your wall, please wait";

class GridShareTest : public testsupport::PlayScreenFixture {
protected:
    // The settings go to services.json before the launch, so that the app starts with them in
    // place. The stream is a temporary, so the file is flushed and closed at the end of that
    // statement.
    void openPlayScreen(bool onCharacter, const std::string& settings = "{}") {
        std::ofstream(folder_ / "services.json") << settings;
        ASSERT_TRUE(launchToHome());
        openLevel("LEVEL1");
        if (onCharacter) {
            // Column 2 of row 1, both counted from 0, with five tiles to a row: 1 * 5 + 2 + 1 =
            // character 8, the number the dialog's name carries in the texts test.
            const auto centre = tileCentre(2, 1);
            driver_->tap(centre.x, centre.y);
            driver_->advanceFrames(1);
            ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
        }
        driver_->advance(1.0);
        auto& bus = SignalsManager::getInstance();
        // A message with no payload, or one without a text, is noted as WAITING, which keeps it
        // apart from a message whose text is empty.
        bus.addCallback(SignalsManager::ON_LIGHTBOX_SHOW, this, "texts", [this](const brellmoor::Payload* p) {
            lightboxTexts.push_back(p && p->has("text") ? p->text("text") : WAITING);
        });
        bus.addCallback(SignalsManager::ON_LIGHTBOX_HIDE, this, "hides",
                        [this](const brellmoor::Payload*) { ++hides; });
        bus.addCallback(SignalsManager::ON_FACEBOOK_ACTION_COMPLETED, this, "completed",
                        [this](const brellmoor::Payload*) { ++completed; });
        bus.addCallback(SignalsManager::ON_TWITTER_EVENT, this, "tweets",
                        [this](const brellmoor::Payload* p) { tweetReports.push_back(p ? p->text("id") : ""); });
    }
    // The buttons are of different classes, so the cast gives the conditional one common type. An
    // id other than the first two yields the Instagram button.
    brellmoor::AButton& button(const std::string& id) const {
        auto& bar = *view().shareModule;
        return id == "facebook_button"  ? *bar.facebookButton
               : id == "twitter_button" ? static_cast<brellmoor::AButton&>(*bar.twitterButton)
                                        : *bar.instagramButton;
    }
    // The share calls of the stand-in, set-up left out.
    std::vector<nlohmann::json> socialCalls() const {
        // Reads the journal from its start on each call, so the result holds the share calls of
        // the whole run in their order, the ends of the sheet and of the image among them.
        std::vector<nlohmann::json> out;
        for (const auto& line : journal()) {
            auto json = nlohmann::json::parse(line);
            if (json["service"] != "social") continue;
            const std::string call = json["call"];
            if (call != "create" && call != "initFacebook") out.push_back(json);
        }
        return out;
    }
    bool lightboxShown() const { return driver_->find("lightboxLayer")->visible(); }
    std::string text(const std::string& id) const { return brellmoor::Assets::getInstance().getText(id); }

    std::vector<std::string> lightboxTexts;
    std::vector<std::string> tweetReports;
    int hides = 0;
    int completed = 0;
};

// An aggregate filled by position, so the order of the fields is the order of the columns in the
// table below. The rows stop before seconds, which therefore stays 3.
struct AnswerCase {
    const char* button;
    bool onCharacter;
    const char* settings;
    // The stand-in's first share call, "" for none.
    const char* call;
    // Lightbox texts after the tap: interface text ids, WAITING or POSTING.
    std::vector<std::string> messages;
    // Hide signals heard by then: 1 where a waiting message is taken down without a failure text,
    // 0 where a failure text replaces it or where no waiting message was shown.
    int hides;
    // A cancelled Facebook dialog counts as completed just as a posted one does; the Twitter and
    // Instagram rows expect 0.
    int completed;
    std::vector<std::string> tweetReports;
    // Game seconds to run after the tap.
    double seconds = 3.0;
};

class GridShareAnswers : public GridShareTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(GridShareAnswers, each_answer_ends_with_the_lightbox_down_and_failures_said) {
    const AnswerCase c = GetParam();
    openPlayScreen(c.onCharacter, c.settings);
    ASSERT_TRUE(tapObject(button(c.button)));
    driver_->advance(c.seconds);
    const auto calls = socialCalls();
    // An empty string stands for no call at all. Otherwise the first entry alone is compared,
    // since the end of a sheet or of an image follows as an entry of its own.
    if (*c.call) {
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front()["call"], c.call);
    } else {
        // The streamed text is evaluated on a failure alone, when calls has at least one entry, so
        // front() is not reached on an empty list.
        EXPECT_TRUE(calls.empty()) << calls.front().dump();
    }
    std::vector<std::string> expected;
    for (const auto& m : c.messages) expected.push_back(m == WAITING || m == POSTING ? m : text(m));
    EXPECT_EQ(lightboxTexts, expected);
    EXPECT_EQ(hides, c.hides);
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(tweetReports, c.tweetReports);
    // A failure message hides itself within 2 s; nothing is left over the screen.
    driver_->advance(4.5);
    EXPECT_FALSE(lightboxShown());
    // The capture for a share hides the bar; it has to be back however the share ended.
    EXPECT_TRUE(view().shareModule->visible());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, GridShareAnswers, ::testing::Values(
    AnswerCase{"facebook_button", false, R"({})",                            "shareDialog",   {WAITING}, 1, 1, {}},
    AnswerCase{"facebook_button", false, R"({"shareResult": "cancelled"})",  "shareDialog",   {WAITING}, 1, 1, {}},
    AnswerCase{"facebook_button", false, R"({"shareResult": "failed"})",     "shareDialog",   {WAITING, "lb_inapp_error"}, 0, 0, {}},
    AnswerCase{"facebook_button", false, R"({"facebookDialogOpens": false})", "shareDialog",  {WAITING, "lb_inapp_error"}, 0, 0, {}},
    AnswerCase{"facebook_button", false, R"({"facebookSupported": false})",  "shareDialog",   {WAITING, "lb_inapp_error"}, 0, 0, {}},
    AnswerCase{"facebook_button", false, R"({"socialSupported": false})",    "",              {WAITING}, 1, 0, {}},
    AnswerCase{"facebook_button", true,  R"({})",                            "shareDialog",   {POSTING}, 1, 1, {}},
    AnswerCase{"facebook_button", true,  R"({"shareResult": "failed"})",     "shareDialog",   {POSTING, "lb_inapp_error"}, 0, 0, {}},
    AnswerCase{"twitter_button",  false, R"({})",                            "showTweetSheet", {WAITING}, 1, 0, {"finished"}},
    AnswerCase{"twitter_button",  false, R"({"shareResult": "cancelled"})",  "showTweetSheet", {WAITING}, 1, 0, {"cancelled"}},
    AnswerCase{"twitter_button",  false, R"({"shareResult": "failed"})",     "showTweetSheet", {WAITING, "lb_inapp_error"}, 0, 0, {"failed"}},
    AnswerCase{"twitter_button",  false, R"({"tweetSheetAvailable": false})", "",             {WAITING, "twitter_fail"}, 0, 0, {}},
    AnswerCase{"twitter_button",  false, R"({"socialSupported": false})",    "",              {WAITING, "twitter_fail"}, 0, 0, {}},
    AnswerCase{"twitter_button",  true,  R"({})",                            "showTweetSheet", {WAITING}, 1, 0, {"finished"}},
    AnswerCase{"twitter_button",  true,  R"({"shareResult": "failed"})",     "showTweetSheet", {WAITING, "lb_inapp_error"}, 0, 0, {"failed"}},
    AnswerCase{"acceptInstagram", false, R"({})",                            "shareImage",    {}, 0, 0, {}},
    AnswerCase{"acceptInstagram", false, R"({"shareResult": "cancelled"})",  "shareImage",    {}, 0, 0, {}},
    AnswerCase{"acceptInstagram", false, R"({"shareResult": "failed"})",     "shareImage",    {"lb_inapp_error"}, 0, 0, {}},
    AnswerCase{"acceptInstagram", false, R"({"instagramInstalled": false})", "",              {"instagram_fail"}, 0, 0, {}},
    AnswerCase{"acceptInstagram", false, R"({"socialSupported": false})",    "shareImage",    {}, 0, 0, {}},
    AnswerCase{"acceptInstagram", true,  R"({})",                            "shareImage",    {}, 0, 0, {}}),
    [](const auto& info) {
        // Googletest wants unique names of letters, digits and underscores. Several rows share a
        // button and a place, so the index tells them apart: the first Facebook row on a character
        // becomes facebook_button_character_6.
        return std::string(info.param.button) + (info.param.onCharacter ? "_character_" : "_grid_") +
               std::to_string(info.index);
    });
// clang-format on

TEST_F(GridShareTest, the_shares_carry_the_texts_and_pictures_of_what_is_on_screen) {
    openPlayScreen(true);
    // Each tap waits for the lightbox of the one before to go: it takes every tap while shown.
    ASSERT_TRUE(tapObject(button("facebook_button")));
    driver_->advance(1.5);
    ASSERT_TRUE(tapObject(button("twitter_button")));
    driver_->advance(2.5);
    ASSERT_TRUE(tapObject(button("acceptInstagram")));
    driver_->advance(0.5);
    const auto calls = socialCalls();
    ASSERT_EQ(calls.size(), 5u);  // the dialog, the sheet and its end, the image and its end
    auto& user = brellmoor::User::getInstance();
    const auto& dialog = calls[0]["args"];
    EXPECT_EQ(dialog["name"], text("fb_ask_hero_part_1") + " #8 " + text("fb_ask_hero_part_2"));
    EXPECT_EQ(dialog["caption"], text("fb_ask_hero_part_3"));
    // The picture follows the character picked on the grid through User, so the expected value is
    // worked out from the same id and not written out here.
    EXPECT_EQ(dialog["picture"], brellmoor::SocialMediaController::characterPicture(user.currentCharacterID));
    EXPECT_EQ(calls[1]["args"]["text"], text("twitter_ask_text"));
    // Entries 1 and 3 are the starts of the sheet and of the image, the two that carry a capture.
    // Both must have the size of the whole stage.
    for (const auto& image : {calls[1]["args"]["image"], calls[3]["args"]["image"]}) {
        EXPECT_EQ(image["width"], 720);
        EXPECT_EQ(image["height"], 1280);
    }
    EXPECT_EQ(calls[3]["args"]["caption"], "test");
    // The capture leaves the bar out and puts it back.
    EXPECT_TRUE(view().shareModule->visible());
}

TEST_F(GridShareTest, a_grid_share_shows_the_highest_unlocked_level_whatever_level_is_open) {
    openPlayScreen(false);
    // Set after LEVEL1 has been opened, so that the open level (1) and the user's level (5)
    // differ; the picture expected below ends in level_5.
    brellmoor::User::getInstance().level = 5;
    ASSERT_TRUE(tapObject(button("facebook_button")));
    driver_->advance(0.5);
    const auto calls = socialCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["args"]["name"], text("fb_share_grid"));
    EXPECT_EQ(calls[0]["args"]["caption"], text("fb_share_grid_2"));
    EXPECT_EQ(calls[0]["args"]["picture"], "https://images.example.com/fnmc-grid/fennimark_voruzu_level_5.png");
    // One tap on the Facebook button leads to a second click signal with the id acceptFBPostGrid,
    // and the share's start asks the warning lightbox to hide once.
    const auto clicks = heard(SignalsManager::ON_BUTTON_CLICKED);
    EXPECT_NE(std::find(clicks.begin(), clicks.end(), "acceptFBPostGrid"), clicks.end());
    EXPECT_EQ(heard(SignalsManager::ON_FB_LIGHTBOX_HIDE).size(), 1u);
}

TEST_F(GridShareTest, a_capture_waiting_for_its_tweet_goes_with_the_app_when_it_quits_first) {
    openPlayScreen(true);
    ASSERT_TRUE(tapObject(button("twitter_button")));
    // No time is advanced here between the tap and the quit, so the tweet is still waiting for its
    // capture and the journal must stay without a share call.
    quit();
    EXPECT_TRUE(socialCalls().empty());
}

TEST_F(GridShareTest, a_share_still_open_when_the_app_quits_reports_to_nobody) {
    openPlayScreen(true, R"({"shareSeconds": 5})");
    // An Instagram share puts up no waiting message, so the Facebook button can be tapped straight
    // after it with no lightbox in the way.
    ASSERT_TRUE(tapObject(button("acceptInstagram")));
    ASSERT_TRUE(tapObject(button("facebook_button")));
    driver_->advance(0.5);
    quit();
    // The two starts and no end: with shareSeconds at 5 both shares are still open when the app
    // quits after half a second.
    EXPECT_EQ(socialCalls().size(), 2u);
}

TEST_F(GridShareTest, other_senders_and_other_sections_are_not_acted_on) {
    openPlayScreen(false);
    auto& bus = SignalsManager::getInstance();
    for (const char* id : {"facebook_button", "twitter_button", "acceptInstagram"}) {
        // The right ids with the wrong sender, then with no sender at all, both on the play screen
        // itself.
        bus.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, brellmoor::Payload{{"id", id}, {"senderID", "SCORE"}});
        bus.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, brellmoor::Payload{{"id", id}});
    }
    driver_->advance(1.5);
    // Back on the levels screen the play screen's own sender is not acted on either.
    driver_->key(engine::KeyCode::BACK);
    driver_->advance(1.5);
    // Without this the second half would prove nothing: the sender GRID is refused there because
    // the section has changed.
    ASSERT_NE(brellmoor::Navigator::getInstance().getCurrentSection(), Constants::GRID);
    for (const char* id : {"facebook_button", "twitter_button", "acceptInstagram"})
        bus.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, brellmoor::Payload{{"id", id}, {"senderID", "GRID"}});
    driver_->advance(1.5);
    // Checked once for both halves. The empty text list shows that not even a waiting message was
    // put up.
    EXPECT_TRUE(socialCalls().empty());
    EXPECT_TRUE(lightboxTexts.empty());
}

TEST_F(GridShareTest, the_play_screen_with_its_share_bar_shown) {
    openPlayScreen(false);
    auto& bar = *view().shareModule;
    EXPECT_EQ(bar.holder->y(), bar.yShow);
    EXPECT_TRUE(bar.loopStarted);
    screenshot("grid_share_bar");
}

TEST_F(GridShareTest, a_character_with_the_share_bar_and_its_capture_without_it) {
    openPlayScreen(true);
    screenshot("grid_share_bar_character");
    ASSERT_TRUE(tapObject(button("acceptInstagram")));
    driver_->advance(0.2);
    // The picture Instagram got: the whole stage with no bar and no arrows.
    view().prepareForShare(true);
    // The test takes the same kind of picture itself, between the two prepareForShare calls, so
    // that the saved file shows the stage with the bar and arrows left out.
    const auto picture = brellmoor::Screenshot::generateSprite(view());
    view().prepareForShare(false);
    const auto dir = std::filesystem::path(BRELLMOOR_BINARY_DIR) / "screenshots";
    picture->savePng((dir / "grid_share_capture.png").string());
    const auto calls = socialCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["args"]["image"]["width"], 720);
    EXPECT_EQ(calls[0]["args"]["image"]["height"], 1280);
}

}  // namespace
