// The base of the win panels: a content that the host slides out, and the end signal.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/Bitmap.hpp"
#include "engine/signal/Registration.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class WinPanel : public View {
public:
    WinPanel();
    ~WinPanel() override;

    // Sends ON_WIN_PANEL_END_ANIMATION {id: "winPanel"}.
    virtual void onEndAnimation();
    // Starts the panel's clock.
    virtual void begin() {}
    // Stops the clock: nothing still pending happens, and no end signal comes.
    virtual void reset() { cancelPending(); }

    engine::Sprite* contentHolder = nullptr;
    engine::Sprite* content = nullptr;

protected:
    // A delayed call that reset() cancels.
    void later(double seconds, std::function<void()> fn);
    void cancelPending();
    // A label drawn into `holder` in the interface language; bound to `textId` when it is not "".
    std::unique_ptr<Label> label(engine::DisplayObjectContainer& holder, const std::string& textId, int size, int color,
                                 const std::string& fontId, bool upperCase, int wrapWidth = -1);
    // A sprite-sheet picture at the display scale, added to `holder` at design position (x, y).
    engine::Bitmap* picture(engine::DisplayObjectContainer& holder, const std::string& imageId, double x, double y);

    std::unique_ptr<Label> descriptionText;

private:
    engine::DelayedCalls pending_;
};

}  // namespace brellmoor
