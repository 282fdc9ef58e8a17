// A monkey on the whole game: seeded random taps, drags, back keys and the A and W language keys
// over every screen, on the real bundle and the virtual clock. It must not crash, stall, or leave
// the input shield or the message lightbox up for more than 10 s; the seed is printed so that a
// failing run can be replayed (BRELLMOOR_MONKEY_SEED, BRELLMOOR_MONKEY_EVENTS).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/display/DisplayObjectContainer.hpp"
#include "engine/events/KeyCode.hpp"
#include "src/com/components/configuration/Config.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "src/com/views/MainView.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

constexpr double maxShieldSeconds = 10.0;
// The sanitizer build runs several times slower: fewer events keep its run under a minute.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif
// Wall-clock seconds without one event done before the run counts as hung (the sanitizer build
// is slow, a hang is for ever).
constexpr int hangSeconds = 120;

long envNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    char* end = nullptr;
    long n = std::strtol(value, &end, 10);
    return end && *end == '\0' ? n : fallback;
}

// Aborts the process, naming the seed and the event, when the run makes no progress.
class Watchdog {
public:
    Watchdog(unsigned seed, const std::atomic<long>& events) : seed_(seed), events_(events) {
        thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
            long now = events_.load();
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(hangSeconds)) {
                std::fprintf(stderr, "monkey: hung at event %ld of seed %u\n", now, seed_);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    unsigned seed_;
    const std::atomic<long>& events_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

class MonkeyRun : public testsupport::PlayScreenFixture {
protected:
    // `events` random inputs from `seed`; failures name the seed and the event.
    void run(unsigned seed, long events, int width, int height) {
        std::printf(
            "monkey: seed %u, %ld events at %dx%d (replay: BRELLMOOR_MONKEY_SEED=%u BRELLMOOR_MONKEY_EVENTS=%ld "
            "BRELLMOOR_MONKEY_SIZE=%dx%d)\n",
            seed, events, width, height, seed, events, width, height);
        std::fflush(stdout);
        random_.seed(seed);
        seed_ = seed;
        width_ = width;
        height_ = height;
        seen_.clear();
        restarts_ = 0;
        solved_ = 0;
        start();
        std::atomic<long> done{0};
        Watchdog watchdog(seed, done);
        for (long i = 0; i < events && !HasFatalFailure(); ++i) {
            event_ = i;
            step();
            checkShield();
            checkLog();
            noteWhere();
            if (driver_->app().quitting()) {
                ++restarts_;
                quit();
                start();
            }
            done = i + 1;
        }
        std::string seen;
        for (const auto& [place, count] : seen_) seen += " " + place + ":" + std::to_string(count);
        std::printf("monkey: seed %u done: %ld events, %d restarts, %d names typed; seen:%s\n", seed, events, restarts_,
                    solved_, seen.c_str());
    }

    std::string where() const {
        return "seed " + std::to_string(seed_) + ", event " + std::to_string(event_) + ", section " +
               brellmoor::Navigator::getInstance().getCurrentSection();
    }

private:
    void start() {
        // The game's own random draws follow the seed too, so that a run replays.
        auto generator = std::make_shared<std::mt19937>(random_());
        brellmoor::Utils::setRandomSource(
            [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); });
        ASSERT_TRUE(launchToHome(width_, height_)) << where();
        shieldUpSince_ = -1;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    double between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
    double width() const { return driver_->stage().stageWidth(); }
    double height() const { return driver_->stage().stageHeight(); }

    void step() {
        int roll = pick(100);
        if (typingMode() && pick(3) == 0) typeTheName();
        else if (roll < 40) tapSomethingTappable();
        else if (roll < 52) driver_->tap(between(0, width()), between(0, height()));
        else if (roll < 62) drag();
        else if (roll < 70) backKey();
        else if (roll < 73) driver_->key(engine::KeyCode::A);
        else if (roll < 76) driver_->key(engine::KeyCode::W);
        else if (roll < 99) driver_->advanceFrames(1 + pick(30));
        else driver_->advance(between(1, 4));
        driver_->advanceFrames(1 + pick(5));
    }

    // The back key leaves the game from HOME with nothing open over it; a restart costs a whole
    // start-up, so it is let through there one time in ten.
    void backKey() {
        auto& navigator = brellmoor::Navigator::getInstance();
        if (navigator.getCurrentSection() == Constants::HOME && navigator.overlaySectionActive.empty() && pick(10) != 0)
            return;
        driver_->key(engine::KeyCode::BACK);
    }

    // Every visible object that hears the pointer, in drawing order.
    void collectTappable(engine::DisplayObject& node, std::vector<engine::DisplayObject*>& out) {
        if (!node.visible() || !node.mouseEnabled()) return;
        if (node.hasEventListener(engine::EventType::PointerDown) ||
            node.hasEventListener(engine::EventType::PointerUp) || node.hasEventListener(engine::EventType::Click))
            out.push_back(&node);
        auto* container = node.asContainer();
        if (!container || !container->mouseChildren()) return;
        for (int i = 0; i < container->numChildren(); ++i) collectTappable(*container->getChildAt(i), out);
    }

    void tapSomethingTappable() {
        std::vector<engine::DisplayObject*> tappable;
        engine::Stage& stage = driver_->stage();
        for (int i = 0; i < stage.numChildren(); ++i) collectTappable(*stage.getChildAt(i), tappable);
        std::vector<engine::Rect> onScreen;
        for (auto* object : tappable) {
            engine::Rect b = object->getBounds(&stage);
            if (b.width <= 0 || b.height <= 0 || b.x + b.width < 0 || b.y + b.height < 0 || b.x > width() ||
                b.y > height())
                continue;
            onScreen.push_back(b);
        }
        if (onScreen.empty()) return;
        const engine::Rect b = onScreen[static_cast<std::size_t>(pick(static_cast<int>(onScreen.size())))];
        const double x = b.x + b.width * between(0.2, 0.8);
        const double y = b.y + b.height * between(0.2, 0.8);
        if (pick(4) == 0) {
            // A slow press: the finger rests a few frames before it lifts.
            driver_->press(x, y);
            driver_->advanceFrames(1 + pick(10));
            driver_->release(x, y);
        } else {
            driver_->tap(x, y);
        }
    }

    void drag() {
        double x = between(0, width()), y = between(0, height());
        const bool across = pick(2) == 0;
        const double stepSize = between(-60, 60);
        driver_->press(x, y);
        driver_->advanceFrames(1);
        for (int moves = 1 + pick(10); moves > 0; --moves) {
            (across ? x : y) += stepSize;
            driver_->move(x, y);
            driver_->advanceFrames(1);
        }
        if (pick(2) == 0) driver_->advanceFrames(1 + pick(3));
        driver_->release(x, y);
    }

    brellmoor::GridMediator* typingMode() const {
        if (!brellmoor::MainView::exists() ||
            brellmoor::Navigator::getInstance().getCurrentSection() != Constants::GRID)
            return nullptr;
        auto* grid = brellmoor::MainView::getInstance().gridMediator();
        if (!grid || grid->getState() != Constants::ZOOMED_IN_CHARACTER || !grid->view || !grid->view->keyboard ||
            !grid->view->keyboard->stage() || !grid->view->keyboard->visible())
            return nullptr;
        return grid;
    }

    // In the typing mode: the right name (two times in three) or a wrong one on the keys, then the check.
    void typeTheName() {
        if (!typingMode()) return;
        const std::string id = brellmoor::User::getInstance().currentCharacterID;
        const std::string label = brellmoor::XMLDataModel::getInstance().getLabel(id);
        const bool right = pick(3) != 0;
        // Not the fixture's typeName: earlier random keys may have filled slots already, which is no fault.
        for (const auto& character : brellmoor::WordCalculator::slotCharacters(label)) {
            if (brellmoor::Config::isSpecialLetter(character)) continue;
            if (!tapKey(right ? character : "Q")) return;
        }
        pressCheck();
        if (right) ++solved_;
    }

    // A hearer that threw, or a save write that failed, is logged and the game goes on: a fault all the same.
    void checkLog() {
        for (; logSeen_ < logLines_.size(); ++logSeen_) {
            const std::string& line = logLines_[logSeen_];
            const bool hearer = line.find("[HEARER]") != std::string::npos;
            const bool save = line.find("[DB]") != std::string::npos && line.find("failed") != std::string::npos;
            EXPECT_FALSE(hearer || save) << line << " at " << where();
        }
    }

    // The screens, overlays and play states the run has been on, for its closing line.
    void noteWhere() {
        auto& navigator = brellmoor::Navigator::getInstance();
        std::string place = navigator.getCurrentSection();
        if (!navigator.overlaySectionActive.empty()) place += "+" + navigator.overlaySectionActive;
        if (place == Constants::GRID && brellmoor::MainView::exists())
            if (auto* grid = brellmoor::MainView::getInstance().gridMediator()) place += "/" + grid->getState();
        ++seen_[place];
    }

    // The message lightbox's layer doubles as the input shield: up for long means stuck.
    void checkShield() {
        engine::DisplayObject* layer = driver_->find("lightboxLayer");
        bool up = layer && layer->stage() && layer->visible();
        if (!up) {
            shieldUpSince_ = -1;
            return;
        }
        if (shieldUpSince_ < 0) shieldUpSince_ = driver_->now();
        ASSERT_LE(driver_->now() - shieldUpSince_, maxShieldSeconds)
            << "the input shield or message lightbox stayed up (alpha " << layer->alpha() << ") at " << where();
    }

    std::mt19937 random_;
    unsigned seed_ = 0;
    int width_ = 720, height_ = 1280;
    long event_ = 0;
    int restarts_ = 0;
    int solved_ = 0;
    double shieldUpSince_ = -1;
    std::size_t logSeen_ = 0;
    // Events spent on each screen, overlay and play state.
    std::map<std::string, long> seen_;
};

struct MonkeySeed {
    unsigned seed;
    int width, height;
};

TEST_F(MonkeyRun, random_input_over_every_screen_never_crashes_hangs_or_leaves_the_shield_up) {
    // The sanitizer build draws a smaller stage: most of a frame's time is drawing.
    const long events = envNumber("BRELLMOOR_MONKEY_EVENTS", sanitized ? 1000 : 1500);
    std::vector<MonkeySeed> runs = {{20261229u, 720, 1280}, {17u, 360, 640}};
    if (sanitized) runs = {{20261229u, 360, 640}, {17u, 480, 800}};
    if (long seed = envNumber("BRELLMOOR_MONKEY_SEED", -1); seed >= 0) {
        MonkeySeed one{static_cast<unsigned>(seed), 720, 1280};
        if (const char* size = std::getenv("BRELLMOOR_MONKEY_SIZE"))
            std::sscanf(size, "%dx%d", &one.width, &one.height);
        runs = {one};
    }
    for (const auto& r : runs) {
        run(r.seed, events, r.width, r.height);
        if (HasFatalFailure()) return;
        quit();
    }
}

}  // namespace
