// The window path of the app on SDL's dummy video driver: SDL input becomes stage input, and a
// resized window shows the stage at a whole multiple or averaged, with clicks landing where it shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/App.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/events/KeyCode.hpp"
#include "engine/render/AreaAverage.hpp"
#include "engine/render/BitmapCapture.hpp"

namespace engine {
namespace {

// Puts synthetic SDL events into SDL's queue, steps a windowed App, and checks the clicks, key
// codes, window pixels and frame pacing that result. windowed() leaves the headless flag at its
// default and asks for a 64x96 stage, small enough to compare pixel by pixel. Events made by
// mouse() and keyDown() take effect at the next app.step(), so each check has to follow a step.
// The tests skip themselves unless SDL_VIDEODRIVER is "dummy".
AppOptions windowed() {
    AppOptions o;
    o.platform.stageWidth = 64;
    o.platform.stageHeight = 96;
    return o;
}

// SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it and
// a negative value on error. A failed ASSERT leaves only this helper, not the test that called it.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// The position is in window pixels, not stage units, which matters once the window is resized. The
// button state is derived from the type so that the two agree, as they do in a real event.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// Sets the key symbol but no scancode, so the mapping under test has to work from the symbol.
SDL_Event keyDown(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    return e;
}

TEST(AppWindow, mouse_buttons_become_clicks_and_keys_arrive_mapped) {
    if (std::string(SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "") != "dummy")
        GTEST_SKIP() << "runs on the dummy video driver only";
    App app(windowed());
    ASSERT_FALSE(app.headless());
    auto* button = app.stage().addChild(std::make_unique<Sprite>());
    button->graphics().fillRect(0, 0, 20, 20, 0);
    int clicks = 0;
    std::vector<int> keys;
    button->addEventListener(EventType::Click, [&](Event&) { ++clicks; });
    app.stage().addEventListener(EventType::KeyDown, [&](Event& e) { keys.push_back(e.keyCode); });
    app.step();
    push(mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
    // The release is one pixel off the press but still on the 20x20 button, so it counts as a
    // click. The four events are handled in one step, in the order they were pushed.
    push(mouse(SDL_MOUSEBUTTONUP, 6, 6));
    push(keyDown(SDLK_a));
    push(keyDown(SDLK_w));
    app.step();
    EXPECT_EQ(clicks, 1);
    // SDL's symbols for these keys are the lower-case codes 97 and 119; listeners get the
    // upper-case codes 65 and 87.
    EXPECT_EQ(keys, (std::vector<int>{65, 87}));
    EXPECT_FALSE(app.quitting());
    push(keyDown(SDLK_BACKSPACE));
    app.step();
    EXPECT_EQ(keys.back(), KeyCode::BACK);
    EXPECT_TRUE(app.quitting());
}

TEST(AppWindow, escape_is_the_back_key_and_its_default_can_be_cancelled) {
    if (std::string(SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "") != "dummy")
        GTEST_SKIP() << "runs on the dummy video driver only";
    App app(windowed());
    app.stage().addEventListener(EventType::KeyDown, [](Event& e) { e.preventDefault(); });
    push(keyDown(SDLK_ESCAPE));
    app.step();
    EXPECT_FALSE(app.quitting());
    // The listener that cancels key defaults is still attached, yet a quit event from SDL ends the
    // app, because it is not a key press that can be cancelled.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    app.step();
    EXPECT_TRUE(app.quitting());
}

// The window surface's pixels, without their unused top byte.
BitmapData windowPixels(SDL_Window* window) {
    // The surface belongs to the window and becomes invalid when the window is resized. It is
    // therefore fetched anew on each call, and its pixels are copied out.
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    BitmapData out(shown->w, shown->h);
    // The pitch counts bytes and may include padding, so pitch / 4 is the row length in 32-bit
    // pixels. This reading holds only for a surface with four bytes per pixel. Setting the top
    // byte to FF makes the result comparable with opaque stage pixels.
    for (int y = 0; y < shown->h; ++y)
        for (int x = 0; x < shown->w; ++x)
            out.setPixel(x, y,
                         0xFF000000u | (static_cast<const std::uint32_t*>(shown->pixels)[y * (shown->pitch / 4) + x] &
                                        0xFFFFFFu));
    return out;
}

TEST(AppWindow, a_resized_window_shows_a_whole_multiple_or_the_averaged_stage_and_clicks_land_where_it_shows) {
    if (std::string(SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "") != "dummy")
        GTEST_SKIP() << "runs on the dummy video driver only";
    AppOptions options = windowed();
    // The checks below need a presenter and read the window's surface back, so the software
    // renderer is asked for by name.
    options.windowRenderer = WindowRenderer::Software;
    App app(options);
    // Lines one pixel wide, which a sampled reduction would drop, and a button.
    auto art = std::make_shared<BitmapData>(64, 96, 0xFF204060);
    for (int y = 1; y < 96; y += 3) art->fillRect({0, y, 64, 1}, 0xFFFFFFFF);
    for (int x = 2; x < 64; x += 5) art->fillRect({x, 0, 1, 96}, 0xFFFF8000);
    app.stage().addChild(std::make_unique<Bitmap>(art));
    auto* button = app.stage().addChild(std::make_unique<Sprite>());
    button->graphics().fillRect(0, 0, 16, 16, 0x00FF00);
    // The button now covers x 40 to 55 and y 60 to 75 of the stage.
    button->setPosition(40, 60);
    int clicks = 0;
    button->addEventListener(EventType::Click, [&](Event&) { ++clicks; });
    app.step();
    BitmapData stage(64, 96, 0xFF000000);
    // The reference picture is drawn from the stage without the window. The scene does not change
    // afterwards, so one picture serves every window size.
    BitmapCapture::draw(app.stage(), stage);

    // A multiple of 0 stands for the averaged reduction; above 0 it is the whole factor by which
    // the stage is enlarged.
    struct Case {
        int width, height, multiple;
    };
    // At 200x250 the stage would fit 3.1 times across but only 2.6 times down, so the factor is 2
    // and the stage takes 128x192. 48x72 and 40x100 are too small for the full stage and need
    // averaging. The repeated 64x96 checks the way back from a reduced picture to an exact one.
    for (const Case& c : std::vector<Case>{{64, 96, 1}, {200, 250, 2}, {48, 72, 0}, {40, 100, 0}, {64, 96, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SDL_SetWindowSize(app.window(), c.width, c.height);
        app.step();
        ASSERT_NE(app.presenter(), nullptr);
        const WindowPresenter::Shown& shown = app.presenter()->shown();
        ASSERT_EQ(shown.multiple, c.multiple);
        const PixelRect& area = shown.area;
        BitmapData expected = c.multiple > 0 ? stage.scaledBy(c.multiple) : BitmapData(area.width, area.height);
        if (c.multiple == 0) {
            const AreaAverage average(64, 96, area.width, area.height);
            average.reduce(stage.pixels().data(), 64, {0, 0, 64, 96}, expected.mutablePixels().data(), area.width);
        }
        const BitmapData seen = windowPixels(app.window());
        ASSERT_EQ(seen.width(), c.width);
        EXPECT_EQ(seen.subImage(area).pixels(), expected.pixels());
        // Black around the stage.
        if (area.x > 0) {
            // With no margin on this side there is no pixel at area.x - 1 to read, hence the
            // condition.
            EXPECT_EQ(seen.getPixel(area.x - 1, area.y), 0xFF000000u);
        }
        if (area.y > 0) {
            EXPECT_EQ(seen.getPixel(area.x, area.y - 1), 0xFF000000u);
        }

        // The button's middle (48, 68), where the window shows it.
        const int x = area.x + 48 * area.width / 64, y = area.y + 68 * area.height / 96;
        // Clicks add up over the cases, so each case compares with the count before it. At 200x250
        // the target is 48 * 128 / 64 = 96 pixels right of the area's left edge and 68 * 192 / 96
        // = 136 below its top. Multiplying before dividing matters: in integers, 40 / 64 would
        // already be 0.
        const int before = clicks;
        push(mouse(SDL_MOUSEBUTTONDOWN, x, y));
        push(mouse(SDL_MOUSEBUTTONUP, x, y));
        app.step();
        EXPECT_EQ(clicks, before + 1) << "click at " << x << "," << y;
        // Beside it, on the stage's background, no click.
        push(mouse(SDL_MOUSEBUTTONDOWN, area.x + 20 * area.width / 64, y));
        // Stage column 20 lies left of the button, which starts at 40.
        push(mouse(SDL_MOUSEBUTTONUP, area.x + 20 * area.width / 64, y));
        app.step();
        EXPECT_EQ(clicks, before + 1);
    }
}

TEST(AppWindow, steps_at_a_fixed_rate_and_catches_up_at_most_a_few_steps_after_a_stall) {
    if (std::string(SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "") != "dummy")
        GTEST_SKIP() << "runs on the dummy video driver only";
    AppOptions options = windowed();
    options.frames = 30;
    App app(options);
    auto* mover = app.stage().addChild(std::make_unique<Sprite>());
    mover->graphics().fillRect(0, 0, 4, 4, 0xFFFFFF);
    std::vector<double> times;
    int longestRun = 0, run = 0;
    // Drawing follows enter-frame, so an unchanged render count means that no frame was drawn
    // since the last step. Counts of 4, 5, 5, 5, 6 give runs of 1, 1, 2, 3, 1.
    unsigned long long lastRenders = 0;
    app.stage().addEventListener(EventType::EnterFrame, [&](Event&) {
        times.push_back(app.now());
        // Steps between two drawn frames.
        run = app.renderCount() == lastRenders ? run + 1 : 1;
        lastRenders = app.renderCount();
        longestRun = std::max(longestRun, run);
        // The position differs from one step to the next, so there is always something new to
        // draw. Without this, renders skipped for lack of change would look like catch-up steps.
        mover->setX(static_cast<double>(times.size() % 40));
        // Stalls once, for the length of 18 frames. A loop that made up for all of it would run
        // far more steps in a row than the limit allows.
        if (times.size() == 10) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    // The steady clock is not moved by changes to the system time, so the difference is real
    // elapsed time.
    auto start = std::chrono::steady_clock::now();
    app.run();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(times.size(), 30u);
    // Game time moves by exactly one step per update, whatever the machine did meanwhile.
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_DOUBLE_EQ(times[i], (i + 1) * App::kFrameSeconds);
    // Only the longest run is bounded, since how many steps are caught up depends on the machine.
    // The wall time below likewise has just a lower bound, 0.3 + 20 / 60 = about 0.63 s, which
    // leaves room for the steps made up after the stall.
    EXPECT_LE(longestRun, App::kMaxCatchUpSteps);
    // Paced by the real time: 30 steps take about half a second, plus the stall.
    EXPECT_GT(wall, 0.3 + 20 * App::kFrameSeconds);
}

}  // namespace
}  // namespace engine
