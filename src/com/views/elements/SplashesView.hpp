// The splash sequence: the publisher's logo for 2 s and its fade, then the studio's logo faded in,
// held and faded out; 7 s in all, then the callback.
#pragma once

#include <functional>
#include <string>

#include "src/com/views/View.hpp"

namespace brellmoor {

class SplashesView : public View {
public:
    // Starts the sequence at once; `callback` runs once, when it ends.
    explicit SplashesView(std::function<void()> callback);
    ~SplashesView() override;

    // The publisher logo's frame label for a stage height.
    static std::string logoFrameFor(int stageHeight);

    engine::DisplayObject* korvoLogo = nullptr;
    engine::DisplayObject* quendraLogo = nullptr;
    int waitTime = 2;

private:
    void showStudioLogo();

    std::function<void()> callback;
};

}  // namespace brellmoor
