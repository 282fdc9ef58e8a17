// The start-up seam for tests: the asset store's real loading, started after a set number of
// frames (or a failure naming a file in its place), and a count of the loads started.
#pragma once

#include <memory>
#include <string>

#include "src/com/StartupServices.hpp"

namespace testsupport {

struct StartupServicesDouble {
    struct State {
        int loadFrames = 30;
        std::string failingFile;  // empty: the load succeeds
        int loadsStarted = 0;
    };

    // Installs the double; the returned state may be changed before the load starts.
    static std::shared_ptr<State> install();
};

}  // namespace testsupport
