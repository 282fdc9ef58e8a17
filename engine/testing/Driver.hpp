// Runs an App headless on the virtual clock for tests, end-to-end runs and benchmarks: frames
// and seconds, taps, presses, keys, finding objects by name, snapshots.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/app/App.hpp"
#include "engine/testing/EventRecorder.hpp"

namespace engine::testing {

class Driver {
public:
    // `scene` builds the root content on the stage. `options` are forced headless.
    explicit Driver(App::SceneFactory scene, AppOptions options = {});

    App& app() { return *app_; }
    Stage& stage() { return app_->stage(); }
    EventRecorder& recorder() { return recorder_; }
    double now() const { return app_->now(); }

    void advanceFrames(int frames);
    // Whole frames until at least `seconds` more game time has passed.
    void advance(double seconds);

    // A press and a release at once, between frames.
    void tap(double x, double y);
    // Taps the centre of the object's bounds on the stage.
    void tapOn(const DisplayObject& target);
    // Taps the centre of the first object with this name; false when there is none or it is
    // not on the stage.
    bool tapNamed(std::string_view name);
    void press(double x, double y);
    void release(double x, double y);
    void move(double x, double y);
    void key(int keyCode);

    // The first object with this name, depth first in drawing order; null when none.
    DisplayObject* find(std::string_view name);
    // Children by name from the stage down: "menu.play.label".
    DisplayObject* findPath(std::string_view path);

    void snapshot(const std::string& path);

private:
    std::unique_ptr<App> app_;
    EventRecorder recorder_;
};

}  // namespace engine::testing
