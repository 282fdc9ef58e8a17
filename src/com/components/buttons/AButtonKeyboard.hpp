// One key of the on-screen keyboard: drawn at its own key scale, it shows its pressed image
// while held and sends its signal (with its text as the id) the moment it is pressed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/buttons/StageRelease.hpp"

namespace brellmoor {

class AButtonKeyboard : public AButton {
public:
    explicit AButtonKeyboard(int finalScale) : finalScale_(finalScale) {}

    // Images: normal first, pressed second, drawn at exactly the key scale. The id defaults to
    // the first image id; an empty signal keeps ON_BUTTON_CLICKED.
    void create(const std::vector<std::string>& images, std::optional<std::string> id = std::nullopt,
                const std::string& signal = "");
    // Hides the image shown and shows the image of `state` (0 or 1) at a position in the key.
    void changeState(int state, double newX = 0, double newY = 0);
    int getState() const { return currentState_; }
    int keyScale() const { return finalScale_; }

private:
    void onPress(const engine::Event& event);

    int finalScale_;
    std::array<engine::DisplayObject*, 2> stateImages_{};
    int currentState_ = 0;
    StageRelease release_;
};

}  // namespace brellmoor
