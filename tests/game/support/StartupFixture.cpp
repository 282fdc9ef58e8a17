// The whole game headless on the virtual clock, from launch, on the real built bundle.
#include "tests/game/support/StartupFixture.hpp"

#include <fstream>

#include "engine/core/Clock.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/render/BitmapCapture.hpp"
#include "engine/sound/SoundJournal.hpp"
#include "src/com/Brellmoor.hpp"
#include "src/com/StartupServices.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "tests/game/support/GameDataFixture.hpp"
#include "tests/game/support/RealBundle.hpp"
#include "tests/support/TempFolder.hpp"

namespace testsupport {

using brellmoor::SignalsManager;

// Starts the game under a driver, steps it frame by frame and answers questions from the signals
// kept in heard_. SetUp() prepares the folder, the bundle and the start-up services; launch() must
// come before the helpers that step, tap or draw, since they use driver_. quit() ends a run so
// that launch() can begin another on the same folder. Each launch empties heard_, so times and
// frames belong to the latest run.
void StartupFixture::SetUp() {
    folder_ = testsupport::testFolder();
    useRealBundle();
    seam_ = StartupServicesDouble::install();
    // The sound journal is the program's: a test reads only what its own run played.
    engine::SoundJournal::clear();
}

// The game goes before the services it was started with. After a test that has already quit, or
// never launched, quit() returns at once.
void StartupFixture::TearDown() {
    quit();
    brellmoor::StartupServices::uninstall();
}

void StartupFixture::launch(int width, int height) {
    heard_.clear();
    engine::AppOptions options;
    options.platform.stageWidth = width;
    options.platform.stageHeight = height;
    options.platform.dataDir = folder_.string();
    options.platform.appDir = BRELLMOOR_BINARY_DIR;
    options.platform.osName = osName_;
    options.platform.languageTag = languageTag_;
    driver_ = std::make_unique<engine::testing::Driver>(
        [this](engine::App& app) {
            app.stage().addChild(std::make_unique<brellmoor::Brellmoor>());
            // The callbacks are added once the document class is on the stage, so heard_ begins
            // with what is sent after that.
            auto& bus = SignalsManager::getInstance();
            for (const std::string& id : SignalsManager::signalIds()) {
                bus.addCallback(id, &owner_, "startup-fixture", [this, id](const brellmoor::Payload* p) {
                    // driver_ is set only when make_unique has returned. On a first launch, or
                    // after quit(), a signal sent earlier than that finds it null and is kept with
                    // time 0.0 and frame 0. A signal without a payload is kept as "(null)".
                    heard_.push_back({id, p ? p->text("id") : "(null)", driver_ ? driver_->now() : 0.0,
                                      driver_ ? driver_->app().frameCount() : 0});
                });
            }
        },
        options);
}

void StartupFixture::quit() {
    if (!driver_) return;
    // The singletons go while the driver still lives. The count is taken after reset(), so it also
    // covers whatever the app's own destruction touched.
    brellmoor::Brellmoor::destroySingletons();
    driver_.reset();
    // Nothing the display tree does on its way out may bring a single instance back.
    std::string left;
    for (const auto& name : engine::Singletons::names()) left += name + " ";
    EXPECT_EQ(engine::Singletons::count(), 0u) << left;
}

// The limit counts from now, but the signal counts from the launch: an id already in heard_ gives
// true without running a frame. Called at 5.0 with the default 60, the wait ends at 65.0 at the
// latest, or sooner if the app starts quitting.
bool StartupFixture::runUntil(const std::string& id, double seconds) {
    double until = driver_->now() + seconds;
    while (timeOf(id) < 0 && driver_->now() < until && !driver_->app().quitting()) driver_->advanceFrames(1);
    return timeOf(id) >= 0;
}

bool StartupFixture::launchToHome(int width, int height) {
    launch(width, height);
    return runUntil(SignalsManager::ON_HOME_SHOW_FINISHED);
}

void StartupFixture::setWallClock(std::int64_t seconds) {
    auto* clock = dynamic_cast<engine::VirtualClock*>(&driver_->app().clock());
    ASSERT_NE(clock, nullptr) << "the headless app runs on the virtual clock";
    clock->setWallSeconds(seconds);
}

double StartupFixture::timeOf(const std::string& id) const {
    for (const auto& h : heard_)
        if (h.id == id) return h.time;
    return -1;
}

// 0 stands both for an id never heard and for one recorded before driver_ was set; timeOf() tells
// them apart, with -1 for the first and 0.0 for the second.
unsigned long long StartupFixture::frameOf(const std::string& id) const {
    for (const auto& h : heard_)
        if (h.id == id) return h.frame;
    return 0;
}

std::vector<StartupFixture::Heard> StartupFixture::heardOf(const std::string& id) const {
    std::vector<Heard> out;
    for (const auto& h : heard_)
        if (h.id == id) out.push_back(h);
    return out;
}

std::vector<std::string> StartupFixture::journal() const {
    std::vector<std::string> lines;
    std::ifstream in(folder_ / "services.log");
    // A log that cannot be opened fails the first getline, so the result is an empty list and not
    // an error.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool StartupFixture::logHas(const std::string& text) const {
    for (const auto& line : logLines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

bool StartupFixture::tapFreeClues(double x, double y) {
    // The length of the record before the tap marks where the tap's own signals begin, so a
    // lightbox shown earlier in the run does not count.
    const std::size_t before = heard_.size();
    driver_->tap(x, y);
    driver_->advanceFrames(1);
    for (std::size_t i = before; i < heard_.size(); ++i)
        if (heard_[i].id == SignalsManager::ON_LIGHTBOX_SHOW) return true;
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW,
                                                 brellmoor::Payload{{"text", "gameplay_loading"}});
    brellmoor::KorvoController::getInstance().playRewardVideo(brellmoor::Constants::REWARD_TYPE_CLUES);
    return false;
}

void StartupFixture::screenshot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(BRELLMOOR_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    driver_->snapshot((dir / (name + ".png")).string());
}

engine::BitmapData StartupFixture::drawnStage() const {
    engine::Stage& stage = driver_->stage();
    // Starts as opaque black, so stage areas that nothing covers look the same in every drawing
    // and drop out when two are compared.
    engine::BitmapData shot(stage.stageWidth(), stage.stageHeight(), 0xFF000000);
    engine::BitmapCapture::draw(stage, shot);
    return shot;
}

engine::BitmapData StartupFixture::drawnWithout(const std::vector<engine::DisplayObject*>& objects) const {
    // Visibility is saved by position in the list and put back in the same order. List each object
    // once: a second entry would save the state it already has here, hidden, and restore that
    // last.
    std::vector<bool> wasVisible;
    for (engine::DisplayObject* object : objects) {
        wasVisible.push_back(object->visible());
        object->setVisible(false);
    }
    engine::BitmapData shot = drawnStage();
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->setVisible(wasVisible[i]);
    return shot;
}

PixelMask StartupFixture::drawnBy(const std::vector<engine::DisplayObject*>& objects) const {
    // C++ leaves the order of the two drawings open. Either works, because drawnWithout() has put
    // every visibility back by the time it returns.
    return PixelMask(drawnStage(), drawnWithout(objects));
}

}  // namespace testsupport
