// The message lightbox's rules as a table, in the game on the real bundle: defaults, automatic
// hides, overlapping requests, the input shield, and requests before the assets are in.
#include "src/com/mediator/LightboxMediator.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/views/MainView.hpp"
#include "tests/game/support/ScreensFixture.hpp"

namespace {

using brellmoor::Payload;
using brellmoor::SignalsManager;

// The layer as a player sees it at one moment after the first request.
struct Seen {
    // Seconds on the game clock from the start of the case. The first request of every case goes
    // out at 0, so this is also the time since that request.
    double at;
    bool visible;
    // From 0 to 1 the value must match to within 1e-6. A negative value, written -1 in the table,
    // accepts anything strictly between 0 and 1, so a check in mid-fade does not depend on the
    // shape of the fade.
    double alpha;
    std::string text = "*";  // "*": not checked
};

// One signal to send, with the moment it is due on the same clock as Seen.
struct Request {
    double at;
    std::string id;
    Payload payload;
};

struct Case {
    std::string name;
    // Requests and checks must each be in ascending order of time, because the loop walks each
    // list with one index and stops at the first entry not yet due.
    std::vector<Request> requests;
    // The last check ends the case, so a request timed after it would not be sent.
    std::vector<Seen> seen;
};

class LightboxRules : public testsupport::ScreensFixture {
protected:
    // Looks the view up through the main view's singleton and dereferences it at once, so the game
    // must have been launched before this is called.
    brellmoor::LightboxView& view() { return *brellmoor::MainView::getInstance().lightboxView; }
};

const std::string SHOW = SignalsManager::ON_LIGHTBOX_SHOW;
const std::string HIDE = SignalsManager::ON_LIGHTBOX_HIDE;
// The shield requests act on the same layer as the messages, which is why the table mixes the two
// kinds.
const std::string SHIELD_ON = SignalsManager::ON_SHOW_BLOCK_SCREEN;
const std::string SHIELD_OFF = SignalsManager::ON_HIDE_BLOCK_SCREEN;

TEST_F(LightboxRules, each_sequence_of_requests_shows_what_the_player_should_see) {
    startToHome();
    const std::string loading = brellmoor::Assets::getInstance().getText("gameplay_loading");
    // With an empty string here, the cases expecting the loading text could not be told apart from
    // a label that was never filled in.
    ASSERT_FALSE(loading.empty());
    // Every ordered comparison with NaN is false, so a plain "less than zero" test would let it
    // through; the last case sends it as a delay.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Most checks sit 0.05 s either side of a change. For an automatic hide with the default
    // delay, 1 s of delay, 0.5 s of waiting and 0.5 s of fading make 2 s, so the layer is still
    // full at 1.45 and gone at 2.05. In the last case the second show comes at 0.1, which moves
    // the end to 2.1 and the checks to 1.55 and 2.15.
    const std::vector<Case> cases = {
        {"a show with no keys fades in the loading text over 0.5 s and stays",
         {{0, SHOW, {}}},
         {{0.25, true, -1, loading}, {0.5, true, 1, loading}, {5, true, 1}}},
        {"a hide waits 0.5 s, then fades out over 0.5 s",
         {{0, SHOW, {{"text", "Hello"}}}, {1, HIDE, {}}},
         {{1.45, true, 1, "Hello"}, {1.75, true, -1}, {2.05, false, 0}}},
        {"null keys count as absent",
         {{0, SHOW, {{"text", nullptr}, {"autoRemove", nullptr}}}, {1, HIDE, {{"delay", nullptr}, {"speed", nullptr}}}},
         {{0.6, true, 1, loading}, {1.45, true, 1}, {2.05, false, 0}}},
        {"auto-hide with the default delay: gone 2 s after the show",
         {{0, SHOW, {{"text", "Saved"}, {"autoRemove", true}}}},
         {{1.45, true, 1, "Saved"}, {2.05, false, 0}}},
        {"auto-hide after its own delay",
         {{0, SHOW, {{"text", "twitter failed"}, {"autoRemove", true}, {"delay", 3}}}},
         {{3.45, true, 1}, {4.05, false, 0}}},
        {"a show during a hide's wait ends that hide",
         {{0, SHOW, {{"text", "first"}}}, {0.6, HIDE, {}}, {0.8, SHOW, {{"text", "second"}}}},
         {{0.8, true, 1, "second"}, {1.3, true, 1}, {3, true, 1, "second"}}},
        {"a show during a fade-out takes the layer back up",
         {{0, SHOW, {{"text", "first"}}}, {0.6, HIDE, {{"delay", 0}, {"speed", 1}}}, {1.0, SHOW, {{"text", "again"}}}},
         {{1.6, true, 1, "again"}, {3, true, 1}}},
        {"a newer show cancels an older automatic hide",
         {{0, SHOW, {{"text", "share failed"}, {"autoRemove", true}}}, {0.5, SHOW, {}}},
         {{1.6, true, 1, loading}, {2.5, true, 1, loading}, {5, true, 1}}},
        {"a newer automatic hide counts from its own show",
         {{0, SHOW, {{"autoRemove", true}, {"delay", 3}}}, {1, SHOW, {{"autoRemove", true}, {"text", "b"}}}},
         {{2.45, true, 1, "b"}, {3.05, false, 0}}},
        {"a hide while hidden changes nothing", {{0, HIDE, {}}}, {{0.5, false, 0}, {1.5, false, 0}}},
        {"{delay 0, speed 0} hides a shown message at once",
         {{0, SHOW, {{"text", "x"}}}, {1, HIDE, {{"delay", 0}, {"speed", 0}}}},
         {{1, false, 0}}},
        {"the empty text shows the dim layer alone", {{0, SHOW, {{"text", ""}}}}, {{0.6, true, 1, ""}}},
        {"the shield is visible at opacity 0 and drops at once",
         {{0, SHIELD_ON, {}}, {1, SHIELD_OFF, {}}},
         {{0, true, 0}, {0.9, true, 0}, {1, false, 0}}},
        {"the shield over a message makes it vanish and keeps the screen blocked",
         {{0, SHOW, {{"text", "m"}}}, {0.6, SHIELD_ON, {}}, {1.2, SHIELD_OFF, {}}},
         {{0.6, true, 0}, {1.1, true, 0}, {1.2, false, 0}}},
        {"the shield during a fade-in ends the fade",
         {{0, SHOW, {}}, {0.2, SHIELD_ON, {}}},
         {{0.2, true, 0}, {1, true, 0}}},
        {"a show on the shield fades in from it",
         {{0, SHIELD_ON, {}}, {0.5, SHOW, {{"text", "s"}}}},
         {{1.05, true, 1, "s"}}},
        {"times that are not a number or below zero fall back to the defaults",
         {{0, SHOW, {{"text", "t"}, {"autoRemove", true}, {"delay", -4}}},
          {0.1, SHOW, {{"text", "u"}, {"autoRemove", true}, {"delay", nan}}}},
         {{1.55, true, 1}, {2.15, false, 0}}},
    };
    // All cases run in one game session on the same layer, so each starts from what the one before
    // left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        send(SHIELD_OFF, {});
        frames(1);
        const double start = driver_->now();
        std::size_t nextRequest = 0, nextSeen = 0;
        while (nextSeen < c.seen.size()) {
            // The small margin keeps a sum of frame times that lands just under a due time, such
            // as 0.4999999999 for 0.5, from pushing that entry to the next frame.
            const double t = driver_->now() - start + 1e-6;
            // Requests go out before the checks of the same moment, with no frame between them.
            // The case that hides at 1 and expects a hidden layer at 1 thus proves that the hide
            // acts at once.
            for (; nextRequest < c.requests.size() && c.requests[nextRequest].at <= t; ++nextRequest) {
                send(c.requests[nextRequest].id, c.requests[nextRequest].payload);
            }
            for (; nextSeen < c.seen.size() && c.seen[nextSeen].at <= t; ++nextSeen) {
                const Seen& seen = c.seen[nextSeen];
                auto* layer = view().fadingLayer();
                EXPECT_EQ(layer->visible(), seen.visible) << "at " << seen.at << " s";
                if (seen.alpha >= 0) {
                    EXPECT_NEAR(layer->alpha(), seen.alpha, 1e-6) << "at " << seen.at << " s";
                } else {
                    EXPECT_TRUE(layer->alpha() > 0 && layer->alpha() < 1)
                        << "at " << seen.at << " s: " << layer->alpha();
                }
                if (seen.text != "*") {
                    EXPECT_EQ(view().label()->getText(), seen.text) << "at " << seen.at << " s";
                }
            }
            // The clock moves only when frames run, so this step is what brings the next entries
            // due.
            if (nextSeen < c.seen.size()) frames(1);
        }
        // Whatever a case left pending must not reach the next one.
        send(SHOW, {});
        // The show just sent cancels any automatic hide still waiting, and this hide, with no
        // delay and no fade, takes the layer down before the next case.
        send(HIDE, {{"delay", 0}, {"speed", 0}});
    }
}

TEST_F(LightboxRules, while_the_layer_is_up_a_tap_reaches_nothing_beneath_and_a_message_is_centred) {
    startToHome();
    send(SHOW, {{"text", brellmoor::Assets::getInstance().getText("gameplay_loading")}});
    // Longer than the 0.5 s fade-in, so the layer is fully up for the screenshot and the
    // measurements.
    seconds(0.6);
    screenshot("screens_message");
    const auto* label = view().label();
    // The label's x is not the left edge of its visible text, so the offset of the opaque bounds
    // is added before half the width.
    const double centre = label->x() + label->opaqueBounds().x + label->width() / 2;
    EXPECT_NEAR(centre, 360, 4);
    EXPECT_NEAR(label->y(), 640 + label->yAdjust, 1) << "a message hangs from the middle of the screen";
    tap("PlayHomeButton");
    // Gives a section change time to happen, so that still being on HOME means the tap was blocked
    // and not merely slow to act.
    seconds(0.5);
    EXPECT_EQ(section(), "HOME");
    // The message must be gone first, so that the shield alone is left to take the next tap.
    send(HIDE, {{"delay", 0}, {"speed", 0}});
    send(SHIELD_ON, {});
    tap("PlayHomeButton");
    seconds(0.5);
    EXPECT_EQ(section(), "HOME") << "the invisible shield takes the tap";
    send(SHIELD_OFF, {});
    // The same button and the same wait now lead to LEVELS, which shows that the two earlier taps
    // failed because of the layer and not because of the button.
    tap("PlayHomeButton");
    seconds(0.5);
    EXPECT_EQ(section(), "LEVELS");
}

TEST_F(LightboxRules, a_show_sent_before_the_assets_are_loaded_has_no_effect) {
    launch();
    auto& bus = SignalsManager::getInstance();
    bool sentEarly = false;
    // The first frame that has a bus but not yet the loaded assets.
    while (!sentEarly && driver_->now() < 30) {
        // Until the mediator exists, the requests go out on the bus without it. Both kinds are
        // sent once, in the same pass.
        if (!brellmoor::LightboxMediator::exists()) {
            bus.dispatchSignal(SHOW, Payload{{"text", "too early"}});
            bus.dispatchSignal(SHIELD_ON, nullptr);
            sentEarly = true;
        }
        frames(1);
    }
    // If the mediator had been there from the first pass, nothing would have been sent and the
    // checks below would pass without testing anything.
    ASSERT_TRUE(sentEarly);
    // Waiting for the home screen to finish gives a request that had been kept for later the
    // chance to show itself.
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60));
    EXPECT_FALSE(view().fadingLayer()->visible());
    // An empty label rules out both the early text and the default loading text.
    EXPECT_EQ(view().label()->getText(), "");
}

}  // namespace
