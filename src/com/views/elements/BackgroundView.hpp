// The full-screen gradient beneath every section, for the app's life.
#pragma once

#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class BackgroundView : public View, public ViewInterface {
public:
    void renderView() override;
};

}  // namespace brellmoor
