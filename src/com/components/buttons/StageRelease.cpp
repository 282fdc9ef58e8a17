// One-shot listening for the next pointer release on a stage.
#include "src/com/components/buttons/StageRelease.hpp"

#include <utility>

namespace brellmoor {

void StageRelease::listen(const engine::DisplayObject& object, std::function<void()> onRelease) {
    if (listening() || !object.stage()) return;
    onRelease_ = std::move(onRelease);
    release_ = object.stage()->listen(engine::EventType::PointerUp, [this](engine::Event&) {
        auto onRelease = onRelease_;
        stop();
        if (onRelease) onRelease();
    });
}

void StageRelease::stop() { release_.reset(); }

}  // namespace brellmoor
