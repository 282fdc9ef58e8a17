// The settings overlay: for now its dimmed backdrop and its panel, centred.
#pragma once

#include "com/views/View.hpp"

namespace brellmoor {

class SettingsView : public View {
public:
    void renderView() {
        addStretched("black_pixel", 0.8);
        addCentred("settings_bg");
    }
};

}  // namespace brellmoor
