// The top menu bar's mediator: menu states, section and level titles, and the back button's sound.
#include "src/com/mediator/MenuMediator.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/PayloadReading.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"

namespace brellmoor {

// The view is used here and in each hearer without a null check, so it must be valid from
// construction on and outlive the mediator.
MenuMediator::MenuMediator(MenuView* view) : view(view) {
    // Called only for its side effect; the result is dropped. It stays ahead of the connects below
    // so that the player exists before this mediator can hear anything.
    User::getInstance();
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_RESOLVE_VIEW, this, &MenuMediator::onResolveView);
    hearings_ += bus.connect(SignalsManager::ON_NEW_SECTION_TITLE, this, &MenuMediator::onNewSectionTitle);
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &MenuMediator::onButtonClicked);
    hearings_ += bus.connect(SignalsManager::ON_CHARACTERS_LEFT, this, &MenuMediator::onCharactersLeft);
    // Sets the home state directly, not through the bus, and before onAssetsLoaded renders the
    // view, so setHome must work on an unrendered bar.
    resolve(Constants::MENU_STATE_HOME);
}

void MenuMediator::onAssetsLoaded(const Payload*) {
    view->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::MENU}});
}

// A state that matches none of the four leaves the bar as it was.
void MenuMediator::resolve(const std::string& state) {
    if (state == Constants::MENU_STATE_HOME) view->setHome();
    else if (state == Constants::MENU_STATE_ALL) view->setAll();
    else if (state == Constants::MENU_STATE_CHARACTER) view->setCharacter();
    else if (state == Constants::MENU_STATE_NONE) view->setNone();
}

void MenuMediator::onResolveView(const Payload* o) { resolve(o ? o->text("id") : std::string()); }

// Without a label in the payload the current title stays.
void MenuMediator::onNewSectionTitle(const Payload* o) {
    if (auto label = presentValue(o, "label")) view->setTitle(label->asText());
}

void MenuMediator::onButtonClicked(const Payload* o) {
    if (!o || o->text("id") != "back_button") return;
    // Read at the moment of the press, so a hearer that changes section earlier in the same
    // dispatch would alter which section is matched.
    const std::string section = Navigator::getInstance().getCurrentSection();
    for (const std::string* withSound : {&Constants::ABOUT, &Constants::SCORE, &Constants::INVENTORY,
                                         &Constants::SETTINGS, &Constants::EXTRAS, &Constants::LEVELS}) {
        if (section == *withSound) {
            // SoundMediator hears this and ignores it while effects are off.
            SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED,
                                                         Payload{{"id", Constants::SOUND_CHANGE_LETTER}});
            return;
        }
    }
}

void MenuMediator::onCharactersLeft(const Payload* o) {
    if (!o) return;
    // All three arguments are ints, so a swapped order would still compile.
    view->setCharactersLeft(static_cast<int>(o->integer("completed")), static_cast<int>(o->integer("total")),
                            static_cast<int>(o->integer("level")));
}

}  // namespace brellmoor
