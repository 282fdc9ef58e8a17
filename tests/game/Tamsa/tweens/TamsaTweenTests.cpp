// Tests of the library's own tween on the virtual clock: numbers, colours, channel volumes,
// events, time control and the recycling of tween objects.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/sound/Sound.hpp"
#include "engine/sound/SoundMixer.hpp"
#include "src/Tamsa/tweens/TamsaTween.hpp"
#include "tests/engine/support/TickerTest.hpp"
#include "tests/support/DummyAudio.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WavFile.hpp"

using tamsa::TamsaTween;
using tamsa::TweenEvent;

namespace {
// A tween target that keeps its properties in a map. The getter and setter use the result of find
// directly, so they need a name that hasTweenProperty accepts. std::less<> lets find take a
// string_view without building a string.
struct Box : engine::Tweenable {
    // Colours are kept as doubles, which hold every 32-bit value exactly.
    std::map<std::string, double, std::less<>> values{{"x", 0.0}, {"alpha", 1.0}, {"color", 0xFF000000u}};
    bool hasTweenProperty(std::string_view name) const override { return values.find(name) != values.end(); }
    double getTweenProperty(std::string_view name) const override { return values.find(name)->second; }
    void setTweenProperty(std::string_view name, double v) override { values.find(name)->second = v; }
};

class TamsaTweenTest : public engine::TickerTest {
protected:
    // The list and pool of tweens are static. Without disposeAll, tweens would outlive the Box
    // objects of their test and upset the pool counts in the recycling test.
    void TearDown() override {
        TamsaTween::disposeAll();
        engine::TickerTest::TearDown();
    }
};
}  // namespace

TEST_F(TamsaTweenTest, a_number_tween_is_linear_on_the_clock_ends_exactly_and_skips_names_that_are_not_numbers) {
    Box box;
    std::vector<std::string> events;
    // Box has no "label", so that entry is left out and one property remains.
    auto* tween = TamsaTween::to(box, 1.0, {{"x", 100.0}, {"label", 5.0}});
    for (const auto& type : {TweenEvent::MOTION_START, TweenEvent::MOTION_STOP, TweenEvent::MOTION_FINISH})
        tween->addEventListener(type, [&events](const TweenEvent& e) { events.push_back(e.type); });
    ASSERT_EQ(tween->properties().size(), 1u);
    // Half of 1 s gives half of 100.
    runSeconds(0.5);
    EXPECT_NEAR(box.values["x"], 50.0, 0.01);
    runSeconds(0.6);
    EXPECT_DOUBLE_EQ(box.values["x"], 100.0);
    EXPECT_FALSE(tween->isPlaying());
    // The stop event comes before the finish event.
    EXPECT_EQ(events, (std::vector<std::string>{"motionStart", "motionStop", "motionFinish"}));
}

TEST_F(TamsaTweenTest, pause_keeps_the_half_way_values_resume_goes_on_and_rewind_starts_over) {
    Box box;
    auto* tween = TamsaTween::to(box, 1.0, {{"x", 100.0}});
    runSeconds(0.5);
    tween->pause();
    const double halfWay = box.values["x"];
    // Much longer than the whole tween, so a clock that kept counting during the pause would show.
    runSeconds(2);
    EXPECT_DOUBLE_EQ(box.values["x"], halfWay);
    tween->resume();
    // 0.5 s before the pause and 0.25 s after it make 0.75 s, hence 75.
    runSeconds(0.25);
    EXPECT_NEAR(box.values["x"], 75.0, 0.01);
    tween->rewind();
    // One frame from the beginning gives about 100 / 60 = 1.7, far below the 75 reached before.
    runFrames(1);
    EXPECT_LT(box.values["x"], 5.0) << "from its beginning again";
}

TEST_F(TamsaTweenTest, a_colour_tween_eases_each_channel_and_ends_on_the_colour_named) {
    Box box;
    // The colour target is passed as text and not as a number.
    TamsaTween::to(box, 1.0, {{"color", std::string("0xFFFFFFFF")}});
    runSeconds(0.5);
    // Split into channels, because halfway between the two colours as plain numbers would be a
    // different colour. Alpha is 255 at both ends and must not move; red goes from 0 to 255 and is
    // near 127.
    tamsa::Pixel mid(static_cast<std::uint32_t>(box.values["color"]));
    EXPECT_EQ(mid.alpha(), 255);
    EXPECT_NEAR(mid.red(), 127, 2);
    runSeconds(0.6);
    EXPECT_EQ(static_cast<std::uint32_t>(box.values["color"]), 0xFFFFFFFFu);
}

TEST_F(TamsaTweenTest, finished_disposable_tweens_are_handed_out_again) {
    Box a, b, c, d;
    auto* first = TamsaTween::to(a, 0.2, {{"x", 1.0}});
    auto* second = TamsaTween::to(b, 0.2, {{"x", 1.0}});
    EXPECT_NE(first, second);
    // Both 0.2 s tweens have ended by now and may be reused.
    runSeconds(0.5);
    auto* third = TamsaTween::to(c, 0.2, {{"x", 1.0}});
    auto* fourth = TamsaTween::to(d, 0.2, {{"x", 1.0}});
    // Compared as sets, since the order in which the two objects come back does not matter.
    EXPECT_EQ((std::set<TamsaTween*>{third, fourth}), (std::set<TamsaTween*>{first, second}));
    EXPECT_EQ(TamsaTween::poolSize(), 2u);
    EXPECT_EQ(TamsaTween::listSize(), 2u);
    // The final false makes the tween not disposable. It is counted in userSize, and even after it
    // has finished a new request must get another object.
    auto* kept = TamsaTween::to(a, 0.2, {{"x", 0.0}}, nullptr, false);
    EXPECT_EQ(TamsaTween::userSize(), 1u);
    runSeconds(0.5);
    EXPECT_NE(TamsaTween::to(b, 0.2, {{"x", 0.0}}), kept);
}

TEST_F(TamsaTweenTest, a_volume_tween_drives_its_channel_at_every_step_and_ends_exactly_on_target) {
    testsupport::LogCapture quiet;
    testsupport::TempFolder folder{"tamsa-tween"};
    engine::SoundMixer mixer(ticker);
    auto sound = engine::Sound::load(testsupport::writeWav(folder.file("long.wav"), 3000));
    auto channel = mixer.play(sound, {.volume = 0.0});
    ASSERT_TRUE(channel);
    TamsaTween::volumeTo(channel, 1.0, {{"volume", 0.15}});
    std::vector<double> heard;
    // 66 frames are 1.1 s, a little past the end of the tween.
    for (int i = 0; i < 66; ++i) {
        runFrames(1);
        heard.push_back(channel->volume());
    }
    // Checks a strict rise on each step through frame 59, leaving out the frames around the end,
    // where the volume settles.
    for (std::size_t i = 1; i < 59; ++i) EXPECT_GT(heard[i], heard[i - 1]) << i;
    // Index 29 is the value after 30 frames, which is half of the second.
    EXPECT_NEAR(heard[29], 0.15 * 0.5, 0.005);
    EXPECT_DOUBLE_EQ(heard.back(), 0.15);

    // Dropping the tweens of a channel before a second fade: only the new one moves it.
    auto* slow = TamsaTween::volumeTo(channel, 10.0, {{"volume", 1.0}});
    // Tweens are matched by the address of the object they drive, so the raw pointer is enough.
    TamsaTween::destroyTweenOf(channel.get());
    EXPECT_FALSE(slow->isPlaying());
    TamsaTween::volumeTo(channel, 0.5, {{"volume", 0.0}});
    // If the 10 s fade were still running, it would keep pulling the volume up towards 1.0.
    runSeconds(0.6);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.0);
}

// Lengths that are no whole number of 60 Hz frames: the last step falls past the end and must
// still write the target itself, for a number and for a channel's volume.
TEST_F(TamsaTweenTest, a_tween_of_a_length_between_frames_ends_exactly_on_its_target) {
    testsupport::LogCapture quiet;
    testsupport::TempFolder folder{"tamsa-tween-lengths"};
    engine::SoundMixer mixer(ticker);
    auto sound = engine::Sound::load(testsupport::writeWav(folder.file("long.wav"), 3000));
    struct Case {
        const char* what;
        double seconds;
        bool volume;
    };
    // At 60 Hz these lengths are 7.5 and about 8.57 frames, so the tweens end on frames 8 and 9.
    for (const Case& c : {Case{"a number over 0.125 s", 0.125, false}, Case{"a number over 1/7 s", 1.0 / 7, false},
                          Case{"a volume over 0.125 s", 0.125, true}, Case{"a volume over 1/7 s", 1.0 / 7, true}}) {
        SCOPED_TRACE(c.what);
        // From 0.7 down to 0.1: 0.7 + (0.1 - 0.7) is not 0.1 in doubles, so only the target itself is.
        Box box;
        box.values["x"] = 0.7;
        auto channel = mixer.play(sound, {.volume = 0.7});
        ASSERT_TRUE(channel);
        auto value = [&] { return c.volume ? channel->volume() : box.values["x"]; };
        auto* tween = c.volume ? TamsaTween::volumeTo(channel, c.seconds, {{"volume", 0.1}})
                               : TamsaTween::to(box, c.seconds, {{"x", 0.1}});
        const int start = frames;
        // The limit of 60 frames keeps a tween that never ends from hanging the test.
        while (tween->isPlaying() && frames - start < 60) {
            EXPECT_GT(value(), 0.1) << "before the end, at frame " << frames - start;
            runFrames(1);
        }
        EXPECT_FALSE(tween->isPlaying());
        // For 0.125 s: 8 / 60 = 0.133, within 0.125 + 0.017.
        EXPECT_LE((frames - start) / 60.0, c.seconds + 1 / 60.0) << "it ends at the first step past its length";
        // Deliberately an exact comparison: a result that is only close to 0.1 must fail.
        EXPECT_EQ(value(), 0.1);
        channel->stop();
    }
}

TEST_F(TamsaTweenTest, a_looping_tween_starts_over_and_yoyo_runs_back_to_the_start) {
    Box box;
    int loops = 0;
    auto* tween = TamsaTween::to(box, 0.5, {{"x", 10.0}});
    tween->setLoop(true);
    tween->addEventListener(TweenEvent::MOTION_LOOP, [&loops](const TweenEvent&) { ++loops; });
    // Passes of 0.5 s end at 0.5 and 1.0, which makes two loops, with the third pass 0.3 s in.
    runSeconds(1.3);
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(tween->isPlaying());
    // Turning the loop off lets the current pass run out; about 0.2 s of it remain.
    tween->setLoop(false);
    runSeconds(0.6);
    EXPECT_DOUBLE_EQ(box.values["x"], 10.0);
    // Restarts the finished tween in the other direction, from 10 back to 0.
    tween->yoyo();
    runSeconds(0.6);
    EXPECT_DOUBLE_EQ(box.values["x"], 0.0);
}

TEST_F(TamsaTweenTest, class_wide_controls_act_by_the_object_a_tween_was_made_for) {
    Box a, b;
    auto* ta = TamsaTween::to(a, 1.0, {{"x", 100.0}});
    auto* tb = TamsaTween::to(b, 1.0, {{"x", 100.0}});
    runSeconds(0.25);
    TamsaTween::pauseTweenOf(&a);
    EXPECT_FALSE(ta->isPlaying());
    EXPECT_TRUE(tb->isPlaying());
    runSeconds(0.25);
    TamsaTween::resumeTweenOf(&a);
    runSeconds(0.25);
    // "a" missed the middle quarter second and ran 0.5 s in all, while "b" ran 0.75 s. The
    // tolerance of 2 covers one frame, about 1.7.
    EXPECT_NEAR(a.values["x"], 50.0, 2.0);
    EXPECT_NEAR(b.values["x"], 75.0, 2.0);
    TamsaTween::pauseAll();
    EXPECT_FALSE(ta->isPlaying() || tb->isPlaying());
    TamsaTween::resumeAll();
    EXPECT_TRUE(ta->isPlaying() && tb->isPlaying());
    TamsaTween::killAll();
    EXPECT_FALSE(ta->isPlaying() || tb->isPlaying());
    // killAll also empties the property list, while the tween object itself can still be asked.
    EXPECT_TRUE(ta->properties().empty());
}

TEST_F(TamsaTweenTest, a_filter_tween_moves_the_filter_and_puts_it_on_its_display_object_at_every_step) {
    // A display object that records its filter list and counts how often it is set.
    struct Holder : tamsa::FilterHost {
        std::vector<engine::Tweenable*> list;
        int sets = 0;
        std::vector<engine::Tweenable*> filters() const override { return list; }
        void setFilters(const std::vector<engine::Tweenable*>& f) override {
            list = f;
            ++sets;
        }
    };
    Box blur, glow;
    Holder holder;
    holder.list = {&glow};
    TamsaTween::filterTo(blur, holder, 0.5, {{"x", 8.0}});
    runSeconds(0.6);
    EXPECT_DOUBLE_EQ(blur.values["x"], 8.0);
    EXPECT_EQ(holder.list, std::vector<engine::Tweenable*>{&blur}) << "replace mode";
    // 0.5 s is about 30 steps, so more than 10 calls shows that the list is set during the motion
    // and not only at its end.
    EXPECT_GT(holder.sets, 10);
    holder.list = {&glow};
    // The final true selects add mode. Although the list is set again at each step, the filter
    // must appear in it only once.
    TamsaTween::filterTo(blur, holder, 0.5, {{"x", 0.0}}, true);
    runSeconds(0.6);
    EXPECT_DOUBLE_EQ(blur.values["x"], 0.0);
    EXPECT_EQ(holder.list, (std::vector<engine::Tweenable*>{&blur, &glow})) << "add mode keeps the others";
}
