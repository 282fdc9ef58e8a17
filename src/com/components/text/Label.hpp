// A text drawn once into a transparent bitmap shown inside a holder; optionally bound to an
// interface-text id and redrawn in each new language.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/WeakRef.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/DisplayObjectContainer.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/signal/Registration.hpp"
#include "engine/text/TextStyle.hpp"
#include "src/com/components/signals/Payload.hpp"
#include "src/com/components/text/LabelOptions.hpp"

namespace brellmoor {

class Label {
public:
    static constexpr int minFontSize = 16;
    // The text engine's box width for a wrapping field given no width.
    static constexpr int defaultBoxWidth = 100;
    // The empty margin a text field keeps inside its box.
    static constexpr int fieldGutter = 2;

    // Draws at once into a bitmap added on top of `holder`, and starts hearing language changes.
    Label(const LabelOptions& options, engine::DisplayObjectContainer& holder);
    ~Label();
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    // Shows the text exactly as passed (never upper-cased), redraws and re-centres.
    void set(const std::string& text);
    // Binds another interface-text id; shown from the next language change.
    void changeID(const std::string& id);
    // Keeps the label horizontally centred on `object`'s width, now and after every redraw.
    void centerWith(const engine::DisplayObject& object);
    // Redraws in a new colour; the same colour as the last one given does nothing.
    void changeColor(int color);

    const std::string& getText() const { return text_; }
    // The bitmap on display; null once it has been destroyed by whoever took it.
    engine::Bitmap* getBitmap() const;
    // A copy of the drawn pixels.
    engine::BitmapData getBitmapData() const;

    double x() const;
    void setX(double value);
    // Reads the bitmap's y; writing places the bitmap at the value plus yAdjust.
    double y() const;
    void setY(double value);
    bool visible() const;
    void setVisible(bool value);
    double alpha() const { return alpha_; }
    void setAlpha(double value);
    // The size of the drawn pixels (not of the bitmap).
    double width() const { return opaqueBounds_.width; }
    double height() const { return opaqueBounds_.height; }
    const engine::PixelRect& opaqueBounds() const { return opaqueBounds_; }
    // Place the drawn pixels, not the whole text box, on whole pixels: their left edge at `left`,
    // their centre at `centre`, their top at `top`. A redraw puts the label back at x 0.
    void placeDrawnLeftAt(double left);
    void placeDrawnCentredOn(double centre);
    void placeDrawnTopAt(double top);

    int yAdjust = 0;

    const std::string& id() const { return id_; }
    const LabelOptions& options() const { return options_; }
    // How the text is drawn now (drawn size, letter spacing, colour, box).
    const engine::TextStyle& textStyle() const { return style_; }
    bool isCentered() const { return centered_; }

    // The vertical offset for a requested size.
    static int yAdjustFor(int requestedSize);

private:
    void draw();
    void recenter();
    void onNewLanguage(const Payload* payload);
    void removeBitmap();

    std::string id_;
    LabelOptions options_;
    engine::WeakRef<engine::DisplayObjectContainer> holder_;
    engine::TextStyle style_;
    std::string text_;
    std::shared_ptr<engine::BitmapData> data_;
    engine::WeakRef<engine::Bitmap> bitmap_;
    engine::PixelRect opaqueBounds_;
    bool centered_ = false;
    engine::WeakRef<const engine::DisplayObject> centeredOn_;
    std::optional<int> lastColor_;
    double alpha_ = 1.0;
    bool fontFailed_ = false;
    // Last, so the label stops hearing the bus before anything else of it goes.
    engine::Registration languageHearing_;
};

}  // namespace brellmoor
