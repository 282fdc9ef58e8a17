// An image button that shows a pressed image while held and sends its signal when the pointer
// is released over it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/buttons/StageRelease.hpp"

namespace brellmoor {

class AButtonExtended : public AButton {
public:
    // Images: normal first, pressed second, at the display scale + 1. The id is the one passed
    // (null when none); an empty signal keeps ON_BUTTON_CLICKED.
    void compose(const std::vector<std::string>& images, std::optional<std::string> id = std::nullopt,
                 const std::string& signal = "");
    // Shows state 0 (normal) or 1 (pressed) at a position inside the background container.
    void changeState(int state, double x = 0, double y = 0);
    int getState() const { return currentState_; }

private:
    void onPress();
    void onRelease(const engine::Event& event);

    std::array<std::string, 2> images_;
    engine::Sprite* background_ = nullptr;
    std::array<engine::Sprite*, 2> states_{};
    int currentState_ = 0;
    StageRelease release_;
};

}  // namespace brellmoor
