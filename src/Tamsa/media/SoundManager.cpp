// SoundManager: registration, playing and tracking channels, volumes, mute, pause and clearing.
#include "src/Tamsa/media/SoundManager.hpp"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/core/EmbeddedFiles.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/sound/SoundChannel.hpp"
#include "engine/sound/SoundMixer.hpp"
#include "src/Tamsa/tweens/TamsaTween.hpp"
#include "src/Tamsa/utils/Tracer.hpp"

namespace tamsa {

// Registers sounds in groups by name, starts channels through one mixer and tracks them, so that
// later calls by name can change volume, mute, pause or stop them. The play calls go through
// start, which finds the group and works out the volume, to setChannel, which applies the overlap
// rules and tracks the channel. When a channel completes, checkChannelState untracks it and, for a
// looping group, starts it anew. Three tables carry the state: the groups, the names now playing
// and the tracked channels. Stopping code clears a channel's onComplete before stopping it, or the
// stop could count as a natural end.
bool SoundManager::DEBUGMODE = true;
std::shared_ptr<pugi::xml_document> SoundManager::SOUNDXML;
std::string SoundManager::BASEPATH;
std::optional<SoundLoaderContext> SoundManager::SOUNDCONTEXT;

namespace {
using Slot = engine::SingletonSlot<SoundManager>;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Shared by GC and the teardown entry below. DEBUGMODE is not among the settings put back.
void resetSettings() {
    SoundManager::SOUNDXML.reset();
    SoundManager::BASEPATH.clear();
    SoundManager::SOUNDCONTEXT.reset();
}
// The game never clears the library; the program's end (and each test's) does.
const engine::Singletons::Kept settingsReset{"tamsa::SoundManager", &resetSettings};
}  // namespace

SoundManager::SoundManager(Token) : mixer_(std::make_unique<engine::SoundMixer>()) {}

SoundManager::~SoundManager() {
    // Calls the member and not stopAll, which would go through getInstance and the slot while this
    // instance is being destroyed.
    stopEverything();
    // GC ends the instance itself (see there); the slot then forgets it.
    Slot::forget(this);
}

SoundManager& SoundManager::getInstance() { return Slot::get(Token{}); }

// --- registration ---

std::shared_ptr<SoundGroup> SoundManager::addSound(const std::string& name, const std::string& url, double volume,
                                                   bool loop, bool overlap, bool overwrite, bool autoloading,
                                                   std::optional<SoundLoaderContext> context) {
    auto& self = getInstance();
    if (url.empty()) {
        if (name.empty())
            self.throwError(" name is empty or null. This sound cannot be registered. name: " + name, name);
        else self.throwError(" url is empty or null. This sound cannot be registered. url: " + url, name);
        return nullptr;
    }
    // A context passed by the caller wins; without one the library-wide SOUNDCONTEXT is used. An
    // empty name with a good url is caught in registerSound.
    return self.registerSound(name, url, "", volume, loop, overlap, overwrite, autoloading,
                              context ? context : SOUNDCONTEXT);
}

std::shared_ptr<SoundGroup> SoundManager::addClass(const std::string& name, const std::string& classref, double volume,
                                                   bool loop, bool overlap, bool overwrite) {
    auto& self = getInstance();
    if (classref.empty()) {
        if (name.empty())
            self.throwError(" name is empty or null. This sound cannot be registered. name: " + name, name);
        else self.throwError("Class is null. This sound cannot be registered. Class: " + classref, name);
        return nullptr;
    }
    // A built-in sound gets an empty url, which is how registerSound and the group tell the two
    // kinds apart, and is never loaded at registration.
    return self.registerSound(name, "", classref, volume, loop, overlap, overwrite, false, std::nullopt);
}

std::shared_ptr<SoundGroup> SoundManager::registerSound(const std::string& name, const std::string& url,
                                                        const std::string& classref, double volume, bool loop,
                                                        bool overlap, bool overwrite, bool autoloading,
                                                        std::optional<SoundLoaderContext> context) {
    if (name.empty()) {
        throwError(" name is empty or null. This sound cannot be registered. name: " + name, name);
        return nullptr;
    }
    // The flags count only when the name is new. If "hit" is first added with loop false and then
    // given a second url with loop true, the group stays non-looping and simply gains a member for
    // the random pick.
    auto& group = soundgroups_[name];
    if (!group) group = std::make_shared<SoundGroup>(name, loop, overlap, overwrite, category_);
    // A duplicate is looked for within this group only, so the same file may be registered under
    // two names.
    if (classref.empty() ? group->hasUrl(url) : group->hasClass(classref)) {
        if (classref.empty()) throwError("This url is already registered with this SoundGroup instance: " + url, name);
        else throwError("This class is already registered with this SoundGroup instance: " + classref, name);
        return nullptr;
    }
    // The sound gets a plain pointer to its group: the group owns its sounds, and a shared pointer
    // back would keep both alive for good.
    auto sound = std::make_shared<SoundObject>(name, url, classref, volume, autoloading, context, group.get());
    // Only a load at registration reports through this handler, since SoundObject::play drops it
    // before loading.
    sound->onLoadError = [this, name](const std::string& why) {
        throwError("SoundManager Loading Error. Unable to load: " + why, name);
    };
    group->addSound(sound);
    // Loading comes after the sound has joined its group. In DEBUGMODE a failed load throws out of
    // here, and the sound is then already registered.
    if (autoloading) sound->load();
    return group;
}

// Registers the entries of SOUNDXML whose NAME matches, so one name can gather several sounds. The
// caller checks that SOUNDXML is set. Exceptions, including those throwError raises in DEBUGMODE,
// end the reading and become false.
bool SoundManager::registerFromXml(const std::string& name) {
    try {
        bool found = false, loop = false, overwrite = false, autoload = false;
        for (pugi::xml_node entry : SOUNDXML->document_element().children()) {
            if (entry.type() != pugi::node_element || name != entry.child("NAME").text().get()) continue;
            found = true;
            // Overlap is on unless the attribute says "false"; loop, overwrite and autoloading are
            // off unless it says "true".
            const bool overlap = std::string(entry.attribute("overlap").value()) != "false";
            double volume = 1.0;
            if (auto v = entry.attribute("volume"); !v.empty()) {
                char* end = nullptr;
                double read = std::strtod(v.value(), &end);
                // The whole text must be a number from 0 to 1, or the volume stays 1.0: "0.5" is
                // taken, while "0.5x", "1.5" and an empty value are not.
                if (end && *end == '\0' && end != v.value() && read >= 0.0 && read <= 1.0) volume = read;
            }
            loop = loop || std::string(entry.attribute("loop").value()) == "true";
            overwrite = overwrite || std::string(entry.attribute("overwrite").value()) == "true";
            autoload = autoload || std::string(entry.attribute("autoloading").value()) == "true";
            const std::string path = entry.child("PATH").text().get();
            // PATH is first tried as the key of a file built into the app, without BASEPATH; only
            // when none is found does it become a url.
            if (engine::EmbeddedFiles::find(path)) addClass(name, path, volume, loop, overlap, overwrite);
            else addSound(name, BASEPATH + path, volume, loop, overlap, overwrite, autoload, SOUNDCONTEXT);
        }
        return found && soundgroups_.count(name) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// --- playing ---

SoundManager::Channel SoundManager::play(const std::string& name, std::optional<double> volume) {
    return playAt(name, 0.0, volume);
}

SoundManager::Channel SoundManager::playAt(const std::string& name, double position, std::optional<double> volume) {
    return getInstance().start(name, position, volume, false, 0.0);
}

SoundManager::Channel SoundManager::fadeIn(const std::string& name, double position, double duration,
                                           std::optional<double> volume) {
    return getInstance().start(name, position, volume, true, duration);
}

// Resolves a name to one member and its final volume. An unknown name is looked up in SOUNDXML, if
// there is one, and the start is then tried again.
SoundManager::Channel SoundManager::start(const std::string& name, double position, std::optional<double> volume,
                                          bool fade, double duration) {
    auto it = soundgroups_.find(name);
    if (it == soundgroups_.end()) {
        // Always an event, whatever the mode.
        SoundManagerEvent event{SoundManagerEvent::SOUNDMANAGER_ERROR,
                                "The sound " + name + " is not registered with this SoundManager.",
                                nullptr,
                                name,
                                static_cast<int>(position),
                                volume && *volume != 0.0 ? *volume : 1.0};
        dispatch(event);
        if (!SOUNDXML) return nullptr;
        // True means the group now exists, so the second call finds it and the recursion goes no
        // deeper.
        if (registerFromXml(name)) return start(name, position, volume, fade, duration);
        throwError("Could not find " + name + " in SOUNDXML. Playing aborted.", name);
        return nullptr;
    }
    auto group = it->second;
    auto member = group->getSound();
    if (!member) return nullptr;
    if (!group->category) group->category = category_;
    // A volume given by the caller replaces the member's own, and the category scales either one:
    // a member at 0.8 in a category at 0.5 plays at 0.4.
    const double v = (volume ? *volume : member->volume) * group->category->volume;
    return setChannel(member, std::max(0.0, position), v, group, fade, duration);
}

// Takes a volume that already includes the category's, so loops and resumes can pass the recorded
// volume back without scaling it twice. Returns null when the group refuses a second play or no
// channel starts.
SoundManager::Channel SoundManager::setChannel(const std::shared_ptr<SoundObject>& member, double position,
                                               double volume, const std::shared_ptr<SoundGroup>& group, bool fadeIn,
                                               double duration) {
    const std::string name = group->groupname();
    if (playingsounds_.count(name)) {
        // While the name is playing, a group with neither flag refuses the new play and the old
        // one goes on. With overwrite the old channels are stopped first, even if overlap is set
        // too; with overlap alone the new channel joins them.
        if (!group->overlap && !group->overwrite) return nullptr;
        if (group->overwrite) stopGroup(name);
    }
    // A paused or muted member gets no fade, as the tween would raise the volume of a channel
    // meant to be silent.
    const bool fading = fadeIn && !member->isPaused && !member->isMuted;
    Channel channel = member->play(*mixer_, position, fading || member->isMuted ? 0.0 : volume);
    if (!channel) {
        // Nothing has been tracked yet at this point, so a failed start leaves no entry to undo.
        throwError("Unable to play this sound: " + name, name);
        return nullptr;
    }
    if (fading) {
        TamsaTween::destroyTweenOf(channel.get());
        TamsaTween::volumeTo(channel, duration, {{"volume", volume}});
    }
    playingsounds_.insert(name);
    // The record keeps the target volume, even when the channel starts at 0 for a fade or a mute,
    // so that unmute, resume and looping can return to it.
    channels_.push_back({channel, {member, position, volume}, group});
    Tracked& tracked = channels_.back();
    // The member's pause outlives a single channel: a new one is stopped at once but stays
    // tracked, and resume starts it from the recorded position.
    if (member->isPaused) {
        channel->stop();
        tracked.record.isPaused = true;
    }
    if (member->isMuted) {
        tracked.record.isMuted = true;
        channel->setVolume(0.0);
    }
    engine::SoundChannel* raw = channel.get();
    // Captures the plain pointer, because a shared one held in the channel's own callback would
    // keep the channel alive.
    channel->onComplete = [this, raw] { checkChannelState(raw); };
    if (DEBUGMODE) Tracer::show("SoundManager playing: " + name);
    return channel;
}

// Runs when a channel reaches its end. A channel that is no longer tracked is ignored.
void SoundManager::checkChannelState(engine::SoundChannel* channel) {
    Tracked* tracked = find(channel);
    if (!tracked) return;
    // A copy is needed, since untrack erases the entry that the pointer refers to.
    Tracked ended = *tracked;
    ended.channel->onComplete = nullptr;
    untrack(channel);
    playingsounds_.erase(ended.group->groupname());
    // A looping group repeats the same member from the start at the recorded volume, without a new
    // random pick. If the member is muted, setChannel starts the repeat silent.
    if (ended.group->loop) setChannel(ended.record.sound, 0.0, ended.record.volume, ended.group, false, 0.0);
}

// --- stopping and fading out ---

void SoundManager::stop(const std::string& name) { getInstance().stopGroup(name); }

// An unknown name is ignored, with no error raised.
void SoundManager::stopGroup(const std::string& name) {
    auto it = soundgroups_.find(name);
    if (it == soundgroups_.end()) return;
    auto group = it->second;
    // getChannels returns copies, which lets the loop untrack entries without upsetting its own
    // iteration.
    for (const Channel& channel : getChannels(name)) {
        channel->onComplete = nullptr;
        untrack(channel.get());
        channel->stop();
    }
    playingsounds_.erase(name);
    // Also reaches channels the members started that are tracked no longer, such as those still
    // fading out.
    group->stop();
}

// The channels are untracked at once and only the tween goes on with them. The name therefore
// counts as free during the fade, and a new play neither is refused nor cuts the fade short.
void SoundManager::fadeOut(const std::string& name, double duration) {
    auto& self = getInstance();
    for (const Channel& channel : getChannels(name)) {
        channel->onComplete = nullptr;
        auto& member = *self.find(channel.get())->record.sound;
        member.isPaused = false;
        member.isMuted = false;
        self.untrack(channel.get());
        // Ends a fade-in still under way, which would otherwise pull the volume against this fade.
        TamsaTween::destroyTweenOf(channel.get());
        TamsaTween::volumeTo(channel, duration, {{"volume", 0.0}});
    }
    self.playingsounds_.erase(name);
}

void SoundManager::stopAll() { getInstance().stopEverything(); }

void SoundManager::stopEverything() {
    mixer_->stopAll();
    // The list is emptied before the loop, so a completion arriving meanwhile finds no tracked
    // channel and cannot start a loop again.
    auto tracked = std::move(channels_);
    channels_.clear();
    for (auto& t : tracked) {
        t.channel->onComplete = nullptr;
        t.channel->stop();
        t.group->stop();
        t.record.sound->isMuted = false;
        t.record.sound->isPaused = false;
        playingsounds_.erase(t.group->groupname());
    }
}

// --- volumes ---

void SoundManager::applyVolume(Tracked& tracked, double volume) {
    tracked.record.volume = volume;
    // A muted channel keeps its new volume for its unmute and stays silent until then.
    if (!tracked.record.isMuted) tracked.channel->setVolume(volume);
}

// A group without a category is given the default one here, as start does.
double SoundManager::categoryVolume(const std::shared_ptr<SoundGroup>& group) {
    if (!group->category) group->category = category_;
    return group->category->volume;
}

void SoundManager::setVolume(const std::string& name, double volume) {
    auto& self = getInstance();
    // The volume is scaled but not clamped: 0.5 in a category at 0.6 gives 0.3. Only channels now
    // tracked change; the sounds keep their registered volume for later plays.
    for (Tracked* t : self.channelsOf(name)) self.applyVolume(*t, volume * self.categoryVolume(t->group));
}

double SoundManager::masterVolume() { return getInstance().category_->volume; }

void SoundManager::setMasterVolume(double volume) {
    auto& self = getInstance();
    const double v = clamp01(volume);
    self.category_->volume = v;
    for (auto& t : self.channels_) {
        if (!t.group->category) t.group->category = self.category_;
        // Worked out from the sound's registered volume, which replaces one given to play or
        // setVolume: a sound registered at 0.8 goes to 0.4 when the master is set to 0.5. Groups
        // in another category are left alone.
        if (t.group->category == self.category_) self.applyVolume(t, t.record.sound->volume * v);
    }
}

void SoundManager::setCategoryVolume(const std::string& category, double volume) {
    auto& self = getInstance();
    const double v = clamp01(volume);
    // Every category of that name takes the volume, so channels started later play at it too.
    if (self.category_->name == category) self.category_->volume = v;
    for (auto& [name, group] : self.soundgroups_)
        if (group->category && group->category->name == category) group->category->volume = v;
    for (auto& t : self.channels_)
        if (t.group->category && t.group->category->name == category) self.applyVolume(t, t.record.sound->volume * v);
}

// --- mute and pause ---

void SoundManager::mute(const std::string& name) {
    for (Tracked* t : getInstance().channelsOf(name)) {
        // Only the channel is silenced; record.volume keeps the level that unmute restores.
        t->channel->setVolume(0.0);
        t->record.isMuted = true;
        t->record.sound->isMuted = true;
    }
}

void SoundManager::unmute(const std::string& name) {
    for (Tracked* t : getInstance().channelsOf(name)) {
        // Channels that are not muted are skipped, so their volume is not reset, for instance in
        // the middle of a fade.
        if (!t->record.isMuted) continue;
        t->record.isMuted = false;
        t->record.sound->isMuted = false;
        t->channel->setVolume(t->record.volume);
    }
}

void SoundManager::muteAll() {
    for (auto& t : getInstance().channels_) {
        t.channel->setVolume(0.0);
        t.record.isMuted = true;
        t.record.sound->isMuted = true;
    }
}

void SoundManager::unmuteAll() {
    for (auto& t : getInstance().channels_) {
        if (!t.record.isMuted) continue;
        t.record.isMuted = false;
        t.record.sound->isMuted = false;
        t.channel->setVolume(t.record.volume);
    }
}

bool SoundManager::isMuted(const std::optional<std::string>& name) {
    auto& self = getInstance();
    if (name) {
        auto tracked = self.channelsOf(*name);
        if (!tracked.empty()) return tracked.front()->record.sound->isMuted;
        // Nothing playing: a name is muted only when one of its sounds is marked so.
        auto group = getSoundGroup(*name);
        if (!group) return false;
        return std::any_of(group->sounds.begin(), group->sounds.end(), [](const auto& s) { return s->isMuted; });
    }
    // With no channel tracked the answer is true, as there is nothing to contradict it.
    for (auto& t : self.channels_)
        if (!t.record.sound->isMuted) return false;
    return true;
}

void SoundManager::pause(const std::string& name) {
    for (Tracked* t : getInstance().channelsOf(name)) {
        if (t->record.isPaused) continue;
        // The position is read before the stop, as resume starts a new channel from it. The
        // stopped channel stays in the list to hold that record.
        t->record.position = t->channel->position();
        t->channel->onComplete = nullptr;
        t->channel->stop();
        t->record.isPaused = true;
        t->record.sound->isPaused = true;
    }
}

void SoundManager::resume(const std::string& name) {
    auto& self = getInstance();
    bool restarted = false;
    // Copies are taken because untrack and setChannel both change channels_, which would leave the
    // pointers from channelsOf dangling.
    std::vector<Tracked> pausedOnes;
    for (Tracked* t : self.channelsOf(name))
        if (t->record.isPaused) pausedOnes.push_back(*t);
    for (Tracked& paused : pausedOnes) {
        self.untrack(paused.channel.get());
        // Freed before each restart: setChannel would otherwise refuse the channel, or with
        // overwrite stop the one resumed just before it.
        self.playingsounds_.erase(name);
        // Must be cleared before setChannel, which would stop the new channel at once for a paused
        // member.
        paused.record.sound->isPaused = false;
        self.setChannel(paused.record.sound, paused.record.position, paused.record.volume, paused.group, false, 0.0);
        restarted = true;
    }
    // With nothing paused under the name this is a plain play, which can add a channel to one
    // already running.
    if (!restarted) play(name);
}

void SoundManager::pauseAll() {
    auto& self = getInstance();
    // A set, because one name may have several channels and pause handles all of them in one call.
    std::set<std::string> names;
    for (auto& t : self.channels_) names.insert(t.group->groupname());
    for (const auto& n : names) pause(n);
}

void SoundManager::resumeAll() {
    auto& self = getInstance();
    std::vector<Tracked> paused;
    for (auto& t : self.channels_)
        if (t.record.isPaused) paused.push_back(t);
    for (auto& p : paused) {
        self.untrack(p.channel.get());
        self.playingsounds_.erase(p.group->groupname());
        p.record.sound->isPaused = false;
        self.setChannel(p.record.sound, p.record.position, p.record.volume, p.group, false, 0.0);
    }
}

bool SoundManager::isPaused(const std::optional<std::string>& name) {
    auto& self = getInstance();
    if (name) {
        auto tracked = self.channelsOf(*name);
        // A name with no tracked channel counts as paused; with several, the earliest in the list
        // decides.
        return tracked.empty() || tracked.front()->record.isPaused;
    }
    for (auto& t : self.channels_)
        if (!t.record.isPaused) return false;
    return true;
}

// --- getters ---

SoundManager::Channel SoundManager::getChannel(const std::string& name) {
    auto tracked = getInstance().channelsOf(name);
    return tracked.empty() ? nullptr : tracked.front()->channel;
}

std::vector<SoundManager::Channel> SoundManager::getChannels(const std::string& name) {
    std::vector<Channel> out;
    for (Tracked* t : getInstance().channelsOf(name)) out.push_back(t->channel);
    return out;
}

std::shared_ptr<SoundGroup> SoundManager::getSoundGroup(const std::string& name) {
    auto& groups = getInstance().soundgroups_;
    auto it = groups.find(name);
    return it == groups.end() ? nullptr : it->second;
}

// The pointer leads into channels_, so it holds only until a channel is added or removed; read it
// at once and do not keep it.
const SoundChannelObject* SoundManager::getChannelObject(const Channel& channel) {
    Tracked* t = getInstance().find(channel.get());
    return t ? &t->record : nullptr;
}

// --- clearing ---

void SoundManager::purge() {
    stopAll();
    auto& self = getInstance();
    // Empties each group before dropping it, so a caller still holding one from addSound is left
    // with no sounds, and its getSound returns null. The instance, its listeners and the master
    // volume remain.
    for (auto& [name, group] : self.soundgroups_) group->GC();
    self.soundgroups_.clear();
    self.playingsounds_.clear();
    self.channels_.clear();
}

void SoundManager::GC() {
    // The slot hands the instance over to be ended here, ahead of the one teardown; it stays
    // registered there, and ends the next instance made.
    Slot::release().reset();
    resetSettings();
}

// --- events and tables ---

int SoundManager::addEventListener(const std::string& type, Listener listener) {
    auto& self = getInstance();
    const int id = self.nextListener_++;
    // The list sends each event to all its entries, so the type is compared in this wrapper.
    self.listeners_.add(id, [type, listener = std::move(listener)](const SoundManagerEvent& event) {
        if (event.type == type) listener(event);
    });
    return id;
}

void SoundManager::removeEventListener(int id) {
    // Uses the current instance, if there is one, so that removing a listener does not create a
    // manager.
    if (SoundManager* self = Slot::current()) self->listeners_.remove(id);
}

void SoundManager::dispatch(const SoundManagerEvent& event) { listeners_.send(event); }

void SoundManager::throwError(const std::string& message, const std::string& name) {
    // Callers still need their own return after this call, as execution goes on past it when
    // DEBUGMODE is false.
    if (DEBUGMODE) throw std::runtime_error(message);
    SoundManagerEvent event;
    event.type = SoundManagerEvent::SOUNDMANAGER_ERROR;
    event.error = message;
    event.soundname = name;
    dispatch(event);
}

SoundManager::Tracked* SoundManager::find(engine::SoundChannel* channel) {
    for (auto& t : channels_)
        if (t.channel.get() == channel) return &t;
    return nullptr;
}

void SoundManager::untrack(engine::SoundChannel* channel) {
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(),
                                   [channel](const Tracked& t) { return t.channel.get() == channel; }),
                    channels_.end());
}

// The pointers are good only while channels_ keeps its size; callers that add or untrack entries
// work from copies instead.
std::vector<SoundManager::Tracked*> SoundManager::channelsOf(const std::string& name) {
    std::vector<Tracked*> out;
    for (auto& t : channels_)
        if (t.group->groupname() == name) out.push_back(&t);
    return out;
}

}  // namespace tamsa
