// The language plate: one-state button with its centred label.
#include "src/com/components/buttons/ALanguageButton.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace brellmoor {

ALanguageButton::~ALanguageButton() = default;

void ALanguageButton::createLang(std::optional<std::string> id, const std::string& signalId, const std::string& label,
                                 const std::string& imageID) {
    create({imageID}, std::move(id), signalId);
    auto& fonts = FontManager::getInstance();
    const double s = Utils::getInstance().scale;
    // Design sizes, like every label of the screens: drawn at the display scale.
    LabelOptions options("", label, static_cast<int>(6 * s), 0xFFFFFF, true,
                         fonts.getFontName(Constants::STANDARD_0765), "left", true, static_cast<int>(100 * s));
    // Inside `sprite`, so that a touch on the text is a touch on the plate.
    label_ = std::make_unique<Label>(options, *sprite);
    if (image) label_->centerWith(*image);
    label_->setY(9 * s - 2);
}

void ALanguageButton::changeLabel(const std::string& text) {
    if (label_) label_->set(text);
}

}  // namespace brellmoor
