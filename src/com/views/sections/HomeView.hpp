// The home screen: for now its ground line, its show and hide, and the first fade-in.
#pragma once

#include "com/views/View.hpp"
#include "com/views/ViewInterface.hpp"

namespace brellmoor {

class HomeView : public View, public ViewInterface {
public:
    // Builds the screen at alpha 0.
    void renderView() override;
    // Fades the view in over 1 s, then sends ON_HOME_SHOW_FINISHED {} (the first time only).
    void init();

private:
    bool showFinishedSent_ = false;
};

}  // namespace brellmoor
