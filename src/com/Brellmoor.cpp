// The document class: the root of the display tree and the road from launch to the home screen.
#include "src/com/Brellmoor.hpp"

#include "src/com/StartupServices.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "src/com/components/time/GameTimer.hpp"

#include "engine/app/Stage.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/events/KeyCode.hpp"
#include "engine/platform/Platform.hpp"
#include "services/AnalyticsService.hpp"
#include "services/GameServiceExtension.hpp"
#include "services/ServiceContext.hpp"
#include "src/com/commands/DatabaseCommand.hpp"
#include "src/com/commands/InitializeCommand.hpp"
#include "src/com/commands/LoginGameCenterCommand.hpp"
#include "src/com/commands/SocialMediaInitCommand.hpp"
#include "src/com/components/android/BackButtonAndroid.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/mediator/FBLightboxMediator.hpp"
#include "src/com/mediator/LightboxMediator.hpp"
#include "src/com/mediator/LoadingMediator.hpp"
#include "src/com/mediator/SoundMediator.hpp"
#include "src/com/mediator/TutorialLightboxMediator.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/SplashesView.hpp"
#include "src/com/views/sections/LoadingView.hpp"

namespace brellmoor {

namespace {
int& failureCode() {
    static int code = 0;
    return code;
}

// The document class on the stage, whose screens go before the singletons they hear.
Brellmoor*& live() {
    static Brellmoor* document = nullptr;
    return document;
}
}  // namespace

std::string Brellmoor::systemFor(const std::string& osName) {
    if (osName.find("Mac") != std::string::npos) return Constants::MAC;
    if (osName.find("Windows") != std::string::npos) return Constants::WINDOWS;
    if (osName.find("iPhone") != std::string::npos || osName.find("iPad") != std::string::npos) return Constants::iOS;
    return Constants::ANDROID;
}

void Brellmoor::failStartup(const std::string& why) {
    engine::Log::line("start-up stopped: " + why);
    failureCode() = 1;
    engine::Platform::current().quit();
}

int Brellmoor::exitCode() { return failureCode(); }

Brellmoor::Brellmoor() {
    engine::Platform& platform = engine::Platform::current();
    // The device: where the player's files live and what language it speaks.
    const std::string dataFolder = platform.privateStorageDir();
    TWDataBase::setLocation({dataFolder, platform.appDir(), platform.osName()});
    services::ServiceContext::setDataFolder(dataFolder);
    Lang::setDevice({platform.language(), platform.preferredLocales()});
    failureCode() = 0;
    live() = this;

    // The engine's stage is always unscaled (one stage pixel per device pixel), top-left and drawn
    // without smoothing, and its sound never interrupts other audio: nothing to set here.
    engine::Log::line("os " + platform.osName());
    Constants::SYSTEM = systemFor(platform.osName());
    engine::Log::line("Constants.SYSTEM " + Constants::SYSTEM);
    Constants::OS = Constants::ANDROID;

    if (services::AnalyticsService::isSupported()) {
        tracker_ = std::make_unique<services::AnalyticsService>(TRACKING_ID);
        tracker_->trackScreenView("HOME");
    }
    if (services::GameServiceExtension::isSupported()) services::GameServiceExtension::create();

    // Auto-alpha is built into the engine's tweens ("autoAlpha"): nothing to activate.

    addedListener_ = addEventListener(engine::EventType::AddedToStage, [this](engine::Event&) { onAddedToStage(); });

    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_ALL_VIEWS_RENDERED, this, &Brellmoor::onAllViewsRendered);
    hearings_ += bus.connect(SignalsManager::ON_HOME_SHOW_FINISHED, this, &Brellmoor::onHomeShowFinished);
}

Brellmoor::~Brellmoor() {
    if (live() == this) live() = nullptr;
}

void Brellmoor::onAddedToStage() {
    removeEventListener(addedListener_);
    Utils& utils = Utils::getInstance();
    utils.stageWidth = stage()->stageWidth();
    utils.stageHeight = stage()->stageHeight();
    utils.setScale();
    addChild(std::make_unique<SplashesView>([this] { init(); }))->setName("SplashesView");
}

void Brellmoor::init() {
    // The fonts ship as files beside the program: one that cannot be read ends the start-up
    // like any other start-up file, rather than leaving every text blank later.
    try {
        FontManager::getInstance().preloadAll();
    } catch (const std::exception& e) {
        failStartup(std::string("cannot load a font: ") + e.what());
        return;
    }
    Utils::getInstance().checkPad();
    keyListening_ = stage()->listen(engine::EventType::KeyDown, [this](engine::Event& e) { keyDownHandler(e); });

    addChild(MainView::release())->setName("MainView");
    InitializeCommand initialize;
    if (SoundMediator* sound = SoundMediator::current()) sound->listenToApp(*this);

    auto* loadingView = addChild(std::make_unique<LoadingView>());
    loadingView->setName("LoadingView");
    loadingMediator = std::make_unique<LoadingMediator>(loadingView);
    Payload empty;
    loadingMediator->onAssetsLoaded(&empty);

    if (Constants::OS == Constants::ANDROID)
        addChild(std::make_unique<BackButtonAndroid>())->setName("BackButtonAndroid");
}

void Brellmoor::keyDownHandler(engine::Event& event) {
    if (event.keyCode == engine::KeyCode::A) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CLICK_NEW_LANG, Payload{{"lang", "en"}});
    } else if (event.keyCode == engine::KeyCode::W) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CLICK_NEW_LANG, Payload{{"lang", "es"}});
    }
}

void Brellmoor::onAllViewsRendered(const Payload*) { DatabaseCommand command; }

void Brellmoor::onHomeShowFinished(const Payload*) {
    engine::Log::line("home screen shown");
    LoginGameCenterCommand login;
    SocialMediaInitCommand social;
}

void Brellmoor::destroySingletons() {
    // Views take their hearers off the bus as they go, so the screens go while the bus stands.
    if (Brellmoor* document = live()) {
        while (document->numChildren() > 0) document->removeChildAt(document->numChildren() - 1);
    }
    engine::Singletons::destroyAll();
}

}  // namespace brellmoor
