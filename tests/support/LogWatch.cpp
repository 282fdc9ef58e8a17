// In every test program, a log line telling of a hidden fault fails the test that caused it.
#include "tests/support/LogWatch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.hpp"

namespace testsupport {

namespace {

struct Expected {
    std::string text;
    bool seen = false;
};

struct WatchState {
    std::mutex mutex;
    std::vector<Expected> expected;
};

WatchState& state() {
    static WatchState s;
    return s;
}

bool isFault(std::string_view line) {
    const auto& patterns = faultLinePatterns();
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& p) { return line.find(p) != std::string_view::npos; });
}

void onLine(std::string_view line) {
    if (!::testing::UnitTest::GetInstance()->current_test_info()) return;
    bool allowed = false;
    {
        std::lock_guard lock(state().mutex);
        for (auto& e : state().expected) {
            if (line.find(e.text) != std::string_view::npos) {
                e.seen = true;
                allowed = true;
            }
        }
    }
    if (allowed || !isFault(line)) return;
    ADD_FAILURE() << "unexpected log line: " << line
                  << "\n(fix the fault, or declare the line with testsupport::expectLogLine before causing it)";
}

class LogWatchListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override { sink_ = engine::Log::addSink(onLine); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { engine::Log::removeSink(sink_); }
    void OnTestStart(const ::testing::TestInfo&) override {
        std::lock_guard lock(state().mutex);
        state().expected.clear();
    }
    // End events reach the listeners in reverse order, so this runs before the result printer.
    void OnTestEnd(const ::testing::TestInfo&) override { checkExpectedLogLines(); }

private:
    int sink_ = 0;
};

// Registered while the test program's globals are made, before main() runs the tests.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LogWatchListener);
    return true;
}();

}  // namespace

const std::vector<std::string>& faultLinePatterns() {
    static const std::vector<std::string> patterns = {
        "[HEARER] hearer of ",                     // a hearer threw; the send went on
        "No se encontró bitmap para esta imagen",  // a picture no sprite sheet holds
        "[CLIP] ",                                 // an unknown clip class or frame label
    };
    return patterns;
}

void expectLogLine(std::string text) {
    std::lock_guard lock(state().mutex);
    state().expected.push_back({std::move(text), false});
}

void checkExpectedLogLines() {
    std::vector<Expected> expected;
    {
        std::lock_guard lock(state().mutex);
        expected.swap(state().expected);
    }
    for (const auto& e : expected)
        if (!e.seen) ADD_FAILURE() << "the test expected a log line holding \"" << e.text << "\"; none came";
}

}  // namespace testsupport
