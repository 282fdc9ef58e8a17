// The frame loop.
#include "engine/app/App.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/AssetError.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SteppedClock.hpp"
#include "engine/events/KeyCode.hpp"
#include "engine/render/BitmapCapture.hpp"
#include "engine/time/Time.hpp"

namespace engine {

namespace {
// One mask for starting and for both places that quit, because SDL counts each subsystem's starts
// and stops.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

// Sets things up in order of dependence: log and script, SDL, window or surface, renderer, clock
// and the current globals, stage, and last the scene, which may use all of them. Failures of the
// log, SDL or the drawing target are thrown.
App::App(AppOptions options, SceneFactory scene) : options_(std::move(options)), platform_(options_.platform) {
    if (!options_.logFile.empty() && !Log::setFile(options_.logFile))
        throw std::runtime_error(options_.logFile + ": cannot open the log file for writing");
    // Read before SDL starts, so a script that fails to load leaves no SDL state to undo.
    if (!options_.scriptFile.empty()) script_ = ScriptPlayer::fromFile(options_.scriptFile);
    if (options_.headless) {
        // The drivers are picked when the subsystems start, so these hints must come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_InitSubSystem(kSubsystems) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    try {
        if (options_.headless) openHeadless();
        else openWindow();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the raw SDL handles are released
        // here by hand, dependents before what they were made from, as in the destructor.
        presenter_.reset();
        if (stageTexture_) SDL_DestroyTexture(stageTexture_);
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(kSubsystems);
        throw;
    }
    // Either sdlRenderer_ or surface_ is set by now, not both; openAccelerated clears sdlRenderer_
    // again when it gives up.
    if (sdlRenderer_) renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    else renderer_ = std::make_unique<Renderer>(surface_);
    if (options_.headless) clock_ = std::make_unique<VirtualClock>();
    else clock_ = std::make_unique<SteppedClock>();
    Time::setClock(clock_.get());
    Ticker::setCurrent(&ticker_);
    Platform::setCurrent(&platform_);
    // The size is read only now because fitWindowToScreen may have changed it while the window was
    // opened.
    stage_ = std::make_unique<Stage>(platform_.stageWidth(), platform_.stageHeight());
    pendingSnapshots_ = options_.snapshots;
    // takeDueSnapshots looks only at the front, so the list must be in time order; the stable sort
    // keeps requests for the same moment in the order given.
    std::stable_sort(pendingSnapshots_.begin(), pendingSnapshots_.end(),
                     [](const SnapshotRequest& a, const SnapshotRequest& b) { return a.seconds < b.seconds; });
    Log::line("app: " + (options_.headless ? std::string("headless") : "window (" + std::string(drawingPath()) + ")") +
              " stage " + std::to_string(platform_.stageWidth()) + "x" + std::to_string(platform_.stageHeight()) +
              ", language " + platform_.language() + ", OS " + platform_.osName());
    if (scene) scene(*this);
}

App::~App() {
    // The tree goes first: its listeners may still reach the ticker or the clock.
    stage_.reset();
    // The renderer and presenter hold the SDL objects destroyed below, so they go before them.
    renderer_.reset();
    presenter_.reset();
    if (stageTexture_) SDL_DestroyTexture(stageTexture_);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
    // The globals are cleared only while they still point at this app's members, so another app
    // that has since made itself current is left alone.
    if (Time::clock() == clock_.get()) Time::setClock(nullptr);
    if (&Ticker::current() == &ticker_) Ticker::setCurrent(nullptr);
    if (&Platform::current() == &platform_) Platform::setCurrent(nullptr);
}

// No window and no presenter are made here, so draw() renders into this surface and shows it
// nowhere.
void App::openHeadless() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, platform_.stageWidth(), platform_.stageHeight(), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make the stage surface: ") + SDL_GetError());
}

namespace {
// Mesa's software GL and the like: an "accelerated" renderer that runs on the CPU, drawing
// and presenting the whole window every frame.
bool drawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer that cannot be queried counts as a CPU one, which sends the caller to the
    // software path.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    std::string name = info.name ? info.name : "";
    // Matches SDL's "opengl" and "opengles2" alike; other accelerated back ends are taken to be on
    // a GPU.
    if (name.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time through SDL, so the program need not link to GL. The call needs a
    // current GL context, which creating the renderer has provided.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    std::string gl = text ? reinterpret_cast<const char*>(text) : "";
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(cpu) != std::string::npos) return true;
    // With no GL name to judge by, assume the CPU.
    return gl.empty();
}

// On Linux a GPU shows as a render node; without one, GL would be Mesa's software rasteriser,
// which is not worth loading (about 70 MB) only to learn that.
bool noGpuDevice() {
#ifdef __linux__
    std::error_code error;
    // With the error code a missing /dev/dri gives an empty loop instead of an exception, and so
    // "no GPU". An entry such as renderD128 counts as a GPU, while card0 alone does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    return false;
#endif
}
}  // namespace

// Meaningful once the constructor has opened its target, since it is told from which handle is
// set.
const char* App::drawingPath() const {
    if (options_.headless) return "headless";
    return sdlRenderer_ ? "accelerated" : "software";
}

// Returns true only with both a renderer and a stage texture. On false sdlRenderer_ is null, which
// openWindow, the constructor and drawingPath rely on to choose the software path.
bool App::openAccelerated(int width, int height) {
    if (options_.windowRenderer == WindowRenderer::Auto && noGpuDevice()) {
        Log::line("app: no GPU, drawing in software");
        return false;
    }
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!sdlRenderer_) {
        Log::line(std::string("app: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        return false;
    }
    // Only Auto turns down a renderer that runs on the CPU; an explicit request for Accelerated
    // keeps it.
    if (options_.windowRenderer == WindowRenderer::Auto && drawsOnTheCpu(sdlRenderer_)) {
        Log::line("app: the accelerated renderer runs on the CPU, drawing in software");
    } else {
        // The stage is kept in a texture of its own, so that later frames can redraw just the
        // changed parts over what is already there.
        stageTexture_ =
            SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (stageTexture_) return true;
        Log::line(std::string("app: no stage texture (") + SDL_GetError() + "), drawing in software");
    }
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
    return false;
}

void App::fitWindowToScreen() {
    const StageFit::Size given{platform_.stageWidth(), platform_.stageHeight()};
    // Opened hidden: the screen's density is known only once there is a window.
    window_ =
        SDL_CreateWindow(options_.platform.appName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, given.width,
                         given.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_Rect usable{};
    // Without usable bounds there is nothing to fit to, so the window is shown at the given size
    // and the stage stays as it was.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        Log::line(std::string("app: the screen's size is unknown (") + SDL_GetError() + "), stage as given");
        SDL_ShowWindow(window_);
        return;
    }
    int units = 0, pixels = 0, height = 0;
    SDL_GetWindowSize(window_, &units, &height);
    SDL_GetWindowSizeInPixels(window_, &pixels, &height);
    // Pixels per window unit: 1080 pixels across 540 units give 2.0. Equal sizes, or a width of 0,
    // give 1.0, which also avoids dividing by zero.
    const double density = units > 0 && pixels > units ? static_cast<double>(pixels) / units : 1.0;
    const StageFit::Window chosen = options_.stageFromScreen
                                        ? options_.stageFromScreen->onScreen({usable.w, usable.h}, density)
                                        : StageFit::given(given, {usable.w, usable.h});
    // The stage may differ from the one asked for, so the platform is told before openWindow and
    // the constructor read the size back.
    platform_.setStageSize(chosen.stage.width, chosen.stage.height);
    SDL_SetWindowSize(window_, chosen.window.width, chosen.window.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window_);
    char densityText[16];
    std::snprintf(densityText, sizeof densityText, "%.2f", density);
    Log::line("app: screen " + std::to_string(usable.w) + "x" + std::to_string(usable.h) + " usable, " + densityText +
              " pixels a unit; stage " + std::to_string(chosen.stage.width) + "x" +
              std::to_string(chosen.stage.height) + (options_.stageFromScreen ? " from the screen" : " as given") +
              ", window " + std::to_string(chosen.window.width) + "x" + std::to_string(chosen.window.height));
}

void App::setWindowIcon() {
    const std::shared_ptr<const BitmapData>& icon = options_.windowIcon;
    // The icon is optional, and failing to make it is only logged; the window opens all the same.
    if (!icon || icon->isEmpty()) return;
    // SDL copies the pixels.
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon->pixels().data()), icon->width(),
                                           icon->height(), 32, icon->width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) {
        Log::line(std::string("app: no window icon (") + SDL_GetError() + ")");
        return;
    }
    SDL_SetWindowIcon(window_, picture);
    // Frees just the surface wrapped around the pixels; the pixels themselves still belong to the
    // icon.
    SDL_FreeSurface(picture);
}

void App::openWindow() {
    fitWindowToScreen();
    setWindowIcon();
    const int w = platform_.stageWidth(), h = platform_.stageHeight();
    // Asks for nearest-pixel scaling. SDL reads this hint when a texture is created, so it is set
    // before the stage texture is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (options_.windowRenderer != WindowRenderer::Software && openAccelerated(w, h)) {
        SDL_SetRenderTarget(sdlRenderer_, stageTexture_);
        presenter_ = std::make_unique<WindowPresenter>(window_, sdlRenderer_, stageTexture_, w, h);
        return;
    }
    // The stage in the window surface's own layout, so that showing it is a plain copy.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    // SDL would otherwise back the window surface with an accelerated renderer again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!surface_) throw std::runtime_error(std::string("cannot make the stage surface: ") + SDL_GetError());
    // Fetched now so that a window that cannot be drawn into fails in the constructor, where the
    // handles are cleaned up, and not at the first frame.
    if (!SDL_GetWindowSurface(window_))
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    presenter_ = std::make_unique<WindowPresenter>(window_, surface_);
}

// A whole key press in one call. The release is sent before the back key's default runs, but the
// default depends on what the listeners did with the press.
void App::key(int keyCode) {
    bool prevented = stage_->keyDown(keyCode);
    stage_->keyUp(keyCode);
    backKeyDefault(keyCode, prevented);
}

void App::backKeyDefault(int keyCode, bool prevented) {
    // Quits on BACK unless a listener prevented it.
    if (keyCode == KeyCode::BACK && !prevented) platform_.quit();
}

void App::setFocus(bool focused) {
    // Repeated reports of the same state are dropped, so listeners get Activate and Deactivate
    // only on a change.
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
                if (e.button.button == SDL_BUTTON_LEFT) {
                    // Mouse positions arrive in window coordinates, and the window may be scaled
                    // against the stage.
                    const auto [x, y] = presenter_->windowToStage(e.button.x, e.button.y);
                    pointerDown(x, y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    const auto [x, y] = presenter_->windowToStage(e.button.x, e.button.y);
                    pointerUp(x, y);
                }
                break;
            case SDL_MOUSEMOTION: {
                const auto [x, y] = presenter_->windowToStage(e.motion.x, e.motion.y);
                pointerMove(x, y);
                break;
            }
            case SDL_KEYDOWN: {
                int code = KeyCode::fromSdl(e.key.keysym.sym);
                // Unmapped keys and the system's auto-repeat are ignored, so holding a key gives
                // one keyDown.
                if (code == 0 || e.key.repeat) break;
                backKeyDefault(code, stage_->keyDown(code));
                break;
            }
            case SDL_KEYUP: {
                int code = KeyCode::fromSdl(e.key.keysym.sym);
                if (code != 0) stage_->keyUp(code);
                break;
            }
            case SDL_RENDER_TARGETS_RESET:
                // The stage texture lost its pixels.
                renderer_->forgetTarget();
                presentAll_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
                else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    presentAll_ = true;
                break;
            default: break;
        }
    }
}

void App::step() {
    update();
    draw();
}

// One frame of logic, without drawing. The clock moves first so that input, script, tweens and
// EnterFrame listeners see the new time; snapshots come last and show the finished frame.
void App::update() {
    clock_->onFrame(kFrameSeconds);
    if (!options_.headless) pollEvents();
    if (script_) script_->step(*this);
    ticker_.update(clock_->nowSeconds());
    stage_->broadcast(EventType::EnterFrame);
    ++frames_;
    takeDueSnapshots();
}

void App::draw() {
    // A still stage costs no drawing, unless the window itself asked to be shown again.
    if (!presentAll_ && !renderer_->needsRender(*stage_)) return;
    // Set on each draw, so the result does not depend on which target was left selected.
    if (stageTexture_) SDL_SetRenderTarget(sdlRenderer_, stageTexture_);
    const std::vector<PixelRect>& changed = renderer_->renderChanges(*stage_);
    if (!changed.empty()) ++renders_;
    // The cast comes before the multiplication, so the area is computed in the wide type. A full
    // 720x1280 redraw adds 921,600.
    for (const auto& r : changed) pixelsDrawn_ += static_cast<unsigned long long>(r.width) * r.height;
    if (presenter_ && (presentAll_ || !changed.empty())) presenter_->present(changed, presentAll_);
    presentAll_ = false;
}

void App::takeDueSnapshots() {
    // The small margin covers rounding in the summed frame times: a clock at 0.9999999 s still
    // takes the snapshot for 1 s. The loop takes all that fall due in one frame.
    while (!pendingSnapshots_.empty() && pendingSnapshots_.front().seconds <= clock_->nowSeconds() + 1e-6) {
        // Copied, because erasing the front destroys the request.
        SnapshotRequest due = pendingSnapshots_.front();
        pendingSnapshots_.erase(pendingSnapshots_.begin());
        takeSnapshot(due.file);
    }
}

// A failure does not stop the app; it is logged and remembered, and run() then returns 1.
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
    // The tree is drawn afresh onto opaque black, apart from the window's renderer, so a snapshot
    // need not wait for draw().
    BitmapData shot(stage_->stageWidth(), stage_->stageHeight(), 0xFF000000);
    BitmapCapture::draw(*stage_, shot);
    shot.savePng(path);
    Log::line("app: snapshot " + path + " at " + std::to_string(clock_->nowSeconds()) + " s");
}

bool App::frameLimitReached() const {
    // A negative limit means none, and testing that first keeps it from being cast to a huge
    // unsigned number. A limit of 0 stops before the first frame.
    return options_.frames >= 0 && frames_ >= static_cast<unsigned long long>(options_.frames);
}

int App::run() {
    if (options_.headless) {
        while (!quitting() && !frameLimitReached()) {
            // Without a frame limit a headless run ends by itself once at least one frame has run,
            // no snapshots wait and any script is done.
            if (options_.frames < 0 && frames_ > 0 && pendingSnapshots_.empty() && (!script_ || script_->finished()))
                break;
            step();
        }
    } else {
        double next = pacer_.nowSeconds();
        while (!quitting() && !frameLimitReached()) {
            int steps = 0;
            const double now = pacer_.nowSeconds();
            // Catches up on missed frames but draws once. If now is 2.5 frames past next, three
            // updates run, step limit permitting, and next ends half a frame ahead.
            while (now >= next && steps < kMaxCatchUpSteps && !quitting() && !frameLimitReached()) {
                update();
                next += kFrameSeconds;
                ++steps;
            }
            // After a stall the lost time is dropped rather than run at once.
            if (now - next > kFrameSeconds) next = now;
            if (steps > 0) draw();
            const double wait = next - pacer_.nowSeconds();
            // Rounded up to whole milliseconds, 3.2 to 4, so the loop does not wake just short of
            // the deadline and spin.
            if (wait > 0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000.0)));
        }
    }
    // Snapshots still waiting when the loop ends count as failures, so a run cut short does not
    // return 0.
    if (!pendingSnapshots_.empty()) {
        snapshotFailed_ = true;
        Log::line("app: stopped at " + std::to_string(clock_->nowSeconds()) + " s before the snapshot at " +
                  std::to_string(pendingSnapshots_.front().seconds) + " s (" + pendingSnapshots_.front().file + ")");
    }
    return snapshotFailed_ ? 1 : 0;
}

}  // namespace engine
