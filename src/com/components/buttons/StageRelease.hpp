// Hears the next pointer release anywhere on a stage, once; forgets the stage if it goes away.
#pragma once

#include <functional>
#include <memory>

#include "engine/app/Stage.hpp"
#include "engine/signal/Registration.hpp"

namespace brellmoor {

class StageRelease {
public:
    StageRelease() = default;
    ~StageRelease() { stop(); }
    StageRelease(const StageRelease&) = delete;
    StageRelease& operator=(const StageRelease&) = delete;

    // Starts listening on the stage `object` is on (nothing when it is on none); a second call
    // while listening changes nothing.
    void listen(const engine::DisplayObject& object, std::function<void()> onRelease);
    void stop();
    bool listening() const { return static_cast<bool>(release_); }

private:
    std::function<void()> onRelease_;
    engine::Registration release_;
};

}  // namespace brellmoor
