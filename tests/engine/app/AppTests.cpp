// The frame loop: order within a frame, the virtual clock, skipped renders, the back key,
// focus events and snapshots.
#include "engine/app/App.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/display/Bitmap.hpp"
#include "engine/display/Shape.hpp"
#include "engine/events/KeyCode.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/time/Time.hpp"
#include "engine/time/Timer.hpp"
#include "engine/tween/Tween.hpp"
#include "tests/support/ReadPng.hpp"
#include "tests/support/TempFolder.hpp"

namespace engine {
namespace {

// Drives App objects without a window and judges a frame by its counters, by callbacks that append
// to a list, and by PNG files read back. The tests take options from headless(), adjust them, and
// then either call step() by hand to look between frames or call run() and check its exit code.
// The data folder is a function-local static: it is created at the first call and shared by later
// ones, so it outlives the App objects that were given its path.
AppOptions headless(int w = 64, int h = 96) {
    AppOptions o;
    o.headless = true;
    o.platform.stageWidth = w;
    o.platform.stageHeight = h;
    static const testsupport::TempFolder data("app");
    o.platform.dataDir = data.path().string();
    return o;
}

TEST(App, each_frame_runs_ticker_then_enter_frame) {
    App app(headless());
    std::vector<std::string> order;
    app.ticker().addFrameHook([&] { order.push_back("ticker"); });
    app.stage().addEventListener(EventType::EnterFrame, [&](Event&) { order.push_back("enter"); });
    app.step();
    app.step();
    // Two steps are recorded so that the order is seen to repeat, not just to hold for a first
    // frame.
    EXPECT_EQ(order, (std::vector<std::string>{"ticker", "enter", "ticker", "enter"}));
    EXPECT_EQ(app.frameCount(), 2u);
}

// Input from the script, then timers, then tweens and delayed calls in the order they were
// made, then enter-frame, then the render of what they changed.
TEST(App, a_frame_runs_input_timers_tweens_and_calls_enter_frame_then_render) {
    testsupport::TempFolder dir("app-script");
    AppOptions o = headless();
    // The script has to be on disk before the App is built from these options. Its press at (5, 5)
    // falls inside the box.
    o.scriptFile = dir.write("order.txt", "press 5 5\n");
    App app(o);
    auto* box = app.stage().addChild(std::make_unique<Shape>());
    box->graphics().fillRect(0, 0, 10, 10, 0x00FF00);
    std::vector<std::string> order;
    // 99 is a count the app cannot have at that point, so the later check for 0 also proves that
    // the enter-frame listener ran.
    unsigned long long rendersBeforeEnterFrame = 99;
    app.stage().addEventListener(EventType::PointerDown, [&](Event&) { order.push_back("input"); });
    app.stage().addEventListener(EventType::EnterFrame, [&](Event&) {
        order.push_back("enter");
        rendersBeforeEnterFrame = app.renderCount();
    });
    // The delay must run out within one frame of 1/60 s, because a single step() has to show every
    // phase.
    Timer timer(1.0, 1);
    timer.tick.add(&order, [&] { order.push_back("timer"); });
    timer.start();
    Tween::to(*box, 1.0, {{"x", 10.0}}, {.onUpdate = [&] { order.push_back("tween"); }});
    // Made between the two tweens on purpose. Expecting "tween", "call", "tween 2" shows that
    // tweens and delayed calls share one order of creation; handling one kind after the other
    // would put "call" first or last.
    Tween::delayedCall(0.0, [&] { order.push_back("call"); });
    Tween::to(*box, 1.0, {{"y", 10.0}}, {.onUpdate = [&] { order.push_back("tween 2"); }});
    app.step();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "tween", "call", "tween 2", "enter"}));
    EXPECT_EQ(rendersBeforeEnterFrame, 0u);
    EXPECT_EQ(app.renderCount(), 1u);
}

TEST(App, virtual_clock_moves_one_frame_per_step_and_is_the_time_source) {
    App app(headless());
    // Sixty steps of 1/60 s add up to 1 s. The sum is a floating-point one, so now() gets a
    // tolerance, while getTimer() must still give exactly 1000 and not 999.
    for (int i = 0; i < 60; ++i) app.step();
    EXPECT_NEAR(app.now(), 1.0, 1e-9);
    // Compares addresses: the app's own clock and ticker are the ones that global callers of Time
    // and Ticker get.
    EXPECT_EQ(Time::clock(), &app.clock());
    EXPECT_EQ(Time::getTimer(), 1000);
    EXPECT_EQ(&Ticker::current(), &app.ticker());
    EXPECT_NEAR(app.ticker().now(), 1.0, 1e-9);
}

TEST(App, render_is_skipped_when_nothing_changed) {
    App app(headless());
    auto* s = app.stage().addChild(std::make_unique<Shape>());
    s->graphics().fillRect(0, 0, 10, 10, 0xFF0000);
    app.step();
    EXPECT_EQ(app.renderCount(), 1u);
    app.step();
    // Two idle steps leave the count at 1. Only the later setX() makes the scene differ from what
    // was last drawn, which brings it to 2.
    app.step();
    EXPECT_EQ(app.renderCount(), 1u);
    s->setX(1);
    app.step();
    EXPECT_EQ(app.renderCount(), 2u);
}

TEST(App, new_pixels_in_a_shown_bitmap_cause_a_render) {
    App app(headless());
    auto data = std::make_shared<BitmapData>(4, 4, 0xFF0000FF);
    app.stage().addChild(std::make_unique<Bitmap>(data));
    app.step();
    app.step();
    EXPECT_EQ(app.renderCount(), 1u);
    // The test writes through its own shared_ptr and does not touch the Bitmap, so the change has
    // to be noticed through the shared pixel data.
    data->setPixel(0, 0, 0xFFFFFFFF);
    app.step();
    EXPECT_EQ(app.renderCount(), 2u);
}

TEST(App, back_key_leaves_unless_prevented) {
    App app(headless());
    // Cancels the default for BACK alone. The A key goes through uncancelled and still does not
    // quit, so quitting is the default of BACK and not of keys in general.
    int id = app.stage().addEventListener(EventType::KeyDown, [](Event& e) {
        if (e.keyCode == KeyCode::BACK) e.preventDefault();
    });
    app.key(KeyCode::BACK);
    EXPECT_FALSE(app.quitting());
    app.key(KeyCode::A);
    EXPECT_FALSE(app.quitting());
    app.stage().removeEventListener(id);
    app.key(KeyCode::BACK);
    EXPECT_TRUE(app.quitting());
    // No frame limit is set here, so run() returns because the app is already quitting, and that
    // counts as success.
    EXPECT_EQ(app.run(), 0);
}

TEST(App, focus_changes_are_activate_and_deactivate) {
    App app(headless());
    std::vector<std::string> heard;
    app.stage().addEventListener(EventType::Deactivate, [&](Event&) { heard.push_back("deactivate"); });
    app.stage().addEventListener(EventType::Activate, [&](Event&) { heard.push_back("activate"); });
    app.setFocus(false);
    // Repeating the same focus state is no change and sends no second event. The first call does
    // send one, so a new app counts as focused.
    app.setFocus(false);
    app.setFocus(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST(App, run_stops_at_the_frame_limit_and_takes_snapshots_on_time) {
    testsupport::TempFolder dir("app-snapshots");
    auto early = dir.file("early.png"), late = dir.file("late.png");
    AppOptions o = headless();
    o.frames = 90;
    // Listed with the later time first, so the run must go by each snapshot's time and not by its
    // place in the list.
    o.snapshots = {{1.0, late}, {0.5, early}};
    // A negative value means the shape has not turned red yet. It is declared before the app
    // because the listener writes to it during run().
    double shotAt = -1;
    App app(o, [&](App& a) {
        auto* s = a.stage().addChild(std::make_unique<Shape>());
        s->graphics().fillRect(0, 0, 64, 96, 0x00FF00);
        s->addEventListener(EventType::EnterFrame, [&a, &shotAt, s](Event&) {
            // Turns red at 1 s: the late snapshot shows the frame of its time.
            if (a.now() > 0.99 && shotAt < 0) {
                // 0.99 lies between frame 59 (about 0.983 s) and frame 60 (1.0 s), so the tint
                // comes at frame 60 even when the summed steps end just below 1.0.
                shotAt = a.now();
                s->setColorTransform(ColorTransform::tint(0xFF0000));
            }
        });
    });
    EXPECT_EQ(app.run(), 0);
    // 90 frames are 1.5 s, past both snapshots, so it is the frame limit that ends this run.
    EXPECT_EQ(app.frameCount(), 90u);
    // Fill colours carry no alpha and pixels read back as ARGB, so 0x00FF00 appears as 0xFF00FF00.
    // The red in the late file shows that a snapshot is taken after the enter-frame listeners of
    // its frame.
    EXPECT_EQ(testsupport::readPng(early).getPixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(testsupport::readPng(late).getPixel(5, 5), 0xFFFF0000u);
}

TEST(App, a_snapshot_whose_time_never_comes_fails_the_run) {
    AppOptions o = headless();
    o.frames = 10;
    testsupport::TempFolder dir("app-snapshots");
    // Ten frames reach only about 0.17 s, so the snapshot at 5 s is still open when the limit ends
    // the run. The exit code 1 lets a calling script notice the missing picture.
    o.snapshots = {{5.0, dir.file("never.png")}};
    App app(o);
    EXPECT_EQ(app.run(), 1);
}

TEST(App, headless_without_frame_limit_stops_after_the_last_snapshot) {
    AppOptions o = headless();
    testsupport::TempFolder dir("app-snapshots");
    o.snapshots = {{0.25, dir.file("quarter.png")}};
    App app(o);
    EXPECT_EQ(app.run(), 0);
    // 0.25 s at 60 frames a second is frame 15.
    EXPECT_EQ(app.frameCount(), 15u);
}

TEST(App, platform_of_the_app_is_current_while_it_runs) {
    AppOptions o = headless(30, 40);
    o.platform.languageTag = "es-ES";
    o.platform.osName = "Android 13";
    {
        // The inner scope destroys the app before the last check. Its clock must be uninstalled by
        // then, or Time would hold a pointer to a destroyed object.
        App app(o);
        EXPECT_EQ(&Platform::current(), &app.platform());
        EXPECT_EQ(Platform::current().language(), "es");
        EXPECT_EQ(Platform::current().osName(), "Android 13");
        EXPECT_EQ(app.stage().stageWidth(), 30);
    }
    EXPECT_EQ(Time::clock(), nullptr);
}

}  // namespace
}  // namespace engine
