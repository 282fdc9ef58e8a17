// The text label: building, drawing, language refresh, centring and the redirected properties.
#include "src/com/components/text/Label.hpp"

#include <cmath>
#include <exception>

#include "engine/core/Log.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/text/FontManager.hpp"

namespace brellmoor {

// A change of text, colour or language runs one sequence: draw() removes the old bitmap, renders
// the text and adds a new bitmap to the holder, then recenter() restores the x that the redraw
// lost. The display tree owns the bitmap and the label sees it through a weak reference, so users
// of it check for null first. The vertical offset follows the requested size and not the drawn
// one: size 12 is drawn at 16 but gets -7, where a requested 16 gets -8.
int Label::yAdjustFor(int size) {
    if (size >= 1 && size <= 8) return -5;
    if (size >= 12 && size <= 15) return -7;
    if (size == 16 || size == 17) return -8;
    if (size >= 18 && size <= 23) return -9;
    if (size >= 24 && size <= 31) return -11;
    if (size >= 32 && size <= 39) return -14;
    if (size == 40) return -17;
    return -20;  // 9 to 11 included: those sizes sit as high as the largest ones
}

Label::Label(const LabelOptions& options, engine::DisplayObjectContainer& holder)
    : id_(options.id), options_(options), holder_(holder) {
    auto& fonts = FontManager::getInstance();
    int drawnSize = options_.size;
    int spacing = options_.letterSpacing;
    // Smaller sizes are drawn at 16 with the letter spacing reduced by one. options_.size keeps
    // the requested size, which draw() needs for the offset.
    if (drawnSize < minFontSize) {
        drawnSize = minFontSize;
        spacing = options_.letterSpacing - 1;
    }
    // The options carry a family name, while the style needs the name of the asset.
    style_.font = fonts.assetForFamily(options_.fontName);
    style_.size = drawnSize;
    style_.letterSpacing = spacing;
    style_.align = engine::textAlignNamed(options_.align).value_or(engine::TextAlign::Left);
    style_.wordWrap = options_.wordWrap;
    // A wrapping field keeps its width and grows to its lines; any other field fits its text.
    style_.width = options_.wordWrap ? (options_.width != -1 ? options_.width : defaultBoxWidth) : -1;
    style_.height = -1;
    style_.gutter = fieldGutter;
    style_.colour = static_cast<std::uint32_t>(options_.color) & 0xFFFFFF;

    text_ = options_.toUppercase ? engine::UnicodeCase::toUpper(options_.text) : options_.text;
    draw();
    // Connected after the first draw, so the handler works on a complete label.
    languageHearing_ =
        SignalsManager::getInstance().connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &Label::onNewLanguage);
}

// The bitmap belongs to its holder's tree and stays there.
Label::~Label() = default;

engine::Bitmap* Label::getBitmap() const { return bitmap_.get(); }

engine::BitmapData Label::getBitmapData() const { return data_ ? *data_ : engine::BitmapData(); }

void Label::removeBitmap() {
    engine::Bitmap* bitmap = getBitmap();
    // A bitmap without a parent is not removed from anywhere, only forgotten.
    if (bitmap && bitmap->parent()) bitmap->parent()->removeChild(bitmap);
    bitmap_.reset();
}

void Label::draw() {
    // Read before the old bitmap goes, so a redraw keeps the label's height. The value already
    // contains yAdjust and must not get it twice: at size 16, setY(30) puts the bitmap at 22, and
    // the new one goes to 22 as well.
    std::optional<double> keptY;
    if (engine::Bitmap* old = getBitmap()) keptY = old->y();
    removeBitmap();
    data_.reset();

    auto& fonts = FontManager::getInstance();
    engine::BitmapData pixels;
    try {
        pixels = fonts.renderer().render(text_, style_).bitmap;
    } catch (const std::exception& e) {
        // The flag is not cleared again, so a label logs only its first failure.
        if (!fontFailed_) engine::Log::line(std::string("[ERROR] Label: ") + e.what());
        fontFailed_ = true;
    }
    // Measured before the pixels are moved away on the next line.
    opaqueBounds_ = pixels.opaqueBounds();
    data_ = std::make_shared<engine::BitmapData>(std::move(pixels));

    yAdjust = yAdjustFor(options_.size);
    engine::DisplayObjectContainer* holder = holder_.get();
    // Text, pixels and bounds are already up to date here, so they can still be read without a
    // holder.
    if (!holder) {
        engine::Log::line("[WARNING] Label: the holder of \"" + text_ + "\" is gone; the text is not shown");
        return;
    }
    auto bitmap = std::make_unique<engine::Bitmap>(data_);
    bitmap->setAlpha(alpha_);
    bitmap->setPosition(0, keptY ? *keptY : yAdjust);
    bitmap_ = holder->addChild(std::move(bitmap));
}

void Label::recenter() {
    engine::Bitmap* bitmap = getBitmap();
    const engine::DisplayObject* on = centeredOn_.get();
    if (!centered_ || !bitmap || !on) return;
    // An object 100 wide and a drawn text 40 wide give x 30. The object's own x is not added; the
    // result is in the holder's coordinates.
    bitmap->setX(on->width() / 2 - width() / 2);
}

void Label::set(const std::string& text) {
    text_ = text;
    draw();
    recenter();
}

void Label::changeID(const std::string& id) { id_ = id; }

void Label::centerWith(const engine::DisplayObject& object) {
    centered_ = true;
    centeredOn_ = &object;
    recenter();
}

void Label::changeColor(int color) {
    // lastColor_ starts empty and does not know the colour from the options, so the first call
    // redraws in any case.
    if (lastColor_ && *lastColor_ == color) return;
    lastColor_ = color;
    style_.colour = static_cast<std::uint32_t>(color) & 0xFFFFFF;
    draw();
    recenter();
}

void Label::onNewLanguage(const Payload*) {
    // An unbound label keeps its text. A bound one loses whatever set() gave it and shows the text
    // of its id again.
    if (id_.empty()) return;
    style_.wordWrap = options_.wordWrap;
    std::string text = Assets::getInstance().getText(id_);
    text_ = options_.toUppercase ? engine::UnicodeCase::toUpper(text) : text;
    draw();
    recenter();
}

double Label::x() const {
    engine::Bitmap* bitmap = getBitmap();
    return bitmap ? bitmap->x() : 0.0;
}

void Label::setX(double value) {
    if (engine::Bitmap* bitmap = getBitmap()) bitmap->setX(value);
}

double Label::y() const {
    engine::Bitmap* bitmap = getBitmap();
    return bitmap ? bitmap->y() : 0.0;
}

void Label::setY(double value) {
    // y() returns the shifted value, so passing y() back to setY moves the label by yAdjust once
    // more.
    if (engine::Bitmap* bitmap = getBitmap()) bitmap->setY(value + yAdjust);
}

// The drawn pixels begin some way inside the bitmap. With left 10 and bounds starting at 3, the
// bitmap goes to 7.
void Label::placeDrawnLeftAt(double left) { setX(std::floor(left - opaqueBounds_.x)); }

void Label::placeDrawnCentredOn(double centre) { placeDrawnLeftAt(centre - width() / 2); }

// yAdjust is taken off because setY adds it. With top 20, bounds starting at 6 and yAdjust -8,
// setY gets 22, the bitmap lands at 14 and its pixels at 20.
void Label::placeDrawnTopAt(double top) { setY(std::floor(top - opaqueBounds_.y - yAdjust)); }

bool Label::visible() const {
    engine::Bitmap* bitmap = getBitmap();
    return bitmap && bitmap->visible();
}

void Label::setVisible(bool value) {
    if (engine::Bitmap* bitmap = getBitmap()) bitmap->setVisible(value);
}

void Label::setAlpha(double value) {
    // Remembered even without a bitmap, since draw() gives it to the next one.
    alpha_ = value;
    if (engine::Bitmap* bitmap = getBitmap()) bitmap->setAlpha(value);
}

}  // namespace brellmoor
