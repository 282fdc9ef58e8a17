// How the app runs: window or headless, when it stops, its screenshots, log, script and platform values.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/StageFit.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/platform/Platform.hpp"

namespace engine {

struct SnapshotRequest {
    double seconds = 0.0;
    std::string file;
};

// How the window draws. Auto: the accelerated renderer when there is a GPU, else software.
enum class WindowRenderer { Auto, Software, Accelerated };

struct AppOptions {
    bool headless = false;
    // Stop after this many frames; -1: run until the app leaves (headless: until the last
    // snapshot and script line are done, at least one frame).
    long long frames = -1;
    std::vector<SnapshotRequest> snapshots;
    std::string logFile;
    std::string scriptFile;
    PlatformSettings platform;
    WindowRenderer windowRenderer = WindowRenderer::Auto;
    // The window's stage taken from the screen by this rule, in place of platform.stageWidth x
    // stageHeight (which headless runs always keep).
    std::optional<StageFit> stageFromScreen;
    // The window's icon; none: the system's own.
    std::shared_ptr<const BitmapData> windowIcon;
};

}  // namespace engine
