// Tests of the sound mediator in the whole game, headless on the virtual clock and the real
// bundle's sound files, read through the sound journal: effects, switches, adverts, the
// background, start-up, and the sound ids the screens send.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/events/Event.hpp"
#include "engine/sound/SoundJournal.hpp"
#include "src/Tamsa/media/SoundManager.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/SoundMediator.hpp"
#include "tests/game/support/StartupFixture.hpp"

namespace {

using brellmoor::Payload;
using brellmoor::SignalsManager;
using brellmoor::SoundMediator;

// The soundtrack's id as the journal prints it. The expected lines are joined from it, as in
// "start " + TRACK + " 0 0.15", so a test compares whole lines and a change of volume fails it
// too.
const std::string TRACK = "Brellmoor_Voruzu_MainTheme_Kestrow_Loop";

// Drives the mediator through the signals the game itself sends and judges it by what the journal
// records. The launch, the clock and the log come from StartupFixture.
class SoundMediatorTest : public testsupport::StartupFixture {
protected:
    // Up to the home screen, then a fresh journal.
    void toHome() {
        // The soundtrack is already running by the time the home screen is up, so the clear drops
        // its first start; a test that needs that line must launch by itself. A failed ASSERT
        // leaves this helper only: the calling test goes on, with the journal not cleared.
        launch();
        ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60));
        engine::SoundJournal::clear();
    }
    // Dispatches at once and advances no frame, so a test can look between a signal and the frame
    // that carries out its delayed work.
    void send(const std::string& id, const Payload& payload = {}) {
        SignalsManager::getInstance().dispatchSignal(id, payload);
    }
    // A plain request, with no delay, volume or forceSound. The volume heard is then the
    // mediator's own: 0.2 with effects on, or 1 before the player's row has been read.
    void effect(const std::string& id) { send(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", id}}); }
    // One frame is enough for an effect requested without a delay to start.
    void frames(int n = 1) { driver_->advanceFrames(n); }
    // The journal's starts and stops (loads and volume steps left out).
    std::vector<std::string> heard() {
        // Keeps the journal's order, so an expected list also fixes which came first. The match is
        // on the beginning of the line, because ids can hold any word.
        std::vector<std::string> out;
        for (const auto& line : engine::SoundJournal::lines())
            if (line.rfind("start", 0) == 0 || line.rfind("stop", 0) == 0) out.push_back(line);
        return out;
    }
    // Asks for the current mediator at each call, so no pointer is kept across a quit and a new
    // launch.
    bool playing() { return SoundMediator::current()->isSoundtrackPlaying(); }
};

TEST_F(SoundMediatorTest, effects_play_once_at_0_2_a_repeat_cuts_the_first_and_two_ids_play_together) {
    toHome();
    effect("zoom_in_sound");
    EXPECT_TRUE(heard().empty()) << "played by a delayed call, never inside the request";
    frames();
    EXPECT_EQ(heard(), std::vector<std::string>{"start zoom_in_sound 0 0.2"});
    // The first play is still sounding one frame later, so the same id again must write a stop
    // before its new start. The different id that follows must add a start and no stop.
    effect("zoom_in_sound");
    frames();
    effect("win_sound");
    frames();
    // The journal has not been cleared since the home screen, so the list holds all three
    // requests: one line for the first, two for the repeat, one for win_sound.
    EXPECT_EQ(heard(), (std::vector<std::string>{"start zoom_in_sound 0 0.2", "stop zoom_in_sound",
                                                 "start zoom_in_sound 0 0.2", "start win_sound 0 0.2"}));
    // A delay and a volume in the request.
    engine::SoundJournal::clear();
    // At 60 frames a second, 0.5 s is 30 frames: nothing may sound after 20 and the start must be
    // there after 35. The 0.7 of the request replaces the usual 0.2.
    send(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "effect_1"}, {"delay", 0.5}, {"volume", 0.7}});
    frames(20);
    EXPECT_TRUE(heard().empty());
    frames(15);
    EXPECT_EQ(heard(), std::vector<std::string>{"start effect_1 0 0.7"});
}

// Click and setting are both sent before a frame runs, so the click is still pending when the
// switch changes. What counts is the switch as it stood at the request: asked while on, it sounds
// although effects are off by the frame; asked while off, it stays silent although they are on by
// then.
TEST_F(SoundMediatorTest, effects_follow_their_switch_and_a_settings_click_comes_before_its_setting) {
    toHome();
    // Switching effects off: the click is heard, at 0.2.
    send(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "change_letter_sound"}, {"forceSound", true}});
    send(SignalsManager::ON_SOUND_SETTED, Payload{{"soundOn", false}});
    frames();
    EXPECT_EQ(heard(), std::vector<std::string>{"start change_letter_sound 0 0.2"});
    effect("effect_4");
    frames();
    // The size is compared because the journal still holds the click from before: one line means
    // effect_4 added nothing.
    EXPECT_EQ(heard().size(), 1u) << "dropped while effects are off";
    // Switching them on: that click is silent, the next request is heard.
    send(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "change_letter_sound"}, {"forceSound", true}});
    send(SignalsManager::ON_SOUND_SETTED, Payload{{"soundOn", true}});
    frames();
    EXPECT_EQ(heard().size(), 1u);
    effect("effect_4");
    frames();
    EXPECT_EQ(heard().back(), "start effect_4 0 0.2");
    EXPECT_TRUE(playing()) << "effects leave the soundtrack alone";
}

TEST_F(SoundMediatorTest, the_music_switch_stops_and_restarts_the_soundtrack_from_its_beginning) {
    toHome();
    // The stored music switch is on already and the track is running. A second start here would
    // make the music jump back to its beginning.
    send(SignalsManager::ON_MUSIC_SETTED, Payload{{"musicOn", true}});
    EXPECT_TRUE(heard().empty()) << "already playing: no restart";
    // No frame is advanced between these signals and their checks: the music switch acts inside
    // the dispatch, unlike an effect.
    send(SignalsManager::ON_MUSIC_SETTED, Payload{{"musicOn", false}});
    EXPECT_FALSE(playing());
    send(SignalsManager::ON_MUSIC_SETTED, Payload{{"musicOn", true}});
    EXPECT_TRUE(playing());
    EXPECT_EQ(heard(), (std::vector<std::string>{"stop " + TRACK, "start " + TRACK + " 0 0.15"}));
    EXPECT_TRUE(logHas("musicOn on SoundSetted es :false"));
}

TEST_F(SoundMediatorTest, the_soundtrack_starts_again_at_its_end_still_at_0_15) {
    // Launches by itself instead of calling toHome, which would clear the very first start that
    // the second one is compared with.
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60));
    // Reads the journal anew at each call and keeps the track's starts alone, so stops and other
    // sounds do not disturb the count.
    auto starts = [this] {
        std::vector<std::string> out;
        for (const auto& line : heard())
            if (line.rfind("start " + TRACK, 0) == 0) out.push_back(line);
        return out;
    };
    ASSERT_EQ(starts(), std::vector<std::string>{"start " + TRACK + " 0 0.15"});
    // Ends as soon as the second start appears. The limit is 18000 frames, 300 s at 60 frames a
    // second, so a track that never loops fails the test instead of hanging it.
    for (int i = 0; i < 300 * 60 && starts().size() < 2; ++i) frames();
    EXPECT_EQ(starts(), std::vector<std::string>(2, "start " + TRACK + " 0 0.15")) << "the loop keeps its volume";
    EXPECT_TRUE(playing());
}

TEST_F(SoundMediatorTest, adverts_stop_the_soundtrack_and_their_end_restarts_it_only_with_music_on) {
    toHome();
    // One advert: the signal that opens it, the one that ends it, the music switch during it, and
    // the starts and stops the pair must leave behind.
    struct Case {
        std::string start, end;
        bool musicOn;
        std::vector<std::string> heard;
    };
    // One stop and one start, in that order. Comparing whole lists also catches a second stop or a
    // double restart.
    const std::vector<std::string> stopStart = {"stop " + TRACK, "start " + TRACK + " 0 0.15"};
    const std::vector<Case> cases = {
        {SignalsManager::ON_KORVO_INTERSTITIAL_STARTED, SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, true,
         stopStart},
        {SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, true,
         stopStart},
        // A dismissed rewarded video ends as an interstitial.
        {SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, true,
         stopStart},
        // A rewarded video without a reward ends only with the lightbox coming down.
        {SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, SignalsManager::ON_LIGHTBOX_HIDE, true, stopStart},
        {SignalsManager::ON_KORVO_INTERSTITIAL_STARTED, SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, false, {}},
        {SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, SignalsManager::ON_LIGHTBOX_HIDE, false, {}},
    };
    // The cases share one running app, so the music switch is set for each of them. Its own stop
    // or start must not count as the advert's, hence the clear after it.
    for (const auto& c : cases) {
        send(SignalsManager::ON_MUSIC_SETTED, Payload{{"musicOn", c.musicOn}});
        engine::SoundJournal::clear();
        send(c.start, Payload{});
        EXPECT_FALSE(playing()) << c.start;
        send(c.end, Payload{{"type", "REWARD_TYPE_CLUES"}});
        EXPECT_EQ(playing(), c.musicOn) << c.start << " " << c.end;
        // With music off the list is empty: an advert has nothing to stop, so even its stop leaves
        // no line.
        EXPECT_EQ(heard(), c.heard) << c.start << " " << c.end;
        // An end while the soundtrack plays changes nothing; a lightbox hide with no video neither.
        engine::SoundJournal::clear();
        // With music on, the track is running again here and a second end must not restart it.
        // With music off, the same two signals must not start it either.
        send(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, Payload{});
        send(SignalsManager::ON_LIGHTBOX_HIDE, Payload{});
        EXPECT_TRUE(heard().empty());
    }
    EXPECT_TRUE(logHas("pauseSoundtrackForAds, musicIsOn true"));
    EXPECT_TRUE(logHas("pauseSoundtrackForAds, musicIsOn false"));
}

TEST_F(SoundMediatorTest, the_background_stops_the_soundtrack_and_nothing_starts_it_there) {
    toHome();
    auto& stage = driver_->stage();
    stage.broadcast(engine::EventType::Deactivate);
    EXPECT_FALSE(playing());
    // An advert's end and the music switch both start the soundtrack in the foreground, so these
    // are the signals that could wrongly start it in the background.
    send(SignalsManager::ON_KORVO_INTERSTITIAL_STARTED, Payload{});
    send(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, Payload{});
    send(SignalsManager::ON_MUSIC_SETTED, Payload{{"musicOn", true}});
    EXPECT_FALSE(playing()) << "waits for the app's return";
    stage.broadcast(engine::EventType::Activate);
    EXPECT_TRUE(playing());
    // The whole trip leaves one stop, from going to the background, and one start, from the
    // return. The advert begun meanwhile adds no second stop.
    EXPECT_EQ(heard(), (std::vector<std::string>{"stop " + TRACK, "start " + TRACK + " 0 0.15"}));
    // With music off the background asks for a stop anyway and the return starts nothing.
    send(SignalsManager::ON_MUSIC_SETTED, Payload{{"musicOn", false}});
    // Switching the music off has just written a stop; cleared, so that the empty journal below
    // speaks of the background and the return alone.
    engine::SoundJournal::clear();
    stage.broadcast(engine::EventType::Deactivate);
    stage.broadcast(engine::EventType::Activate);
    EXPECT_TRUE(heard().empty());
    EXPECT_FALSE(playing());
}

TEST_F(SoundMediatorTest, a_soundtrack_refused_a_channel_is_not_playing_and_the_next_start_tries_again) {
    toHome();
    // The soundtrack gives up its own channel first, so that the 32 plays below can take them all.
    send(SignalsManager::ON_MUSIC_SETTED, Payload{{"musicOn", false}});
    // Every channel of the platform busy with one effect.
    tamsa::SoundManager::addSound("busy", "assets/sound/loose_sound.mp3");
    // Played through SoundManager directly: a repeat sent through the mediator would cut the play
    // before it and the channels would never fill.
    for (int i = 0; i < 32; ++i) tamsa::SoundManager::play("busy");
    send(SignalsManager::ON_MUSIC_SETTED, Payload{{"musicOn", true}});
    EXPECT_FALSE(playing());
    tamsa::SoundManager::stop("busy");
    // The switch is on already, so this signal changes no setting. The start must depend on
    // whether the track is really playing, or a refused start would stay silent until the music
    // was switched off and on.
    send(SignalsManager::ON_MUSIC_SETTED, Payload{{"musicOn", true}});
    EXPECT_TRUE(playing());
}

TEST_F(SoundMediatorTest, start_up_applies_the_stored_switches_once_the_database_is_ready_sound_first_then_music) {
    // The journal is static and can hold lines from before this launch, while the checks below
    // read its first two entries.
    engine::SoundJournal::clear();
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_DATABASE_INITIALIZED, 60));
    const double dbAt = timeOf(SignalsManager::ON_DATABASE_INITIALIZED);
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60));
    auto entries = engine::SoundJournal::entries();
    // An ASSERT, since the lines below index the first two entries.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0].what + " " + entries[0].name, "load " + TRACK);
    EXPECT_EQ(entries[1].what + " " + entries[1].name, "start " + TRACK);
    // Compared on the virtual clock with the moment the database reported ready: the start belongs
    // to that very moment, not to a later frame.
    EXPECT_DOUBLE_EQ(entries[1].time, dbAt) << "nothing plays before the player's row is read";
    EXPECT_DOUBLE_EQ(entries[1].volume, 0.15);
    EXPECT_EQ(SoundMediator::current()->effectsVolume(), 0.2);
    EXPECT_TRUE(logHas("musicOn on SoundSetted es :true"));
    // The row's switches hold at the next starts.
    struct Row {
        bool soundOn, musicOn;
        std::vector<std::string> heard;
    };
    // The pair with both switches on is what the launch above checked. Each round starts with the
    // app of the round before still running, since the row is written through its open database.
    for (const Row& r : {Row{false, true, {"start " + TRACK + " 0 0.15"}}, Row{false, false, {}},
                         Row{true, false, {"start effect_7 0 0.2"}}}) {
        // Works on a copy of the whole row, so that the update changes the two switches and keeps
        // the player's other fields.
        brellmoor::UserModel row = *brellmoor::TWDataBase::getInstance().getUser();
        row.soundOn = r.soundOn;
        row.musicOn = r.musicOn;
        brellmoor::TWDataBase::getInstance().updateUser(row);
        quit();
        // Between quit and launch, so that closing the app leaves no line and nothing of the new
        // start is lost.
        engine::SoundJournal::clear();
        launch();
        ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60));
        // Effects switched off are held as a volume of 0, so this one value shows both the switch
        // and the level.
        EXPECT_EQ(SoundMediator::current()->effectsVolume(), r.soundOn ? 0.2 : 0.0);
        EXPECT_EQ(SoundMediator::current()->isSoundtrackPlaying(), r.musicOn);
        effect("effect_7");
        frames();
        EXPECT_EQ(heard(), r.heard) << r.soundOn << r.musicOn;
    }
}

TEST_F(SoundMediatorTest,
       before_the_player_row_an_effect_plays_at_its_registered_volume_and_a_return_starts_the_music) {
    engine::SoundJournal::clear();
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_ALL_VIEWS_RENDERED, 30));
    // A negative time means the signal has not been heard. Without this check a faster start would
    // quietly turn the test into one of the ordinary case.
    ASSERT_LT(timeOf(SignalsManager::ON_DATABASE_INITIALIZED), 0);
    effect("effect_6");
    frames();
    // Nothing is playing yet, so going to the background writes no stop. The return then starts
    // the music at 0.15 without waiting for the player's row.
    driver_->stage().broadcast(engine::EventType::Deactivate);
    driver_->stage().broadcast(engine::EventType::Activate);
    EXPECT_EQ(heard(), (std::vector<std::string>{"start effect_6 0 1", "start " + TRACK + " 0 0.15"}));
    // The row, read later with music on, finds the soundtrack playing and leaves it be.
    ASSERT_TRUE(runUntil(SignalsManager::ON_DATABASE_INITIALIZED, 30));
    EXPECT_EQ(heard().size(), 2u);
    EXPECT_TRUE(playing());
}

TEST_F(SoundMediatorTest, every_sound_id_the_screens_send_has_its_file_and_plays) {
    toHome();
    // Closing an overlay, the flow the navigator runs today.
    send(SignalsManager::ON_OVERLAY_SECTION_REQUESTED, Payload{{"id", "SETTINGS"}});
    send(SignalsManager::ON_CLOSE_OVERLAY, Payload{{"id", "SETTINGS"}});
    frames();
    EXPECT_EQ(heard(), std::vector<std::string>{"start cancel_input_sound 0 0.2"});
    // The ids the other screens send, as they will send them.
    // clang-format off
    const std::vector<std::string> ids = {
        "click3_sound",       "win_sound",          "loose_sound",         "tecla_letra_sound", "open_keyboard_sound",
        "zoom_in_sound",      "zoom_out_sound",     "intro_panel_sound",   "see_clue_sound",    "sonido_numbers_win",
        "change_letter_sound", "effect_1",          "effect_4",            "effect_6",          "effect_7",
        "effect_8"};
    // clang-format on
    for (const auto& id : ids) {
        // Cleared for each id, so a failure names its own sound. Sounds of earlier rounds may
        // still be ringing, but another id does not cut them and no stop appears.
        engine::SoundJournal::clear();
        effect(id);
        frames();
        EXPECT_EQ(heard(), std::vector<std::string>{"start " + id + " 0 0.2"}) << id;
        EXPECT_FALSE(logHas("sound: " + id + " cannot be loaded")) << id;
    }
}

}  // namespace
