// The tutorial lightbox: five pictures shown one at a time over a dark layer, with a close and a
// continue button placed by each picture's edges; the topmost layer of the screen.
#pragma once

#include "src/com/components/buttons/AButton.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class TutorialLightboxView : public View, public ViewInterface {
public:
    static constexpr double SPEED = 0.5;

    // Builds the fading layer (dark layer, picture holder, close and continue buttons), hidden.
    void renderView() override;
    // Fades the layer in (visible at once) or out (invisible at the end) over SPEED.
    void showLightbox();
    void hideLightbox();
    // Shows the picture of step `next` (0 to 4) and places the two buttons by its edges.
    void updateTutorial(int next);
    void setButtonCotinue(bool isVisible);

    engine::Sprite* fadingLayer() const { return layer_; }
    AButton* closeButton() const { return close_; }
    AButton* continueButton() const { return continue_; }
    engine::DisplayObject* picture() const { return picture_; }

private:
    engine::Sprite* layer_ = nullptr;
    engine::Sprite* imageHolder_ = nullptr;
    engine::DisplayObject* picture_ = nullptr;
    AButton* close_ = nullptr;
    AButton* continue_ = nullptr;
};

}  // namespace brellmoor
