// The start-up seam for tests: real placeholder clips and pictures, asset loading that finishes
// (or fails naming a file) after a set number of frames, and a record of what was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "com/StartupServices.hpp"

namespace testsupport {

struct StartupServicesDouble {
    struct State {
        int loadFrames = 30;
        std::string failingFile;  // empty: the load succeeds
        int loadsStarted = 0;
        std::vector<std::string> imagesAsked;
        std::vector<std::string> clipsAsked;
    };

    // Installs the double; the returned state may be changed before the load starts.
    static std::shared_ptr<State> install();
};

}  // namespace testsupport
