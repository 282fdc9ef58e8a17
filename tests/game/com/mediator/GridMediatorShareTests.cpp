// The play screen's share bar on the game's own bundle: real taps on its three buttons on the
// grid and on a character, the calls in the services journal with a stage-size capture, the
// waiting lightbox and its end, the failure messages without the service, and the other senders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "com/components/assets/Assets.hpp"
#include "com/components/constants/Constants.hpp"
#include "com/components/grid/share/ShareModule.hpp"
#include "com/components/navigator/Navigator.hpp"
#include "com/components/screenshot/Screenshot.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "events/KeyCode.hpp"
#include "game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

struct ShareCase {
    const char* button;
    bool onCharacter;
    const char* call;
    bool waits;  // a waiting lightbox shows until the share ends
};

class GridShareTest : public testsupport::PlayScreenFixture {
protected:
    void openPlayScreen(bool onCharacter) {
        ASSERT_TRUE(launchToHome());
        openLevel("LEVEL1");
        if (onCharacter) {
            const auto centre = tileCentre(2, 1);
            driver_->tap(centre.x, centre.y);
            driver_->advanceFrames(1);
            ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
        }
        driver_->advance(1.0);
        SignalsManager::getInstance().addCallback(
            SignalsManager::ON_LIGHTBOX_SHOW, this, "texts",
            [this](const brellmoor::Payload* p) { lightboxTexts.push_back(p ? p->text("text") : ""); });
    }
    brellmoor::AButton& button(const std::string& id) const {
        auto& bar = *view().shareModule;
        return id == "facebook_button"  ? *bar.facebookButton
               : id == "twitter_button" ? *bar.twitterButton
                                        : *bar.instagramButton;
    }
    std::vector<std::string> socialCalls() const {
        std::vector<std::string> out;
        for (const auto& line : journal())
            if (line.find("\"social\"") != std::string::npos && line.find("initialize") == std::string::npos)
                out.push_back(line);
        return out;
    }
    std::size_t count(const std::string& id) const { return heard(id).size(); }

    std::vector<std::string> lightboxTexts;
};

class GridShareButtons : public GridShareTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(GridShareButtons, hands_a_stage_size_capture_to_the_service_and_ends_the_waiting_lightbox) {
    const ShareCase c = GetParam();
    openPlayScreen(c.onCharacter);
    const auto shownBefore = count(SignalsManager::ON_LIGHTBOX_SHOW);
    const auto hiddenBefore = count(SignalsManager::ON_LIGHTBOX_HIDE);
    ASSERT_TRUE(tapObject(button(c.button)));
    driver_->advance(1.2);
    const auto calls = socialCalls();
    ASSERT_EQ(calls.size(), 1u) << c.button;
    EXPECT_NE(calls[0].find(std::string("\"") + c.call + "\""), std::string::npos) << calls[0];
    EXPECT_NE(calls[0].find("\"width\":720"), std::string::npos) << calls[0];
    EXPECT_NE(calls[0].find("\"height\":1280"), std::string::npos) << calls[0];
    EXPECT_EQ(count(SignalsManager::ON_LIGHTBOX_SHOW) - shownBefore, c.waits ? 1u : 0u);
    EXPECT_EQ(count(SignalsManager::ON_LIGHTBOX_HIDE) - hiddenBefore, c.waits ? 1u : 0u);
    // The bar is back after the capture.
    EXPECT_TRUE(view().shareModule->visible());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Buttons, GridShareButtons, ::testing::Values(
    ShareCase{"facebook_button", false, "shareGridFacebook",            true},
    ShareCase{"twitter_button",  false, "shareGridTwitter",             true},
    ShareCase{"acceptInstagram", false, "askForHelpCharacterInstagram", false},
    ShareCase{"facebook_button", true,  "askForHelpCharacterFacebook",  true},
    ShareCase{"twitter_button",  true,  "askForHelpCharacterTwitter",   true},
    ShareCase{"acceptInstagram", true,  "askForHelpCharacterInstagram", false}));
// clang-format on

TEST_F(GridShareTest, a_capture_is_the_stage_size_view_over_the_background_without_the_bar) {
    openPlayScreen(true);
    view().prepareForShare(true);
    const auto picture = brellmoor::Screenshot::generateSprite(view());
    view().prepareForShare(false);
    ASSERT_EQ(picture->width(), 720);
    ASSERT_EQ(picture->height(), 1280);
    // Every pixel is covered: the gradient stretches over the whole stage.
    for (const auto& [x, y] : {std::pair{0, 0}, {719, 0}, {0, 1279}, {719, 1279}, {360, 640}})
        EXPECT_EQ(picture->getPixel(x, y) >> 24, 0xFFu) << x << "," << y;
    const auto dir = std::filesystem::path(BRELLMOOR_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    picture->savePng((dir / "grid_share_capture.png").string());
}

TEST_F(GridShareTest, facebook_posts_through_its_own_ids_and_ask_for_help_on_an_unsolved_character) {
    openPlayScreen(true);
    ASSERT_TRUE(tapObject(button("facebook_button")));
    driver_->advanceFrames(2);
    const auto clicks = heard(SignalsManager::ON_BUTTON_CLICKED);
    EXPECT_NE(std::find(clicks.begin(), clicks.end(), "acceptFBPostAsk"), clicks.end());
    EXPECT_EQ(count(SignalsManager::ON_FB_LIGHTBOX_HIDE), 1u);
    EXPECT_EQ(count(SignalsManager::ON_FACEBOOK_ACTION_COMPLETED), 1u);
    ASSERT_FALSE(lightboxTexts.empty());
    EXPECT_EQ(lightboxTexts.back(), "Posting on your wall, please wait");
    const auto calls = socialCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find("\"solved\":false"), std::string::npos) << calls[0];
    EXPECT_NE(calls[0].find("\"characterNumber\":\"8\""), std::string::npos) << calls[0];
}

TEST_F(GridShareTest, a_capture_waiting_for_its_tweet_goes_with_the_app_when_it_quits_first) {
    openPlayScreen(true);
    ASSERT_TRUE(tapObject(button("twitter_button")));
    quit();
    EXPECT_TRUE(socialCalls().empty());
}

TEST_F(GridShareTest, other_senders_and_other_sections_are_not_acted_on) {
    openPlayScreen(false);
    auto& bus = SignalsManager::getInstance();
    const auto shownBefore = count(SignalsManager::ON_LIGHTBOX_SHOW);
    for (const char* id : {"facebook_button", "twitter_button", "acceptInstagram"}) {
        bus.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, brellmoor::Payload{{"id", id}, {"senderID", "SCORE"}});
        bus.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, brellmoor::Payload{{"id", id}});
    }
    driver_->advance(1.5);
    // Back on the levels screen the play screen's own sender is not acted on either.
    driver_->key(engine::KeyCode::BACK);
    driver_->advance(1.5);
    ASSERT_NE(brellmoor::Navigator::getInstance().getCurrentSection(), Constants::GRID);
    for (const char* id : {"facebook_button", "twitter_button", "acceptInstagram"})
        bus.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, brellmoor::Payload{{"id", id}, {"senderID", "GRID"}});
    driver_->advance(1.5);
    EXPECT_TRUE(socialCalls().empty());
    EXPECT_EQ(count(SignalsManager::ON_LIGHTBOX_SHOW), shownBefore);
}

TEST_F(GridShareTest, without_the_service_twitter_and_instagram_say_so_and_facebook_drops_the_lightbox) {
    std::ofstream(folder_ / "services.json") << R"({"socialSupported": false})";
    openPlayScreen(false);
    const auto& assets = brellmoor::Assets::getInstance();
    ASSERT_TRUE(tapObject(button("twitter_button")));
    driver_->advance(1.2);
    ASSERT_FALSE(lightboxTexts.empty());
    EXPECT_EQ(lightboxTexts.back(), assets.getText("twitter_fail"));
    // The message hides itself after 3 s, then slides away.
    driver_->advance(4.5);
    ASSERT_TRUE(tapObject(button("acceptInstagram")));
    driver_->advanceFrames(2);
    // The waiting message, Twitter's failure, Instagram's.
    EXPECT_EQ(lightboxTexts,
              (std::vector<std::string>{"", assets.getText("twitter_fail"), assets.getText("instagram_fail")}));
    driver_->advance(4.5);
    const auto hiddenBefore = count(SignalsManager::ON_LIGHTBOX_HIDE);
    ASSERT_TRUE(tapObject(button("facebook_button")));
    EXPECT_EQ(count(SignalsManager::ON_LIGHTBOX_HIDE), hiddenBefore + 1);
    EXPECT_TRUE(socialCalls().empty());
}

}  // namespace
