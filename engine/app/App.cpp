// The frame loop.
#include "app/App.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/AssetError.hpp"
#include "core/Log.hpp"
#include "events/KeyCode.hpp"
#include "render/BitmapCapture.hpp"
#include "time/Time.hpp"

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

App::App(AppOptions options, SceneFactory scene)
    : options_(std::move(options)), platform_(options_.platform) {
    if (!options_.logFile.empty() && !Log::setFile(options_.logFile))
        throw std::runtime_error(options_.logFile + ": cannot open the log file for writing");
    if (!options_.scriptFile.empty()) script_ = ScriptPlayer::fromFile(options_.scriptFile);
    if (options_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_InitSubSystem(kSubsystems) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    try {
        if (options_.headless) openHeadless();
        else openWindow();
    } catch (...) {
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(kSubsystems);
        throw;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    if (options_.headless) clock_ = std::make_unique<VirtualClock>();
    else clock_ = std::make_unique<RealClock>();
    Time::setClock(clock_.get());
    Ticker::setCurrent(&ticker_);
    Platform::setCurrent(&platform_);
    stage_ = std::make_unique<Stage>(platform_.stageWidth(), platform_.stageHeight());
    pendingSnapshots_ = options_.snapshots;
    std::stable_sort(pendingSnapshots_.begin(), pendingSnapshots_.end(),
                     [](const SnapshotRequest& a, const SnapshotRequest& b) { return a.seconds < b.seconds; });
    Log::line("app: " + std::string(options_.headless ? "headless" : "window") + " stage " +
              std::to_string(platform_.stageWidth()) + "x" + std::to_string(platform_.stageHeight()) + ", language " +
              platform_.language() + ", OS " + platform_.osName());
    if (scene) scene(*this);
}

App::~App() {
    // The tree goes first: its listeners may still reach the ticker or the clock.
    stage_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    if (Time::clock() == clock_.get()) Time::setClock(nullptr);
    if (&Ticker::current() == &ticker_) Ticker::setCurrent(nullptr);
    if (&Platform::current() == &platform_) Platform::setCurrent(nullptr);
}

void App::openHeadless() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, platform_.stageWidth(), platform_.stageHeight(), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make the stage surface: ") + SDL_GetError());
    sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
}

void App::openWindow() {
    const int w = platform_.stageWidth(), h = platform_.stageHeight();
    // Scaled by the window to fit the desktop; the stage keeps its size.
    double scale = 1.0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min({1.0, 0.95 * usable.w / w, 0.95 * usable.h / h});
    int ww = std::max(1, static_cast<int>(w * scale)), wh = std::max(1, static_cast<int>(h * scale));
    window_ = SDL_CreateWindow(options_.platform.appName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_RenderSetLogicalSize(sdlRenderer_, w, h);
}

void App::key(int keyCode) {
    bool prevented = stage_->keyDown(keyCode);
    stage_->keyUp(keyCode);
    if (keyCode == KeyCode::BACK && !prevented) platform_.quit();
}

void App::setFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    stage_->broadcast(focused ? EventType::Activate : EventType::Deactivate);
}

void App::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: platform_.quit(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) pointerDown(e.button.x, e.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) pointerUp(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION: pointerMove(e.motion.x, e.motion.y); break;
            case SDL_KEYDOWN: {
                int code = KeyCode::fromSdl(e.key.keysym.sym);
                if (code == 0 || e.key.repeat) break;
                bool prevented = stage_->keyDown(code);
                if (code == KeyCode::BACK && !prevented) platform_.quit();
                break;
            }
            case SDL_KEYUP: {
                int code = KeyCode::fromSdl(e.key.keysym.sym);
                if (code != 0) stage_->keyUp(code);
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
                else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    forceRender_ = true;
                break;
            default: break;
        }
    }
}

void App::step() {
    clock_->onFrame(kFrameSeconds);
    if (!options_.headless) pollEvents();
    if (script_) script_->step(*this);
    ticker_.update(clock_->nowSeconds());
    stage_->broadcast(EventType::EnterFrame);
    if (forceRender_ || renderer_->needsRender(*stage_)) {
        renderer_->render(*stage_);
        if (window_) SDL_RenderPresent(sdlRenderer_);
        else SDL_RenderFlush(sdlRenderer_);
        forceRender_ = false;
        ++renders_;
    }
    ++frames_;
    takeDueSnapshots();
}

void App::takeDueSnapshots() {
    while (!pendingSnapshots_.empty() && pendingSnapshots_.front().seconds <= clock_->nowSeconds() + 1e-6) {
        SnapshotRequest due = pendingSnapshots_.front();
        pendingSnapshots_.erase(pendingSnapshots_.begin());
        takeSnapshot(due.file);
    }
}

bool App::takeSnapshot(const std::string& path) {
    try {
        snapshot(path);
        return true;
    } catch (const std::exception& e) {
        Log::line(std::string("app: snapshot failed: ") + e.what());
        snapshotFailed_ = true;
        return false;
    }
}

void App::snapshot(const std::string& path) {
    BitmapData shot(stage_->stageWidth(), stage_->stageHeight(), 0xFF000000);
    BitmapCapture::draw(*stage_, shot);
    shot.savePng(path);
    Log::line("app: snapshot " + path + " at " + std::to_string(clock_->nowSeconds()) + " s");
}

void App::pace() {
    if (options_.headless) return;
    double now = clock_->nowSeconds();
    nextFrameAt_ = std::max(nextFrameAt_ + kFrameSeconds, now - 0.25);
    double wait = nextFrameAt_ - now;
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

int App::run() {
    nextFrameAt_ = clock_->nowSeconds();
    while (!quitting()) {
        if (options_.frames >= 0 && frames_ >= static_cast<unsigned long long>(options_.frames)) break;
        if (options_.headless && options_.frames < 0 && frames_ > 0 && pendingSnapshots_.empty() &&
            (!script_ || script_->finished()))
            break;
        step();
        pace();
    }
    if (!pendingSnapshots_.empty()) {
        snapshotFailed_ = true;
        Log::line("app: stopped at " + std::to_string(clock_->nowSeconds()) + " s before the snapshot at " +
                  std::to_string(pendingSnapshots_.front().seconds) + " s (" + pendingSnapshots_.front().file + ")");
    }
    return snapshotFailed_ ? 1 : 0;
}

}  // namespace engine
