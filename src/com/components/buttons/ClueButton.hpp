// One clue button of the clue panel: an active or inactive image, a holder for the attract clip
// above it, and its id on the bus at a press (active only) and at a completed tap (either look).
#pragma once

#include <string>

#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class ClueButton : public View {
public:
    static constexpr int ACTIVE_STATE = 0;
    static constexpr int INACTIVE_STATE = 1;

    explicit ClueButton(std::string id);

    // The active look; a press sends {id, x, y}.
    void activeClue();
    // The inactive look; a press sends nothing.
    void inactiveClue();
    bool isActive() const { return button_->buttonMode(); }

    const std::string id;
    AButtonState& imageButton() const { return *button_; }
    // The owner places an animation in here; it lies above the image and is part of the tap area.
    engine::Sprite* clueAnimation = nullptr;

private:
    void onTap();

    AButtonState* button_ = nullptr;
    Payload tapObject_;
};

}  // namespace brellmoor
