// The settings overlay's switches in the whole game on the real bundle and a real save: the
// click, the switch's face and id, the stored row and the announcement of each press; the
// settings again after a restart; a save that fails; closing, the back key and the backdrop.
#include <gtest/gtest.h>

#include <map>

#include "engine/events/KeyCode.hpp"
#include "engine/sound/SoundJournal.hpp"
#include "engine/sql/SqlConnection.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/mediator/SoundMediator.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/LightboxView.hpp"
#include "tests/game/support/SettingsFixture.hpp"

using namespace brellmoor;

namespace {

class SettingsMedatorTest : public testsupport::SettingsFixture {
protected:
    struct Sent {
        std::string signal;
        Payload payload;
        // The row in the file at the moment of the send.
        bool storedSound, storedMusic;
    };

    void toHomeWithSettings() {
        ASSERT_TRUE(launchToHome());
        auto& bus = SignalsManager::getInstance();
        for (const std::string& id : {SignalsManager::ON_SOUND_TRIGGEDED, SignalsManager::ON_SOUND_SETTED,
                                      SignalsManager::ON_MUSIC_SETTED, SignalsManager::ON_BUTTON_CLICKED}) {
            bus.addCallback(id, &recorder_, "settings-test", [this, id](const Payload* p) {
                sent_.push_back({id, p ? *p : Payload(), storedSoundOn(), storedMusicOn()});
            });
        }
        openSettings();
        sent_.clear();
        engine::SoundJournal::clear();
    }
    std::vector<Sent> sentOf(const std::string& signal) const {
        std::vector<Sent> out;
        for (const auto& s : sent_)
            if (s.signal == signal) out.push_back(s);
        return out;
    }
    // Effect starts since the journal was cleared, the soundtrack left out.
    static std::vector<std::string> clicks() {
        std::vector<std::string> out;
        for (const auto& e : engine::SoundJournal::entries())
            if (e.what == "start" && e.name != SoundMediator::SOUNDTRACK_NAME) out.push_back(e.name);
        return out;
    }
    AButtonState& toggle(bool sound) const { return sound ? *settings().soundButton() : *settings().musicButton(); }

    std::vector<Sent> sent_;
    int recorder_ = 0;
};

TEST_F(SettingsMedatorTest, a_press_clicks_first_then_shows_stores_and_announces_the_new_setting) {
    struct Case {
        const char* name;
        bool sound;  // the sound switch, else the music switch
        std::string signal, field, offId, onId;
    };
    const std::vector<Case> cases = {
        {"sound", true, SignalsManager::ON_SOUND_SETTED, "soundOn", "soundOff", "soundOn"},
        {"music", false, SignalsManager::ON_MUSIC_SETTED, "musicOn", "musicOff", "musicOn"},
    };
    toHomeWithSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AButtonState& button = toggle(c.sound);
        ASSERT_EQ(button.getState(), 0) << "a new player has both on";
        ASSERT_EQ(button.getID(), c.offId);

        press(button);
        EXPECT_EQ(button.getState(), 1);
        EXPECT_EQ(button.getID(), c.onId) << "the switch now offers the opposite";
        EXPECT_FALSE(c.sound ? storedSoundOn() : storedMusicOn());
        EXPECT_TRUE(c.sound ? storedMusicOn() : storedSoundOn()) << "the other setting is untouched";
        // Heard here after the mediator's own sends, which it makes from inside the press.
        ASSERT_EQ(sent_.size(), 3u);
        // The click goes out before anything changed: the file still holds the old setting.
        EXPECT_EQ(sent_[0].signal, SignalsManager::ON_SOUND_TRIGGEDED);
        EXPECT_EQ(sent_[0].payload.text("id"), Constants::SOUND_CHANGE_LETTER);
        EXPECT_TRUE(sent_[0].payload.boolean("forceSound"));
        EXPECT_TRUE(c.sound ? sent_[0].storedSound : sent_[0].storedMusic);
        // The announcement follows the stored row.
        EXPECT_EQ(sent_[1].signal, c.signal);
        EXPECT_FALSE(sent_[1].payload.boolean(c.field));
        EXPECT_FALSE(c.sound ? sent_[1].storedSound : sent_[1].storedMusic);
        // The switch's one payload already carries its next action by the time the press reaches
        // the hearers after the mediator.
        EXPECT_EQ(sent_[2].signal, SignalsManager::ON_BUTTON_CLICKED);
        EXPECT_EQ(sent_[2].payload.text("id"), c.onId);

        press(button);
        EXPECT_EQ(button.getState(), 0);
        EXPECT_EQ(button.getID(), c.offId) << "two presses bring the starting id back";
        EXPECT_TRUE(c.sound ? storedSoundOn() : storedMusicOn());
        const auto announced = sentOf(c.signal);
        ASSERT_EQ(announced.size(), 2u);
        EXPECT_TRUE(announced[1].payload.boolean(c.field));
        sent_.clear();
    }
}

TEST_F(SettingsMedatorTest, the_click_is_judged_by_the_setting_it_replaces) {
    toHomeWithSettings();
    SoundMediator& sound = *SoundMediator::current();
    press(toggle(true));  // effects off: its own click still heard
    driver_->advanceFrames(2);
    EXPECT_EQ(clicks(), std::vector<std::string>{Constants::SOUND_CHANGE_LETTER});
    EXPECT_EQ(sound.effectsVolume(), 0.0);
    engine::SoundJournal::clear();
    press(toggle(false));  // music off while effects are off: silent
    driver_->advanceFrames(2);
    EXPECT_TRUE(clicks().empty());
    EXPECT_FALSE(sound.isSoundtrackPlaying());
    press(toggle(true));  // effects on: silent, the click was asked for while they were off
    driver_->advanceFrames(2);
    EXPECT_TRUE(clicks().empty());
    EXPECT_EQ(sound.effectsVolume(), SoundMediator::EFFECTS_VOLUME);
    press(toggle(false));  // music on: clicks, and the soundtrack starts
    driver_->advanceFrames(2);
    EXPECT_EQ(clicks(), std::vector<std::string>{Constants::SOUND_CHANGE_LETTER});
    EXPECT_TRUE(sound.isSoundtrackPlaying());
}

TEST_F(SettingsMedatorTest, the_switches_are_stored_and_shown_again_after_a_restart) {
    struct Step {
        bool pressSound;  // which switch is pressed before the restart
        bool soundOn, musicOn;
    };
    const std::vector<Step> steps = {
        {true, false, true}, {false, false, false}, {true, true, false}, {false, true, true}};
    toHomeWithSettings();
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("sound ") + (step.soundOn ? "on" : "off") + ", music " +
                     (step.musicOn ? "on" : "off"));
        press(toggle(step.pressSound));
        quit();
        sent_.clear();
        toHomeWithSettings();
        EXPECT_EQ(toggle(true).getState(), step.soundOn ? 0 : 1);
        EXPECT_EQ(toggle(true).getID(), step.soundOn ? "soundOff" : "soundOn");
        EXPECT_EQ(toggle(false).getState(), step.musicOn ? 0 : 1);
        EXPECT_EQ(toggle(false).getID(), step.musicOn ? "musicOff" : "musicOn");
        EXPECT_EQ(SoundMediator::current()->effectsVolume(), step.soundOn ? SoundMediator::EFFECTS_VOLUME : 0.0);
        EXPECT_EQ(SoundMediator::current()->isSoundtrackPlaying(), step.musicOn);
        if (!step.soundOn) screenshot("settings_home_switches_off");
    }
}

TEST_F(SettingsMedatorTest, a_save_that_fails_is_logged_holds_for_the_run_and_the_next_start_shows_what_was_stored) {
    toHomeWithSettings();
    {
        // Another program holds the file: reads work, no write lands.
        engine::SqlConnection other(TWDataBase::getInstance().path(), engine::SqlOpenMode::ReadWrite);
        other.exec("BEGIN IMMEDIATE");
        logLines_.clear();
        press(toggle(true));
        // The player is told, once: the message takes the taps until it has gone.
        const auto& lightbox = *brellmoor::MainView::getInstance().lightboxView;
        EXPECT_TRUE(lightbox.fadingLayer()->visible());
        EXPECT_EQ(lightbox.label()->getText(), brellmoor::Assets::getInstance().getText("lb_inapp_error"));
        driver_->advance(TWDataBase::refusalMessageSeconds + 1);
        EXPECT_FALSE(lightbox.fadingLayer()->visible());
        press(toggle(false));
        EXPECT_FALSE(lightbox.fadingLayer()->visible()) << "told once while the save keeps refusing";
        other.exec("ROLLBACK");
    }
    // The lines of the save and of the sound (the game-service controller logs every tap too).
    std::vector<std::string> lines;
    for (const auto& line : logLines_)
        if (line.rfind("[DB]", 0) == 0 || line.rfind("[Settings]", 0) == 0 || line.rfind("musicOn", 0) == 0)
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u) << "two failures of the database, two of the settings, one of the music";
    EXPECT_NE(lines[0].find("[DB] updateUser failed: "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("database is locked"), std::string::npos) << "the database's own message";
    EXPECT_EQ(lines[1], "[Settings] soundOn false is not stored; it holds for this run only");
    EXPECT_NE(lines[2].find("[DB] updateUser failed: "), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3], "[Settings] musicOn false is not stored; it holds for this run only");
    EXPECT_EQ(lines[4], "musicOn on SoundSetted es :false");
    // In force for this run, as the switches show.
    EXPECT_EQ(toggle(true).getState(), 1);
    EXPECT_EQ(toggle(false).getState(), 1);
    EXPECT_EQ(SoundMediator::current()->effectsVolume(), 0.0);
    EXPECT_FALSE(SoundMediator::current()->isSoundtrackPlaying());
    EXPECT_EQ(sentOf(SignalsManager::ON_SOUND_SETTED).size(), 1u);
    EXPECT_EQ(sentOf(SignalsManager::ON_MUSIC_SETTED).size(), 1u);
    EXPECT_TRUE(storedSoundOn());
    EXPECT_TRUE(storedMusicOn());

    quit();
    toHomeWithSettings();
    EXPECT_EQ(toggle(true).getState(), 0) << "the next start shows what the file holds";
    EXPECT_EQ(toggle(false).getState(), 0);
    EXPECT_EQ(SoundMediator::current()->effectsVolume(), SoundMediator::EFFECTS_VOLUME);
    EXPECT_TRUE(SoundMediator::current()->isSoundtrackPlaying());
}

TEST_F(SettingsMedatorTest,
       before_the_row_is_read_the_switches_offer_on_and_the_plates_take_the_languages_of_their_build) {
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_ASSETS_COMPLETED));
    // A names language chosen before the overlay is built.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_NEXT_HERO_LANG, Payload{});
    ASSERT_TRUE(runUntil(SignalsManager::ON_ALL_VIEWS_RENDERED));
    ASSERT_LT(timeOf(SignalsManager::ON_DATABASE_INITIALIZED), 0);
    for (bool sound : {true, false}) {
        EXPECT_EQ(toggle(sound).getState(), 0);
        EXPECT_EQ(toggle(sound).getID(), sound ? "soundOn" : "musicOn");
    }
    EXPECT_EQ(settings().namesPlate()->label()->getText(), "PORTUGUÊS");
    EXPECT_EQ(settings().interfacePlate()->label()->getText(), "ENGLISH");
    ASSERT_TRUE(runUntil(SignalsManager::ON_DATABASE_INITIALIZED));
    EXPECT_EQ(toggle(true).getID(), "soundOff");
    EXPECT_EQ(toggle(false).getID(), "musicOff");
}

TEST_F(SettingsMedatorTest, the_close_button_and_the_back_key_close_the_overlay_which_opens_again_as_it_was) {
    toHomeWithSettings();
    press(toggle(false));
    pressNamed("nextLang");
    const std::string interfaceText = settings().interfacePlate()->label()->getText();
    for (const char* way : {"close button", "back key"}) {
        SCOPED_TRACE(way);
        engine::SoundJournal::clear();
        if (std::string(way) == "close button") {
            ASSERT_TRUE(driver_->tapNamed("settingsClose"));
        } else {
            driver_->key(engine::KeyCode::BACK);
        }
        driver_->advanceFrames(2);
        EXPECT_FALSE(settings().visible());
        EXPECT_EQ(Navigator::getInstance().overlaySectionActive, "");
        EXPECT_EQ(Navigator::getInstance().getCurrentSection(), Constants::HOME);
        EXPECT_EQ(clicks(), std::vector<std::string>{Constants::SOUND_CANCEL});
        EXPECT_FALSE(driver_->app().quitting());
        openSettings();
        EXPECT_EQ(toggle(true).getState(), 0);
        EXPECT_EQ(toggle(false).getState(), 1);
        EXPECT_EQ(settings().interfacePlate()->label()->getText(), interfaceText);
    }
}

TEST_F(SettingsMedatorTest, the_backdrop_takes_the_taps_meant_for_the_screen_beneath) {
    toHomeWithSettings();
    for (const char* beneath : {"home_menu_score", "home_menu_settings", "PlayHomeButton"}) {
        sent_.clear();
        ASSERT_TRUE(driver_->tapNamed(beneath)) << beneath;
        driver_->advance(0.6);
        EXPECT_TRUE(sentOf(SignalsManager::ON_BUTTON_CLICKED).empty()) << beneath;
        EXPECT_TRUE(settingsOpen());
        EXPECT_EQ(Navigator::getInstance().getCurrentSection(), Constants::HOME);
    }
}

}  // namespace
