// Hearers for the callback-list tests: one that records its name and may act inside a send, and a
// sentinel its callback holds, whose destruction shows when the callback itself went.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/signal/Registration.hpp"

namespace testsupport {

struct Sentinel {
    std::vector<std::string>* log;
    ~Sentinel() { log->push_back("freed"); }
};

struct ProbeHearer {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> then;
    engine::Registration registration;
    void hear() {
        log->push_back(name);
        // A copy: `then` may destroy this hearer.
        if (auto next = then) next();
    }
};

}  // namespace testsupport
