// One power of the score overlay's strip: its picture, passed at half opacity, or locked.
#include "src/com/components/punctuation/BadgeImage.hpp"

#include <memory>
#include <string>

namespace brellmoor {

BadgeImage::BadgeImage(int n) : power_(n) {
    auto button = std::make_unique<AButtonState>();
    // Its presses go out with an empty id, which no hearer knows.
    button->create({"badge-" + std::to_string(n), "badge-locked"}, std::string());
    button->setName("badge-" + std::to_string(n));
    button_ = addChild(std::move(button));
    locked();
}

void BadgeImage::active() {
    button_->changeState(0);
    setAlpha(1);
}

void BadgeImage::inactive() {
    button_->changeState(0);
    setAlpha(0.5);
}

void BadgeImage::locked() {
    button_->changeState(1);
    setAlpha(1);
}

}  // namespace brellmoor
