// An interface text as a screen's design gives it: its text id, its sizes in design pixels, its
// font and case. The label it makes is drawn at the display scale, in the interface language.
#pragma once

#include <memory>
#include <string>

#include "src/com/components/text/Label.hpp"

namespace brellmoor {

struct DesignText {
    std::string id;  // the interface-text id it is bound to; "" for a text set later
    int size;        // design pixels
    int color;
    std::string fontId;
    bool upperCase;
    int wrap = 0;  // the wrapping width in design pixels; 0 for a single line that fits its text
    std::string align = "left";

    // A label drawn into `holder`.
    std::unique_ptr<Label> makeLabel(engine::DisplayObjectContainer& holder) const;
    // The same, at design height `y`.
    std::unique_ptr<Label> makeLabel(engine::DisplayObjectContainer& holder, double y) const;
};

}  // namespace brellmoor
