// Sound effects by id and the looping music, kept in step with the player's settings, adverts and
// the app going to the background. Effects are "assets/sound/<id>.mp3" in the app's folder.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "com/components/signals/Payload.hpp"
#include "display/DisplayObject.hpp"
#include "signal/Registration.hpp"
#include "sound/Sound.hpp"
#include "sound/SoundChannel.hpp"
#include "sound/SoundMixer.hpp"

namespace brellmoor {

class SoundMediator {
public:
    static constexpr double EFFECTS_VOLUME = 0.2;
    static constexpr double MUSIC_VOLUME = 0.15;
    static inline const std::string SOUNDTRACK_ID = "SOUNDTRACK_ID";
    static inline const std::string SOUNDTRACK_FILE = "assets/sound/Brellmoor_Voruzu_MainTheme_Kestrow_Loop.mp3";

    SoundMediator();
    ~SoundMediator();
    SoundMediator(const SoundMediator&) = delete;
    SoundMediator& operator=(const SoundMediator&) = delete;

    // The one made at start-up, kept for the app's life (its bus registrations point at it).
    static SoundMediator& create();
    static SoundMediator* current();

    // Hears the app going to the background and coming back through an object on the stage.
    void listenToApp(engine::DisplayObject& onStage);

    bool isMusicPlaying() const { return music_ && music_->isPlaying(); }
    double effectsVolume() const { return effectsVolume_; }
    // The effect ids played so far, in order (debugging and tests).
    const std::vector<std::string>& playedEffects() const { return played_; }

private:
    void onSoundTriggered(const Payload* payload);
    void onSoundSetted(const Payload* payload);
    void onMusicSetted(const Payload* payload);
    void onDatabaseInitialized(const Payload*);
    // Heard like the other start-up stages; the music is already in step by then.
    void onInitialLoadingFinished(const Payload*) {}
    void onAdvertStarted(const Payload*) { stopMusic(); }
    void onAdvertFinished(const Payload*) { startMusicIfOff(); }

    void setSoundOn(bool on);
    void startMusicIfOff();
    void stopMusic();
    // Loaded on first use; null (with one log line) when the file cannot be read.
    std::shared_ptr<engine::Sound> soundFor(const std::string& id, const std::string& file);

    engine::SoundMixer mixer_;
    std::map<std::string, std::shared_ptr<engine::Sound>> sounds_;
    std::map<std::string, std::shared_ptr<engine::SoundChannel>> effectChannels_;
    std::shared_ptr<engine::SoundChannel> music_;
    std::vector<std::string> played_;
    double effectsVolume_ = EFFECTS_VOLUME;
    bool soundOn_ = true;
    bool musicOn_ = false;

    // Last, so it stops hearing the bus and the app before anything else of it goes.
    engine::Registrations hearings_;
};

}  // namespace brellmoor
