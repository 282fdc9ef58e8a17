// Runs the win sequence: the title, then the points, level and power panels in turn, the skip,
// and the hand-back to the play screen with the level-complete event.
#include "src/com/mediator/WinInformationMediator.hpp"

#include <memory>

#include "engine/core/Singletons.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/views/sections/WinInformationView.hpp"

namespace brellmoor {

// Only this class can make a Token, so although the constructor is public, other code has to come
// through here.
WinInformationMediator& WinInformationMediator::getInstance() {
    return engine::SingletonSlot<WinInformationMediator>::get(Token{});
}

WinInformationMediator::WinInformationMediator(Token) {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_WIN_PANEL_END_ANIMATION, this, &WinInformationMediator::onPanelEnd);
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &WinInformationMediator::onButtonClicked);
}

WinInformationMediator::~WinInformationMediator() = default;

void WinInformationMediator::setView(WinInformationView* winView) {
    view = winView;
    if (view) view->renderView();
}

void WinInformationMediator::preparePanels() {
    if (!view) return;
    view->setPanelsOutOfSight();
    view->setTitle();
}

// The step remembers the sequence number it was scheduled under. One scheduled in sequence 3 does
// nothing once showInformacion() has raised the number to 4.
void WinInformationMediator::later(double seconds, void (WinInformationMediator::*step)()) {
    const unsigned long sequence = sequence_;
    pending_ += engine::DelayedCall(seconds, [this, sequence, step] {
        if (sequence == sequence_) (this->*step)();
    });
}

void WinInformationMediator::showInformacion(const WinInformationList& list) {
    ++sequence_;
    // Steps still waiting from the previous win go before the panel list they would index is
    // rebuilt.
    pending_.reset();
    informationArray = list;
    panelIDsArray.clear();
    currentPanel = 0;
    // Panels play in the order of the records: points, level and badge give three ids and a total
    // of 3. A level or badge record whose id is not the expected text adds no panel. The ids are
    // gathered without a view too, so the total does not depend on it.
    for (const auto& record : informationArray) {
        if (const auto* points = std::get_if<WinPointsModel>(&record)) {
            if (view) view->setupPointsPanel(*points);
            panelIDsArray.push_back(Constants::WIN_PANEL_POINTS);
        } else if (const auto* level = std::get_if<WinLevelModel>(&record); level && level->id == "level") {
            if (view) view->setupLevelPanel(*level);
            panelIDsArray.push_back(Constants::WIN_PANEL_LEVEL);
        } else if (const auto* badge = std::get_if<WinBadgeModel>(&record); badge && badge->id == "badge") {
            if (view) view->setupBadgePanel(*badge);
            panelIDsArray.push_back(Constants::WIN_PANEL_BADGE);
        }
    }
    totalPanels = static_cast<unsigned int>(panelIDsArray.size());
    // This must be set before the first panel is due, because playPanel() returns in any state but
    // running.
    state_ = State::running;
    if (view) {
        view->moveTitle();
        view->enableSkipButton();
    }
    later(0.5, &WinInformationMediator::playPanel);
}

void WinInformationMediator::playPanel() {
    if (state_ != State::running || currentPanel >= static_cast<int>(totalPanels)) return;
    if (view) view->showPanel(panelIDsArray[static_cast<std::size_t>(currentPanel)]);
    pending_ += engine::DelayedCall(0.5, [] {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED,
                                                     Payload{{"id", Constants::SOUND_INTRO_PANEL}});
    });
}

// With three panels, the ends of panels 0 and 1 hide that panel and play the next, and the end of
// panel 2 closes the sequence. After a skip the state is no longer running, so a late end signal
// is ignored and the delayed endSequence() alone finishes.
void WinInformationMediator::onPanelEnd(const Payload*) {
    if (state_ != State::running || totalPanels == 0) return;
    // The total is cast to int before 1 is taken off, which keeps the comparison with the signed
    // index free of unsigned wrap-around.
    if (currentPanel >= static_cast<int>(totalPanels) - 1) {
        endSequence();
        return;
    }
    if (view) view->hidePanel(panelIDsArray[static_cast<std::size_t>(currentPanel)], false);
    ++currentPanel;
    playPanel();
}

void WinInformationMediator::onButtonClicked(const Payload* payload) {
    if (!payload || payload->text("id") != "skipWin" || state_ != State::running) return;
    if (view) {
        view->doSkip();
        view->disableSkipButton();
    }
    currentPanel = static_cast<int>(totalPanels) - 1;
    // Leaving the running state stops playPanel() and onPanelEnd() and makes a second click on
    // skip do nothing, while isShowing() stays true for the 0.6 seconds until the end.
    state_ = State::skipped;
    later(0.6, &WinInformationMediator::endSequence);
}

void WinInformationMediator::endSequence() {
    if (!isShowing()) return;
    // Set before the signals go out, so that a further call returns at the check above and the
    // level-complete event is sent once per sequence.
    state_ = State::ended;
    // back() needs a non-empty list, hence the test of the total. The last panel is hidden with
    // true, where the change between panels passes false.
    if (view && totalPanels > 0) view->hidePanel(panelIDsArray.back(), true);
    KorvoController::getInstance().sendEventLevelComplete(Constants::currentCharacterGuessed);
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_WIN_INFORMATION_FINISHED, Payload{});
}

}  // namespace brellmoor
