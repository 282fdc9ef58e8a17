// The window path of the app on SDL's dummy video driver: SDL input becomes stage input.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/App.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/events/KeyCode.hpp"

namespace engine {
namespace {

AppOptions windowed() {
    AppOptions o;
    o.platform.stageWidth = 64;
    o.platform.stageHeight = 96;
    return o;
}

void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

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
    push(mouse(SDL_MOUSEBUTTONUP, 6, 6));
    push(keyDown(SDLK_a));
    push(keyDown(SDLK_w));
    app.step();
    EXPECT_EQ(clicks, 1);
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
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    app.step();
    EXPECT_TRUE(app.quitting());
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
    unsigned long long lastRenders = 0;
    app.stage().addEventListener(EventType::EnterFrame, [&](Event&) {
        times.push_back(app.now());
        // Steps between two drawn frames.
        run = app.renderCount() == lastRenders ? run + 1 : 1;
        lastRenders = app.renderCount();
        longestRun = std::max(longestRun, run);
        mover->setX(static_cast<double>(times.size() % 40));
        if (times.size() == 10) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    auto start = std::chrono::steady_clock::now();
    app.run();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(times.size(), 30u);
    // Game time moves by exactly one step per update, whatever the machine did meanwhile.
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_DOUBLE_EQ(times[i], (i + 1) * App::kFrameSeconds);
    EXPECT_LE(longestRun, App::kMaxCatchUpSteps);
    // Paced by the real time: 30 steps take about half a second, plus the stall.
    EXPECT_GT(wall, 0.3 + 20 * App::kFrameSeconds);
}

}  // namespace
}  // namespace engine
