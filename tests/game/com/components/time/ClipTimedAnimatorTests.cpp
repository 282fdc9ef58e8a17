// Clip replays: equal bounds every 3 s, idle until started, a destroyed clip stops the animator.
#include <gtest/gtest.h>

#include <memory>

#include "engine/clip/Clip.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/time/ClipTimedAnimator.hpp"
#include "tests/game/support/AssetsFixture.hpp"
#include "tests/support/LogWatch.hpp"

using brellmoor::Assets;
using brellmoor::ClipTimedAnimator;

namespace {
class ClipTimedAnimatorTest : public testsupport::AssetsFixture {
protected:
    // The fixture bundle loaded, and a new instance of its home clip (null when it cannot load).
    std::unique_ptr<engine::DisplayObject> loadHomeClip() {
        writeBundle();
        if (!loadAssets()) return nullptr;
        return Assets::getInstance().getAsset("HomeAnimation");
    }
};
}  // namespace

TEST_F(ClipTimedAnimatorTest, equal_bounds_replay_the_clip_every_three_seconds) {
    testsupport::expectLogLine("[CLIP] no clip class \"HomeAnimation\"");
    auto clip = Assets::getInstance().getAsset("HomeAnimation");
    ASSERT_EQ(clip, nullptr);  // the library is not loaded yet
    auto object = loadHomeClip();
    auto* asClip = dynamic_cast<engine::Clip*>(object.get());
    ASSERT_NE(asClip, nullptr);
    runFrames(5);
    ASSERT_EQ(asClip->currentFrame(), 3);  // played through and stopped
    ASSERT_FALSE(asClip->isPlaying());

    ClipTimedAnimator animator(3, 3, *asClip);
    int replays = 0;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        runFrames(1);
        if (asClip->isPlaying() || asClip->currentFrame() == 1) {
            ++replays;
            runFrames(5);  // lets the clip reach its stop again
            frame += 5;
        }
    }
    EXPECT_EQ(replays, 3);
}

TEST_F(ClipTimedAnimatorTest, a_destroyed_clip_stops_its_animator) {
    auto object = loadHomeClip();
    auto* asClip = dynamic_cast<engine::Clip*>(object.get());
    ASSERT_NE(asClip, nullptr);
    ClipTimedAnimator animator(1, 1, *asClip);
    object.reset();
    runSeconds(2);
    EXPECT_FALSE(animator.isRunning());
    EXPECT_EQ(animator.clip(), nullptr);
}

TEST_F(ClipTimedAnimatorTest, an_idle_animator_replays_nothing_until_started) {
    auto object = loadHomeClip();
    auto* asClip = dynamic_cast<engine::Clip*>(object.get());
    ASSERT_NE(asClip, nullptr);
    runFrames(5);
    ASSERT_FALSE(asClip->isPlaying());
    // Replays seen over `frames` frames at 60 per second.
    auto replaysOver = [&](int frames) {
        int replays = 0;
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            if (asClip->isPlaying() || asClip->currentFrame() == 1) {
                ++replays;
                runFrames(5);
                frame += 5;
            }
        }
        return replays;
    };

    ClipTimedAnimator animator(2, 2, *asClip, false);
    EXPECT_FALSE(animator.isRunning());
    EXPECT_EQ(replaysOver(60 * 5), 0);
    animator.start();
    EXPECT_TRUE(animator.isRunning());
    EXPECT_EQ(replaysOver(60 * 1), 0);  // a fresh 2 s wait from the start
    EXPECT_EQ(replaysOver(60 * 2), 1);
    animator.stop();
    EXPECT_EQ(replaysOver(60 * 5), 0);
}
