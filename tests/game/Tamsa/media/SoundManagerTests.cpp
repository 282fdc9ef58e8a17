// Tests of the sound manager on SoundMixer's silent channels and the virtual clock, read through
// the sound journal: registration, groups, overlap, loops, volumes, categories, mute, pause,
// fades and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "engine/sound/Sound.hpp"
#include "engine/sound/SoundChannel.hpp"
#include "engine/sound/SoundJournal.hpp"
#include "src/Tamsa/media/SoundManager.hpp"
#include "src/Tamsa/tweens/TamsaTween.hpp"
#include "tests/engine/support/TickerTest.hpp"
#include "tests/support/DummyAudio.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WavFile.hpp"

using tamsa::SoundManager;
using tamsa::SoundManagerEvent;

namespace {
// Fixture for the manager tests. DEBUGMODE is off, so refused registrations come back as error
// events, whose texts gather in errors in order of arrival. Sound output is checked through the
// journal, and time moves only when a test calls runSeconds.
class SoundManagerTest : public engine::TickerTest {
protected:
    // The journal is shared by the whole process, so it is emptied here. Tests that count "start"
    // or "stop" lines rely on beginning with none.
    void SetUp() override {
        engine::TickerTest::SetUp();
        SoundManager::DEBUGMODE = false;
        engine::SoundJournal::clear();
        listener = SoundManager::addEventListener(SoundManagerEvent::SOUNDMANAGER_ERROR,
                                                  [this](const SoundManagerEvent& e) { errors.push_back(e.error); });
    }
    // SoundManager and TamsaTween keep static state that would otherwise reach the next test. GC
    // replaces the manager's instance and disposeAll drops the tweens, both before the base class
    // takes down its own part.
    void TearDown() override {
        SoundManager::GC();
        tamsa::TamsaTween::disposeAll();
        SoundManager::DEBUGMODE = true;
        engine::TickerTest::TearDown();
    }
    // A WAV file of that length, named `name`.wav.
    std::string wav(const std::string& name, int ms) { return testsupport::writeWav(folder.file(name + ".wav"), ms); }
    // Returns the journal lines that begin with `what`, in order. rfind with position 0 can match
    // only at the start of a line, so "start" picks "start loop 0 0.5" but no line that merely
    // contains the word.
    std::vector<std::string> journal(const std::string& what) {
        std::vector<std::string> out;
        for (const auto& line : engine::SoundJournal::lines())
            if (line.rfind(what, 0) == 0) out.push_back(line);
        return out;
    }

    testsupport::LogCapture log;
    testsupport::TempFolder folder{"tamsa-manager"};
    std::vector<std::string> errors;
    int listener = 0;
};
}  // namespace

TEST_F(SoundManagerTest, an_unregistered_name_is_one_error_event_and_plays_nothing_in_either_mode) {
    // Playing an unknown name gives an event and nullptr even with DEBUGMODE on, unlike addSound,
    // which throws in that mode.
    for (bool debug : {false, true}) {
        // Emptied on each pass, so that the comparison proves one event per play and not two over
        // both passes.
        errors.clear();
        SoundManager::DEBUGMODE = debug;
        EXPECT_EQ(SoundManager::play("ghost"), nullptr);
        EXPECT_EQ(errors, std::vector<std::string>{"The sound ghost is not registered with this SoundManager."});
    }
    EXPECT_TRUE(journal("start").empty());
}

TEST_F(SoundManagerTest, registration_errors_are_events_or_exceptions_by_mode) {
    // Two different files, because a group tells its sounds apart by url.
    const std::string a = wav("a", 100), b = wav("b", 100);
    EXPECT_TRUE(SoundManager::addSound("pair", a));
    // The same url under the same name is refused with nullptr, and so are the next two calls.
    // Each refusal adds one event, in call order.
    EXPECT_EQ(SoundManager::addSound("pair", a), nullptr);
    EXPECT_EQ(SoundManager::addSound("", a), nullptr);
    EXPECT_EQ(SoundManager::addSound("nourl", ""), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"This url is already registered with this SoundGroup instance: " + a,
                                                " name is empty or null. This sound cannot be registered. name: ",
                                                " url is empty or null. This sound cannot be registered. url: "}));
    // The refused duplicate has not been added to the group.
    EXPECT_EQ(SoundManager::getSoundGroup("pair")->sounds.size(), 1u);
    // A new url under a known name joins that group and does not replace what is there.
    SoundManager::addSound("pair", b);
    EXPECT_EQ(SoundManager::getSoundGroup("pair")->sounds.size(), 2u);
    std::set<std::string> picked;
    // Each play picks one of the group's sounds, and lastPlayed tells which. Forty plays give both
    // urls ample chance to turn up: if the choice is even, missing one of them has a chance of 2
    // in 2^40.
    for (int i = 0; i < 40; ++i) {
        SoundManager::play("pair");
        picked.insert(SoundManager::getSoundGroup("pair")->lastPlayed->url);
    }
    EXPECT_EQ(picked, (std::set<std::string>{a, b}));
    // With DEBUGMODE on, the duplicate that was an event above becomes a std::runtime_error.
    SoundManager::DEBUGMODE = true;
    EXPECT_THROW(SoundManager::addSound("pair", a), std::runtime_error);
}

TEST_F(SoundManagerTest, a_playing_group_overlaps_is_refused_or_is_cut_by_its_flags) {
    // One row per pair of flags: how many channels the group tracks after two plays, and whether
    // the second play returned a channel.
    struct Case {
        bool overlap, overwrite;
        std::size_t channels;
        bool secondStarts;
    };
    // Overlap alone lets both sound. With neither flag the second play is refused while the first
    // runs. Overwrite cuts the first, and the last row shows that it wins when both flags are set.
    for (const Case& c : {Case{true, false, 2, true}, Case{false, false, 1, false}, Case{false, true, 1, true},
                          Case{true, true, 1, true}}) {
        // The bools turn into digits, giving g10, g00, g01 and g11, so each row has its own group
        // and file and no channel left from another row.
        const std::string name = "g" + std::to_string(c.overlap) + std::to_string(c.overwrite);
        // After the url come volume, loop, overlap and overwrite.
        SoundManager::addSound(name, wav(name, 1000), 1.0, false, c.overlap, c.overwrite);
        auto first = SoundManager::play(name);
        auto second = SoundManager::play(name);
        EXPECT_EQ(second != nullptr, c.secondStarts) << name;
        EXPECT_EQ(SoundManager::getChannels(name).size(), c.channels) << name;
        // The first channel goes on when both sound (2 channels) or when the second was refused.
        // It stops only when it was cut.
        EXPECT_EQ(first->isPlaying(), c.channels == 2 || !c.secondStarts) << name;
    }
}

TEST_F(SoundManagerTest, a_looping_group_starts_again_from_0_at_the_same_volume_until_stopped) {
    // `played` is the volume passed to play, or nullopt to use the registered one. `heard` is the
    // journal line expected for every pass: name, start position, volume.
    struct Case {
        std::string name;
        double registered;
        std::optional<double> played;
        std::string heard;
    };
    // The second row is the soundtrack's: registered at 1, played at 0.15.
    for (const Case& c :
         {Case{"loop", 0.5, std::nullopt, "start loop 0 0.5"}, Case{"track", 1.0, 0.15, "start track 0 0.15"}}) {
        SCOPED_TRACE(c.name);
        // The starts are counted separately for each row.
        engine::SoundJournal::clear();
        SoundManager::addSound(c.name, wav(c.name, 200), c.registered, true);
        auto first = c.played ? SoundManager::play(c.name, *c.played) : SoundManager::play(c.name);
        // A 200 ms file in 500 ms starts at about 0, 200 and 400 ms, which makes three equal start
        // lines.
        runSeconds(0.5);
        EXPECT_EQ(journal("start"), (std::vector<std::string>{c.heard, c.heard, c.heard}));
        const auto again = SoundManager::getChannels(c.name);
        // The finished passes are no longer tracked; only the running one is.
        ASSERT_EQ(again.size(), 1u);
        EXPECT_NE(again.front(), first) << "a new channel for each pass";
        // The replay keeps the volume the sound was played with. For "track" that is 0.15 and not
        // the registered 1.0.
        EXPECT_DOUBLE_EQ(again.front()->volume(), c.played.value_or(c.registered));
        SoundManager::stop(c.name);
        // One second has room for five more passes of 200 ms, so an unchanged count of 3 shows
        // that stop also ended the replaying.
        runSeconds(1);
        EXPECT_EQ(journal("start").size(), 3u);
        EXPECT_EQ(journal("stop"), std::vector<std::string>{"stop " + c.name});
        EXPECT_TRUE(SoundManager::getChannels(c.name).empty());
    }
    // Stopping a registered name with nothing playing, or one never registered, does nothing.
    SoundManager::stop("loop");
    // Neither call may raise an error event, which the empty list below confirms.
    SoundManager::stop("never");
    EXPECT_TRUE(errors.empty());
}

TEST_F(SoundManagerTest, volumes_follow_the_play_the_registration_and_the_category) {
    SoundManager::addSound("fx", wav("fx", 1000), 0.8);
    SoundManager::setMasterVolume(0.5);
    // The registered volume times the master volume: 0.8 * 0.5 = 0.4.
    EXPECT_DOUBLE_EQ(SoundManager::play("fx")->volume(), 0.4);
    // An explicit 0 counts as a given volume and does not fall back to the registered 0.8.
    EXPECT_DOUBLE_EQ(SoundManager::play("fx", 0.0)->volume(), 0.0);
    // A volume given to play replaces the registered one and is still scaled by the master: 1.0 *
    // 0.5.
    EXPECT_DOUBLE_EQ(SoundManager::play("fx", 1.0)->volume(), 0.5);
    // setVolume reaches all the running channels of the name, whatever volume each was started
    // with: 0.6 * 0.5 = 0.3.
    SoundManager::setVolume("fx", 0.6);
    for (auto& c : SoundManager::getChannels("fx")) EXPECT_DOUBLE_EQ(c->volume(), 0.3);
    // Master volumes above 1 are held to 1.
    SoundManager::setMasterVolume(2.0);
    EXPECT_DOUBLE_EQ(SoundManager::masterVolume(), 1.0);
    // A master change computes each channel anew from its registered volume, 0.8 * 1.0, so the 0.6
    // from setVolume does not last beyond it.
    for (auto& c : SoundManager::getChannels("fx")) EXPECT_DOUBLE_EQ(c->volume(), 0.8) << "registered volume again";
    // A negative start position is raised to 0.
    EXPECT_DOUBLE_EQ(SoundManager::playAt("fx", -50)->position(), 0.0);
}

TEST_F(SoundManagerTest, a_category_volume_set_before_its_first_channel_applies_to_later_channels) {
    SoundManager::addSound("voice", wav("voice", 1000), 1.0);
    SoundManager::addSound("other", wav("other", 1000), 1.0);
    // The category is put on the group directly, before any play. "other" stays in the default
    // category and serves as the control.
    SoundManager::getSoundGroup("voice")->category =
        std::make_shared<tamsa::SoundCategory>(tamsa::SoundCategory{"voices", 1.0});
    // No channel of this category exists yet, so the volume has to be remembered under the
    // category's name for the play that follows: 1.0 * 0.25.
    SoundManager::setCategoryVolume("voices", 0.25);
    EXPECT_DOUBLE_EQ(SoundManager::play("voice")->volume(), 0.25);
    EXPECT_DOUBLE_EQ(SoundManager::play("other")->volume(), 1.0);
    // This time a channel is running, and it must change at once while the other category's
    // channel stays at 1.0.
    SoundManager::setCategoryVolume("voices", 0.5);
    EXPECT_DOUBLE_EQ(SoundManager::getChannel("voice")->volume(), 0.5);
    EXPECT_DOUBLE_EQ(SoundManager::getChannel("other")->volume(), 1.0);
}

TEST_F(SoundManagerTest, mute_silences_one_group_and_keeps_it_silent_through_volume_changes) {
    SoundManager::addSound("a", wav("a", 2000), 0.5);
    SoundManager::addSound("b", wav("b", 2000), 0.5);
    EXPECT_FALSE(SoundManager::isMuted("a")) << "a name with no channel";
    EXPECT_FALSE(SoundManager::isMuted("never"));
    // Without a name, isMuted is true unless some tracked channel is audible. With no channels it
    // is therefore true, and further down it is false because "b" still sounds.
    EXPECT_TRUE(SoundManager::isMuted()) << "nothing tracked at all";
    auto a = SoundManager::play("a");
    auto b = SoundManager::play("b");
    SoundManager::mute("a");
    EXPECT_TRUE(SoundManager::isMuted("a"));
    EXPECT_FALSE(SoundManager::isMuted("b"));
    EXPECT_FALSE(SoundManager::isMuted());
    EXPECT_DOUBLE_EQ(a->volume(), 0.0);
    EXPECT_DOUBLE_EQ(b->volume(), 0.5);
    // Both calls compute volumes anew, and neither may lift the muted channel above 0.
    SoundManager::setVolume("a", 0.9);
    SoundManager::setMasterVolume(0.8);
    EXPECT_DOUBLE_EQ(a->volume(), 0.0) << "a muted channel stays silent";
    // The mute belongs to the name as well as to the channels that were running when it was set.
    auto later = SoundManager::play("a");
    EXPECT_DOUBLE_EQ(later->volume(), 0.0) << "a muted sound starts silent";
    // "b" follows the master as usual: 0.5 * 0.8 = 0.4.
    EXPECT_DOUBLE_EQ(SoundManager::play("b")->volume(), 0.4);
    SoundManager::unmute("a");
    // Unmuting brings back registered volume times master, 0.5 * 0.8 = 0.4. The 0.9 set while
    // muted would give 0.72; the later master change had already put the registered volume back.
    EXPECT_DOUBLE_EQ(a->volume(), 0.4);
    EXPECT_FALSE(SoundManager::isMuted("a"));
}

TEST_F(SoundManagerTest, pause_keeps_the_position_and_resume_starts_there) {
    SoundManager::addSound("long", wav("long", 2000));
    SoundManager::play("long");
    runSeconds(0.5);
    SoundManager::pause("long");
    EXPECT_TRUE(SoundManager::isPaused("long"));
    // Time spent paused must not move the stored position.
    runSeconds(1);
    SoundManager::resume("long");
    EXPECT_FALSE(SoundManager::isPaused("long"));
    // entries() is used here because the start position is needed as a number, not as part of a
    // line.
    auto starts = engine::SoundJournal::entries();
    starts.erase(std::remove_if(starts.begin(), starts.end(), [](const auto& e) { return e.what != "start"; }),
                 starts.end());
    // Resuming shows up as a second start in the journal.
    ASSERT_EQ(starts.size(), 2u);
    // The sound ran 0.5 s before the pause, so it resumes near 500 ms. The 20 ms allow for about
    // one 60 Hz frame (16.7 ms).
    EXPECT_NEAR(starts[1].position, 500.0, 20.0);
    // Resuming a name with nothing paused plays it from its start.
    SoundManager::stop("long");
    SoundManager::resume("long");
    EXPECT_EQ(journal("start").back(), "start long 0 1");
}

TEST_F(SoundManagerTest, fades_run_on_the_library_tween_and_a_faded_out_channel_runs_on_silent_until_stopped) {
    SoundManager::addSound("song", wav("song", 3000), 1.0, true);
    // Fades over 1.0 s up to a volume of 0.6. The channel starts silent, and the caller gets it
    // back at once.
    auto channel = SoundManager::fadeIn("song", 0, 1.0, 0.6);
    ASSERT_TRUE(channel);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.0);
    runSeconds(0.5);
    // Half of the linear fade gives 0.6 * 0.5 = 0.3. One frame moves the volume by 0.01, so the
    // tolerance is two frames.
    EXPECT_NEAR(channel->volume(), 0.3, 0.02);
    // 1.1 s in all, past the end of the fade, so the target must be met exactly.
    runSeconds(0.6);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.6);
    // fadeOut takes the channel off the manager's list immediately, while it is still audible.
    // From here on only the local pointer reaches it in this test.
    SoundManager::fadeOut("song", 0.5);
    EXPECT_TRUE(SoundManager::getChannels("song").empty());
    runSeconds(0.6);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.0);
    // Reaching volume 0 does not stop the channel.
    EXPECT_TRUE(channel->isPlaying());
    // By now 3.7 s have passed, more than the 3 s file, so a loop that was still tracked would
    // have logged a second start.
    runSeconds(2);
    EXPECT_EQ(journal("start").size(), 1u) << "a faded-out loop is not replayed";
    SoundManager::play("song");
    SoundManager::stop("song");
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SoundManagerTest, a_file_that_does_not_load_is_logged_with_its_name_and_stays_silent) {
    // Each temporary stream is closed at the end of its statement, so the text is on disk before
    // anything tries to load it.
    std::ofstream(folder.file("broken.mp3")) << "not a sound, only a line of text long enough for a header";
    std::ofstream(folder.file("short.mp3")) << "tiny";
    // Registering does not open the file: neither this call nor the next adds an error.
    // missing.mp3 is never written.
    SoundManager::addSound("broken", folder.file("broken.mp3"));
    SoundManager::addSound("missing", folder.file("missing.mp3"));
    EXPECT_EQ(SoundManager::play("broken"), nullptr);
    EXPECT_EQ(SoundManager::play("missing"), nullptr);
    // A repeated play fails again and sends its event again, but the load failure is logged only
    // the first time.
    EXPECT_EQ(SoundManager::play("broken"), nullptr);
    SoundManager::addSound("short", folder.file("short.mp3"));
    EXPECT_EQ(SoundManager::play("short"), nullptr);
    // Counts the log lines that begin with the load message for that name; find() == 0 means the
    // match is at the start.
    auto logged = [&](const std::string& name) {
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [&](const std::string& l) { return l.find("sound: " + name + " cannot be loaded") == 0; });
    };
    EXPECT_EQ(logged("broken"), 1);
    EXPECT_EQ(logged("missing"), 1);
    // One event per failed play, in order, so "broken" is there twice although it was logged once.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Unable to play this sound: broken", "Unable to play this sound: missing",
                                        "Unable to play this sound: broken", "Unable to play this sound: short"}));
    // With autoloading the failure comes before any channel, so it is reported.
    errors.clear();
    // The last argument turns on autoloading: the file is opened inside addSound, and the error
    // arrives without any play.
    SoundManager::addSound("early", folder.file("missing.mp3"), 1.0, false, true, false, true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("SoundManager Loading Error. Unable to load: ", 0), 0u);
}

TEST_F(SoundManagerTest, a_streamed_sound_plays_one_at_a_time_and_loops_like_any_other) {
    // A real track from the build's asset folder, so this test needs the assets to be in place.
    const std::string path =
        std::string(BRELLMOOR_BINARY_DIR) + "/assets/sound/Brellmoor_Voruzu_MainTheme_Kestrow_Loop.mp3";
    // Overlap is on and autoloading off. The context asks for a stream in place of a fully loaded
    // sound.
    SoundManager::addSound("music", path, 1.0, true, true, false, false, tamsa::SoundLoaderContext{.stream = true});
    auto channel = SoundManager::play("music", 0.15);
    ASSERT_TRUE(channel);
    EXPECT_TRUE(channel->sound()->streamed());
    EXPECT_GT(channel->sound()->lengthMs(), 10000.0);
    // The sound's name in the journal is the file name without folder and extension.
    EXPECT_EQ(journal("load"), std::vector<std::string>{"load Brellmoor_Voruzu_MainTheme_Kestrow_Loop"});
    // Overlap would let two channels run for an ordinary sound, but a stream can feed only one, so
    // the second play ends the first.
    auto second = SoundManager::play("music", 0.15);
    EXPECT_FALSE(channel->isPlaying()) << "the stream holds one sound";
    EXPECT_TRUE(second->isPlaying());
}

TEST_F(SoundManagerTest, a_registry_document_supplies_a_sound_played_by_name) {
    auto doc = std::make_shared<pugi::xml_document>();
    // Entries are found by their NAME child and not by their tag, since `sound` and `s` both
    // count. Two entries with one NAME make one group of two sounds.
    const std::string xml =
        "<sounds><sound loop=\"true\" volume=\"0.5\"><NAME>reg</NAME><PATH>reg.wav</PATH></sound>"
        "<s volume=\"7\"><NAME>reg</NAME><PATH>reg2.wav</PATH></s></sounds>";
    ASSERT_TRUE(doc->load_string(xml.c_str()));
    // These files match the PATH values, which are looked up under BASEPATH.
    wav("reg", 500);
    wav("reg2", 500);
    SoundManager::SOUNDXML = doc;
    SoundManager::BASEPATH = folder.file("");
    // The name was never added by hand. play finds it in SOUNDXML, registers its entries and then
    // plays one of them.
    auto channel = SoundManager::play("reg");
    ASSERT_TRUE(channel);
    auto group = SoundManager::getSoundGroup("reg");
    ASSERT_EQ(group->sounds.size(), 2u);
    EXPECT_TRUE(group->loop);
    EXPECT_DOUBLE_EQ(group->sounds[0]->volume, 0.5);
    // The document's volume of 7 is held to 1.
    EXPECT_DOUBLE_EQ(group->sounds[1]->volume, 1.0);
    // The event for an unregistered name is sent before the document is searched, so even a
    // successful play leaves this one behind.
    EXPECT_EQ(errors.front(), "The sound reg is not registered with this SoundManager.");
    EXPECT_EQ(SoundManager::play("absent"), nullptr);
    // A name that the document lacks too ends with a second message, hence back().
    EXPECT_EQ(errors.back(), "Could not find absent in SOUNDXML. Playing aborted.");
}

TEST_F(SoundManagerTest, stop_all_purge_and_gc_clear_in_their_measure) {
    SoundManager::addSound("a", wav("a", 2000));
    SoundManager::addSound("b", wav("b", 2000), 1.0, true);
    auto a = SoundManager::play("a");
    auto b = SoundManager::play("b");
    // Without a name, these calls and isPaused act on all tracked channels.
    SoundManager::pauseAll();
    EXPECT_TRUE(SoundManager::isPaused());
    SoundManager::resumeAll();
    EXPECT_FALSE(SoundManager::isPaused());
    SoundManager::stopAll();
    // stopAll drops the channels, including the looping "b", but keeps the groups registered.
    EXPECT_TRUE(SoundManager::getChannels("a").empty() && SoundManager::getChannels("b").empty());
    EXPECT_TRUE(SoundManager::getSoundGroup("a"));
    SoundManager::setMasterVolume(0.5);
    // purge goes further and removes the groups, yet the master volume set just above survives it.
    SoundManager::purge();
    EXPECT_EQ(SoundManager::getSoundGroup("a"), nullptr);
    EXPECT_DOUBLE_EQ(SoundManager::masterVolume(), 0.5) << "the default category stays";
    // Set to something recognisable, so that the check after GC proves a reset.
    SoundManager::BASEPATH = "somewhere/";
    SoundManager::GC();
    EXPECT_EQ(SoundManager::BASEPATH, "");
    EXPECT_DOUBLE_EQ(SoundManager::masterVolume(), 1.0) << "a fresh instance";
}
