// What advances with game time. The frame loop calls update() once per frame, after input.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class TimerScheduler;
class TweenEngine;

// Each frame's update runs, in this order: the calls queued with callNextFrame (those queued
// during this frame wait for the next), the frame hooks, the due timer ticks, then the tweens
// and delayed calls. Every Ticker owns its own timers and tweens, so a test that makes a fresh
// Ticker current starts from a clean slate.
class Ticker {
public:
    using Hook = std::function<void()>;

    // `startSeconds`: the game time at which the ticker is made (what now() reads until the
    // first update).
    explicit Ticker(double startSeconds = 0.0);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    // The ticker of the running app; tests make their own and set it current.
    static Ticker& current();
    // Null goes back to the built-in ticker. A ticker that is destroyed stops being current.
    static void setCurrent(Ticker* ticker);

    // Runs once per frame before timers and tweens; for services that step over frames
    // (loaders, stand-ins delivering results). Returns an id for removeFrameHook.
    int addFrameHook(Hook hook);
    void removeFrameHook(int id);
    // Runs `fn` at the start of the next frame's update, never inside this call.
    void callNextFrame(Hook fn);

    // A call from inside an update (a callback) is refused with a log line.
    void update(double nowSeconds);
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }

    TimerScheduler& timers() { return *timers_; }
    TweenEngine& tweens() { return *tweens_; }

private:
    std::map<int, Hook> hooks_;
    int nextHookId_ = 1;
    std::vector<Hook> nextFrame_;
    double now_;
    std::uint64_t frame_ = 0;
    bool updating_ = false;
    std::unique_ptr<TimerScheduler> timers_;
    std::unique_ptr<TweenEngine> tweens_;
};

}  // namespace engine
