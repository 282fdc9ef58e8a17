// One keyboard key: its two images at the key scale, its signal at the press.
#include "src/com/components/buttons/AButtonKeyboard.hpp"

#include "engine/core/Log.hpp"
#include "src/com/components/assets/Assets.hpp"

namespace brellmoor {

// Places both images of a key at its own scale and shows one at a time. The signal goes out on
// pointer down, not on a click, and the release watch only brings the normal image back. The
// shared sendObject carries the pointer position on every press, whatever hasXY says.
void AButtonKeyboard::create(const std::vector<std::string>& images, std::optional<std::string> id,
                             const std::string& signalId) {
    std::string first = images.empty() ? std::string() : images.front();
    takeIdAndSignal(id && !id->empty() ? id : std::optional<std::string>(first), signalId);
    release_.stop();
    makeSprite();
    for (std::size_t i = 0; i < stateImages_.size(); ++i) {
        // A key given one image uses it for both states: {"k"} shows "k" whether held or not.
        std::string imageId = i < images.size() ? images[i] : first;
        stateImages_[i] = sprite->addChild(Assets::getInstance().getImageRaw(imageId, finalScale_));
        stateImages_[i]->setVisible(false);
    }
    image = stateImages_[0];
    currentState_ = 0;
    changeState(0);
    sprite->addEventListener(engine::EventType::PointerDown, [this](engine::Event& e) { onPress(e); });
}

void AButtonKeyboard::changeState(int state, double newX, double newY) {
    // The image pointers are null until create has run, so an earlier call ends here with a log
    // line.
    if (state < 0 || state > 1 || !stateImages_[0]) {
        engine::Log::line("[WARNING] AButtonKeyboard " + getID() + ": no state " + std::to_string(state));
        return;
    }
    // Hide first, then show: with the same state twice, the image must end up visible.
    stateImages_[static_cast<std::size_t>(currentState_)]->setVisible(false);
    auto* shown = stateImages_[static_cast<std::size_t>(state)];
    shown->setPosition(newX, newY);
    shown->setVisible(true);
    currentState_ = state;
}

void AButtonKeyboard::onPress(const engine::Event& event) {
    changeState(1);
    release_.listen(*this, [this] { changeState(0); });
    setPointer(sendObject, event);
    // Sent last, so hearers find the key already in state 1 with its release being watched.
    dispatch(signal, sendObject);
}

}  // namespace brellmoor
