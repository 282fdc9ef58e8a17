// Sound effects by id and the looping soundtrack, played through the sound library and kept in
#include "src/com/mediator/SoundMediator.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "src/Tamsa/media/SoundManager.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"

namespace brellmoor {

using tamsa::SoundManager;

namespace {
const char* text(bool b) { return b ? "true" : "false"; }
}  // namespace

SoundMediator& SoundMediator::create() { return engine::SingletonSlot<SoundMediator>::get(); }

SoundMediator* SoundMediator::current() { return engine::SingletonSlot<SoundMediator>::current(); }

SoundMediator::SoundMediator() {
    // Library errors become events that nothing hears: a missing sound never stops the game.
    SoundManager::DEBUGMODE = false;
    // The soundtrack is long: it streams from its file instead of being decoded whole.
    SoundManager::addSound(SOUNDTRACK_ID, "assets/sound/" + SOUNDTRACK_NAME + ".mp3", 1.0, true, true, false, false,
                           tamsa::SoundLoaderContext{.stream = true});

    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_SOUND_TRIGGEDED, this, &SoundMediator::onSoundTriggered);
    hearings_ += bus.connect(SignalsManager::ON_SOUND_SETTED, this, &SoundMediator::onSoundSetted);
    hearings_ += bus.connect(SignalsManager::ON_MUSIC_SETTED, this, &SoundMediator::onMusicSetted);
    hearings_ += bus.connect(SignalsManager::ON_DATABASE_INITIALIZED, this, &SoundMediator::onDatabaseInitialized);
    hearings_ +=
        bus.connect(SignalsManager::ON_INITIAL_LOADING_FINISHED, this, &SoundMediator::onInitialLoadingFinished);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_INTERSTITIAL_STARTED, this, &SoundMediator::onAdvertStarted);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, this, &SoundMediator::onRewardVideoStarted);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, this, &SoundMediator::onAdvertFinished);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, this, &SoundMediator::onAdvertFinished);
    // A rewarded video that ends without a reward sends no advert end, only the lightbox's hide.
    hearings_ += bus.connect(SignalsManager::ON_LIGHTBOX_HIDE, this, &SoundMediator::onLightboxHide);
}

SoundMediator::~SoundMediator() = default;

void SoundMediator::listenToApp(engine::DisplayObject& onStage) {
    hearings_ += onStage.listen(engine::EventType::Deactivate, [this](engine::Event&) { onDeactivate(); });
    hearings_ += onStage.listen(engine::EventType::Activate, [this](engine::Event&) { onActivate(); });
}

void SoundMediator::onSoundTriggered(const Payload* payload) {
    if (!payload || !soundIsOn_) return;
    const std::string id = payload->text("id");
    if (id.empty()) return;
    if (!soundLibrary_.count(id)) {
        SoundManager::addSound(id, "assets/sound/" + id + ".mp3", 1.0, false, true, false, false);
        soundLibrary_.insert(id);
    }
    // The volume is fixed now: switching effects off later does not silence a request already made.
    const double requested = payload->number("volume");
    const std::optional<double> volume = requested != 0.0 ? std::optional<double>(requested) : volume_;
    delayedEffects_ += engine::DelayedCall(payload->number("delay"), [id, volume] {
        SoundManager::stop(id);
        SoundManager::play(id, volume);
    });
}

void SoundMediator::applySound(bool on) {
    volume_ = on ? EFFECTS_VOLUME : 0.0;
    soundIsOn_ = on;
}

void SoundMediator::applyMusic(bool on) {
    musicIsOn_ = on;
    engine::Log::line(std::string("musicOn on SoundSetted es :") + text(on));
    if (on) startSoundtrack();
    else stopSoundtrack();
}

void SoundMediator::onSoundSetted(const Payload* payload) {
    if (payload && payload->has("soundOn")) applySound(payload->boolean("soundOn"));
}

void SoundMediator::onMusicSetted(const Payload* payload) {
    if (payload && payload->has("musicOn")) applyMusic(payload->boolean("musicOn"));
}

void SoundMediator::onDatabaseInitialized(const Payload*) {
    const UserModel& user = User::getInstance().getUserModel();
    applySound(user.soundOn);
    applyMusic(user.musicOn);
}

void SoundMediator::onAdvertStarted(const Payload*) {
    engine::Log::line(std::string("pauseSoundtrackForAds, musicIsOn ") + text(musicIsOn_));
    if (musicIsOn_) stopSoundtrack();
}

void SoundMediator::onRewardVideoStarted(const Payload* payload) {
    onAdvertStarted(payload);
    if (musicIsOn_) stoppedForVideo_ = true;
}

void SoundMediator::onAdvertFinished(const Payload*) {
    stoppedForVideo_ = false;
    startSoundtrack();
}

void SoundMediator::onLightboxHide(const Payload*) {
    if (!stoppedForVideo_) return;
    // Only the hide that ends the video: another lightbox may go while the video still shows.
    const auto* korvo = engine::SingletonSlot<KorvoController>::current();
    if (korvo && korvo->isVideoShowing()) return;
    stoppedForVideo_ = false;
    startSoundtrack();
}

void SoundMediator::onDeactivate() {
    inBackground_ = true;
    stopSoundtrack();
}

void SoundMediator::onActivate() {
    inBackground_ = false;
    startSoundtrack();
}

void SoundMediator::startSoundtrack() {
    if (!musicIsOn_ || isSoundtrackPlaying_ || inBackground_) return;
    // A soundtrack the platform gives no channel is not playing: the next start tries again.
    isSoundtrackPlaying_ = SoundManager::play(SOUNDTRACK_ID, MUSIC_VOLUME) != nullptr;
}

void SoundMediator::stopSoundtrack() {
    SoundManager::stop(SOUNDTRACK_ID);
    isSoundtrackPlaying_ = false;
}

}  // namespace brellmoor
