// The loading screen: the gradient and the hero clip that rises in, and later leaves and fades out.
#pragma once

#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class LoadingView : public View, public ViewInterface {
public:
    ~LoadingView() override;

    // Draws the gradient and brings the clip up to mid-screen.
    void renderView() override;
    // The clip leaves upwards, the view fades out, then ON_INITIAL_LOADING_FINISHED {}.
    void hideAnimation();

    engine::DisplayObject* bg = nullptr;
    engine::DisplayObject* loadingMC = nullptr;

private:
    void stopClipAtMovement();
    void onHidden();
};

}  // namespace brellmoor
