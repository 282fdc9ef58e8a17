// The rewarded videos, the more-apps page and the service's own adverts in the whole game, with the
// publisher stand-in answering as services.json says: clues, the lightbox, the music, the journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/mediator/SoundMediator.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/LightboxView.hpp"
#include "tests/game/support/StartupFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::KorvoController;
using brellmoor::Payload;
using brellmoor::SignalsManager;

// Plays whole sessions of the game against scripted publisher answers and checks what the player
// would notice. A test writes the answers, launches to the home screen, asks the controller for a
// video or a page, and lets frames run until a signal is heard or a time limit passes. It then
// compares the signals in heard_, the journal's calls, the clues in memory and in the save, the
// lightbox and the music. heard_ starts empty at the home screen, while the journal still holds
// the calls made at start. Tests that loop over cases quit the game at the end of each pass.
class RewardVideoTest : public testsupport::StartupFixture {
protected:
    // services.json with these answers, then the game up to its home screen with the music on.
    void toHome(const nlohmann::json& answers) {
        // Written before the launch, so that the game starts with these answers in place.
        std::ofstream(folder_ / "services.json") << answers.dump();
        ASSERT_TRUE(launchToHome());
        // Later checks that the music has stopped mean something only if it was on here.
        ASSERT_TRUE(playing());
        // Signals of the start-up would spoil the exact counts that the tests make. The journal is
        // not emptied, which is why some tests note how many calls it held before their own.
        heard_.clear();
    }
    // What a panel does on its video button: the loading message, then the request.
    void tapVideoButton() {
        // The lightbox has to be up before the request, because the tests then check that the
        // request's end takes it down.
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW,
                                                     Payload{{"text", "gameplay_loading"}});
        KorvoController::getInstance().playRewardVideo(Constants::REWARD_TYPE_CLUES);
    }
    // Counts 60 frames to a second, so seconds(1.5) runs 90 frames; a fraction of a frame is cut
    // off.
    void seconds(double s) { driver_->advanceFrames(static_cast<int>(s * 60)); }
    bool playing() { return brellmoor::SoundMediator::current()->isSoundtrackPlaying(); }
    bool lightboxUp() { return brellmoor::MainView::getInstance().lightboxView->fadingLayer()->visible(); }
    // A negative time means that the signal was not heard since heard_ was last emptied.
    bool heard(const std::string& id) { return timeOf(id) >= 0; }
    // The journal's calls to the publisher: "call" or "appEvent name parameters".
    std::vector<std::string> publisherCalls() {
        // Covers the whole journal, from the "init" of the start. Entries are parsed as ordered
        // JSON so that the parameters keep the order in which they were written, and the tests can
        // compare them as plain text; an event without parameters ends in "null".
        std::vector<std::string> calls;
        for (const auto& line : journal()) {
            auto entry = nlohmann::ordered_json::parse(line);
            if (entry["service"] != "publisher") continue;
            if (entry["call"] == "appEvent")
                calls.push_back("appEvent " + entry["args"]["event"].get<std::string>() + " " +
                                entry["args"]["parameters"].dump());
            else calls.push_back(entry["call"].get<std::string>());
        }
        return calls;
    }
    // Read from the database's user, apart from User::getInstance(), so that a reward granted in
    // memory but not saved is noticed.
    double storedClues() { return brellmoor::TWDataBase::getInstance().getUser()->clues; }
    // One video played and one reward paid since `callsBefore`: one start, one end, fifteen clues
    // in memory and in the save, the lightbox down and the music back.
    void expectOneVideoAndOneReward(double cluesBefore, std::ptrdiff_t callsBefore) {
        // Exact counts, so heard_ must not have been emptied or added to by another video since
        // toHome. Callers first let a few seconds run, long enough for a wrong second video to
        // start and pay.
        EXPECT_EQ(heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED).size(), 1u);
        EXPECT_EQ(heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED).size(), 1u);
        EXPECT_EQ(brellmoor::User::getInstance().clues, cluesBefore + 15);
        EXPECT_EQ(storedClues(), cluesBefore + 15);
        const auto calls = publisherCalls();
        // Skips the calls journalled before the test's own request.
        EXPECT_EQ(std::count(calls.begin() + callsBefore, calls.end(), "playRewardVideo"), 1);
        EXPECT_FALSE(lightboxUp());
        EXPECT_TRUE(playing());
    }
};

TEST_F(RewardVideoTest, a_rewarded_video_grants_fifteen_clues_stores_them_and_brings_the_music_back) {
    toHome({{"videoSeconds", 1.0}});
    // Read after the launch, since the reward is checked as a difference: 15 clues before must
    // become 30.
    const double before = brellmoor::User::getInstance().clues;
    tapVideoButton();
    // No frame has run since the tap, so a start heard here would have come from inside the
    // request itself.
    EXPECT_FALSE(heard(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED)) << "answers never come inside the call";
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, 2));
    EXPECT_TRUE(lightboxUp());
    EXPECT_FALSE(playing()) << "the video's start stops the music";
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, 3));
    EXPECT_EQ(brellmoor::User::getInstance().clues, before + 15);
    EXPECT_EQ(storedClues(), before + 15);
    EXPECT_TRUE(playing());
    // The request sent after the reward is an ask, not a play, and so its answer only announces
    // the next video.
    EXPECT_EQ(KorvoController::getInstance().status(), KorvoController::STATUS_ASK_REWARD_VIDEO);
    // The clue count is a double, so it is cut to a whole number to match the journal: with 15
    // clues before, the text holds "walletValue":30. The order of the keys matters, as the whole
    // string is compared.
    const std::string wallet =
        "appEvent walletUpdate {\"dailyLogin\":-1,\"walletValue\":" + std::to_string(static_cast<int>(before + 15)) +
        ",\"itemValue\":15,\"source\":0,\"item\":\"clue\",\"category\":0}";
    // After the wallet event the clue panel asks whether the next video is ready.
    EXPECT_EQ(publisherCalls(),
              (std::vector<std::string>{"init", "appEvent requestRewardVideo null", "playRewardVideo", wallet,
                                        "appEvent requestRewardVideo null",
                                        "appEvent requestRewardVideo {\"rewardType\":\"REWARD_TYPE_CLUES\"}"}));
    // The next video is only announced, never played without a new request.
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS, 1));
    // Time enough for a video to start by itself if the announcement were taken for a play
    // request.
    seconds(2);
    EXPECT_EQ(heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED).size(), 1u);
    EXPECT_FALSE(lightboxUp()) << "the clue panel's mediator takes it down after the reward";
}

TEST_F(RewardVideoTest, a_request_that_ends_without_a_reward_takes_the_lightbox_down_and_the_music_back) {
    struct Case {
        const char* name;
        nlohmann::json answers;
        bool started;
    };
    // The flag tells whether the video gets as far as its start signal. "failed" ends before that,
    // while "noReward" and "dismissed" stop the music first and must bring it back.
    const std::vector<Case> cases = {
        {"no video", {{"videoAvailable", false}}, false},
        {"no reward", {{"videoResult", "noReward"}, {"videoSeconds", 1.0}}, true},
        {"dismissed", {{"videoResult", "dismissed"}, {"videoSeconds", 1.0}}, true},
        {"failed", {{"videoResult", "failed"}}, false},
        {"unsupported", {{"publisherSupported", false}}, false},
    };
    // A panel may ask whether a video is available while the player's request waits for its answer.
    for (const auto& c : cases)
        for (bool askMeanwhile : {false, true}) {
            // Five answers, each with and without the ask, make ten separate sessions of the game.
            SCOPED_TRACE(std::string(c.name) + (askMeanwhile ? ", a panel asking meanwhile" : ""));
            toHome(c.answers);
            const double before = brellmoor::User::getInstance().clues;
            tapVideoButton();
            // Made before any frame runs, so the play request is still unanswered. The ask must
            // not replace it: where a start is expected, the video still has to play.
            if (askMeanwhile) KorvoController::getInstance().AskRewardVideo();
            EXPECT_FALSE(heard(SignalsManager::ON_LIGHTBOX_HIDE)) << "answers never come inside the call";
            if (c.started) {
                ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, 2));
                EXPECT_FALSE(playing());
            }
            ASSERT_TRUE(runUntil(SignalsManager::ON_LIGHTBOX_HIDE, 3));
            // Gives the lightbox time to fade out, as lightboxUp() looks at the visibility of its
            // fading layer.
            seconds(1.5);
            EXPECT_FALSE(lightboxUp());
            EXPECT_TRUE(playing());
            // This signal stands for a reward, not for the end of the video, so it stays silent
            // even when a video was shown.
            EXPECT_FALSE(heard(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED));
            EXPECT_EQ(brellmoor::User::getInstance().clues, before);
            EXPECT_EQ(storedClues(), before);
            // The status names the last request made, not the one that was being answered: a later
            // ask leaves it at asking even though the player's request was carried to its end.
            EXPECT_EQ(KorvoController::getInstance().status(), askMeanwhile
                                                                   ? KorvoController::STATUS_ASK_REWARD_VIDEO
                                                                   : KorvoController::STATUS_PLAY_REWARD_VIDEO);
            // The next pass launches the game again with other answers.
            quit();
        }
}

TEST_F(RewardVideoTest, after_a_request_that_failed_a_new_tap_asks_again_and_ends_the_same_way) {
    for (const char* result : {"failed", "noReward"}) {
        SCOPED_TRACE(result);
        toHome({{"videoResult", result}, {"videoSeconds", 1.0}});
        // Taken once for both taps, so the count at the end covers the two together.
        const std::size_t callsBefore = publisherCalls().size();
        for (int tap = 1; tap <= 2; ++tap) {
            tapVideoButton();
            const double until = driver_->now() + 4;
            // heard_ is not emptied between the taps, so the first waits for one hide and the
            // second for two. The time limit ends the loop if the hide never comes; the count
            // after the loop then fails.
            while (heardOf(SignalsManager::ON_LIGHTBOX_HIDE).size() < static_cast<std::size_t>(tap) &&
                   driver_->now() < until)
                driver_->advanceFrames(1);
            seconds(1.5);
            EXPECT_FALSE(lightboxUp()) << tap;
            EXPECT_TRUE(playing()) << tap;
        }
        const auto calls = publisherCalls();
        const auto played = std::count(calls.begin() + static_cast<std::ptrdiff_t>(callsBefore), calls.end(),
                                       std::string("playRewardVideo"));
        // One call per tap. The call is journalled for "failed" too, although that video never
        // starts.
        EXPECT_EQ(played, 2);
        // A third hide would mean that one request was ended twice.
        EXPECT_EQ(heardOf(SignalsManager::ON_LIGHTBOX_HIDE).size(), 2u);
        quit();
    }
}

TEST_F(RewardVideoTest, a_request_and_an_ask_in_either_order_play_one_video_and_grant_one_reward) {
    for (bool askFirst : {false, true}) {
        SCOPED_TRACE(askFirst ? "ask, then the player's request" : "the player's request, then an ask");
        toHome({{"videoSeconds", 1.0}});
        const auto callsBefore = static_cast<std::ptrdiff_t>(publisherCalls().size());
        const double before = brellmoor::User::getInstance().clues;
        // Both calls are made before any frame runs, so neither has its answer when the other
        // arrives.
        if (askFirst) KorvoController::getInstance().AskRewardVideo();
        tapVideoButton();
        if (!askFirst) KorvoController::getInstance().AskRewardVideo();
        ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, 3));
        // The video lasts one second, so a second one played by mistake would have started by now.
        seconds(3);
        expectOneVideoAndOneReward(before, callsBefore);
        // Every request but the player's is an ask, and each ask is announced once: this one, the
        // request after the reward, and any a panel makes on hearing the reward.
        const auto calls = publisherCalls();
        // Counts by the start of the text, because the parameters differ: null for some requests,
        // a reward type for the one after the reward.
        const auto requests = std::count_if(calls.begin() + callsBefore, calls.end(), [](const std::string& call) {
            return call.rfind("appEvent requestRewardVideo", 0) == 0;
        });
        EXPECT_GE(requests, 3);
        // The player's own request is answered by playing, not by an announcement. With three
        // requests there are two announcements; if a panel asks once more, four and three.
        EXPECT_EQ(static_cast<long>(heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS).size()), requests - 1);
        quit();
    }
}

TEST_F(RewardVideoTest, a_second_tap_before_the_video_ends_plays_no_second_video_and_grants_no_second_reward) {
    // Two taps in one frame, and a tap while the video shows (a desktop window stays clickable).
    for (bool whileShowing : {false, true}) {
        SCOPED_TRACE(whileShowing ? "the second tap while the video shows" : "two taps before any answer");
        toHome({{"videoSeconds", 1.0}});
        const auto callsBefore = static_cast<std::ptrdiff_t>(publisherCalls().size());
        const double before = brellmoor::User::getInstance().clues;
        // With whileShowing false the second tap follows in the same frame, while the first still
        // waits for its answer.
        tapVideoButton();
        if (whileShowing) {
            ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, 2));
        }
        tapVideoButton();
        ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, 3));
        // Leaves room for a second one-second video and its reward, had the second tap been kept
        // for later.
        seconds(4);
        expectOneVideoAndOneReward(before, callsBefore);
        quit();
    }
}

// The index of the first time `id` was heard; -1 when never.
int indexOf(const std::vector<std::string>& ids, const std::string& id) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return static_cast<int>(i);
    // Lower than every real index, so a caller that compares positions must first rule it out.
    return -1;
}

// Closing the video early is reported by the signal that also ends adverts and the more-apps page,
// not by the reward signal.
TEST_F(RewardVideoTest, a_dismissed_video_ends_as_an_advert_then_takes_the_lightbox_down) {
    toHome({{"videoResult", "dismissed"}, {"videoSeconds", 1.0}});
    tapVideoButton();
    ASSERT_TRUE(runUntil(SignalsManager::ON_LIGHTBOX_HIDE, 3));
    std::vector<std::string> ids;
    for (const auto& h : heard_) ids.push_back(h.id);
    const int finished = indexOf(ids, SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED);
    // Needed before the comparison: -1 for a signal never heard would count as earlier than the
    // hide.
    ASSERT_GE(finished, 0);
    EXPECT_LT(finished, indexOf(ids, SignalsManager::ON_LIGHTBOX_HIDE));
    seconds(1);
    // After a reward the controller asks for the next video, so a last call that is still the play
    // shows that no such ask was made.
    EXPECT_EQ(publisherCalls().back(), "playRewardVideo") << "no reward, no new request";
}

TEST_F(RewardVideoTest, a_thunderbolt_reward_names_its_type_grants_no_clues_and_only_announces_the_next_video) {
    toHome({{"videoSeconds", 1.0}});
    std::vector<std::string> types;
    // Only its address is used, as the key under which the callback is added and later removed.
    int owner = 0;
    SignalsManager::getInstance().addCallback(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, &owner, "test",
                                              [&](const Payload* p) {
                                                  types.push_back(p->text("type"));
                                                  // The amount is 15 for this type as well, so a
                                                  // listener has to look at the type before it adds
                                                  // clues.
                                                  EXPECT_EQ(p->number("amount"), 15);
                                              });
    const double before = brellmoor::User::getInstance().clues;
    KorvoController::getInstance().playRewardVideo(Constants::REWARD_TYPE_THUNDERBOLT);
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, 3));
    // A single entry also shows that the reward was announced once.
    EXPECT_EQ(types, std::vector<std::string>{Constants::REWARD_TYPE_THUNDERBOLT});
    EXPECT_EQ(brellmoor::User::getInstance().clues, before);
    EXPECT_EQ(publisherCalls().back(), "appEvent requestRewardVideo {\"rewardType\":\"REWARD_TYPE_THUNDERBOLT\"}");
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS, 1));
    seconds(2);
    EXPECT_EQ(heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED).size(), 1u);
    // The callback holds references to locals of this test, so it must be gone before they are.
    SignalsManager::getInstance().removeCallback(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, &owner, "test");
}

TEST_F(RewardVideoTest, asking_announces_a_video_or_its_absence) {
    for (bool available : {true, false}) {
        SCOPED_TRACE(available);
        toHome({{"videoAvailable", available}});
        // Before any play request the announcement names no reward type.
        int owner = 0;
        // An entry is true only if the payload has a "type" and its value is null; a missing
        // payload or key gives false.
        std::vector<bool> typeIsNull;
        SignalsManager::getInstance().addCallback(
            SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS, &owner, "test",
            [&](const Payload* p) { typeIsNull.push_back(p && p->get("type") && p->get("type")->isNull()); });
        KorvoController::getInstance().AskRewardVideo();
        // Two asks in a row are not merged: each gets its own answer, two successes with a video
        // available and two failures without.
        KorvoController::getInstance().AskRewardVideo();
        seconds(0.5);
        SignalsManager::getInstance().removeCallback(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS, &owner, "test");
        // Two true entries when a video is available, an empty list when not, since the callback
        // listens to the success signal alone.
        EXPECT_EQ(typeIsNull, std::vector<bool>(available ? 2 : 0, true));
        EXPECT_EQ(heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS).size(), available ? 2u : 0u);
        EXPECT_EQ(heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_FAIL).size(), available ? 0u : 2u);
        EXPECT_FALSE(heard(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED));
        quit();
    }
}

TEST_F(RewardVideoTest, the_more_apps_page_opens_and_stops_the_music_while_it_shows) {
    toHome({});
    KorvoController::getInstance().requestMoreApps();
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_INTERSTITIAL_STARTED, 1));
    EXPECT_FALSE(playing());
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, 3));
    EXPECT_TRUE(playing());
    // The full list, so opening the page must send no app event of its own.
    EXPECT_EQ(publisherCalls(), (std::vector<std::string>{"init", "requestMoreApps", "showMoreApps"}));
}

TEST_F(RewardVideoTest, a_missing_more_apps_offer_is_judged_by_the_request_state_alone) {
    toHome({{"moreAppsAvailable", false}});
    KorvoController::getInstance().requestMoreApps();
    seconds(0.5);
    for (const std::string* id : {&SignalsManager::ON_KORVO_REWARD_VIDEO_FAIL, &SignalsManager::ON_LIGHTBOX_HIDE})
        EXPECT_FALSE(heard(*id)) << "idle: nothing";
    // The ask is answered within the half second, but the status stays at asking. The missing page
    // that follows is therefore announced as a missing video, which did not happen while idle.
    KorvoController::getInstance().AskRewardVideo();
    seconds(0.5);
    KorvoController::getInstance().requestMoreApps();
    seconds(0.5);
    EXPECT_EQ(heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS).size(), 1u) << "the ask's own answer";
    EXPECT_EQ(heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_FAIL).size(), 1u) << "asking: the missing page too";
    EXPECT_FALSE(heard(SignalsManager::ON_KORVO_INTERSTITIAL_STARTED));
    // The page was asked for but never shown, so no "showMoreApps" follows.
    EXPECT_EQ(publisherCalls().back(), "requestMoreApps");
}

TEST_F(RewardVideoTest, an_interstitial_of_the_service_stops_the_music_until_its_end) {
    // Well after the home screen has shown.
    toHome({{"interstitialSeconds", 30.0}});
    // The test makes no request here; the service brings up this advert by itself.
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_INTERSTITIAL_STARTED, 30));
    EXPECT_FALSE(playing());
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, 2));
    EXPECT_TRUE(playing());
}

TEST_F(RewardVideoTest, a_second_request_is_not_lost_when_the_first_fails) {
    toHome({{"videoResult", "failed"}});
    tapVideoButton();
    // Sent while the video request is still unanswered, so the two overlap. The failure of the
    // first must take down only its own lightbox and leave the page to open.
    KorvoController::getInstance().requestMoreApps();
    ASSERT_TRUE(runUntil(SignalsManager::ON_LIGHTBOX_HIDE, 2));
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, 4));
    auto calls = publisherCalls();
    // The page was opened after the failed play, so both requests reached the service.
    EXPECT_EQ(calls.back(), "showMoreApps");
}

TEST_F(RewardVideoTest, a_push_message_with_a_reward_grants_nothing) {
    nlohmann::json push = {
        {"data", {{"eventData", {{"currencyId", "clue"}, {"reward", 50}, {"currencyName", "clues"}}}}}};
    // The message travels as a string inside the answers, so it is JSON text that the receiver has
    // to parse again.
    toHome({{"pushMessage", push.dump()}});
    const double before = brellmoor::User::getInstance().clues;
    seconds(0.5);
    // Shows that the message arrived and its reward was read; without this the unchanged clues
    // would prove nothing.
    EXPECT_TRUE(logHas("reward 50"));
    EXPECT_EQ(brellmoor::User::getInstance().clues, before);
    EXPECT_EQ(storedClues(), before);
}

}  // namespace

namespace {

TEST_F(RewardVideoTest, a_request_the_service_never_answers_takes_the_lightbox_down_and_is_taken_as_no_video) {
    toHome({{"skipAnswers", {"videoAvailability"}}});
    const double before = brellmoor::User::getInstance().clues;
    tapVideoButton();
    // Stops one second short of the limit: with 10 seconds, 540 frames run and the lightbox must
    // still be up.
    seconds(KorvoController::answerTimeoutSeconds - 1);
    EXPECT_TRUE(lightboxUp()) << "the service may still answer";
    EXPECT_FALSE(heard(SignalsManager::ON_LIGHTBOX_HIDE));
    // Nine seconds have passed, so two more take in the limit at ten.
    ASSERT_TRUE(runUntil(SignalsManager::ON_LIGHTBOX_HIDE, 2));
    EXPECT_TRUE(logHas("no answer to a rewarded-video request after 10 s: taken as not available"));
    seconds(1.5);
    EXPECT_FALSE(lightboxUp());
    EXPECT_TRUE(playing());
    EXPECT_EQ(storedClues(), before);
    // A panel's ask that is never answered hides its video button, as a video not available does.
    heard_.clear();
    KorvoController::getInstance().AskRewardVideo();
    // Allows one second beyond the limit, counted from the ask.
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_FAIL, KorvoController::answerTimeoutSeconds + 1));
    EXPECT_FALSE(heard(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS));
    EXPECT_FALSE(heard(SignalsManager::ON_LIGHTBOX_HIDE)) << "an ask raised no lightbox";
}

TEST_F(RewardVideoTest, an_answer_or_a_video_end_sent_twice_plays_one_video_and_grants_one_reward) {
    // A repeated availability answer could start a second video, and a repeated end could pay a
    // second reward; each is tried in its own session.
    for (const char* answer : {"videoAvailability", "videoEnd"}) {
        SCOPED_TRACE(answer);
        toHome({{"videoSeconds", 1.0}, {"repeatAnswers", {answer}}});
        const auto callsBefore = static_cast<std::ptrdiff_t>(publisherCalls().size());
        const double before = brellmoor::User::getInstance().clues;
        tapVideoButton();
        ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, 3));
        // Long enough for a second video, started by the repeated answer, to play out and be
        // counted.
        seconds(4);
        expectOneVideoAndOneReward(before, callsBefore);
        quit();
    }
}

TEST_F(RewardVideoTest, another_lightbox_going_while_the_video_shows_leaves_the_music_off_until_the_video_ends) {
    // Three seconds leave time to act while the video shows. Without a reward there is no finished
    // signal, so its end is seen by the lightbox going down.
    toHome({{"videoResult", "noReward"}, {"videoSeconds", 3.0}});
    tapVideoButton();
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, 2));
    ASSERT_FALSE(playing());
    // Sent by the test itself, as if some other lightbox had closed; the music must not take it
    // for the end of the video.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_LIGHTBOX_HIDE, Payload{});
    seconds(1);
    EXPECT_FALSE(playing()) << "the video still shows";
    // Taken after the test's own hide, so the next one counted is that of the video's end.
    const auto hides = heardOf(SignalsManager::ON_LIGHTBOX_HIDE).size();
    const double until = driver_->now() + 4;
    while (heardOf(SignalsManager::ON_LIGHTBOX_HIDE).size() == hides && driver_->now() < until)
        driver_->advanceFrames(1);
    // Checked in the very frame the hide was heard: the video must already count as over by then,
    // and the music be back, with no extra wait.
    EXPECT_FALSE(KorvoController::getInstance().isVideoShowing());
    EXPECT_TRUE(playing()) << "the video's own end brings the music back";
}

}  // namespace
