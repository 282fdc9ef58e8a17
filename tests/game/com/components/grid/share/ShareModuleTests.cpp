// The share bar on the real bundle: its build and places, the payloads of its taps with their
// sender, the slide-in of show() with the buttons' delays, and the idle loop of its icons.
#include "src/com/components/grid/share/ShareModule.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/clip/Clip.hpp"
#include "engine/time/Time.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "tests/game/support/PlayPartsFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::ShareModule;
using brellmoor::SignalsManager;

// Puts real share bars on a 720 x 1280 stage and checks them at rest, under taps, while sliding in
// and while idling. The fixture listens for button signals once the stage is open, and the tap
// test reads its payloads from that record. Time moves only when a test runs frames, so the slide
// can be looked at between its steps. The idle loop also depends on chance; its test replaces the
// random source before the bar is made and can then predict the waits and the icons.
class ShareModuleTest : public testsupport::PlayPartsFixture {
protected:
    void SetUp() override {
        PlayPartsFixture::SetUp();
        openStage(720, 1280);
        hear(SignalsManager::ON_BUTTON_CLICKED);
    }
    ShareModule& bar(const std::string& sender = Constants::SCORE) {
        // The stage owns the bar, so the reference is good until the bar is removed from the
        // stage.
        return *stage->addChild(std::make_unique<ShareModule>(sender));
    }
    engine::Point centreOf(const engine::DisplayObject& object) const {
        // Bounds are taken in stage coordinates, which is what pointerDown and pointerUp are
        // given.
        const auto bounds = object.getBounds(stage.get());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    // The random source goes round `values` for ever.
    void randomCycle(std::vector<double> values) {
        // The index is shared, so copies of the function carry on in one sequence and do not start
        // again.
        auto index = std::make_shared<std::size_t>(0);
        brellmoor::Utils::setRandomSource([values, index] { return values[(*index)++ % values.size()]; });
    }
};

TEST_F(ShareModuleTest, the_bar_stands_centred_on_the_bottom_edge_with_its_three_buttons_and_icons) {
    ShareModule& share = bar();
    const double s = 4;  // 720 x 1280
    // 360 - 184 = 176, and the bar is 368 wide, so it ends at 544 with 176 left on the other side.
    EXPECT_EQ(share.holder->x(), 720 / 2.0 - 46 * s);
    EXPECT_EQ(share.holder->y(), 1280 - 30 * s);
    EXPECT_EQ(share.holder->width(), 92 * s);
    EXPECT_EQ(share.yShow, 1280 - 30 * s);
    EXPECT_EQ(share.yHide, 1280);
    EXPECT_EQ(share.yButtonShow, 4 * s);
    EXPECT_EQ(share.yButtonHide, 30 * s);
    // No icon has been replayed yet; the numbers 1 to 3 stand for Facebook, Twitter and Instagram.
    EXPECT_EQ(share.currentAnimation, -1);
    EXPECT_FALSE(share.loopStarted);
    struct Place {
        brellmoor::AButton* button;
        const char* id;
        double x;
    };
    for (const Place& p :
         {Place{share.facebookButton, "facebook_button", 5 * s}, Place{share.twitterButton, "twitter_button", 33 * s},
          Place{share.instagramButton, "acceptInstagram", 62 * s}}) {
        SCOPED_TRACE(p.id);
        EXPECT_EQ(p.button->getID(), p.id);
        EXPECT_EQ(p.button->parent(), share.holder);
        EXPECT_EQ(p.button->x(), p.x);
        EXPECT_EQ(p.button->y(), 4 * s);
    }
    EXPECT_EQ(share.facebookButton->stateCount(), 2);
    EXPECT_EQ(share.facebookButton->getState(), 0);
    for (int animation = 1; animation <= 3; ++animation) {
        engine::Clip* icon = share.icon(animation);
        ASSERT_NE(icon, nullptr) << animation;
        EXPECT_EQ(icon->scaleX(), s);
        EXPECT_EQ(icon->currentFrame(), 1);
        EXPECT_FALSE(icon->isPlaying());
    }
}

TEST_F(ShareModuleTest, each_tap_carries_its_id_and_sender_and_only_facebook_the_press_position) {
    for (const std::string& sender : {Constants::SCORE, Constants::GRID}) {
        SCOPED_TRACE(sender);
        ShareModule& share = bar(sender);
        struct Tap {
            engine::DisplayObject* target;
            const char* id;
            bool hasPosition;
        };
        // A tap on an icon counts as a tap on its button.
        for (const Tap& t :
             {Tap{share.facebookButton, "facebook_button", true}, Tap{share.icon(2), "twitter_button", false},
              Tap{share.instagramButton, "acceptInstagram", false}}) {
            // The record goes on growing over both senders, so a tap is measured against the count
            // just before it.
            const auto before = heardOf(SignalsManager::ON_BUTTON_CLICKED).size();
            const auto at = centreOf(*t.target);
            stage->pointerDown(at.x, at.y);
            stage->pointerUp(at.x, at.y);
            const auto taps = heardOf(SignalsManager::ON_BUTTON_CLICKED);
            // An ASSERT, because back() below needs an entry and must be this tap's own.
            ASSERT_EQ(taps.size(), before + 1) << t.id;
            const auto& payload = taps.back();
            EXPECT_EQ(payload.text("id"), t.id);
            EXPECT_EQ(payload.text("senderID"), sender);
            if (t.hasPosition) {
                // The position is cut to whole pixels before it is sent, so the centre is cut the
                // same way here.
                EXPECT_EQ(payload.integer("x"), static_cast<std::int64_t>(at.x));
                EXPECT_EQ(payload.integer("y"), static_cast<std::int64_t>(at.y));
            } else {
                // The key has to be there with a null value; leaving it out would not do.
                EXPECT_TRUE(payload.get("x") && payload.get("x")->isNull());
                EXPECT_TRUE(payload.get("y") && payload.get("y")->isNull());
            }
        }
        // Both bars stand at the same place, so the first must go before the second is tapped.
        stage->removeChild(&share);
    }
}

TEST_F(ShareModuleTest, show_drops_the_bar_below_the_stage_and_slides_it_back_with_the_buttons_after_it) {
    ShareModule& share = bar(Constants::GRID);
    share.show();
    EXPECT_EQ(share.holder->y(), share.yHide);
    for (auto* button :
         {static_cast<brellmoor::AButton*>(share.facebookButton), share.twitterButton, share.instagramButton})
        EXPECT_EQ(button->y(), share.yButtonHide);
    // At 0.15 s the bar and the Facebook button are moving while the other two still wait.
    runSeconds(0.15);
    EXPECT_LT(share.holder->y(), share.yHide);
    EXPECT_LT(share.facebookButton->y(), share.yButtonHide);
    EXPECT_EQ(share.twitterButton->y(), share.yButtonHide);
    EXPECT_EQ(share.instagramButton->y(), share.yButtonHide);
    // At 0.25 s Twitter has set off and Instagram has not.
    runSeconds(0.1);
    EXPECT_LT(share.twitterButton->y(), share.yButtonHide);
    EXPECT_EQ(share.instagramButton->y(), share.yButtonHide);
    // At 0.55 s the bar is home, but the buttons are not done, so the idle loop has not begun.
    runSeconds(0.3);
    EXPECT_EQ(share.holder->y(), share.yShow);
    EXPECT_FALSE(share.loopStarted);
    // At 0.85 s the last button is up as well, and that is when the loop is found running.
    runSeconds(0.3);
    for (auto* button :
         {static_cast<brellmoor::AButton*>(share.facebookButton), share.twitterButton, share.instagramButton})
        EXPECT_EQ(button->y(), share.yButtonShow);
    EXPECT_TRUE(share.loopStarted);
    // hide() returns 0 and leaves the bar standing where it is.
    EXPECT_EQ(share.hide(), 0);
    EXPECT_EQ(share.holder->y(), share.yShow);
    // Shown again while resting: down at once, and in again.
    share.show();
    EXPECT_EQ(share.holder->y(), share.yHide);
    runSeconds(0.85);
    EXPECT_EQ(share.holder->y(), share.yShow);
    EXPECT_EQ(share.instagramButton->y(), share.yButtonShow);
}

TEST_F(ShareModuleTest, the_idle_loop_replays_one_icon_every_few_whole_seconds_never_the_same_twice_running) {
    // Draws in turn: waits of 2, 3 and 4 s (below 0.25, 0.25 to 0.75, from 0.75) and icons 1, 2, 3
    // (the same bands); a draw equal to the icon before is drawn again.
    randomCycle({0.0, 0.5, 0.5, 0.9, 0.1, 0.9, 0.9, 0.5, 0.0, 0.0});
    ShareModule& share = bar(Constants::GRID);
    share.show();
    // Covers the slide-in, at the end of which the loop takes its first draw, 0.0, for a wait of 2
    // s.
    runSeconds(0.8);
    ASSERT_TRUE(share.loopStarted);
    std::vector<int> replays;
    std::vector<std::int64_t> times;
    std::int64_t start = engine::Time::getTimer();
    int last = share.currentAnimation;
    // A limit of 20 seconds at 60 frames a second. The five replays need 2 + 3 + 4 + 4 + 3 = 16,
    // so a stalled loop fails the count below and does not hang the test.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        runFrames(1);
        // A replay is noticed by the change of number. This works because the same icon never
        // comes twice running.
        if (share.currentAnimation == last) continue;
        last = share.currentAnimation;
        replays.push_back(last);
        times.push_back(engine::Time::getTimer() - start);
        // Timed anew from each replay, so small errors do not add up over the five waits.
        start = engine::Time::getTimer();
        engine::Clip* icon = share.icon(last);
        EXPECT_TRUE(icon->isPlaying());
        // The change is seen in the frame in which the replay began, so the clip can hardly have
        // left its start.
        EXPECT_LE(icon->currentFrame(), 2);
        // The other two icons must be at rest while this one plays.
        for (int other = 1; other <= 3; ++other) EXPECT_TRUE(other == last || !share.icon(other)->isPlaying());
        if (replays.size() == 5) break;
    }
    ASSERT_EQ(replays.size(), 5u);
    // The first wait (2 s) is drawn at the loop's start; each replay then draws its next wait before
    // its icon: 3 s and Twitter, 4 s and Facebook, 4 s and Instagram, 3 s and Facebook, 2 s and
    // Facebook again, drawn anew as Twitter.
    EXPECT_EQ(replays, (std::vector<int>{2, 1, 3, 1, 2}));
    const std::int64_t waits[] = {2000, 3000, 4000, 4000, 3000};
    // 40 ms is a little over two frames at 60 a second, as a wait can end only on a frame.
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], waits[i], 40) << i;
}

}  // namespace
