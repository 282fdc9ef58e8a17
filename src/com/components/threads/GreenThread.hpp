// A queue of tasks run one every second frame, so long work never stalls the animation.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brellmoor {

class GreenThread {
public:
    using Task = std::function<bool()>;  // a repeating task returns true to run again
    using OneShot = std::function<void()>;

    GreenThread() = default;
    ~GreenThread();
    GreenThread(const GreenThread&) = delete;
    GreenThread& operator=(const GreenThread&) = delete;

    void addMethod(OneShot method, std::string id);
    void addRecursiveMethod(Task method, std::string id);
    void addCallback(std::function<void()> callbackFinal) { callbackFinal_ = std::move(callbackFinal); }
    // Subscribes to the frame event; the first task runs two frames later.
    void start();
    bool isRunning() const { return hookId_ != 0; }
    int totalMethods() const { return static_cast<int>(methods_.size()); }

    static constexpr int maxSteps = 2;

private:
    struct Entry {
        Task method;
        std::string id;
        bool isRecursive;
    };
    void tick();
    void stop();

    std::vector<Entry> methods_;
    std::size_t currentNum_ = 0;
    int step_ = 0;
    std::function<void()> callbackFinal_;
    int hookId_ = 0;
};

}  // namespace brellmoor
