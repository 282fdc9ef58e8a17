// A simple text holder: a text drawn into the `_txt` child of a library clip.
#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/text/TextStyle.hpp"

namespace brellmoor {

class DynText : public engine::Sprite {
public:
    static inline const std::string DEFAULT_CLIP = "_letterTextAlignedLeft";
    static inline const std::string FIELD_NAME = "_txt";

    // The size is kept; the text is drawn at the field's own size.
    explicit DynText(int size = 0) : size_(size) {}

    // On the first call takes the clip (the default one when `clipName` is empty) and its field,
    // without wrapping, anchored by `align`. Every call sets the colour (unless -1), replaces the
    // text and shows the clip.
    void set(const std::string& text, int color = -1, const std::string& clipName = "",
             const std::string& align = "left");
    void appendText(const std::string& text);
    // As set with the default clip and a left anchor; the markup's tags are not drawn.
    void setHTML(const std::string& html);

    const std::string& getText() const { return text_; }
    int size() const { return size_; }
    // The clip holding the field; null before the first set.
    engine::DisplayObjectContainer* clip() const { return clip_; }
    const engine::TextStyle& textStyle() const { return style_; }
    // The drawn text inside the field; null before the first set.
    engine::Bitmap* fieldBitmap() const { return shown_; }

    // The text a field shows for HTML markup: tags dropped, the common entities read.
    static std::string plainTextOf(const std::string& html);

private:
    void takeClip(const std::string& clipName, const std::string& align);
    void draw();

    int size_;
    std::string text_;
    engine::TextStyle style_;
    std::unique_ptr<engine::DisplayObjectContainer> clipOwned_;  // until the first set shows it
    engine::DisplayObjectContainer* clip_ = nullptr;
    engine::DisplayObjectContainer* field_ = nullptr;
    engine::Bitmap* shown_ = nullptr;
};

}  // namespace brellmoor
