// The image button: creation from an image or a clip, clicks and the optional press signal.
#include "src/com/components/buttons/AButton.hpp"

#include "engine/clip/Clip.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace brellmoor {

// Builds a button around one inner sprite and turns pointer events on it into signals on the bus.
// create and createMC take the same path: settle the id and signal, replace the sprite, add the
// picture or clip, then attach the listeners. The listeners belong to the sprite, so each rebuild
// has to attach them again. Clicks refill the shared sendObject, while presses get a payload of
// their own.
AButton::~AButton() = default;

engine::Sprite* AButton::makeSprite() {
    if (sprite) removeChild(sprite);
    // Zero means that the current sprite has no press listener. Left at its old value, it would
    // make listenForPresses skip the new sprite.
    pressListener_ = 0;
    image = nullptr;
    detachedImage_.reset();
    sprite = addChild(std::make_unique<engine::Sprite>());
    // The face is the target of every tap on any part of it (a clip's inner pieces, a label).
    sprite->setMouseChildren(false);
    return sprite;
}

void AButton::takeIdAndSignal(std::optional<std::string> id, const std::string& signalId) {
    setID(std::move(id));
    signal = signalId.empty() ? SignalsManager::ON_BUTTON_CLICKED : signalId;
}

// Changes the stored id and the one in sendObject together, so the next click carries the new id;
// no id is sent as null.
void AButton::setID(std::optional<std::string> id) {
    id_image = std::move(id);
    if (id_image) sendObject.set("id", *id_image);
    else sendObject.set("id", nullptr);
}

void AButton::create(const std::vector<std::string>& images, std::optional<std::string> id,
                     const std::string& signalId) {
    std::string first = images.empty() ? std::string() : images.front();
    // An empty id counts as none: images {"a"} with id "" give the id "a". With no images either,
    // the id is an empty string, not null, so hasID() is still true.
    takeIdAndSignal(id && !id->empty() ? id : std::optional<std::string>(first), signalId);
    makeSprite();
    image = sprite->addChild(Assets::getInstance().getImage(first, scaleIncremental));
    listenForClicks();
}

void AButton::listenForClicks() {
    sprite->addEventListener(engine::EventType::Click, [this](engine::Event& e) { onClick(e); });
    listenForPresses();
}

void AButton::listenForPresses() {
    // Lets setupOnPress come before or after the sprite is made: whichever call finds both present
    // attaches the listener, and the handle prevents a second one. A later setupOnPress needs only
    // to change the name, since onPress reads it at each press.
    if (!pressSignal_ || !sprite || pressListener_ != 0) return;
    pressListener_ = sprite->addEventListener(engine::EventType::PointerDown, [this](engine::Event& e) { onPress(e); });
}

void AButton::createMC(const std::vector<std::string>& images, std::optional<std::string> id,
                       const std::string& signalId) {
    std::string first = images.empty() ? std::string() : images.front();
    takeIdAndSignal(id && !id->empty() ? id : std::optional<std::string>(first), signalId);
    makeSprite();
    auto clip = Assets::getInstance().getAsset(first);
    if (!clip) clip = std::make_unique<engine::Sprite>();  // the library logged the unknown name
    clip->setScale(Utils::getInstance().scale);
    if (auto* asClip = dynamic_cast<engine::Clip*>(clip.get())) asClip->gotoAndStop(1);
    image = sprite->addChild(std::move(clip));
    listenForClicks();
}

void AButton::playFromFrame(int frame) {
    // Does nothing when the image is not a clip. After changeElement it still acts on the first
    // clip, even though that one is no longer shown.
    if (auto* clip = dynamic_cast<engine::Clip*>(image)) clip->gotoAndPlay(frame);
}

std::unique_ptr<engine::DisplayObject> AButton::changeElement(std::unique_ptr<engine::DisplayObject> element) {
    // Without a sprite or a new element nothing changes, and the caller gets its argument back.
    if (!sprite || !element) return element;
    std::unique_ptr<engine::DisplayObject> removed;
    // Only child 0 is exchanged, so anything added above it stays on top.
    if (sprite->numChildren() > 0) removed = sprite->removeChildAt(0);
    sprite->addChildAt(std::move(element), 0);
    if (removed && removed.get() == image) {
        // `image` is a plain pointer, so the button must own the first picture once it leaves the
        // sprite. Starting from A, putting in B returns null and keeps A; putting in C then
        // returns B.
        detachedImage_ = std::move(removed);
        return nullptr;
    }
    return removed;
}

void AButton::setupOnPress(const std::string& pressSignal) {
    pressSignal_ = pressSignal;
    listenForPresses();
}

void AButton::setPointer(Payload& payload, const engine::Event& event) const {
    // The cast drops the fraction, so 12.9 is sent as 12.
    payload.set("x", wholePixels(event.stageX));
    payload.set("y", wholePixels(event.stageY));
}

Payload AButton::pressPayload(const engine::Event& event) const {
    Payload payload;
    if (id_image) payload.set("id", *id_image);
    else payload.set("id", nullptr);
    setPointer(payload, event);
    return payload;
}

void AButton::dispatch(const std::string& signalId, const Payload& payload) const {
    SignalsManager::getInstance().dispatchSignal(signalId, &payload);
}

void AButton::onClick(const engine::Event& event) {
    if (hasXY) {
        setPointer(sendObject, event);
    } else {
        // sendObject is reused, so the position is cleared; otherwise a click after hasXY is
        // turned off would repeat old coordinates.
        sendObject.set("x", nullptr);
        sendObject.set("y", nullptr);
    }
    dispatch(signal, sendObject);
}

void AButton::onPress(const engine::Event& event) {
    if (pressSignal_) dispatch(*pressSignal_, pressPayload(event));
}

}  // namespace brellmoor
