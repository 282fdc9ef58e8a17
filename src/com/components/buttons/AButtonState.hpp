// An image button with one image per state that sends its signal the moment it is pressed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/com/components/buttons/AButton.hpp"

namespace brellmoor {

class AButtonState : public AButton {
public:
    // One hidden container per image id (state i is the sprite's child i), images at the display
    // scale; state 0 shown. The id is the one passed (null when none); an empty signal keeps
    // ON_BUTTON_CLICKED.
    void create(const std::vector<std::string>& images, std::optional<std::string> id = std::nullopt,
                const std::string& signal = "");
    // Hides the current state; unless -1, shows `state` and makes it current.
    void changeState(int state);
    // The state last shown.
    int getState() const { return currentState_; }
    int stateCount() const { return static_cast<int>(states_.size()); }
    // true: presses send again (a second true changes nothing); false: presses do nothing.
    void setButtonMode(bool enabled);
    bool buttonMode() const { return pressListener_ != 0; }

private:
    void onPress(const engine::Event& event);

    std::vector<std::string> images_;
    std::vector<engine::Sprite*> states_;
    std::vector<engine::DisplayObject*> stateImages_;
    int currentState_ = 0;
    int pressListener_ = 0;
};

}  // namespace brellmoor
