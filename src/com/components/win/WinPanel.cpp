// The base of the win panels: a content that the host slides out, and the end signal.
#include "src/com/components/win/WinPanel.hpp"

#include "src/com/components/text/FontManager.hpp"
#include "src/com/components/win/PictureSwap.hpp"

namespace brellmoor {

// Gives the win panels two nested sprites to draw in, and helpers for labels, pictures and timed
// steps. Steps booked with later() gather in pending_, and cancelPending() drops them together.
// Text sizes and picture positions come in as design units and are multiplied by utils.scale here.
WinPanel::WinPanel() {
    contentHolder = addChild(std::make_unique<engine::Sprite>());
    content = contentHolder->addChild(std::make_unique<engine::Sprite>());
}

WinPanel::~WinPanel() = default;

void WinPanel::onEndAnimation() {
    _sm.dispatchSignal(SignalsManager::ON_WIN_PANEL_END_ANIMATION, Payload{{"id", "winPanel"}});
}

void WinPanel::later(double seconds, std::function<void()> fn) {
    pending_ += engine::DelayedCall(seconds, std::move(fn));
}

void WinPanel::cancelPending() { pending_.reset(); }

std::unique_ptr<Label> WinPanel::label(engine::DisplayObjectContainer& holder, const std::string& textId, int size,
                                       int color, const std::string& fontId, bool upperCase, int wrapWidth) {
    auto& fonts = FontManager::getInstance();
    // One width decides two things: at the default -1 the text is left-aligned and unwrapped,
    // above 0 it is wrapped and centred. The width is handed on as given, while the size is
    // scaled.
    LabelOptions options(textId, textId.empty() ? "" : assets.getText(textId), size * utils.scale, color, wrapWidth > 0,
                         fonts.getFontName(fontId), wrapWidth > 0 ? "center" : "left", upperCase, wrapWidth);
    return std::make_unique<Label>(options, holder);
}

engine::Bitmap* WinPanel::picture(engine::DisplayObjectContainer& holder, const std::string& imageId, double x,
                                  double y) {
    auto* bitmap = holder.addChild(makePicture(assets, imageId));
    bitmap->setPosition(x * utils.scale, y * utils.scale);
    return bitmap;
}

}  // namespace brellmoor
