// The message lightbox: a dim layer with one centred text over every screen but the two upper
// lightboxes, faded in and out; at opacity 0 the same layer is the input shield.
#pragma once

#include <memory>
#include <string>

#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class LightboxView : public View, public ViewInterface {
public:
    static constexpr double SPEED = 0.5;

    // Builds the fading layer (dim layer, then the text), invisible at opacity 0.
    void renderView() override;
    // Draws the text as passed and centres its field on the stage again.
    void setText(const std::string& text);
    // Fades the layer in over SPEED; the fades and waits of earlier requests end here.
    void showLightbox();
    // Waits `delay` (0.5 s when absent), then fades out over `speed` (0.5 s when absent).
    void hideLightbox(const Payload* o);
    // At once: the layer visible (or invisible) at opacity 0; running fades end.
    void showBlockScreen();
    void hideBlockScreen();

    engine::Sprite* fadingLayer() const { return layer_; }
    const Label* label() const { return label_.get(); }

private:
    engine::Sprite* layer_ = nullptr;
    std::unique_ptr<Label> label_;
    int offset_ = 0;
    int maxW_ = 0;
};

}  // namespace brellmoor
