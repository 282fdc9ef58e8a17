// The sounds registered under one name: one of them, picked at random, plays on each play.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/Tamsa/media/SoundCategory.hpp"
#include "src/Tamsa/media/SoundObject.hpp"

namespace tamsa {

class SoundGroup {
public:
    SoundGroup(std::string groupname, bool loop, bool overlap, bool overwrite, std::shared_ptr<SoundCategory> category);

    const std::string& groupname() const { return groupname_; }
    bool hasUrl(const std::string& url) const;
    bool hasClass(const std::string& classref) const;
    // index floor(r x n), r uniform in [0, 1); remembered as lastPlayed.
    std::shared_ptr<SoundObject> getSound();
    void addSound(std::shared_ptr<SoundObject> sound) { sounds.push_back(std::move(sound)); }
    void stop();
    void GC();

    bool loop, overlap, overwrite;
    std::shared_ptr<SoundCategory> category;
    std::vector<std::shared_ptr<SoundObject>> sounds;
    std::shared_ptr<SoundObject> lastPlayed;

private:
    std::string groupname_;
};

}  // namespace tamsa
