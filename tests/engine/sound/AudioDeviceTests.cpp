// Tests of AudioDevice on the dummy driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sound/AudioDevice.hpp"
#include "tests/support/DummyAudio.hpp"
#include "tests/support/LogCapture.hpp"

using engine::AudioDevice;

// Checks what AudioDevice reports when nothing can be heard: open returns false, yet the device
// counts as open, silent and able to decode. The device is shared static state, so each test
// closes it first to make the next open start afresh and write its log line.
TEST(AudioDevice, the_dummy_driver_runs_silent_and_says_so_once) {
    AudioDevice::close();
    testsupport::LogCapture log;
    EXPECT_FALSE(AudioDevice::open());
    EXPECT_FALSE(AudioDevice::open());
    EXPECT_TRUE(AudioDevice::isOpen());
    EXPECT_TRUE(AudioDevice::isSilent());
    EXPECT_TRUE(AudioDevice::canDecode());
    // Two calls to open, one line: the second finds the device already open.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("silent"), std::string::npos) << log.lines[0];
    EXPECT_GT(AudioDevice::frequency(), 0);
}

TEST(AudioDevice, with_no_usable_audio_driver_the_game_runs_silent_and_still_decodes) {
    AudioDevice::close();
    // Override priority makes this hint win over an SDL_AUDIODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    testsupport::LogCapture log;
    EXPECT_FALSE(AudioDevice::open());
    EXPECT_TRUE(AudioDevice::isSilent());
    EXPECT_TRUE(AudioDevice::canDecode());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no audio driver"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("running silent"), std::string::npos) << log.lines[0];
    AudioDevice::close();
}
