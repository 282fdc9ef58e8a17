// One-shot listening for the next pointer release on a stage.
#include "com/components/buttons/StageRelease.hpp"

#include <utility>

namespace brellmoor {

void StageRelease::listen(const engine::DisplayObject& object, std::function<void()> onRelease) {
    if (listening() || !object.stage()) return;
    stage_ = object.stage();
    stageAlive_ = stage_->lifetime();
    onRelease_ = std::move(onRelease);
    listener_ = stage_->addEventListener(engine::EventType::PointerUp, [this](engine::Event&) {
        auto onRelease = onRelease_;
        stop();
        if (onRelease) onRelease();
    });
}

void StageRelease::stop() {
    if (listener_ != 0 && !stageAlive_.expired()) stage_->removeEventListener(listener_);
    listener_ = 0;
    stage_ = nullptr;
    stageAlive_.reset();
}

}  // namespace brellmoor
