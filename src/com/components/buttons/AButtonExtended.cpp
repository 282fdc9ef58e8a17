// The press-and-release button: pressed image while held, signal on a release over it.
#include "src/com/components/buttons/AButtonExtended.hpp"

#include "engine/core/Log.hpp"
#include "src/com/components/assets/Assets.hpp"

namespace brellmoor {

// Puts both pictures into the button at the start, each in its own sprite, and switches between
// them by visibility. A press shows state 1 and starts the release watch, whose callback goes back
// to state 0. A release over the button also restores state 0, then sends the signal with a fresh
// payload.
void AButtonExtended::compose(const std::vector<std::string>& images, std::optional<std::string> id,
                              const std::string& signalId) {
    takeIdAndSignal(std::move(id), signalId);
    // Ends a watch left from an earlier compose, so that its callback cannot change the state of
    // the new pictures.
    release_.stop();
    for (std::size_t i = 0; i < images_.size(); ++i) images_[i] = i < images.size() ? images[i] : std::string();
    makeSprite();
    background_ = sprite->addChild(std::make_unique<engine::Sprite>());
    for (std::size_t i = 0; i < states_.size(); ++i) {
        states_[i] = background_->addChild(std::make_unique<engine::Sprite>());
        states_[i]->setVisible(false);
        auto* picture = states_[i]->addChild(Assets::getInstance().getImage(images_[i], 1));
        if (i == 0) image = picture;
    }
    currentState_ = 0;
    changeState(0);
    sprite->addEventListener(engine::EventType::PointerDown, [this](engine::Event&) { onPress(); });
    sprite->addEventListener(engine::EventType::PointerUp, [this](engine::Event& e) { onRelease(e); });
}

void AButtonExtended::changeState(int state, double x, double y) {
    if (state < 0 || state > 1 || !background_) {
        engine::Log::line("[WARNING] AButtonExtended " + getID() + ": no state " + std::to_string(state));
        return;
    }
    // Hiding comes before showing so that asking for the current state leaves it visible; the
    // other order would hide it.
    states_[static_cast<std::size_t>(currentState_)]->setVisible(false);
    auto* shown = states_[static_cast<std::size_t>(state)];
    shown->setPosition(x, y);
    shown->setVisible(true);
    currentState_ = state;
}

void AButtonExtended::onPress() {
    changeState(1);
    // A release away from the button does not reach the sprite's PointerUp listener, so this
    // callback is what restores the normal picture then.
    release_.listen(*this, [this] { changeState(0); });
}

void AButtonExtended::onRelease(const engine::Event& event) {
    changeState(0);
    dispatch(signal, pressPayload(event));
}

}  // namespace brellmoor
