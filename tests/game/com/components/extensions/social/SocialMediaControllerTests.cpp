// The social controller in the whole game on its own bundle: its set-up after the home screen, the
// Facebook login from the warning lightbox with each answer, the texts of the character and score
// shares, the score overlay's bar (its sender decides who acts), and a dialog kept open for long.
#include "src/com/components/extensions/social/SocialMediaController.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/graphics/BitmapData.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/grid/share/ShareModule.hpp"
#include "src/com/components/screenshot/Screenshot.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::Payload;
using brellmoor::SignalsManager;
using brellmoor::SocialMediaController;

// Runs the whole game against service settings written to a file, then logs in or shares through
// signals, taps or direct calls on the controller. What follows is read from three places: the
// service journal, the signals the fixture heard, and the lightbox messages recorded here. The
// settings have to be on disk before the launch, so start() writes them first and hooks the
// message recorder in afterwards. Tests that need several settings quit and start again; the two
// message lists survive that and are cleared by hand where it matters.
class SocialControllerTest : public testsupport::PlayScreenFixture {
protected:
    void start(const std::string& settings = "{}") {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the launch below.
        std::ofstream(folder_ / "services.json") << settings;
        ASSERT_TRUE(launchToHome());
        // Hooked in after the launch, so lightboxes shown during start-up are not recorded. A show
        // without a payload is stored as an empty text and a delay of 1, which keeps both lists
        // the same length.
        SignalsManager::getInstance().addCallback(SignalsManager::ON_LIGHTBOX_SHOW, this, "messages",
                                                  [this](const Payload* p) {
                                                      messages.push_back(p ? p->text("text") : "");
                                                      delays.push_back(p ? p->number("delay", 1) : 1);
                                                  });
    }
    // Returns the arguments of the social service's calls of that name, in journal order. The
    // journal is read afresh each time, so a result taken earlier does not grow with later calls.
    std::vector<nlohmann::json> calls(const std::string& call) const {
        std::vector<nlohmann::json> out;
        for (const auto& line : journal()) {
            auto json = nlohmann::json::parse(line);
            if (json["service"] == "social" && json["call"] == call) out.push_back(json["args"]);
        }
        return out;
    }
    std::string text(const std::string& id) const { return brellmoor::Assets::getInstance().getText(id); }
    SocialMediaController& social() const { return SocialMediaController::getInstance(); }

    // One entry per lightbox show. A plain show without text leaves "", which is why some tests
    // expect an empty string ahead of, or instead of, a real message.
    std::vector<std::string> messages;
    // Runs in step with messages: the same index belongs to the same show.
    std::vector<double> delays;
};

TEST_F(SocialControllerTest, the_set_up_after_the_home_screen_tells_the_game_of_a_player_already_logged_in) {
    struct Case {
        const char* settings;
        bool created, initialised, loggedIn;
    };
    // The last two rows put the player's login against missing support. Without Facebook support
    // the extension is created but not initialised; without the extension neither happens. In both
    // the stored login must have no effect.
    for (const Case& c : {Case{R"({"facebookLoggedIn": true})", true, true, true}, Case{R"({})", true, true, false},
                          Case{R"({"facebookSupported": false, "facebookLoggedIn": true})", true, false, false},
                          Case{R"({"socialSupported": false, "facebookLoggedIn": true})", false, false, false}}) {
        SCOPED_TRACE(c.settings);
        start(c.settings);
        EXPECT_EQ(calls("create").size(), c.created ? 1u : 0u);
        const auto init = calls("initFacebook");
        // An ASSERT, because the next step reads init[0].
        ASSERT_EQ(init.size(), c.initialised ? 1u : 0u);
        if (c.initialised) {
            EXPECT_EQ(init[0]["appId"], SocialMediaController::FACEBOOK_APP_ID);
        }
        EXPECT_EQ(heardOf(SignalsManager::ON_FACEBOOK_LOOGED_IN).size(), c.loggedIn ? 1u : 0u);
        EXPECT_EQ(brellmoor::User::getInstance().isLoggedInFacebook, c.loggedIn);
        quit();
        // Deleted between rounds, after the game has quit, so that the counts of the next round
        // hold that round's calls alone.
        std::filesystem::remove(folder_ / "services.log");
    }
}

// loggedIn means that a login took place, even if it ended later. The row with a logout therefore
// has both flags set.
struct LoginCase {
    const char* settings;
    std::vector<std::string> messages;  // interface text ids, or fixed texts
    bool loggedIn;
    bool loggedOut;
};

class FacebookLogin : public SocialControllerTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(FacebookLogin, the_warning_lightbox_login_button_logs_in_and_each_answer_is_said) {
    const LoginCase c = GetParam();
    start(c.settings);
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_FACEBOOK_WARNING, Payload{});
    // Gives the warning time to come in; the button has to be on show before it can be tapped.
    driver_->advance(0.6);
    auto* warning = driver_->find("FBLightboxView");
    ASSERT_TRUE(warning->visible());
    ASSERT_TRUE(driver_->tapNamed("facebook_login"));
    driver_->advanceFrames(1);
    const auto sounds = heard(SignalsManager::ON_SOUND_TRIGGEDED);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), Constants::SOUND_CHANGE_LETTER), sounds.end());
    ASSERT_EQ(calls("authenticate").size(), 1u);
    EXPECT_EQ(calls("authenticate")[0]["permission"], "public_profile");
    // Long enough for the login answer, for the logout after one second in the last row, and for
    // the warning to close.
    driver_->advance(2.0);
    EXPECT_FALSE(warning->visible());
    std::vector<std::string> expected;
    // A space tells the two kinds apart: "fb_login_done" has none and is looked up as a text id,
    // while "You are NOT logged in!" is compared as it stands. A fixed text of a single word would
    // be taken for an id.
    for (const auto& m : c.messages) expected.push_back(m.find(' ') == std::string::npos ? text(m) : m);
    EXPECT_EQ(messages, expected);
    // The state at the end, not the history: in the logout row true && !true gives false, although
    // the login signal below was still sent once.
    EXPECT_EQ(brellmoor::User::getInstance().isLoggedInFacebook, c.loggedIn && !c.loggedOut);
    EXPECT_EQ(heardOf(SignalsManager::ON_FACEBOOK_LOOGED_IN).size(), c.loggedIn ? 1u : 0u);
    EXPECT_EQ(heardOf(SignalsManager::ON_FACEBOOK_LOOGED_OUT).size(), c.loggedOut ? 1u : 0u);
    if (c.loggedIn) {
        // The login message comes first in every row with a login, so the front delay is its own,
        // even when an error or a logout message follows.
        EXPECT_EQ(delays.front(), SocialMediaController::loginDoneSeconds);
        ASSERT_EQ(calls("requestFriends").size(), 1u);
        // The log line must appear exactly when the journal says the request was answered. In the
        // row with failed friends both sides are false.
        EXPECT_EQ(logHas("[FB] friends answered: 2"), calls("requestFriends")[0]["answered"].get<bool>());
    }
    // The friends' names and ids reach no log.
    for (const char* secret : {"Maren", "Holt", "Teodor", "Vance", "100004211873", "100009377120"}) {
        // Both the text log and the service journal are searched, since either could carry the
        // answer's contents.
        EXPECT_FALSE(logHas(secret)) << secret;
        for (const auto& line : journal()) EXPECT_EQ(line.find(secret), std::string::npos) << secret;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, FacebookLogin, ::testing::Values(
    LoginCase{R"({})",                                       {"fb_login_done"}, true, false},
    LoginCase{R"({"friendsResult": "failed"})",              {"fb_login_done", "lb_inapp_error"}, true, false},
    LoginCase{R"({"facebookLogin": "cancelled"})",           {"You are NOT logged in!"}, false, false},
    LoginCase{R"({"facebookLogin": "failed"})",              {"You are NOT logged in!"}, false, false},
    LoginCase{R"({"facebookLogoutSeconds": 1})",             {"fb_login_done", "You are now logged out from Facebook!"}, true, true}),
    [](const auto& info) { return "answer_" + std::to_string(info.index); });
// clang-format on

TEST_F(SocialControllerTest, a_player_already_logged_in_is_not_asked_again_and_without_the_extension_is_told_no) {
    start(R"({"facebookLoggedIn": true})");
    // The button's signal is sent directly, so no lightbox has to be open for it.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, Payload{{"id", "facebook_login"}});
    driver_->advance(0.5);
    EXPECT_TRUE(calls("authenticate").empty());
    EXPECT_TRUE(messages.empty());
    quit();
    start(R"({"socialSupported": false})");
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, Payload{{"id", "facebook_login"}});
    // No frame has run since the signal, so the refusal comes within the dispatch itself. The list
    // was still empty after the first half, hence the single entry.
    EXPECT_EQ(messages, std::vector<std::string>{"You are NOT logged in!"});
}

TEST_F(SocialControllerTest, character_and_score_shares_carry_their_texts_and_hosted_pictures) {
    start();
    auto& user = brellmoor::User::getInstance();
    // The character is given twice: this id names the picture, and the "57" passed to the calls
    // below goes into the title.
    user.currentCharacterID = "char_57";
    user.punctuation = 1250;
    const engine::BitmapData capture(720, 1280);
    // The flag picks the wording: false asks for help, true shares the character. The picture is
    // the same for both.
    social().askForHelpCharacterFacebook(capture, false, "57");
    social().askForHelpCharacterFacebook(capture, true, "57");
    social().shareScoreFacebook(capture);
    const auto dialogs = calls("shareDialog");
    ASSERT_EQ(dialogs.size(), 3u);
    // The asking title has a space after the number, while the sharing title joins its second part
    // directly to "#57". The difference is part of what is checked.
    EXPECT_EQ(dialogs[0]["name"], text("fb_ask_hero_part_1") + " #57 " + text("fb_ask_hero_part_2"));
    EXPECT_EQ(dialogs[0]["caption"], text("fb_ask_hero_part_3"));
    EXPECT_EQ(dialogs[1]["name"], text("fb_share_hero_part_1") + " #57" + text("fb_share_hero_part_2"));
    EXPECT_EQ(dialogs[1]["caption"], text("fb_share_hero_part_3"));
    for (int i : {0, 1})
        EXPECT_EQ(dialogs[i]["picture"], "https://images.example.com/fnmc-rurure/char_57_fennimark_voruzu_.png");
    // The 1250 comes from the user's punctuation set above. The tweet further down has a fixed
    // text without the points.
    EXPECT_EQ(dialogs[2]["name"], text("fb_share_score") + " 1250 " + text("win_points"));
    EXPECT_EQ(dialogs[2]["caption"], text("fb_share_score_2"));
    EXPECT_EQ(dialogs[2]["picture"], "https://images.example.com/fnmc-score/fennimark_voruzu_score.png");
    social().shareScoreTwitter(capture);
    ASSERT_EQ(calls("showTweetSheet").size(), 1u);
    EXPECT_EQ(calls("showTweetSheet")[0]["text"], text("twitter_score_text"));
}

TEST_F(SocialControllerTest, without_the_extension_every_facebook_share_takes_the_lightbox_down_at_once) {
    start(R"({"socialSupported": false})");
    const engine::BitmapData capture(720, 1280);
    // Held as functions so that the hides can be counted around one share at a time. They capture
    // by reference and are run while capture is alive.
    const std::function<void()> shares[] = {[&] { social().shareGridFacebook(capture); },
                                            [&] { social().askForHelpCharacterFacebook(capture, true, "57"); },
                                            [&] { social().shareScoreFacebook(capture); }};
    for (const auto& share : shares) {
        // Hides add up over the loop, so each share is measured against the count just before it.
        // No frame is run in between: the hide must have been sent when the call returns.
        const auto hides = heardOf(SignalsManager::ON_LIGHTBOX_HIDE).size();
        share();
        EXPECT_EQ(heardOf(SignalsManager::ON_LIGHTBOX_HIDE).size(), hides + 1);
    }
    EXPECT_TRUE(calls("shareDialog").empty());
}

TEST_F(SocialControllerTest, without_the_tweet_sheet_the_failure_shows_for_three_seconds_and_is_gone_after_four) {
    start(R"({"tweetSheetAvailable": false})");
    auto* layer = driver_->find("lightboxLayer");
    // This show without text puts the "" at the front of the expected messages; the failure
    // follows it.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW, Payload{});
    social().shareScoreTwitter(engine::BitmapData(720, 1280));
    EXPECT_EQ(messages, (std::vector<std::string>{"", text("twitter_fail")}));
    EXPECT_EQ(delays.back(), SocialMediaController::failMessageSeconds);
    // The three steps reach 3.45, 3.75 and 4.05 seconds after the message: still fully opaque,
    // part way through the fade, and gone.
    driver_->advance(3.45);
    EXPECT_EQ(layer->alpha(), 1.0);
    driver_->advance(0.3);
    EXPECT_GT(layer->alpha(), 0.0);
    EXPECT_LT(layer->alpha(), 1.0);
    driver_->advance(0.3);
    EXPECT_FALSE(layer->visible());
    EXPECT_TRUE(calls("showTweetSheet").empty());
    // The event belongs to a sheet that has ended. Here none was opened, so there is nothing to
    // report.
    EXPECT_TRUE(heardOf(SignalsManager::ON_TWITTER_EVENT).empty());
}

struct OpenShare {
    const char* what;
    std::function<void(SocialMediaController&)> share;
    // The signal its end sends besides the lightbox's hide.
    const std::string& ended;
};

const std::vector<OpenShare>& openShares() {
    // The order matters: a later test picks index 0 for Facebook and 1 for the tweet sheet. Being
    // static, the list outlives the call, so the returned reference stays valid.
    static const std::vector<OpenShare> shares = {
        {"a Facebook dialog", [](auto& social) { social.shareScoreFacebook(engine::BitmapData(4, 4)); },
         SignalsManager::ON_FACEBOOK_ACTION_COMPLETED},
        {"a tweet sheet", [](auto& social) { social.shareScoreTwitter(engine::BitmapData(4, 4)); },
         SignalsManager::ON_TWITTER_EVENT},
    };
    return shares;
}

TEST_F(SocialControllerTest, a_dialog_or_sheet_kept_open_for_minutes_is_never_failed_and_its_end_is_taken) {
    for (const auto& c : openShares()) {
        SCOPED_TRACE(c.what);
        // The player writes a long post for five minutes.
        start(R"({"shareSeconds": 300})");
        // Looked up again after every start, since the pointer belongs to the game that quit()
        // ends.
        auto* layer = driver_->find("lightboxLayer");
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW, Payload{});
        c.share(social());
        // One second short of the 300 the service is set to take, so the share is still open. The
        // two further seconds below carry it past its end.
        driver_->advance(299);
        EXPECT_EQ(messages, std::vector<std::string>{""}) << "no failure while the service shows it";
        EXPECT_TRUE(layer->visible());
        EXPECT_TRUE(heardOf(SignalsManager::ON_LIGHTBOX_HIDE).empty());
        driver_->advance(2);
        EXPECT_EQ(heardOf(c.ended).size(), 1u) << "its late end is honoured";
        EXPECT_EQ(heardOf(SignalsManager::ON_LIGHTBOX_HIDE).size(), 1u);
        // Time for the lightbox to fade out once its hide has been sent.
        driver_->advance(1.5);
        EXPECT_FALSE(layer->visible());
        EXPECT_EQ(messages, std::vector<std::string>{""});
        quit();
        // start() does not empty the list, so the next round would otherwise begin with this
        // round's entry.
        messages.clear();
    }
}

TEST_F(SocialControllerTest, an_end_reported_twice_is_taken_once_and_a_dialog_that_cannot_open_fails_at_once) {
    for (const auto& c : openShares()) {
        SCOPED_TRACE(c.what);
        start(R"({"repeatAnswers": ["shareEnd"]})");
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW, Payload{});
        c.share(social());
        // Long enough for both reports of the end to arrive. The first sends the signals counted
        // below; the second leaves just a line in the log.
        driver_->advance(1);
        EXPECT_EQ(heardOf(c.ended).size(), 1u);
        EXPECT_EQ(heardOf(SignalsManager::ON_LIGHTBOX_HIDE).size(), 1u);
        EXPECT_TRUE(logHas("that is not open, dropped"));
        quit();
    }
    for (const char* settings : {R"({"facebookDialogOpens": false})", R"({"tweetSheetAvailable": false})"}) {
        SCOPED_TRACE(settings);
        // Clears what the rounds above and the previous setting left, so that the single failure
        // text can be compared exactly.
        messages.clear();
        start(settings);
        // The setting's own name decides which share is tried: "facebookDialogOpens" contains the
        // word and "tweetSheetAvailable" does not.
        const bool facebook = std::string(settings).find("facebook") != std::string::npos;
        openShares()[facebook ? 0 : 1].share(social());
        // No lightbox was shown first and no frame has run, so the failure is the one message and
        // came within the call.
        EXPECT_EQ(messages, std::vector<std::string>{text(facebook ? "lb_inapp_error" : "twitter_fail")});
        quit();
    }
}

TEST_F(SocialControllerTest, a_tap_on_the_score_bar_is_never_acted_on_by_the_play_screen) {
    start();
    openLevel("LEVEL1");
    driver_->advance(1.0);
    // Put on the stage by the test, over the running level. The stage owns it, and the pointer is
    // good until removeChild at the end.
    auto* scoreBar = driver_->stage().addChild(std::make_unique<brellmoor::ShareModule>(Constants::SCORE));
    // The cast gives the list one element type, as the Facebook button is held as a type derived
    // from AButton.
    for (auto* button : {static_cast<brellmoor::AButton*>(scoreBar->facebookButton), scoreBar->twitterButton,
                         scoreBar->instagramButton}) {
        ASSERT_TRUE(tapObject(*button));
        // Lets whatever the tap has begun run its course before the next button is tapped.
        driver_->advance(2.5);
    }
    std::vector<std::string> senders;
    for (const auto& tap : heardOf(SignalsManager::ON_BUTTON_CLICKED)) senders.push_back(tap.payloadId);
    for (const char* id : {"facebook_button", "twitter_button", "acceptInstagram"})
        EXPECT_NE(std::find(senders.begin(), senders.end(), id), senders.end()) << id;
    // The play screen's own Facebook ids and its shares never come; whatever is shared is the score.
    for (const char* id : {"acceptFBPostGrid", "acceptFBPostWin", "acceptFBPostAsk"})
        EXPECT_EQ(std::find(senders.begin(), senders.end(), id), senders.end()) << id;
    // Both loops pass when nothing was shared; the presence of the taps has been checked above.
    for (const auto& dialog : calls("shareDialog")) EXPECT_EQ(dialog["picture"], SocialMediaController::scorePicture());
    for (const auto& sheet : calls("showTweetSheet")) EXPECT_EQ(sheet["text"], text("twitter_score_text"));
    driver_->stage().removeChild(scoreBar);
}

}  // namespace
