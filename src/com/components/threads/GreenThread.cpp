// A queue of tasks run one every second frame, so long work never stalls the animation.
#include "src/com/components/threads/GreenThread.hpp"

#include "engine/time/Ticker.hpp"

namespace brellmoor {

GreenThread::~GreenThread() { stop(); }

void GreenThread::addMethod(OneShot method, std::string id) {
    methods_.push_back({[m = std::move(method)] {
                            m();
                            return false;
                        },
                        std::move(id), false});
}

void GreenThread::addRecursiveMethod(Task method, std::string id) {
    methods_.push_back({std::move(method), std::move(id), true});
}

void GreenThread::start() {
    if (hookId_ != 0) return;
    if (methods_.empty()) {
        // Nothing to run: end at once, on the frame a task would have run.
        hookId_ = engine::Ticker::current().addFrameHook([this] {
            if (++step_ < maxSteps) return;
            stop();
            if (callbackFinal_) callbackFinal_();
        });
        return;
    }
    hookId_ = engine::Ticker::current().addFrameHook([this] { tick(); });
}

void GreenThread::stop() {
    if (hookId_ != 0) {
        engine::Ticker::current().removeFrameHook(hookId_);
        hookId_ = 0;
    }
}

void GreenThread::tick() {
    if (++step_ != maxSteps) return;
    step_ = 0;
    auto& entry = methods_[currentNum_];
    bool again = entry.method();
    if (!entry.isRecursive || !again) ++currentNum_;
    if (currentNum_ == methods_.size()) {
        stop();
        if (callbackFinal_) callbackFinal_();
    }
}

}  // namespace brellmoor
