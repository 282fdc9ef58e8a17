// Sound effects by id and the looping soundtrack, played through the sound library and kept in
// step with the player's settings, adverts and the app going to the background.
// Effects are "assets/sound/<id>.mp3" in the app's folder; the soundtrack streams from its file.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/signal/Registration.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "src/com/components/signals/Payload.hpp"

namespace brellmoor {

class SoundMediator {
public:
    static constexpr double EFFECTS_VOLUME = 0.2;
    static constexpr double MUSIC_VOLUME = 0.15;
    static inline const std::string SOUNDTRACK_ID = "SOUNDTRACK_ID";
    static inline const std::string SOUNDTRACK_NAME = "Brellmoor_Voruzu_MainTheme_Kestrow_Loop";

    SoundMediator();
    ~SoundMediator();
    SoundMediator(const SoundMediator&) = delete;
    SoundMediator& operator=(const SoundMediator&) = delete;

    // The one made at start-up, kept for the app's life (its bus registrations point at it).
    static SoundMediator& create();
    static SoundMediator* current();

    // Hears the app going to the background and coming back through an object on the stage.
    void listenToApp(engine::DisplayObject& onStage);

    bool isSoundtrackPlaying() const { return isSoundtrackPlaying_; }
    // Unset until the player's row is read.
    std::optional<double> effectsVolume() const { return volume_; }

private:
    void onSoundTriggered(const Payload* payload);
    void onSoundSetted(const Payload* payload);
    void onMusicSetted(const Payload* payload);
    void onDatabaseInitialized(const Payload*);
    // Heard like the other start-up stages; the music is already in step by then.
    void onInitialLoadingFinished(const Payload*) {}
    void onAdvertStarted(const Payload*);
    void onRewardVideoStarted(const Payload*);
    void onAdvertFinished(const Payload*);
    void onLightboxHide(const Payload*);
    void onDeactivate();
    void onActivate();

    void applySound(bool on);
    void applyMusic(bool on);
    void startSoundtrack();
    void stopSoundtrack();

    std::set<std::string> soundLibrary_;
    std::optional<double> volume_;
    bool soundIsOn_ = true;
    bool musicIsOn_ = true;
    bool isSoundtrackPlaying_ = false;
    // The app is in the background: the soundtrack waits for its return.
    bool inBackground_ = false;
    // A rewarded video stopped the soundtrack and its end has not been heard yet. One that ends
    // without a reward sends only the lightbox's hide; the music comes back at that hide once the
    // video is no longer showing.
    bool stoppedForVideo_ = false;
    // Effects asked for with a delay.
    engine::DelayedCalls delayedEffects_;

    // Last, so it stops hearing the bus and the app before anything else of it goes.
    engine::Registrations hearings_;
};

}  // namespace brellmoor
