// The top menu bar: for now its back and menu buttons, built in the home state (out of sight above).
#pragma once

#include "com/views/View.hpp"

namespace brellmoor {

class MenuView : public View {
public:
    void renderView();
};

}  // namespace brellmoor
