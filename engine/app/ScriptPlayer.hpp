// Replays a script of taps, keys and waits, one line per step:
//   wait SECONDS      let game time pass        frames N       let N frames pass
//   tap X Y           press and release          press X Y / release X Y / move X Y
//   key CODE          a key press: an engine key code, "back", or a letter A-Z
//   snapshot FILE     a PNG of the stage         quit           leave the app
// Blank lines and lines starting with # are skipped. Numbers are bounded (see the limits below);
// a script must be a regular file of at most maxScriptBytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class App;

class ScriptPlayer {
public:
    struct Step {
        enum class Kind { Wait, Frames, Tap, Press, Release, Move, Key, Snapshot, Quit } kind;
        double a = 0.0;
        double b = 0.0;
        std::string text;
        int line = 0;
    };

    static constexpr double maxWaitSeconds = 3600.0;
    static constexpr double maxFrames = 216000.0;  // an hour at 60 frames a second
    static constexpr double maxCoordinate = 100000.0;
    static constexpr std::size_t maxScriptBytes = 1024 * 1024;

    // Throws std::runtime_error naming the file and line when a line does not parse, and naming
    // the file when it is not a regular file or is too large.
    static ScriptPlayer fromFile(const std::string& path);
    static ScriptPlayer fromText(const std::string& text, const std::string& name);

    // Runs every step that is due this frame (input phase).
    void step(App& app);
    bool finished() const { return next_ >= steps_.size() && !waiting_; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool waiting_ = false;
    double waitUntil_ = 0.0;
    unsigned long long waitFrame_ = 0;
};

}  // namespace engine
