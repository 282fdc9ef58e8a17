// Sound effects by id and the looping music, kept in step with the player's settings, adverts and
#include "com/mediator/SoundMediator.hpp"

#include <exception>

#include "com/components/signals/SignalsManager.hpp"
#include "com/components/user/User.hpp"
#include "core/Log.hpp"
#include "core/Singletons.hpp"
#include "platform/Platform.hpp"

namespace brellmoor {

SoundMediator& SoundMediator::create() { return engine::SingletonSlot<SoundMediator>::get(); }

SoundMediator* SoundMediator::current() { return engine::SingletonSlot<SoundMediator>::current(); }

SoundMediator::SoundMediator() {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_SOUND_TRIGGEDED, this, &SoundMediator::onSoundTriggered);
    hearings_ += bus.connect(SignalsManager::ON_SOUND_SETTED, this, &SoundMediator::onSoundSetted);
    hearings_ += bus.connect(SignalsManager::ON_MUSIC_SETTED, this, &SoundMediator::onMusicSetted);
    hearings_ += bus.connect(SignalsManager::ON_DATABASE_INITIALIZED, this, &SoundMediator::onDatabaseInitialized);
    hearings_ +=
        bus.connect(SignalsManager::ON_INITIAL_LOADING_FINISHED, this, &SoundMediator::onInitialLoadingFinished);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_INTERSTITIAL_STARTED, this, &SoundMediator::onAdvertStarted);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, this, &SoundMediator::onAdvertStarted);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, this, &SoundMediator::onAdvertFinished);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, this, &SoundMediator::onAdvertFinished);
}

SoundMediator::~SoundMediator() { mixer_.stopAll(); }

void SoundMediator::listenToApp(engine::DisplayObject& onStage) {
    hearings_ += onStage.listen(engine::EventType::Deactivate, [this](engine::Event&) { stopMusic(); });
    hearings_ += onStage.listen(engine::EventType::Activate, [this](engine::Event&) { startMusicIfOff(); });
}

std::shared_ptr<engine::Sound> SoundMediator::soundFor(const std::string& id, const std::string& file) {
    auto it = sounds_.find(id);
    if (it != sounds_.end()) return it->second;
    std::shared_ptr<engine::Sound> sound;
    try {
        sound = engine::Sound::load(engine::Platform::current().appDir() + "/" + file);
    } catch (const std::exception& e) {
        engine::Log::line(std::string("[Sound] ") + e.what());
    }
    sounds_[id] = sound;
    return sound;
}

void SoundMediator::onSoundTriggered(const Payload* payload) {
    if (!payload || !soundOn_) return;
    const std::string id = payload->text("id");
    if (id.empty()) return;
    auto sound = soundFor(id, "assets/sound/" + id + ".mp3");
    if (!sound) return;
    auto& channel = effectChannels_[id];
    if (channel) channel->stop();
    channel = mixer_.play(sound, {.volume = effectsVolume_});
    played_.push_back(id);
}

void SoundMediator::setSoundOn(bool on) {
    soundOn_ = on;
    effectsVolume_ = on ? EFFECTS_VOLUME : 0.0;
}

void SoundMediator::onDatabaseInitialized(const Payload*) {
    const UserModel& user = User::getInstance().getUserModel();
    setSoundOn(user.soundOn);
    musicOn_ = user.musicOn;
    if (musicOn_) startMusicIfOff();
}

void SoundMediator::onSoundSetted(const Payload* payload) {
    if (payload && payload->has("soundOn")) setSoundOn(payload->boolean("soundOn"));
}

void SoundMediator::onMusicSetted(const Payload* payload) {
    if (!payload || !payload->has("musicOn")) return;
    musicOn_ = payload->boolean("musicOn");
    if (musicOn_) startMusicIfOff();
    else stopMusic();
}

void SoundMediator::startMusicIfOff() {
    if (!musicOn_ || isMusicPlaying()) return;
    auto track = soundFor(SOUNDTRACK_ID, SOUNDTRACK_FILE);
    if (track) music_ = mixer_.play(track, {.volume = MUSIC_VOLUME, .loops = -1});
}

void SoundMediator::stopMusic() {
    if (music_) music_->stop();
    music_.reset();
}

}  // namespace brellmoor
