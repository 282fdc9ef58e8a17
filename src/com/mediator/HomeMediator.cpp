// The home section's mediator: its first fade-in, and the play and menu buttons, whose ids the
#include "src/com/mediator/HomeMediator.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"

namespace brellmoor {

HomeMediator::HomeMediator(HomeView* view) : SectionMediator(view, Constants::HOME) {
    hearings_ +=
        SignalsManager::getInstance().connect(SignalsManager::ON_BUTTON_CLICKED, this, &HomeMediator::onButtonClicked);
}

// Acts on the id alone, without asking which section is current. A null payload is dropped first,
// and an id that matches no branch sends nothing.
void HomeMediator::onButtonClicked(const Payload* o) {
    if (!o) return;
    auto& bus = SignalsManager::getInstance();
    const std::string id = o->text("id");
    // Shared by the three overlay buttons: the section request goes out before the sound.
    // Capturing bus by reference is fine because the lambda is called only within this method.
    auto overlay = [&bus](const std::string& section) {
        bus.dispatchSignal(SignalsManager::ON_OVERLAY_SECTION_REQUESTED, Payload{{"id", section}});
        bus.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "effect_4"}});
    };
    if (id == "playlevels") {
        // "playlevels" changes section instead of opening an overlay, so it sends its own three
        // signals: navigation to LEVELS, then the view state, then effect_7 where overlays use
        // effect_4.
        bus.dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, Payload{{"id", Constants::LEVELS}});
        bus.dispatchSignal(SignalsManager::ON_RESOLVE_VIEW, Payload{{"id", Constants::MENU_STATE_ALL}});
        bus.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "effect_7"}});
    } else if (id == "score") {
        overlay(Constants::SCORE);
    } else if (id == "settings_link") {
        overlay(Constants::SETTINGS);
    } else if (id == "inventory") {
        overlay(Constants::INVENTORY);
    } else if (id == "moreApps") {
        KorvoController::getInstance().requestMoreApps();
    }
}

}  // namespace brellmoor
