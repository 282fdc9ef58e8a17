// The play screen's parts on the real asset bundle and the game's own names.
#include "tests/game/support/PlayPartsFixture.hpp"

#include <filesystem>

#include "engine/render/BitmapCapture.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "tests/game/support/RealBundle.hpp"

namespace testsupport {

void PlayPartsFixture::SetUp() {
    AssetsFixture::SetUp();
    // Only chooses the bundle. Loading waits for openStage, because the display scale has to be
    // known first.
    useRealBundle();
}

void PlayPartsFixture::TearDown() {
    // The views hear the bus: they go before the single instances do.
    stage.reset();
    AssetsFixture::TearDown();
}

void PlayPartsFixture::openStage(int width, int height) {
    // The size is set before the load, and the stage is made with the same numbers, so pictures
    // and stage agree on the scale.
    setStage(width, height);
    stage = std::make_unique<engine::Stage>(width, height);
    ASSERT_TRUE(loadAssets(600)) << "the real bundle did not load";
}

void PlayPartsFixture::setNamesLanguage(const std::string& code) {
    auto& lang = brellmoor::Lang::getInstance();
    // Takes at most one step per listed language. An unknown code thus ends after a full round and
    // fails the check below instead of looping on.
    for (std::size_t i = 0; i < brellmoor::Lang::namesLangs.size() && lang.getRurureLang() != code; ++i)
        lang.nextHeroLang();
    ASSERT_EQ(lang.getRurureLang(), code);
}

void PlayPartsFixture::hear(const std::string& signal) {
    brellmoor::SignalsManager::getInstance().addCallback(signal, &owner_, "heard",
                                                         [this, signal](const brellmoor::Payload* p) {
                                                             // The payload is copied, so tests can look at it
                                                             // after the dispatch has ended. A null payload is
                                                             // recorded as an empty one.
                                                             heard_.push_back({signal, p ? *p : brellmoor::Payload()});
                                                         });
}

// Gives the payloads in the order they were sent, and an empty list when the signal was not sent
// or hear was not called for it.
std::vector<brellmoor::Payload> PlayPartsFixture::heardOf(const std::string& signal) const {
    std::vector<brellmoor::Payload> out;
    for (const auto& h : heard_)
        if (h.signal == signal) out.push_back(h.copy);
    return out;
}

std::string PlayPartsFixture::snapshot(const std::string& name, std::uint32_t background) const {
    std::filesystem::path dir = std::filesystem::path(BRELLMOOR_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    // The path depends only on the name, so two snapshots in one build need different names to be
    // kept side by side.
    std::string path = (dir / (name + ".png")).string();
    engine::BitmapCapture::capture(*stage, stage->stageWidth(), stage->stageHeight(), background).savePng(path);
    return path;
}

}  // namespace testsupport
