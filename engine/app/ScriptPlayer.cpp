// Replays a script of taps, keys and waits.
#include "engine/app/ScriptPlayer.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/app/App.hpp"
#include "engine/core/RegularFile.hpp"
#include "engine/events/KeyCode.hpp"

namespace engine {

namespace {
// Returns 0 for a word that is no key, which is why a number has to be above 0. A letter becomes
// its upper-case character code, so "a" and "A" both give 65. A single digit is not a letter and
// is read as a code: "7" is key code 7. "13x" fails because stoi uses only 2 of its 3 characters.
int keyFromWord(const std::string& word) {
    if (word == "back" || word == "BACK") return KeyCode::BACK;
    if (word == "enter") return KeyCode::ENTER;
    if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0])))
        return std::toupper(static_cast<unsigned char>(word[0]));
    try {
        std::size_t used = 0;
        int code = std::stoi(word, &used);
        if (used == word.size() && code > 0) return code;
    } catch (...) {}
    return 0;
}
}  // namespace

ScriptPlayer ScriptPlayer::fromFile(const std::string& path) {
    RegularFile::Text file = RegularFile::read(path, maxScriptBytes);
    // file.error is placed after "it", so it has to read as the rest of that sentence.
    if (!file.ok()) throw std::runtime_error(path + ": cannot read the script (it " + file.error + ")");
    return fromText(file.text, path);
}

// Parses the whole script before any step runs, so a mistake on the last line stops it before the
// first tap. Blank and comment lines are counted too, which keeps the line numbers in messages
// equal to those in an editor.
ScriptPlayer ScriptPlayer::fromText(const std::string& text, const std::string& name) {
    ScriptPlayer player;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        std::istringstream words(raw);
        std::string command;
        if (!(words >> command) || command[0] == '#') continue;
        // Throws, so it never returns: the code after each call may rely on the check having
        // passed.
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(name + ":" + std::to_string(lineNo) + ": " + why + " in '" + raw + "'");
        };
        Step s{};
        s.line = lineNo;
        // Read as text first: a stream sets an out-of-range number to its limit without a word.
        auto number = [&](double& out, bool allowNegative, double limit) {
            std::string word;
            std::size_t used = 0;
            if (!(words >> word)) fail("a number is missing or wrong");
            try {
                out = std::stod(word, &used);
            } catch (...) {
                // The word is never empty here, so 0 cannot match its size and the test below
                // reports the failed conversion.
                used = 0;
            }
            if (used != word.size() || !std::isfinite(out) || (!allowNegative && out < 0))
                fail("a number is missing or wrong");
            if (std::fabs(out) > limit)
                fail("'" + word + "' is out of range (at most " + std::to_string(static_cast<long long>(limit)) + ")");
        };
        if (command == "wait") {
            s.kind = Step::Kind::Wait;
            number(s.a, false, maxWaitSeconds);
        } else if (command == "frames") {
            s.kind = Step::Kind::Frames;
            number(s.a, false, maxFrames);
            // "frames 2.9" waits 2 frames. The sign and limit were checked above, so step can cast
            // the value to an unsigned count.
            s.a = std::floor(s.a);
        } else if (command == "tap" || command == "press" || command == "release" || command == "move") {
            s.kind = command == "tap"       ? Step::Kind::Tap
                     : command == "press"   ? Step::Kind::Press
                     : command == "release" ? Step::Kind::Release
                                            : Step::Kind::Move;
            // Coordinates may be negative, so a script can point outside the stage.
            number(s.a, true, maxCoordinate);
            number(s.b, true, maxCoordinate);
        } else if (command == "key") {
            s.kind = Step::Kind::Key;
            std::string word;
            if (!(words >> word)) fail("the key is missing");
            s.a = keyFromWord(word);
            if (s.a == 0) fail("'" + word + "' is not a key");
        } else if (command == "snapshot") {
            s.kind = Step::Kind::Snapshot;
            // The name is a single word: in "snapshot my shot.png" the second word is refused
            // below as unexpected.
            if (!(words >> s.text)) fail("the file name is missing");
        } else if (command == "quit") {
            s.kind = Step::Kind::Quit;
        } else {
            fail("unknown command '" + command + "'");
        }
        std::string extra;
        // A comment may follow a step after a space: "wait 1 # pause" passes, while "wait 1 2"
        // fails.
        if (words >> extra && extra[0] != '#') fail("unexpected '" + extra + "'");
        player.steps_.push_back(s);
    }
    return player;
}

// Meant to be called once per frame. Steps run one after another within the same call until a wait
// or frames step stops the loop, so "tap, tap, wait 1, tap" does two taps now and the third about
// a second later.
void ScriptPlayer::step(App& app) {
    if (waiting_) {
        // A nonzero waitFrame_ means a wait for a frame count, zero a wait for time. The clock
        // adds up sixtieths of a second, and rounding can leave the sum a hair under the target;
        // the 1e-9 keeps that from costing an extra frame.
        bool due = waitFrame_ ? app.frameCount() >= waitFrame_ : app.now() + 1e-9 >= waitUntil_;
        if (!due) return;
        waiting_ = false;
    }
    while (next_ < steps_.size() && !waiting_) {
        const Step& s = steps_[next_++];
        switch (s.kind) {
            case Step::Kind::Wait:
                waiting_ = true;
                // Clears the count left by an earlier frames step, which would otherwise decide
                // when this wait ends.
                waitFrame_ = 0;
                // Counted from the frame that reaches the step, so the rounding up to whole frames
                // adds up: two "wait 0.01" lines take two frames, not one.
                waitUntil_ = app.now() + s.a;
                break;
            case Step::Kind::Frames:
                waiting_ = true;
                // At frame 10, "frames 5" is due once the count reaches 15.
                waitFrame_ = app.frameCount() + static_cast<unsigned long long>(s.a);
                break;
            case Step::Kind::Tap:
                app.pointerDown(s.a, s.b);
                app.pointerUp(s.a, s.b);
                break;
            case Step::Kind::Press: app.pointerDown(s.a, s.b); break;
            case Step::Kind::Release: app.pointerUp(s.a, s.b); break;
            case Step::Kind::Move: app.pointerMove(s.a, s.b); break;
            case Step::Kind::Key: app.key(static_cast<int>(s.a)); break;
            case Step::Kind::Snapshot: app.takeSnapshot(s.text); break;
            case Step::Kind::Quit: app.platform().quit(); break;
        }
    }
}

}  // namespace engine
