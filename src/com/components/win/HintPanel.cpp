// The tip box of the points panel: a picture above a centred sentence.
#include "src/com/components/win/HintPanel.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "src/com/components/win/PictureSwap.hpp"

namespace brellmoor {

HintPanel::HintPanel(int width) {
    // The panel owns the bitmap through addChild; `picture` only points at it. The negative y
    // places it above the panel's origin.
    picture = addChild(makePicture(assets, "info_thunderbolt"));
    picture->setPosition(0, -25 * utils.scale);
    auto& fonts = FontManager::getInstance();
    // `width` goes in unscaled because it is already in stage pixels, unlike the font size.
    LabelOptions options("", "", 6 * utils.scale, 0xFFFFFF, true, fonts.getFontName(Constants::STANDARD_0756), "center",
                         false, width);
    sentence = std::make_unique<Label>(options, *this);
    sentence->setY(3 * utils.scale);
}

// `text` is the sentence itself, not a key. The picture keeps its position, and its old pixels too
// when no image is found for imageID.
void HintPanel::updatePanel(const std::string& imageID, const std::string& text, int color) {
    swapPicture(assets, *picture, imageID);
    sentence->set(text);
    sentence->changeColor(color);
}

}  // namespace brellmoor
