// brellmoor: the game's entry point. Reads the flags, then runs the game in a window or headless.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "engine/app/App.hpp"
#include "engine/app/CommandLine.hpp"
#include "engine/app/ScriptPlayer.hpp"
#include "engine/core/EmbeddedFiles.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "src/com/Brellmoor.hpp"
#include "src/com/components/utils/StageSizes.hpp"
#include "tools/pixelart/embedded/BuiltinArtFiles.hpp"
#include "tools/textdata/EmbeddedContent.hpp"

namespace {
// The window's icon: the studio's emblem, built into the program with the other start-up pictures.
std::shared_ptr<const engine::BitmapData> windowIcon() {
    const std::string path = "builtin/QuendraLogo.png";
    // The lookup works only once main() has registered the built-in art. A missing or undecodable
    // picture gives a null icon, and the start goes on without it.
    const auto bytes = engine::EmbeddedFiles::find(path);
    if (!bytes) return nullptr;
    try {
        return std::make_shared<engine::BitmapData>(engine::BitmapData::decodePng(bytes->data(), bytes->size(), path));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brellmoor: no window icon: %s\n", e.what());
        return nullptr;
    }
}
}  // namespace

int main(int argc, char** argv) {
    // Exit codes: 0 after help, 2 for bad flags or a bad script, 1 when the app throws, otherwise
    // the code worked out from the run.
    engine::CommandLine::Result line = engine::CommandLine::parse(argc, argv);
    if (line.help) {
        std::fputs(engine::CommandLine::usage("brellmoor").c_str(), stdout);
        return 0;
    }
    const engine::StageFit stages = brellmoor::StageSizes::fit();
    // The size is checked only if parsing found no error, so an earlier message is not
    // overwritten.
    if (line.error.empty() && line.sizeGiven) {
        const engine::PlatformSettings& given = line.options.platform;
        if (!stages.accepts({given.stageWidth, given.stageHeight}))
            line.error = "--size needs a stage " + stages.acceptedRange() + ", such as 720x1280, not '" +
                         std::to_string(given.stageWidth) + "x" + std::to_string(given.stageHeight) + "'";
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "brellmoor: %s\n%s", line.error.c_str(), engine::CommandLine::usage("brellmoor").c_str());
        return 2;
    }
    engine::AppOptions options = line.options;
    options.platform.appName = "Brellmoor";
    // Without --size the stage is worked out from the screen under the same limits that a given
    // size is checked against.
    if (!line.sizeGiven) options.stageFromScreen = stages;
    // The script is loaded here only to find errors before the app is built; the result is
    // dropped.
    if (!options.scriptFile.empty()) {
        try {
            engine::ScriptPlayer::fromFile(options.scriptFile);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "brellmoor: %s\n", e.what());
            return 2;
        }
    }
    options.platform.openUrlsExternally = !options.headless;
    registerEmbeddedContent();
    registerBuiltinArt();
    // Must follow registerBuiltinArt(), which supplies the icon's file. A headless run has no
    // window and skips it.
    if (!options.headless) options.windowIcon = windowIcon();
    int code = 1;
    try {
        engine::App app(options, [](engine::App& a) { a.stage().addChild(std::make_unique<brellmoor::Brellmoor>()); });
        code = app.run();
        // The game's singletons go while the app's clock and ticker still exist.
        brellmoor::Brellmoor::destroySingletons();
        // The higher code wins, so a failure reported by either side survives: 0 from the app and
        // 1 from the game give 1.
        code = std::max(code, brellmoor::Brellmoor::exitCode());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brellmoor: %s\n", e.what());
        if (!options.headless)
            std::fprintf(stderr, "brellmoor: without a display, run: brellmoor --headless --frames 120\n");
        code = 1;
    }
    // The app lives inside the try block, so it is already destroyed on both paths when SDL shuts
    // down.
    SDL_Quit();
    return code;
}
