// SoundChannel: position on game time, volume and stop of one playback.
#include "engine/sound/SoundChannel.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/sound/Sound.hpp"
#include "engine/sound/SoundJournal.hpp"
#include "engine/sound/SoundMixer.hpp"

namespace engine {

// Runs one playback of a sound. The position is worked out from the mixer's game time rather than
// asked of the device, so it advances the same way on a slot, on the music stream or silent.
// SoundMixer builds the channel, then fills in its slot or stream. stop() and the mixer both end
// it through release(), which freezes the position and lets go of the device. After that
// position() returns the frozen value and volume changes reach no hardware.
SoundChannel::SoundChannel(SoundMixer* mixer, std::shared_ptr<Sound> sound, const PlayOptions& options,
                           double startTime)
    : mixer_(mixer),
      sound_(std::move(sound)),
      volume_(std::clamp(options.volume, 0.0, 1.0)),
      loops_(options.loops < 0 ? -1 : options.loops),
      startMs_(std::clamp(options.startMs, 0.0, sound_->lengthMs())),
      startTime_(startTime),
      frozenPosition_(startMs_) {}

SoundChannel::~SoundChannel() {
    if (offsetChunk_) Mix_FreeChunk(offsetChunk_);
}

// A pass runs from startMs_ to the end, and loops_ counts the extra passes. With a length of 1000,
// a start of 200 and one loop the span is 800: 1000 ms after the start gives 200 + 200 = 400, and
// from 1600 ms on the result stays 1000.
double SoundChannel::positionAt(double now) const {
    double span = sound_->lengthMs() - startMs_;
    if (span <= 0.0) return startMs_;
    double elapsed = std::max(0.0, (now - startTime_) * 1000.0);
    if (loops_ >= 0 && elapsed >= span * (static_cast<double>(loops_) + 1.0)) return sound_->lengthMs();
    return startMs_ + std::fmod(elapsed, span);
}

bool SoundChannel::playedToEndAt(double now) const {
    if (loops_ < 0) return false;
    double span = std::max(0.0, sound_->lengthMs() - startMs_);
    double elapsed = (now - startTime_) * 1000.0;
    // A little slack for game time summed from frame steps.
    return elapsed + 1e-6 >= span * (static_cast<double>(loops_) + 1.0);
}

double SoundChannel::position() const {
    if (!playing_ || !mixer_) return frozenPosition_;
    return positionAt(mixer_->now());
}

void SoundChannel::setVolume(double volume) {
    double clamped = std::clamp(volume, 0.0, 1.0);
    if (clamped != volume_ && playing_) SoundJournal::record("volume", sound_->name(), 0.0, clamped);
    volume_ = clamped;
    applyVolume();
}

// Scales 0..1 to the mixer's integer range of 0..128, so 0.15 gives 19.2 and is set as 19.
void SoundChannel::applyVolume() {
    const int level = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
    if (slot_ >= 0) Mix_Volume(slot_, level);
    if (onStream_) Mix_VolumeMusic(level);
}

void SoundChannel::release(double now) {
    frozenPosition_ = positionAt(now);
    playing_ = false;
    if (slot_ >= 0) {
        // On a natural end the slot is idle already and halting it does nothing.
        if (!completed_) Mix_HaltChannel(slot_);
        // Forgetting the slot keeps a later setVolume() from changing another sound that has been
        // given it.
        slot_ = -1;
    }
    if (onStream_) {
        if (!completed_) Mix_HaltMusic();
        onStream_ = false;
    }
    // Freed only after the halt, since the slot plays from this view.
    if (offsetChunk_) {
        Mix_FreeChunk(offsetChunk_);
        offsetChunk_ = nullptr;
    }
}

void SoundChannel::stop() {
    if (!playing_) return;
    SoundJournal::record("stop", sound_->name());
    SoundMixer* mixer = mixer_;
    release(mixer ? mixer->now() : startTime_);
    // Last: the mixer may hold the only other reference to this channel.
    if (mixer) mixer->forget(this);
}

}  // namespace engine
