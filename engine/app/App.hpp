// The frame loop, a fixed 60 Hz step. Each step: the clock moves by exactly one frame, input,
// the ticker (timers, tweens, delayed calls), enter-frame listeners; then the stage is drawn
// where what it shows changed, and nothing is drawn when nothing did.
// Headless: SDL's dummy video driver, the stage drawn into a surface, the virtual clock.
// Window: the stage is the size the options give, or (options.stageFromScreen) the size their rule
// takes from the screen, in the screen's pixels; the window opens at that size and shows it pixel
// for pixel (WindowPresenter: at a whole multiple or averaged after a resize). The steps follow the
// real time (at most kMaxCatchUpSteps at once after a stall, the rest is dropped), so game time runs
// in whole steps as in the tests. Without a GPU the stage is drawn by our own loops into a
// stage-size surface and only the changed rectangles are copied to the window surface; with a GPU
// the accelerated renderer draws into a stage-size texture, shown once per frame.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/app/AppOptions.hpp"
#include "engine/app/ScriptPlayer.hpp"
#include "engine/app/Stage.hpp"
#include "engine/app/WindowPresenter.hpp"
#include "engine/core/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/time/Ticker.hpp"

namespace engine {

class App {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kMaxCatchUpSteps = 5;
    // Builds the content of the stage once the app is set up.
    using SceneFactory = std::function<void(App&)>;

    // Throws std::runtime_error when SDL cannot give a renderer or the script does not parse.
    explicit App(AppOptions options, SceneFactory scene = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // One frame: one step, then the drawing of what changed.
    void step();
    // Frames until the app leaves or the frame limit; returns the exit code (0, or 1 when a
    // snapshot could not be written or its time never came).
    int run();

    Stage& stage() { return *stage_; }
    Platform& platform() { return platform_; }
    Ticker& ticker() { return ticker_; }
    Clock& clock() { return *clock_; }
    Renderer& renderer() { return *renderer_; }
    // The window (none headless) and how it shows the stage.
    SDL_Window* window() const { return window_; }
    const WindowPresenter* presenter() const { return presenter_.get(); }
    const AppOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }
    double now() const { return clock_->nowSeconds(); }
    unsigned long long frameCount() const { return frames_; }
    // Frames in which the stage was actually drawn.
    unsigned long long renderCount() const { return renders_; }
    // Pixels of the stage drawn so far (a still screen adds none).
    unsigned long long pixelsDrawn() const { return pixelsDrawn_; }
    // "headless", "software" or "accelerated".
    const char* drawingPath() const;
    bool quitting() const { return platform_.quitRequested(); }

    // Input as it comes from the window (tests and scripts call these directly).
    void pointerDown(double x, double y) { stage_->pointerDown(x, y); }
    void pointerUp(double x, double y) { stage_->pointerUp(x, y); }
    void pointerMove(double x, double y) { stage_->pointerMove(x, y); }
    // A key press and release. The back key's default, unless a listener prevents it, is
    // leaving the app.
    void key(int keyCode);
    void setFocus(bool focused);

    // Writes a PNG of the stage as it is now; throws AssetError when the file cannot be written.
    void snapshot(const std::string& path);
    // The one rule of --snapshot-at and the script's snapshot: a failed write is logged, the run
    // goes on and ends with exit code 1. False when it failed.
    bool takeSnapshot(const std::string& path);

private:
    void openHeadless();
    void openWindow();
    bool openAccelerated(int width, int height);
    void pollEvents();
    // The back key's default, after its key down unless a listener prevented it: leaving the app.
    void backKeyDefault(int keyCode, bool prevented);
    void update();
    void draw();
    // The stage size from the screen when the options ask for it, and the window's size in its own
    // units; opens the window (hidden until the stage is set).
    void fitWindowToScreen();
    void setWindowIcon();
    void takeDueSnapshots();
    bool frameLimitReached() const;

    AppOptions options_;
    Platform platform_;
    std::unique_ptr<Clock> clock_;
    Ticker ticker_;
    std::unique_ptr<Stage> stage_;
    SDL_Window* window_ = nullptr;
    // The stage's pixels (headless and the software window).
    SDL_Surface* surface_ = nullptr;
    // The accelerated window: its renderer and the stage-size texture it draws into.
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Texture* stageTexture_ = nullptr;
    RealClock pacer_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<WindowPresenter> presenter_;
    std::optional<ScriptPlayer> script_;
    std::vector<SnapshotRequest> pendingSnapshots_;
    unsigned long long frames_ = 0;
    unsigned long long renders_ = 0;
    unsigned long long pixelsDrawn_ = 0;
    // The window lost its pixels (exposed, resized): show the whole stage again.
    bool presentAll_ = true;
    bool snapshotFailed_ = false;
    bool focused_ = true;
};

}  // namespace engine
