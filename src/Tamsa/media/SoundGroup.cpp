// SoundGroup: membership, the random pick and stopping every member.
#include "src/Tamsa/media/SoundGroup.hpp"

#include <cmath>
#include <random>

namespace tamsa {

// Holds the sounds registered under one name, together with the flags and category the manager
// reads when it plays them; getSound picks the member to play, and stop reaches the channels its
// members started.
SoundGroup::SoundGroup(std::string groupname, bool loop, bool overlap, bool overwrite,
                       std::shared_ptr<SoundCategory> category)
    : loop(loop),
      overlap(overlap),
      overwrite(overwrite),
      category(std::move(category)),
      groupname_(std::move(groupname)) {}

bool SoundGroup::hasUrl(const std::string& url) const {
    for (const auto& s : sounds)
        if (s->classref.empty() && s->url == url) return true;
    return false;
}

bool SoundGroup::hasClass(const std::string& classref) const {
    for (const auto& s : sounds)
        if (s->classref == classref) return true;
    return false;
}

std::shared_ptr<SoundObject> SoundGroup::getSound() {
    if (sounds.empty()) return nullptr;
    static std::mt19937 random{std::random_device{}()};
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // With 3 sounds, r = 0.7 gives floor(2.1) = 2, the last one; the std::min below keeps the
    // index in range.
    auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(sounds.size())));
    lastPlayed = sounds[std::min(index, sounds.size() - 1)];
    return lastPlayed;
}

void SoundGroup::stop() {
    for (auto& s : sounds) s->stop();
}

void SoundGroup::GC() {
    sounds.clear();
    category.reset();
    lastPlayed.reset();
    groupname_.clear();
}

}  // namespace tamsa
