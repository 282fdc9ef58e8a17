// LaterDelivery: the frame hook that hands out due results in order.
#include "services/LaterDelivery.hpp"

#include <algorithm>

#include "engine/time/Ticker.hpp"

namespace services {

LaterDelivery::LaterDelivery() : LaterDelivery(engine::Ticker::current()) {}

LaterDelivery::LaterDelivery(engine::Ticker& ticker) : ticker_(ticker) {
    hookId_ = ticker_.addFrameHook([this] { step(); });
}

LaterDelivery::~LaterDelivery() {
    *alive_ = false;
    ticker_.removeFrameHook(hookId_);
}

void LaterDelivery::afterFrames(int frames, Delivery fn) {
    auto due = ticker_.frame() + static_cast<std::uint64_t>(std::max(frames, 1));
    waiting_.push_back({due, ticker_.now(), nextOrder_++, std::move(fn)});
}

void LaterDelivery::afterSeconds(double seconds, Delivery fn) {
    waiting_.push_back({ticker_.frame() + 1, ticker_.now() + std::max(seconds, 0.0), nextOrder_++, std::move(fn)});
}

void LaterDelivery::cancelAll() {
    waiting_.clear();
    ++generation_;
}

void LaterDelivery::step() {
    auto frame = ticker_.frame();
    // Game time is compared with a little slack so that 0.1 s after 6 frames of 1/60 s is due.
    auto now = ticker_.now() + 1e-9;
    auto notDue = [&](const Waiting& w) { return w.dueFrame > frame || w.dueTime > now; };
    auto split = std::stable_partition(waiting_.begin(), waiting_.end(), notDue);
    if (split == waiting_.end()) return;
    std::vector<Waiting> due(std::make_move_iterator(split), std::make_move_iterator(waiting_.end()));
    waiting_.erase(split, waiting_.end());
    std::stable_sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) {
        if (a.dueTime != b.dueTime) return a.dueTime < b.dueTime;
        return a.order < b.order;
    });
    auto alive = alive_;
    auto generation = generation_;
    for (auto& w : due) {
        w.fn();
        // A delivery may destroy its stand-in, or cancel the rest.
        if (!*alive || generation != generation_) return;
    }
}

}  // namespace services
