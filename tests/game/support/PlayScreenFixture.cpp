// The whole game headless with its own bundle, brought to the play screen.
#include "game/support/PlayScreenFixture.hpp"

#include "BuiltinArtFiles.hpp"
#include "EmbeddedContent.hpp"
#include "com/Brellmoor.hpp"
#include "com/commands/RequestLevelCommand.hpp"
#include "com/components/constants/Constants.hpp"
#include "com/components/navigator/Navigator.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/utils/Utils.hpp"
#include "com/models/GridElementSizeModel.hpp"
#include "com/views/MainView.hpp"
#include "core/Log.hpp"
#include "text/UnicodeCase.hpp"

namespace testsupport {

using brellmoor::SignalsManager;

void PlayScreenFixture::SetUp() {
    folder_ = std::filesystem::temp_directory_path() /
              ("brellmoor-play-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    sink_ = engine::Log::addSink([this](std::string_view line) { logLines_.emplace_back(line); });
    // The game's own levels, names and start-up art, in case a fixture of this binary replaced them.
    registerEmbeddedContent();
    registerBuiltinArt();
}

void PlayScreenFixture::TearDown() {
    if (driver_) {
        brellmoor::Brellmoor::destroySingletons();
        driver_.reset();
    }
    engine::Log::removeSink(sink_);
    std::filesystem::remove_all(folder_);
}

void PlayScreenFixture::launchToHome(int width, int height, const std::string& languageTag) {
    heard_.clear();
    engine::AppOptions options;
    options.platform.stageWidth = width;
    options.platform.stageHeight = height;
    options.platform.dataDir = folder_.string();
    options.platform.appDir = appDir_.string();
    options.platform.osName = "Linux";
    options.platform.languageTag = languageTag;
    driver_ = std::make_unique<engine::testing::Driver>([this](engine::App& app) {
        app.stage().addChild(std::make_unique<brellmoor::Brellmoor>());
        auto& bus = SignalsManager::getInstance();
        for (const std::string& id : SignalsManager::signalIds()) {
            bus.addCallback(id, &owner_, "play-fixture", [this, id](const brellmoor::Payload* p) {
                heard_.push_back({id, p ? p->text("id") : "(null)", p ? p->text("label") : ""});
            });
        }
    }, options);
    auto homeShown = [this] {
        for (const auto& h : heard_)
            if (h.id == SignalsManager::ON_HOME_SHOW_FINISHED) return true;
        return false;
    };
    while (!homeShown() && driver_->now() < 60) driver_->advanceFrames(1);
    ASSERT_TRUE(homeShown());
}

void PlayScreenFixture::openLevel(const std::string& levelId) {
    brellmoor::RequestLevelCommand::getInstance().requestLevel(levelId);
    const double until = driver_->now() + 5;
    while (brellmoor::Navigator::getInstance().getCurrentSection() != brellmoor::Constants::GRID && driver_->now() < until)
        driver_->advanceFrames(1);
    ASSERT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), brellmoor::Constants::GRID);
    driver_->advance(0.6);
}

bool PlayScreenFixture::runUntilState(const std::string& state, double seconds) {
    const double until = driver_->now() + seconds;
    while (mediator().getState() != state && driver_->now() < until) driver_->advanceFrames(1);
    return mediator().getState() == state;
}

engine::Point PlayScreenFixture::tileCentre(int column, int row) const {
    const auto& cell = brellmoor::Utils::getInstance().characterInfo;
    return {view().xIni + column * brellmoor::GridElementSizeModel::WIDTH + cell.width / 2,
            view().yHolderInitial + row * brellmoor::GridElementSizeModel::HEIGHT + cell.height / 2};
}

void PlayScreenFixture::tapCharacter() {
    const auto& utils = brellmoor::Utils::getInstance();
    // The same spot a frame apart: no speed.
    driver_->press(utils.stageWidth / 2.0, view().yZoomIn + 60);
    driver_->advanceFrames(2);
    driver_->release(utils.stageWidth / 2.0, view().yZoomIn + 60);
    driver_->advanceFrames(1);
}

void PlayScreenFixture::swipe(double pixelsPerFrame, int frames) {
    const auto& utils = brellmoor::Utils::getInstance();
    double x = utils.stageWidth / 2.0 - pixelsPerFrame * frames / 2;
    const double y = view().yZoomIn + 60;
    driver_->press(x, y);
    driver_->advanceFrames(1);
    for (int i = 0; i < frames; ++i) {
        x += pixelsPerFrame;
        driver_->move(x, y);
        driver_->advanceFrames(1);
    }
    driver_->release(x, y);
    driver_->advanceFrames(1);
}

bool PlayScreenFixture::tapKey(const std::string& text) {
    brellmoor::Keyboard& keyboard = *view().keyboard;
    brellmoor::KeyboardLayout* layout = keyboard.getLayout(keyboard.getCurrentLayout());
    std::string wanted = engine::UnicodeCase::toLower(text);
    // The answer reads these as a plain "a", and no key shows them.
    if (wanted == "â" || wanted == "ã") wanted = "a";
    for (const auto& keyText : layout->keyTexts()) {
        if (engine::UnicodeCase::toLower(keyText) != wanted) continue;
        return tapObject(*layout->getKey(keyText));
    }
    return false;
}

bool PlayScreenFixture::tapObject(const engine::DisplayObject& object) {
    if (!object.stage()) return false;
    const engine::Rect bounds = object.getBounds(&driver_->stage());
    driver_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    driver_->advanceFrames(1);
    return true;
}

std::vector<std::string> PlayScreenFixture::heard(const std::string& id, const std::string& key) const {
    std::vector<std::string> out;
    for (const auto& h : heard_)
        if (h.id == id) out.push_back(key == "label" ? h.label : h.payloadId);
    return out;
}

void PlayScreenFixture::screenshot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(BRELLMOOR_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    driver_->snapshot((dir / (name + ".png")).string());
}

bool PlayScreenFixture::logHas(const std::string& text) const {
    for (const auto& line : logLines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

brellmoor::GridMediator& PlayScreenFixture::mediator() const { return *brellmoor::MainView::getInstance().gridMediator(); }

brellmoor::GridView& PlayScreenFixture::view() const { return *mediator().view; }

}  // namespace testsupport
