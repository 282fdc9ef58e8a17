// Delivers a stand-in's results on a later frame, never inside the call that asked for them.
//
// Owned by the stand-in: destroying it drops every delivery still waiting, so a result callback
// that uses the stand-in never runs after the stand-in is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Ticker;
}

namespace services {

class LaterDelivery {
public:
    using Delivery = std::function<void()>;

    LaterDelivery();
    explicit LaterDelivery(engine::Ticker& ticker);
    ~LaterDelivery();

    LaterDelivery(const LaterDelivery&) = delete;
    LaterDelivery& operator=(const LaterDelivery&) = delete;

    // On the next frame.
    void nextFrame(Delivery fn) { afterFrames(1, std::move(fn)); }
    // On the `frames`-th frame from now (at least the next one).
    void afterFrames(int frames, Delivery fn);
    // On the first frame at which `seconds` of game time have passed (at least the next frame).
    void afterSeconds(double seconds, Delivery fn);
    // Drops every waiting delivery, also those due later in the frame step that is running.
    void cancelAll();
    int pending() const { return static_cast<int>(waiting_.size()); }

private:
    struct Waiting {
        std::uint64_t dueFrame;
        double dueTime;
        std::uint64_t order;
        Delivery fn;
    };

    void step();

    engine::Ticker& ticker_;
    int hookId_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<Waiting> waiting_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
