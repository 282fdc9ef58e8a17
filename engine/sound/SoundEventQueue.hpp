// Channel-finished notices from the audio thread, held until the main thread drains them.
#pragma once

#include <mutex>
#include <vector>

namespace engine {

class SoundEventQueue {
public:
    // Called on the audio thread: records the mixer slot that finished, nothing else.
    void push(int slot) {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_.push_back(slot);
    }
    // Called on the main thread by the frame step.
    std::vector<int> drain() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<int> out;
        out.swap(finished_);
        return out;
    }

private:
    std::mutex mutex_;
    std::vector<int> finished_;
};

}  // namespace engine
