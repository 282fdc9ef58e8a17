// The advert network's two reward-type names; its application id and signature are settings of the
// game configuration ("chartBoostAppId", "chartBoostAppSignature"), never written in the code.
#pragma once

#include <string>

#include "src/com/mediator/Mediator.hpp"

namespace brellmoor {

class CharboostPlugin : public Mediator {
    class SingletonEnforcer {
        friend class CharboostPlugin;
        SingletonEnforcer() = default;
    };

public:
    static inline const std::string CLUES_VIDEO_REWARD = "CLUES_VIDEO_REWARD";
    static inline const std::string LIGHTNING_VIDEO_REWARD = "LIGHTNING_VIDEO_REWARD";

    explicit CharboostPlugin(SingletonEnforcer) {}
    static CharboostPlugin& getInstance();
};

}  // namespace brellmoor
