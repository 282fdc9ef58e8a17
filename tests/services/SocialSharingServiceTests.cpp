// The social stand-in on a test-owned ticker: each call journalled, each answer on a later frame
// as services.json sets it, the images copied during the call, and no friend named in the journal.
#include "services/SocialSharingService.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Singletons.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/time/Ticker.hpp"
#include "services/ServiceContext.hpp"
#include "tests/support/ReadFile.hpp"
#include "tests/support/TempFolder.hpp"

using services::SocialSharingService;
using Report = SocialSharingService::FacebookReport;
using Sheet = SocialSharingService::SheetReport;
using Instagram = SocialSharingService::InstagramReport;

namespace {

// Runs the social service on a ticker moved by frames() and collects its answers in one list per
// kind: Facebook, tweet sheet and Instagram. service() has to prepare the settings, the data
// folder and the current ticker before it fetches the singleton and sets the handlers. A test then
// calls the service, checks that nothing was answered yet, runs frames, and compares the lists and
// the journal. The folder lasts for the whole test, so its journal grows across several services,
// and a new settings text needs the old singleton destroyed first.
class SocialSharingServiceTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Destroyed while the data folder and the ticker are still set, since both are taken away
        // just below.
        engine::Singletons::destroyAll();
        services::ServiceContext::reset();
        engine::Ticker::setCurrent(nullptr);
    }
    // The stand-in answering with `settings` (a JSON object's text).
    SocialSharingService& service(const std::string& settings = "{}") {
        // Replaces an earlier settings file. The unnamed stream closes at once, so the text is on
        // disk before the service is fetched.
        std::ofstream(folder.file("services.json")) << settings;
        services::ServiceContext::setDataFolder(folder.path().string());
        engine::Ticker::setCurrent(&ticker);
        auto& s = SocialSharingService::get();
        s.onFacebookReport([this](Report r, const std::vector<SocialSharingService::Friend>& f) {
            facebook.push_back(r);
            // Overwritten by each Facebook report, so friends holds the list that came with the
            // latest one.
            friends = f;
        });
        s.onSheetReport([this](Sheet r) { sheets.push_back(r); });
        s.onInstagramReport([this](Instagram r) { instagram.push_back(r); });
        return s;
    }
    void frames(int n) {
        // The time is absolute and frame is not reset, so it goes on rising when a test makes
        // several services.
        for (int i = 0; i < n; ++i) ticker.update(++frame / 60.0);
    }
    std::vector<nlohmann::json> journal() const {
        std::ifstream in(folder.file("services.log"));
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // Reads the whole journal again and keeps the last match, so a loop over cases sees its own
    // call and not an earlier one. With no match the result is null, which equals none of the
    // values the tests expect.
    nlohmann::json lastCall(const std::string& call) const {
        nlohmann::json found;
        for (const auto& line : journal())
            if (line["call"] == call) found = line;
        return found;
    }

    testsupport::TempFolder folder{"social"};
    engine::Ticker ticker;
    int frame = 0;
    std::vector<Report> facebook;
    std::vector<SocialSharingService::Friend> friends;
    std::vector<Sheet> sheets;
    std::vector<Instagram> instagram;
};

// One "shareResult" setting and the report it must cause on each of the three ways to share.
struct EndCase {
    const char* shareResult;
    Report dialog;
    Sheet sheet;
    Instagram image;
};

class SocialSharingEnds : public SocialSharingServiceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SocialSharingEnds, a_dialog_a_sheet_and_an_instagram_share_end_on_a_later_frame_as_set) {
    const EndCase c = GetParam();
    // The pieces join to a JSON object such as {"shareResult": "posted"}.
    auto& s = service(std::string(R"({"shareResult": ")") + c.shareResult + "\"}");
    s.create();
    // Needed before shareDialog(), which returns false until Facebook is set up.
    s.initFacebook("000000000000000", "");
    const engine::BitmapData image(72, 128, 0xFF00FF00u);
    EXPECT_TRUE(s.shareDialog("Name", "Caption", "https://images.example.com/a.png"));
    EXPECT_TRUE(s.showTweetSheet("Tweet", image));
    s.shareImage(image, "test");
    EXPECT_TRUE(facebook.empty() && sheets.empty() && instagram.empty()) << "never inside the call";
    frames(1);
    // Compared as whole lists, so an answer sent twice would fail as well as a wrong one.
    EXPECT_EQ(facebook, std::vector<Report>{c.dialog});
    EXPECT_EQ(sheets, std::vector<Sheet>{c.sheet});
    EXPECT_EQ(instagram, std::vector<Instagram>{c.image});
    const auto dialog = lastCall("shareDialog");
    EXPECT_EQ(dialog["service"], "social");
    EXPECT_EQ(dialog["args"]["name"], "Name");
    EXPECT_EQ(dialog["args"]["caption"], "Caption");
    EXPECT_EQ(dialog["args"]["picture"], "https://images.example.com/a.png");
    EXPECT_EQ(lastCall("showTweetSheet")["args"]["text"], "Tweet");
    EXPECT_EQ(lastCall("shareImage")["args"]["caption"], "test");
    EXPECT_EQ(lastCall("shareImage")["args"]["image"]["width"], 72);
    // The end of an Instagram share has a journal line of its own, which carries the result word
    // from the settings.
    EXPECT_EQ(lastCall("imageShareEnded")["args"]["result"], c.shareResult);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, SocialSharingEnds, ::testing::Values(
    EndCase{"posted",    Report::DialogFinished,  Sheet::Finished,  Instagram::Shared},
    EndCase{"cancelled", Report::DialogCancelled, Sheet::Cancelled, Instagram::Cancelled},
    EndCase{"failed",    Report::DialogFailed,    Sheet::Failed,    Instagram::Failed}));
// clang-format on

TEST_F(SocialSharingServiceTest, a_share_set_to_never_report_stays_silent) {
    auto& s = service(R"({"shareResult": "none"})");
    s.initFacebook("000000000000000", "");
    const engine::BitmapData image(8, 8);
    // The calls still report that they started; just the ending is held back.
    EXPECT_TRUE(s.shareDialog("Name", "Caption", "picture"));
    EXPECT_TRUE(s.showTweetSheet("Tweet", image));
    s.shareImage(image, "test");
    // 600 frames are 10 s of game time.
    frames(600);
    EXPECT_TRUE(facebook.empty() && sheets.empty() && instagram.empty());
}

TEST_F(SocialSharingServiceTest, answers_wait_for_the_set_seconds) {
    auto& s = service(R"({"shareSeconds": 2})");
    s.initFacebook("000000000000000", "");
    EXPECT_TRUE(s.shareDialog("Name", "Caption", "picture"));
    // 2 s is 120 frames, so the answer is not yet due at frame 119. Two more frames reach 121, one
    // past the exact moment, which leaves room for rounding.
    frames(119);
    EXPECT_TRUE(facebook.empty());
    frames(2);
    EXPECT_EQ(facebook, std::vector<Report>{Report::DialogFinished});
}

TEST_F(SocialSharingServiceTest, a_dialog_cannot_start_before_facebook_is_set_up_or_when_set_so) {
    {
        auto& s = service();
        // The refused dialog is journalled all the same, with "opens" false.
        EXPECT_FALSE(s.shareDialog("Name", "Caption", "picture"));
        EXPECT_EQ(lastCall("shareDialog")["args"]["opens"], false);
    }
    // The next service() call must build a new service for its settings to take effect.
    engine::Singletons::destroyAll();
    auto& s = service(R"({"facebookDialogOpens": false, "tweetSheetAvailable": false})");
    s.initFacebook("000000000000000", "");
    // Facebook is set up this time, so the refusal comes from the setting alone.
    EXPECT_FALSE(s.shareDialog("Name", "Caption", "picture"));
    EXPECT_FALSE(s.isTweetSheetAvailable());
    EXPECT_FALSE(s.showTweetSheet("Tweet", engine::BitmapData(4, 4)));
    frames(10);
    // A call that returned false sends no failure report later.
    EXPECT_TRUE(facebook.empty() && sheets.empty());
}

TEST_F(SocialSharingServiceTest, the_login_answers_as_set_and_a_logout_follows_when_set) {
    struct Case {
        const char* settings;
        std::vector<Report> reports;
        bool authenticated;
    };
    const Case cases[] = {
        {R"({})", {Report::LoggedIn}, true},
        {R"({"facebookLogin": "cancelled"})", {Report::LoginCancelled}, false},
        {R"({"facebookLogin": "failed"})", {Report::LoginFailed}, false},
        {R"({"facebookSupported": false})", {Report::LoginFailed}, false},
        {R"({"facebookLogoutSeconds": 1})", {Report::LoggedIn, Report::LoggedOut}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // The handlers add to the fixture's lists, which outlive each case's service.
        facebook.clear();
        auto& s = service(c.settings);
        s.initFacebook("000000000000000", "");
        EXPECT_FALSE(s.isFacebookAuthenticated());
        s.authenticate("public_profile");
        EXPECT_TRUE(facebook.empty());
        // 90 frames are 1.5 s: enough for the login on the next frame and for the logout 1 s after
        // it, around frame 61.
        frames(90);
        EXPECT_EQ(facebook, c.reports);
        EXPECT_EQ(s.isFacebookAuthenticated(), c.authenticated);
        EXPECT_EQ(lastCall("authenticate")["args"]["permission"], "public_profile");
        engine::Singletons::destroyAll();
    }
}

TEST_F(SocialSharingServiceTest, the_friends_answer_reaches_the_game_but_no_name_or_id_reaches_the_journal) {
    auto& s = service(R"({"facebookLoggedIn": true})");
    s.initFacebook("000000000000000", "");
    // The setting makes the player logged in from the start, with no authenticate() call and no
    // frame passed.
    ASSERT_TRUE(s.isFacebookAuthenticated());
    s.requestFriends();
    frames(1);
    ASSERT_EQ(facebook, std::vector<Report>{Report::RequestResponse});
    // With an empty list the loop below would check nothing.
    ASSERT_FALSE(friends.empty());
    // The journal gets the number of friends in place of the list.
    EXPECT_EQ(lastCall("requestFriends")["args"]["friends"], friends.size());
    // Searched as raw text, so a name or id would be found in any field of any line.
    const std::string log = testsupport::readFile(folder.file("services.log"));
    for (const auto& f : friends) {
        EXPECT_EQ(log.find(f.name), std::string::npos) << f.name;
        EXPECT_EQ(log.find(f.id), std::string::npos) << f.id;
    }
}

TEST_F(SocialSharingServiceTest, the_shares_keep_their_own_copy_of_the_image_until_they_end) {
    auto& s = service(R"({"shareSeconds": 0.5})");
    engine::BitmapData kept(40, 30, 0xFF123456u);
    // One pixel that differs from the fill, so the picture is not a single plain colour.
    kept.setPixel(3, 4, 0xFFFFFFFFu);
    {
        auto freed = std::make_unique<engine::BitmapData>(kept);
        s.shareImage(*freed, "test");
        s.showTweetSheet("Tweet", *freed);
    }  // the caller frees its picture as soon as the calls return
    // The shares end after 0.5 s, which is 30 frames, so both ends come after the original picture
    // was freed.
    frames(40);
    ASSERT_EQ(instagram, std::vector<Instagram>{Instagram::Shared});
    ASSERT_EQ(sheets, std::vector<Sheet>{Sheet::Finished});
    // Read before the second share, because lastCall() would then find that share's end instead.
    const auto freedImage = lastCall("imageShareEnded")["args"]["image"];
    const auto freedSheet = lastCall("tweetSheetEnded")["args"]["image"];
    EXPECT_EQ(lastCall("shareImage")["args"]["image"], freedImage) << "the call and the end see one picture";
    s.shareImage(kept, "test");
    frames(40);
    // The kept picture has the same pixels and stayed alive throughout, so its entry is the
    // reference for what the freed one should have given.
    EXPECT_EQ(freedImage, lastCall("imageShareEnded")["args"]["image"]);
    EXPECT_EQ(freedSheet, freedImage);
    EXPECT_EQ(freedImage["width"], 40);
}

TEST_F(SocialSharingServiceTest, without_instagram_the_share_fails_on_a_later_frame) {
    auto& s = service(R"({"instagramInstalled": false})");
    EXPECT_FALSE(s.isInstagramInstalled());
    // The picture is a temporary that is gone once this statement ends, before the answer comes.
    s.shareImage(engine::BitmapData(4, 4), "test");
    EXPECT_TRUE(instagram.empty());
    frames(1);
    // The missing app is reported through the handler like any other ending, so a caller waiting
    // for an answer still gets one.
    EXPECT_EQ(instagram, std::vector<Instagram>{Instagram::Failed});
}

}  // namespace
