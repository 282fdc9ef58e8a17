// The thunderbolt panel's texts.
#include "com/components/thunderbolt/PanelLabel.hpp"

#include "com/components/assets/Assets.hpp"
#include "com/components/text/FontManager.hpp"
#include "com/components/utils/Utils.hpp"

namespace brellmoor {

// Builds one wrapping label for the panel, with font size, wrapping width and height scaled from
// design pixels, and hands its ownership to the caller.
std::unique_ptr<Label> panelLabel(engine::DisplayObjectContainer& holder, const PanelText& text, double y) {
    const double s = Utils::getInstance().scale;
    const std::string shown = text.id.empty() ? "" : Assets::getInstance().getText(text.id);
    LabelOptions options(text.id, shown, static_cast<int>(text.size * s), text.color, true,
                         FontManager::getInstance().getFontName(text.fontId), text.align, text.upperCase,
                         static_cast<int>(text.wrap * s));
    auto label = std::make_unique<Label>(options, holder);
    // Set after building, because the constructor places the bitmap at yAdjust alone; setY adds
    // that offset to the scaled height.
    label->setY(y * s);
    return label;
}

}  // namespace brellmoor
