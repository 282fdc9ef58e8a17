// Tests of SoundMixer and SoundChannel: silent channels on game time, and the audio-thread path.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/AssetError.hpp"
#include "engine/sound/AudioDevice.hpp"
#include "engine/sound/Sound.hpp"
#include "engine/sound/SoundJournal.hpp"
#include "engine/sound/SoundMixer.hpp"
#include "engine/time/Ticker.hpp"
#include "tests/support/DummyAudio.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WavFile.hpp"

using engine::AudioDevice;
using engine::PlayOptions;
using engine::Sound;
using engine::SoundChannel;
using engine::SoundMixer;

namespace {
// Plays generated WAV files through SoundMixer in two ways. The fixture uses a silent mixer whose
// channels advance with the Ticker, so 60 steps make one second of game time and results can be
// checked to the exact frame. The separate audio-thread tests reopen the device in a non-silent
// mode and poll with real delays, because there the end of a sound is noticed on another thread
// and handed over during a ticker update.
class SoundMixerTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"sound"};
    engine::Ticker ticker;
    int frame = 0;
    // Declared after ticker, so it is destroyed first and never outlives the ticker it was built
    // with.
    std::unique_ptr<SoundMixer> mixer;

    void SetUp() override {
        // Captures log lines written while the mixer is set up, keeping them out of the test
        // output.
        testsupport::LogCapture quiet;
        mixer = std::make_unique<SoundMixer>(ticker);
        // The frame counts expected below hold only for a silent mixer, where time comes from the
        // ticker and not from a sound card.
        ASSERT_TRUE(mixer->isSilent());
    }

    std::shared_ptr<Sound> sound(int ms) {
        // The file is named after its length, so two calls with the same ms write the same path.
        return Sound::load(testsupport::writeWav(folder.file(std::to_string(ms) + ".wav"), ms));
    }
    // Counts up before dividing, so the first step is at 1/60 s and frame n stands for n * 1000 /
    // 60 ms.
    void nextFrame() { ticker.update(++frame / 60.0); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) nextFrame();
    }
    // Game time in ms since the test started.
    double nowMs() const { return frame * 1000.0 / 60.0; }
};
}  // namespace

TEST_F(SoundMixerTest, position_follows_game_time_and_completion_comes_on_a_later_frame) {
    auto s = sound(100);
    int completedAt = -1;
    auto channel = mixer->play(s);
    ASSERT_TRUE(channel);
    // Setting the handler after play is early enough, since a completion comes with a later frame
    // and not from within play.
    channel->onComplete = [&] { completedAt = frame; };
    EXPECT_DOUBLE_EQ(channel->position(), 0.0);
    // Three frames are 3 * 1000 / 60 = 50 ms, half of the sound.
    frames(3);
    EXPECT_NEAR(channel->position(), 50.0, 0.5);
    EXPECT_TRUE(channel->isPlaying());
    frames(10);
    // 100 ms is covered on frame 6 (100.0 ms of game time).
    EXPECT_EQ(completedAt, 6);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_TRUE(channel->completed());
    // After completion the position rests at the full length; it does not run on with game time or
    // fall back to 0.
    EXPECT_NEAR(channel->position(), s->lengthMs(), 0.001);
    EXPECT_EQ(mixer->playingCount(), 0);
}

TEST_F(SoundMixerTest, a_very_short_sound_still_completes_on_the_next_frame_not_inside_play) {
    auto s = sound(1);
    bool completed = false;
    auto channel = mixer->play(s);
    channel->onComplete = [&] { completed = true; };
    EXPECT_FALSE(completed);
    nextFrame();
    EXPECT_TRUE(completed);
}

TEST_F(SoundMixerTest, loops_repeat_the_sound_and_the_position_wraps) {
    auto s = sound(100);
    int completedAt = -1;
    // The second option counts repeats after the first pass, so 2 means three passes in all.
    auto channel = mixer->play(s, PlayOptions{1.0, 2, 0.0});
    channel->onComplete = [&] { completedAt = frame; };
    frames(9);  // 150 ms: the second pass, 50 ms in
    EXPECT_NEAR(channel->position(), 150.0 - s->lengthMs(), 1.0);
    frames(20);
    EXPECT_EQ(completedAt, 18);  // three passes: 300 ms
}

TEST_F(SoundMixerTest, an_endless_loop_runs_until_stopped) {
    auto s = sound(50);
    bool completed = false;
    // A loop count of -1 means no end. The 120 frames below are 2000 ms, about 40 passes of this
    // 50 ms sound.
    auto channel = mixer->play(s, PlayOptions{0.5, -1, 0.0});
    channel->onComplete = [&] { completed = true; };
    frames(120);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(channel->isPlaying());
    channel->stop();
    frames(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(mixer->playingCount(), 0);
}

TEST_F(SoundMixerTest, starting_at_a_position_shortens_the_playback) {
    auto s = sound(200);
    int completedAt = -1;
    // Start positions outside the sound are clamped: -20 becomes 0, and 500 becomes the length of
    // about 200 ms.
    struct Case {
        double startMs;
        double expectedStart;
    } cases[] = {{150.0, 150.0}, {-20.0, 0.0}, {500.0, s->lengthMs()}};
    for (const auto& c : cases) {
        auto channel = mixer->play(s, PlayOptions{1.0, 0, c.startMs});
        EXPECT_NEAR(channel->position(), c.expectedStart, 0.001);
        channel->stop();
    }
    auto channel = mixer->play(s, PlayOptions{1.0, 0, 150.0});
    channel->onComplete = [&] { completedAt = frame; };
    frames(6);
    EXPECT_EQ(completedAt, 3);  // 50 ms left: frame 3 is 50.0 ms
}

TEST_F(SoundMixerTest, stop_freezes_the_position_and_sends_no_completion) {
    auto s = sound(500);
    bool completed = false;
    auto channel = mixer->play(s);
    channel->onComplete = [&] { completed = true; };
    // Six frames are 100 ms, well inside the 500 ms sound, so the stop comes before any natural
    // end. The 60 frames afterwards would have carried it past that end.
    frames(6);
    channel->stop();
    double stoppedAt = channel->position();
    EXPECT_NEAR(stoppedAt, 100.0, 0.5);
    frames(60);
    EXPECT_FALSE(completed);
    EXPECT_DOUBLE_EQ(channel->position(), stoppedAt);
    channel->stop();  // a second stop does nothing
}

TEST_F(SoundMixerTest, volume_is_kept_within_zero_and_one) {
    // The clamp applies to the volume given at play (1.7 becomes 1.0) as well as to setVolume
    // (-3.0 becomes 0.0).
    auto channel = mixer->play(sound(100), PlayOptions{1.7, 0, 0.0});
    EXPECT_DOUBLE_EQ(channel->volume(), 1.0);
    channel->setVolume(0.25);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.25);
    channel->setVolume(-3.0);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.0);
}

TEST_F(SoundMixerTest, stop_all_ends_every_channel_without_completions) {
    auto s = sound(100);
    int completions = 0;
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < 4; ++i) {
        channels.push_back(mixer->play(s));
        channels.back()->onComplete = [&] { ++completions; };
    }
    EXPECT_EQ(mixer->playingCount(), 4);
    mixer->stopAll();
    // 20 frames are about 333 ms, more than three times the sound's length, so a completion left
    // pending by stopAll would show up here.
    frames(20);
    EXPECT_EQ(completions, 0);
    for (auto& c : channels) EXPECT_FALSE(c->isPlaying());
}

TEST_F(SoundMixerTest, channels_run_out_at_the_mixer_limit) {
    auto s = sound(100);
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < AudioDevice::mixerChannels; ++i) channels.push_back(mixer->play(s));
    for (auto& c : channels) EXPECT_TRUE(c);
    // With every mixer channel taken, play returns null instead of cutting off a running sound.
    // Callers have to check the result.
    EXPECT_EQ(mixer->play(s), nullptr);
    // Stopping gives the channel back at once: the next play succeeds without a frame in between.
    channels.front()->stop();
    EXPECT_TRUE(mixer->play(s));
}

TEST_F(SoundMixerTest, a_completion_handler_may_play_again_or_destroy_the_mixer) {
    auto s = sound(50);
    int passes = 0;
    // The handler captures itself by reference to start the next pass, so replay must outlive the
    // frames that call it. It plays again after passes 1 and 2 and stops at the third.
    std::function<void()> replay = [&] {
        if (++passes < 3) mixer->play(s)->onComplete = replay;
    };
    mixer->play(s)->onComplete = replay;
    frames(30);
    EXPECT_EQ(passes, 3);

    auto a = mixer->play(s);
    auto b = mixer->play(s);
    bool heardB = false;
    // Both sounds have the same length and start on the same frame, so they fall due together.
    // Destroying the mixer in the first handler must end that step cleanly, drop b's completion
    // and leave b stopped, though the test still holds its channel.
    a->onComplete = [&] { mixer.reset(); };
    b->onComplete = [&] { heardB = true; };
    // Steps the ticker alone, so the remaining frames can go on after the mixer is gone.
    frames(10);
    EXPECT_EQ(mixer, nullptr);
    EXPECT_FALSE(heardB);
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(SoundMixerTest, the_newest_live_mixer_is_current) {
    EXPECT_EQ(SoundMixer::current(), mixer.get());
    {
        // Takes over as current while it lives; leaving the block destroys it, and the fixture's
        // mixer must become current again.
        SoundMixer inner(ticker);
        EXPECT_EQ(SoundMixer::current(), &inner);
    }
    EXPECT_EQ(SoundMixer::current(), mixer.get());
}

// Plays through SDL's dummy driver, which runs a real audio thread: the finished notice must
// cross to the main thread through the frame step. The wait is bounded; no timing is asserted.
TEST(SoundMixerAudioThread, finished_notices_from_the_audio_thread_arrive_on_the_main_thread) {
    testsupport::TempFolder folder("sound");
    // An open device would keep its present mode, so it is closed before being opened with other
    // options.
    AudioDevice::close();
    ASSERT_TRUE(AudioDevice::open(AudioDevice::Options{true}));
    {
        engine::Ticker ticker;
        // Lives in an inner block so that the mixer and its sounds are gone before the device is
        // closed at the end.
        SoundMixer mixer(ticker);
        EXPECT_FALSE(mixer.isSilent());
        auto s = Sound::load(testsupport::writeWav(folder.file("short.wav"), 20));
        // A minute long, so that it cannot end by itself before it is stopped; any completion
        // heard from it would have to come from the stop.
        auto longer = Sound::load(testsupport::writeWav(folder.file("long.wav"), 60'000));
        auto mainThread = std::this_thread::get_id();
        bool completed = false, stoppedCompleted = false;
        std::thread::id heardOn;
        auto channel = mixer.play(s, PlayOptions{0.5, 0, 5.0});
        ASSERT_TRUE(channel);
        // Writes plain variables without a lock, which is sound only if the handler runs on the
        // main thread. The thread id recorded here checks just that.
        channel->onComplete = [&] {
            completed = true;
            heardOn = std::this_thread::get_id();
        };
        auto stopped = mixer.play(longer);
        stopped->onComplete = [&] { stoppedCompleted = true; };
        stopped->stop();
        int frame = 0;
        // Waits at least 600 * 5 ms = 3 s before giving up. The update in each turn is needed,
        // since notices are delivered from there.
        for (; frame < 600 && !completed; ++frame) {
            SDL_Delay(5);
            ticker.update(frame / 60.0);
        }
        EXPECT_TRUE(completed) << "no completion after " << frame << " frames";
        EXPECT_EQ(heardOn, mainThread);
        EXPECT_FALSE(stoppedCompleted);
    }
    AudioDevice::close();
}

TEST_F(SoundMixerTest, a_streamed_sound_has_its_length_takes_the_one_stream_and_is_journalled) {
    // The journal is shared static state; lines left by earlier tests would spoil the exact
    // comparison below.
    engine::SoundJournal::clear();
    auto music = Sound::stream(testsupport::writeWav(folder.file("music.wav"), 500));
    EXPECT_TRUE(music->streamed());
    EXPECT_NEAR(music->lengthMs(), 500.0, 1.0);
    auto first = mixer->play(music, {.volume = 0.15});
    // There is one music stream, so the second play stops the first channel. The journal shows
    // this as "stop music" between the two starts.
    auto second = mixer->play(music, {.volume = 0.15});
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    second->setVolume(0.5);
    // 40 frames are about 667 ms, past the 500 ms length, so the second channel ends by itself and
    // writes the single "end music".
    frames(40);
    EXPECT_TRUE(second->completed());
    EXPECT_EQ(engine::SoundJournal::lines(),
              (std::vector<std::string>{"load music", "start music 0 0.15", "stop music", "start music 0 0.15",
                                        "volume music 0.5", "end music"}));
    EXPECT_THROW(Sound::stream(folder.file("none.mp3")), engine::AssetError);
}

// The music stream on SDL's dummy driver's audio thread: its end arrives on the main thread.
TEST(SoundMixerAudioThread, a_streamed_sound_plays_on_the_music_stream_and_its_end_arrives_on_the_main_thread) {
    testsupport::TempFolder folder("sound");
    AudioDevice::close();
    ASSERT_TRUE(AudioDevice::open(AudioDevice::Options{true}));
    {
        engine::Ticker ticker;
        SoundMixer mixer(ticker);
        auto music = Sound::stream(testsupport::writeWav(folder.file("music.wav"), 30));
        bool completed = false;
        auto channel = mixer.play(music, PlayOptions{0.5, 0, 0.0});
        ASSERT_TRUE(channel);
        // Asks SDL_mixer directly, to prove that the sound went to the music stream and not to an
        // ordinary channel.
        EXPECT_TRUE(Mix_PlayingMusic());
        channel->onComplete = [&] { completed = true; };
        int frame = 0;
        for (; frame < 600 && !completed; ++frame) {
            SDL_Delay(5);
            ticker.update(frame / 60.0);
        }
        EXPECT_TRUE(completed) << "no completion after " << frame << " frames";
        // The same Sound can be played again after its end, and stopping it must halt the
        // SDL_mixer stream at once.
        auto stopped = mixer.play(music);
        stopped->stop();
        EXPECT_FALSE(Mix_PlayingMusic());
    }
    AudioDevice::close();
}
