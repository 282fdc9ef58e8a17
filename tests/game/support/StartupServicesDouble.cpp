// The start-up seam for tests: the asset store's real loading, started after a set number of frames.
#include "tests/game/support/StartupServicesDouble.hpp"

#include <functional>

#include "engine/time/Ticker.hpp"
#include "src/com/components/assets/AssetsStartupServices.hpp"

namespace testsupport {

namespace {
// Holds the real asset load back for some frames, or reports a failure in its place, as directed
// by a State shared with the test. Each load counts itself, then waits in afterFrames(), which
// books one frame at a time: 3 takes three frames, and 1 or less means the next one.
void afterFrames(int frames, std::function<void()> fn) {
    if (frames <= 1) {
        engine::Ticker::current().callNextFrame(std::move(fn));
        return;
    }
    engine::Ticker::current().callNextFrame(
        [frames, fn = std::move(fn)]() mutable { afterFrames(frames - 1, std::move(fn)); });
}
}  // namespace

std::shared_ptr<StartupServicesDouble::State> StartupServicesDouble::install() {
    auto state = std::make_shared<State>();
    brellmoor::StartupServices s;
    s.startAssetLoading = [state](brellmoor::StartupServices::OnLoaded done,
                                  brellmoor::StartupServices::OnFailed failed) {
        ++state->loadsStarted;
        afterFrames(state->loadFrames, [state, done, failed] {
            // Read after the wait, whereas loadFrames is read when the load starts, so a test can
            // still choose a failure while the frames are running.
            if (!state->failingFile.empty()) {
                failed(state->failingFile, "the file is missing");
                return;
            }
            brellmoor::AssetsStartupServices::make().startAssetLoading(done, failed);
        });
    };
    brellmoor::StartupServices::install(std::move(s));
    return state;
}

}  // namespace testsupport
