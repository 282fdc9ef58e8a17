// What advances with game time. The frame loop calls update() once per frame, after input.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

class Ticker {
public:
    using Hook = std::function<void()>;

    // The ticker of the running app; tests make their own and set it current.
    static Ticker& current();
    static void setCurrent(Ticker* ticker);

    // Runs once per frame before timers and tweens; for services that step over frames
    // (loaders, stand-ins delivering results). Returns an id for removeFrameHook.
    int addFrameHook(Hook hook);
    void removeFrameHook(int id);
    // Runs `fn` at the start of the next frame's update, never inside this call.
    void callNextFrame(Hook fn);

    void update(double nowSeconds);
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }

private:
    std::map<int, Hook> hooks_;
    int nextHookId_ = 1;
    std::vector<Hook> nextFrame_;
    double now_ = 0.0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
