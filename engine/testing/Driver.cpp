// Runs an App headless on the virtual clock.
#include "engine/testing/Driver.hpp"

#include <cmath>

namespace engine::testing {

namespace {
// Drives an App from a test by stepping it frame by frame and passing it pointer and key input
// between the steps. Both advance functions stop early once the app is quitting. Objects are
// looked up in the tree under the stage, either as the first match with a node tried before its
// children, or along a dotted path; tapNamed() joins the first kind of lookup to a tap.
DisplayObject* findIn(DisplayObject& node, std::string_view name) {
    if (node.name() == name) return &node;
    if (auto* c = node.asContainer())
        for (int i = 0; i < c->numChildren(); ++i)
            if (DisplayObject* hit = findIn(*c->getChildAt(i), name)) return hit;
    return nullptr;
}
}  // namespace

Driver::Driver(App::SceneFactory scene, AppOptions options) {
    options.headless = true;
    app_ = std::make_unique<App>(std::move(options), std::move(scene));
}

void Driver::advanceFrames(int frames) {
    for (int i = 0; i < frames && !app_->quitting(); ++i) app_->step();
}

void Driver::advance(double seconds) {
    // The small slack absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, and without
    // it an eleventh would run to reach 1.0.
    double until = app_->now() + seconds - 1e-9;
    while (app_->now() < until && !app_->quitting()) app_->step();
}

void Driver::tap(double x, double y) {
    app_->pointerDown(x, y);
    app_->pointerUp(x, y);
}

bool Driver::tapNamed(std::string_view name) {
    DisplayObject* target = find(name);
    if (!target || !target->stage()) return false;
    tapOn(*target);
    return true;
}

void Driver::tapOn(const DisplayObject& target) {
    const Rect b = target.getBounds(nullptr);
    tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
}

void Driver::press(double x, double y) { app_->pointerDown(x, y); }
void Driver::release(double x, double y) { app_->pointerUp(x, y); }
void Driver::move(double x, double y) { app_->pointerMove(x, y); }
void Driver::key(int keyCode) { app_->key(keyCode); }

DisplayObject* Driver::find(std::string_view name) {
    // The stage's own name does not count: a scene names its objects.
    Stage& s = stage();
    for (int i = 0; i < s.numChildren(); ++i)
        if (DisplayObject* hit = findIn(*s.getChildAt(i), name)) return hit;
    return nullptr;
}

// An empty path gives the stage itself. A name that holds a dot cannot be reached this way, only
// through find().
DisplayObject* Driver::findPath(std::string_view path) {
    DisplayObject* node = &stage();
    while (!path.empty()) {
        auto dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        auto* c = node->asContainer();
        if (!c) return nullptr;
        node = c->getChildByName(part);
        if (!node) return nullptr;
        // "menu.play.label" leaves "play.label" after the first round; the last part has no dot,
        // so the path becomes empty and the loop ends.
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return node;
}

void Driver::snapshot(const std::string& path) { app_->snapshot(path); }

}  // namespace engine::testing
