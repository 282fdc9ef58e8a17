// The thunderbolt panel's texts: one label in the interface language, at a design height.
#pragma once

#include <memory>
#include <string>

#include "com/components/text/Label.hpp"

namespace brellmoor {

struct PanelText {
    std::string id;  // the interface-text id it is bound to; "" for a text set later
    int size;        // design pixels
    int color;
    std::string fontId;
    bool upperCase;
    int wrap;  // design pixels
    std::string align = "left";
};

// A wrapped label drawn into `holder` at design height `y`.
std::unique_ptr<Label> panelLabel(engine::DisplayObjectContainer& holder, const PanelText& text, double y);

}  // namespace brellmoor
