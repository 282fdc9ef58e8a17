// SoundMixer: starting channels and delivering their ends on the main thread.
#include "engine/sound/SoundMixer.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/sound/AudioDevice.hpp"
#include "engine/sound/Sound.hpp"
#include "engine/sound/SoundEventQueue.hpp"
#include "engine/sound/SoundJournal.hpp"
#include "engine/time/Ticker.hpp"

namespace engine {

namespace {
// Starts channels, keeps the running ones in active_ and ends them from the ticker's frame hook.
// play() puts a sound on a mixer slot or the music stream, or leaves it to game time alone when
// there is nothing to play on the device. step() collects finish notices, picks the channels that
// are over, releases them and only then calls their handlers. The live mixers share the notice
// queue and are linked through previous_, so the current one can be replaced when it is destroyed.
SoundMixer* currentMixer = nullptr;
// Every live mixer, so that whichever drains the finished notices hands each to all of them.
std::vector<SoundMixer*>& liveMixers() {
    static std::vector<SoundMixer*> mixers;
    return mixers;
}
}  // namespace

SoundMixer::SoundMixer() : SoundMixer(Ticker::current()) {}

SoundMixer::SoundMixer(Ticker& ticker) : ticker_(ticker) {
    AudioDevice::open();
    hookId_ = ticker_.addFrameHook([this] { step(); });
    previous_ = currentMixer;
    currentMixer = this;
    liveMixers().push_back(this);
}

SoundMixer::~SoundMixer() {
    *alive_ = false;
    // Runs while the ticker hook and the lists are still in place, and clears each channel's
    // mixer_, so channels the game still holds do not point at a dead mixer.
    stopAll();
    ticker_.removeFrameHook(hookId_);
    auto& mixers = liveMixers();
    mixers.erase(std::remove(mixers.begin(), mixers.end(), this), mixers.end());
    if (currentMixer == this) currentMixer = previous_;
    // Unlinks this mixer from the chain: with A, B and C made in that order, destroying B makes C
    // fall back to A.
    for (auto* m : mixers) {
        if (m->previous_ == this) m->previous_ = previous_;
    }
}

SoundMixer* SoundMixer::current() { return currentMixer; }

bool SoundMixer::isSilent() const { return AudioDevice::isSilent(); }

double SoundMixer::now() const { return ticker_.now(); }

std::shared_ptr<SoundChannel> SoundMixer::play(const std::shared_ptr<Sound>& sound, const PlayOptions& options) {
    if (!sound) throw std::invalid_argument("SoundMixer::play: no sound given");
    if (static_cast<int>(active_.size()) >= AudioDevice::mixerChannels) {
        SoundJournal::record("refused", sound->name());
        return nullptr;
    }
    if (sound->streamed()) {
        // One search is enough, because each streamed play stops the one before it. stop() removes
        // the entry from active_ through forget(), so the iterator is not used again.
        auto onStream =
            std::find_if(active_.begin(), active_.end(), [](const auto& c) { return c->sound()->streamed(); });
        if (onStream != active_.end()) (*onStream)->stop();
    }
    std::shared_ptr<SoundChannel> channel(new SoundChannel(this, sound, options, now()));

    Mix_Chunk* chunk = sound->chunk();
    // A start at the very end of the sound skips both device branches; the channel then has no
    // slot, and step() finds it played out by game time.
    if (!AudioDevice::isSilent() && sound->music() && channel->startMs_ < sound->lengthMs()) {
        // The stream keeps the last volume it was given: set this one first, so no buffer is
        // mixed at the previous level.
        Mix_VolumeMusic(static_cast<int>(std::lround(channel->volume_ * MIX_MAX_VOLUME)));
        // The channel is not in active_ yet, so a refusal only has to drop it.
        if (Mix_PlayMusic(sound->music(), channel->loops_) != 0) {
            SoundJournal::record("refused", sound->name());
            return nullptr;
        }
        if (channel->startMs_ > 0.0) Mix_SetMusicPosition(channel->startMs_ / 1000.0);
        channel->onStream_ = true;
        channel->applyVolume();
    } else if (!AudioDevice::isSilent() && chunk && channel->startMs_ < sound->lengthMs()) {
        // The slot plays a chunk from its beginning, so a later start needs a chunk of its own
        // that begins at the offset.
        if (channel->startMs_ > 0.0) {
            std::size_t offset = sound->byteOffsetAt(channel->startMs_);
            // A view into the decoded samples; freeing it leaves the samples alone.
            channel->offsetChunk_ = Mix_QuickLoad_RAW(chunk->abuf + offset, static_cast<Uint32>(chunk->alen - offset));
            if (!channel->offsetChunk_) {
                SoundJournal::record("refused", sound->name());
                return nullptr;
            }
            chunk = channel->offsetChunk_;
        }
        int slot = Mix_PlayChannel(-1, chunk, channel->loops_);
        // Returning here destroys the channel, whose destructor frees the offset view if one was
        // made.
        if (slot < 0) {
            SoundJournal::record("refused", sound->name());
            return nullptr;
        }
        // The mixer hands out only idle slots: a channel we still hold there has ended already.
        for (auto& other : active_) {
            if (other->slot_ == slot) {
                // Without its slot the old channel can no longer halt or change the volume of the
                // new sound; the flag makes step() complete it on the next frame.
                other->slot_ = -1;
                other->endedOnDevice_ = true;
            }
        }
        channel->slot_ = slot;
        channel->applyVolume();
    }
    active_.push_back(channel);
    SoundJournal::record("start", sound->name(), channel->startMs_, channel->volume_);
    return channel;
}

// Takes the list out first, so active_ is already empty while the channels are released one by
// one.
void SoundMixer::stopAll() {
    auto stopping = std::move(active_);
    active_.clear();
    double t = now();
    for (auto& channel : stopping) {
        SoundJournal::record("stop", channel->sound_->name());
        channel->release(t);
        channel->mixer_ = nullptr;
    }
}

void SoundMixer::forget(SoundChannel* channel) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& c) { return c.get() == channel; });
    if (it == active_.end()) return;
    channel->mixer_ = nullptr;
    auto keep = std::move(*it);  // destroyed at the end of this call, after the erase
    active_.erase(it);
}

void SoundMixer::step() {
    // Finished notices from the audio thread reach every mixer, whichever drains them.
    auto drained = AudioDevice::finishedQueue().drain();
    if (!drained.empty()) {
        for (auto* mixer : liveMixers()) {
            if (mixer != this)
                mixer->slotsFinished_.insert(mixer->slotsFinished_.end(), drained.begin(), drained.end());
        }
        slotsFinished_.insert(slotsFinished_.end(), drained.begin(), drained.end());
    }
    // Notices live for one step only; those that match no channel here are dropped with this local
    // list.
    auto finishedSlots = std::move(slotsFinished_);
    slotsFinished_.clear();

    double t = now();
    std::vector<std::shared_ptr<SoundChannel>> ended;
    for (auto& channel : active_) {
        bool done = false;
        if (channel->endedOnDevice_) {
            done = true;
        } else if (channel->slot_ >= 0) {
            bool notified =
                std::find(finishedSlots.begin(), finishedSlots.end(), channel->slot_) != finishedSlots.end();
            // A notice alone does not prove the end: it may come from an earlier sound on a slot
            // that has since been reused, so the slot must be idle too.
            done = notified && !Mix_Playing(channel->slot_);
        } else if (channel->onStream_) {
            bool notified =
                std::find(finishedSlots.begin(), finishedSlots.end(), AudioDevice::musicSlot) != finishedSlots.end();
            done = notified && !Mix_PlayingMusic();
        } else {
            done = channel->playedToEndAt(t);
        }
        if (done) ended.push_back(channel);
    }
    if (ended.empty()) return;
    // Every ended channel is released and removed before the first handler runs, so a handler sees
    // a correct playingCount() and can start sounds without disturbing a loop over active_.
    for (auto& channel : ended) {
        // Set before release(), which would otherwise halt the slot or stream.
        channel->completed_ = true;
        SoundJournal::record("end", channel->sound_->name());
        channel->release(t);
        // The device and game time may disagree slightly about the end, so the position is pinned
        // to the full length.
        channel->frozenPosition_ = channel->sound_->lengthMs();
        channel->mixer_ = nullptr;
        active_.erase(std::find(active_.begin(), active_.end(), channel));
    }
    // A handler may destroy this mixer. The local copy keeps the flag readable afterwards, and the
    // loop then returns without touching any member; the remaining handlers are not called.
    auto alive = alive_;
    for (auto& channel : ended) {
        if (channel->onComplete) {
            // Called through a copy, so a handler may replace or clear onComplete while it runs.
            auto handler = channel->onComplete;
            handler();
            if (!*alive) return;
        }
    }
}

}  // namespace engine
