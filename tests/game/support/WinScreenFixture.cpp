// The save fixture on the game's own content, with the real built asset bundle (art, fonts) on a
// 720 x 1280 stage, a record of the bus, and snapshots: for the win panels and the wrong-answer effect.
#include "tests/game/support/WinScreenFixture.hpp"

#include <random>

#include "tests/game/support/RealBundle.hpp"

#include "engine/render/BitmapCapture.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace testsupport {

// Loads the built bundle on top of the game-data fixture and gives tests a root sprite to fill, a
// record of chosen signals, repeatable random numbers and pictures of the root. SetUp() creates
// root_ last, once the assets have loaded. heard_ stays empty until record() names signals, and
// heardOf() then picks from it in order of arrival.
void WinScreenFixture::SetUp() {
    GameDataFixture::SetUp();
    useRealBundle();
    restartApp();
    auto& utils = brellmoor::Utils::getInstance();
    utils.stageWidth = 720;
    utils.stageHeight = 1280;
    utils.setScale();
    bool loaded = false;
    int owner = 0;
    auto& bus = brellmoor::SignalsManager::getInstance();
    bus.addCallback(brellmoor::SignalsManager::ON_ASSETS_COMPLETED, &owner, "fixture",
                    [&](const brellmoor::Payload*) { loaded = true; });
    brellmoor::Assets::getInstance().loadAssets();
    // Gives up after 600 frames, 10 seconds at 60 a second, so a load that never completes fails
    // the assertion below and does not hang the test.
    for (int i = 0; i < 600 && !loaded; ++i) runFrames(1);
    // Removed before the assertion, which leaves SetUp() on failure: the callback refers to the
    // locals loaded and owner.
    bus.removeCallback(brellmoor::SignalsManager::ON_ASSETS_COMPLETED, &owner, "fixture");
    ASSERT_TRUE(loaded) << "the built bundle in " << realBundleFolder();
    root_ = std::make_unique<engine::Sprite>();
}

void WinScreenFixture::TearDown() {
    root_.reset();
    // The random source is set on the class and not on this fixture, so a seeded one would
    // otherwise carry over into the next test.
    brellmoor::Utils::setRandomSource(nullptr);
    GameDataFixture::TearDown();
}

// Rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20, while 0.005 s is 0.3 of a frame
// and runs none.
void WinScreenFixture::runSeconds(double seconds) {
    // Whole frames, as the app plays them; a hair over so that 0.5 s lands on frame 30.
    runFrames(static_cast<int>(seconds * 60 + 0.5));
}

void WinScreenFixture::record(const std::vector<std::string>& signals) {
    auto& bus = brellmoor::SignalsManager::getInstance();
    for (const auto& signal : signals) {
        bus.addCallback(signal, &owner_, "record", [this, signal](const brellmoor::Payload* p) {
            // A signal without a payload and one whose payload has no id are both kept with an
            // empty id.
            heard_.push_back({signal, p && p->has("id") ? p->text("id") : "", now_});
        });
    }
}

std::vector<WinScreenFixture::Heard> WinScreenFixture::heardOf(const std::string& signal) const {
    std::vector<Heard> found;
    for (const auto& h : heard_) {
        if (h.signal == signal) found.push_back(h);
    }
    return found;
}

void WinScreenFixture::seededRandom(unsigned seed) {
    // Shared, so that copies of the function below go on in one sequence and do not each start
    // again from the seed. The values run from 0.0 up to, but not including, 1.0.
    auto generator = std::make_shared<std::mt19937>(seed);
    brellmoor::Utils::setRandomSource(
        [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); });
}

std::string WinScreenFixture::snapshot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(BRELLMOOR_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto& utils = brellmoor::Utils::getInstance();
    // Draws root_ alone, at the stage size held in Utils, over an opaque background; what a test
    // has not put under root_ is not in the picture.
    auto picture = engine::BitmapCapture::capture(*root_, static_cast<int>(utils.stageWidth),
                                                  static_cast<int>(utils.stageHeight), 0xFF101018);
    std::string path = (dir / (name + ".png")).string();
    picture.savePng(path);
    return path;
}

}  // namespace testsupport
