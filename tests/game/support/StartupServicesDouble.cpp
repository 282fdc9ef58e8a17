// The start-up seam for tests: real placeholder clips and pictures, asset loading that finishes
#include "game/support/StartupServicesDouble.hpp"

#include <functional>

#include "game/support/StartupPlaceholderArt.hpp"
#include "time/Ticker.hpp"

namespace testsupport {

namespace {
void afterFrames(int frames, std::function<void()> fn) {
    if (frames <= 1) {
        engine::Ticker::current().callNextFrame(std::move(fn));
        return;
    }
    engine::Ticker::current().callNextFrame([frames, fn = std::move(fn)]() mutable { afterFrames(frames - 1, std::move(fn)); });
}
}  // namespace

std::shared_ptr<StartupServicesDouble::State> StartupServicesDouble::install() {
    auto state = std::make_shared<State>();
    brellmoor::StartupServices s;
    s.startAssetLoading = [state](brellmoor::StartupServices::OnLoaded done, brellmoor::StartupServices::OnFailed failed) {
        ++state->loadsStarted;
        afterFrames(state->loadFrames, [state, done, failed] {
            if (state->failingFile.empty()) done();
            else failed(state->failingFile, "the file is missing");
        });
    };
    s.makeBuiltinClip = [state](const std::string& name) {
        state->clipsAsked.push_back(name);
        return brellmoor::StartupPlaceholderArt::makeBuiltinClip(name);
    };
    s.getImage = [state](const std::string& id, int increment) {
        state->imagesAsked.push_back(id);
        return brellmoor::StartupPlaceholderArt::getImage(id, increment);
    };
    s.getText = [](const std::string& id) { return id == "gameplay_unlocked_plural" ? std::string("unlocked") : id; };
    brellmoor::StartupServices::install(std::move(s));
    return state;
}

}  // namespace testsupport
