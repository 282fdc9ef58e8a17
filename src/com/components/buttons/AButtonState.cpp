// The state button: one hidden container per state, its signal at the press.
#include "src/com/components/buttons/AButtonState.hpp"

#include "engine/core/Log.hpp"
#include "src/com/components/assets/Assets.hpp"

namespace brellmoor {

// Keeps a stack of pictures, one per state, and shows at most one of them. create fills states_
// and stateImages_ in step, so one index serves both, then shows state 0 and starts listening for
// presses. changeState swaps visibility and setButtonMode adds or removes the press listener, so
// the look and the pressing change independently.
void AButtonState::create(const std::vector<std::string>& images, std::optional<std::string> id,
                          const std::string& signalId) {
    takeIdAndSignal(std::move(id), signalId);
    images_ = images;
    states_.clear();
    stateImages_.clear();
    // Zero means not listening; a number left from an earlier create would make
    // setButtonMode(true) below skip adding the listener.
    pressListener_ = 0;
    makeSprite();
    for (const auto& imageId : images_) {
        auto* holder = sprite->addChild(std::make_unique<engine::Sprite>());
        holder->setVisible(false);
        auto* picture = holder->addChild(Assets::getInstance().getImage(imageId));
        picture->setVisible(false);
        states_.push_back(holder);
        stateImages_.push_back(picture);
    }
    image = stateImages_.empty() ? nullptr : stateImages_.front();
    currentState_ = 0;
    // With an empty image list this logs a warning and shows nothing.
    changeState(0);
    setButtonMode(true);
}

void AButtonState::changeState(int state) {
    int count = stateCount();
    if (state != -1 && (state < 0 || state >= count)) {
        engine::Log::line("[WARNING] AButtonState " + getID() + ": no state " + std::to_string(state));
        return;
    }
    if (currentState_ >= 0 && currentState_ < count) {
        states_[static_cast<std::size_t>(currentState_)]->setVisible(false);
        stateImages_[static_cast<std::size_t>(currentState_)]->setVisible(false);
    }
    // After -1 nothing shows, yet currentState_ still holds the last state, and passing that
    // number shows it again.
    if (state == -1) return;
    states_[static_cast<std::size_t>(state)]->setVisible(true);
    stateImages_[static_cast<std::size_t>(state)]->setVisible(true);
    currentState_ = state;
}

void AButtonState::setButtonMode(bool enabled) {
    if (!sprite) return;
    if (enabled) {
        if (pressListener_ == 0)
            pressListener_ =
                sprite->addEventListener(engine::EventType::PointerDown, [this](engine::Event& e) { onPress(e); });
        return;
    }
    if (pressListener_ != 0) sprite->removeEventListener(pressListener_);
    pressListener_ = 0;
    engine::Log::line("Quitamos el comportamiento de botón de " + (hasID() ? getID() : std::string("null")));
}

void AButtonState::onPress(const engine::Event& event) {
    setPointer(sendObject, event);
    dispatch(signal, sendObject);
}

}  // namespace brellmoor
