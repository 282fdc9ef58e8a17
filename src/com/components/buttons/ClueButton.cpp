// One clue button of the clue panel: its two looks, the attract-clip holder and its two sends.
#include "src/com/components/buttons/ClueButton.hpp"

#include <memory>

namespace brellmoor {

ClueButton::ClueButton(std::string buttonId) : id(std::move(buttonId)), tapObject_{{"id", id}} {
    setName(id);
    auto button = std::make_unique<AButtonState>();
    button->create({"clue_button_active", "clue_button_inactive"}, id, SignalsManager::ON_BUTTON_CLICKED);
    button->setName(id + "_image");
    button_ = addChild(std::move(button));
    clueAnimation = addChild(std::make_unique<engine::Sprite>());
    clueAnimation->setName("clueAnimation");
    // The stage sends a click only when the press and the release met this same shown object.
    addEventListener(engine::EventType::Click, [this](engine::Event&) { onTap(); });
}

void ClueButton::activeClue() {
    if (button_->getState() != ACTIVE_STATE) button_->changeState(ACTIVE_STATE);
    button_->setButtonMode(true);
}

void ClueButton::inactiveClue() {
    if (button_->getState() != INACTIVE_STATE) button_->changeState(INACTIVE_STATE);
    if (button_->buttonMode()) button_->setButtonMode(false);
}

void ClueButton::onTap() { _sm.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, tapObject_); }

}  // namespace brellmoor
