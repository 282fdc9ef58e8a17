// The device's back key: closes what lies on top (overlay, drop-down, clue or thunderbolt panel),
#include "src/com/components/android/BackButtonAndroid.hpp"

#include "engine/app/Stage.hpp"
#include "engine/core/Log.hpp"
#include "engine/events/KeyCode.hpp"
#include "engine/platform/Platform.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/TutorialLightboxMediator.hpp"
#include "src/com/views/MainView.hpp"

namespace brellmoor {

BackButtonAndroid::BackButtonAndroid() {
    addedListener_ = addEventListener(engine::EventType::AddedToStage, [this](engine::Event&) { activate(); });
}

BackButtonAndroid::~BackButtonAndroid() = default;

void BackButtonAndroid::activate() {
    removeEventListener(addedListener_);
    keyListening_ = stage()->listen(engine::EventType::KeyDown, [this](engine::Event& e) { onKey(e); });
    currentOpenedPanel = "";
    isSubmenuOpened = false;
    _sm = &SignalsManager::getInstance();
    hearings_ += _sm->connect(SignalsManager::ON_CLUE_PANEL_OPEN, this, &BackButtonAndroid::onCluePanelOpen);
    hearings_ += _sm->connect(SignalsManager::ON_STARS_PANEL_OPEN, this, &BackButtonAndroid::onStarsPanelOpen);
    hearings_ += _sm->connect(SignalsManager::ON_STARS_PANEL_CLOSE, this, &BackButtonAndroid::onPanelClose);
    hearings_ += _sm->connect(SignalsManager::ON_CLUE_PANEL_CLOSE, this, &BackButtonAndroid::onPanelClose);
    hearings_ += _sm->connect(SignalsManager::ON_SUBMENU_HIDE, this, &BackButtonAndroid::onSubmenuHide);
    hearings_ += _sm->connect(SignalsManager::ON_SUBMENU_SHOW, this, &BackButtonAndroid::onSubmenuShow);
    hearings_ += _sm->connect(SignalsManager::ON_SHOW_BLOCK_SCREEN, this, &BackButtonAndroid::onShowBlockScreen);
    hearings_ += _sm->connect(SignalsManager::ON_HIDE_BLOCK_SCREEN, this, &BackButtonAndroid::onHideBlockScreen);
}

void BackButtonAndroid::onKey(engine::Event& event) {
    if (event.keyCode != engine::KeyCode::BACK) return;
    event.preventDefault();
    doBackButtonAndroid();
}

void BackButtonAndroid::doBackButtonAndroid() {
    Navigator& navigator = Navigator::getInstance();
    const std::string section = navigator.getCurrentSection();
    engine::Log::line("ANDROID back: section " + section + ", panel " + currentOpenedPanel + ", overlay " +
                      navigator.overlaySectionActive);
    // The tutorial lies above everything, the input shield included.
    if (TutorialLightboxMediator::exists() && TutorialLightboxMediator::getInstance().isOpen()) {
        _sm->dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, Payload{{"id", "close_tutorial"}});
        return;
    }
    if (isInputShieldUp) return;
    if (!navigator.overlaySectionActive.empty()) {
        _sm->dispatchSignal(SignalsManager::ON_CLOSE_OVERLAY, Payload{{"id", navigator.overlaySectionActive}});
    } else if (isSubmenuOpened) {
        _sm->dispatchSignal(SignalsManager::ON_SUBMENU_FORCED_HIDE, nullptr);
    } else if (currentOpenedPanel == "clues") {
        engine::Log::line("Vamos a cerrar las clues por Android back button");
        _sm->dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, Payload{{"id", "closeClues"}});
    } else if (currentOpenedPanel == "stars") {
        _sm->dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, Payload{{"id", "closeStars"}});
    } else if (section == Constants::HOME) {
        engine::Platform::current().quit();
    } else if (section == Constants::LEVELS) {
        _sm->dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, Payload{{"id", Constants::HOME}});
    } else if (section == Constants::GRID) {
        if (MainView::exists()) engine::Log::line("ANDROID state: " + MainView::getInstance().getGrdiState());
        _sm->dispatchSignal(SignalsManager::ON_ANDROID_BACK_BUTTON, Payload{});
    }
}

}  // namespace brellmoor
