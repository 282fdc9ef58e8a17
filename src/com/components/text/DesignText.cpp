// An interface text at design sizes, made into a label at the display scale.
#include "src/com/components/text/DesignText.hpp"

#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace brellmoor {

// Builds a label from a text given in design pixels, scaling its font size, wrapping width and
// height to the display, and binding it to its text id so that it follows language changes.
std::unique_ptr<Label> DesignText::makeLabel(engine::DisplayObjectContainer& holder) const {
    const double s = Utils::getInstance().scale;
    const std::string shown = id.empty() ? "" : Assets::getInstance().getText(id);
    // Scaled sizes are cut to whole pixels, so size 7 at scale 2.5 gives 17. A wrap of 0 turns
    // wrapping off and passes width -1.
    LabelOptions options(id, shown, static_cast<int>(size * s), color, wrap > 0,
                         FontManager::getInstance().getFontName(fontId), align, upperCase,
                         wrap > 0 ? static_cast<int>(wrap * s) : -1);
    return std::make_unique<Label>(options, holder);
}

std::unique_ptr<Label> DesignText::makeLabel(engine::DisplayObjectContainer& holder, double y) const {
    auto label = makeLabel(holder);
    // The label adds its own yAdjust to this value, and that offset is not scaled.
    label->setY(y * Utils::getInstance().scale);
    return label;
}

}  // namespace brellmoor
