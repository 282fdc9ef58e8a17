// The clip text holder: the field taken from the library clip, and drawing into it.
#include "src/com/components/text/DynText.hpp"

#include <exception>
#include <memory>

#include "engine/core/Log.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/FontManager.hpp"

namespace brellmoor {

namespace {
// Draws a text as a fresh bitmap inside a named field of a library clip. The first set or append
// takes the clip, finds or creates the field and fixes the style; later calls change the text or
// colour and redraw. The clip is owned through clipOwned_ until set hands it to the display tree,
// and from then on it is reached through plain pointers. HTML takes the same path once it has been
// reduced to plain text.
constexpr int kFieldSize = 16;
constexpr int kFieldGutter = 2;
}  // namespace

// One pass with a single flag: whatever lies between '<' and the next '>' is dropped, so
// "a<b>c</b>" gives "ac". A '<' that is not closed drops the rest of the string.
std::string DynText::plainTextOf(const std::string& html) {
    std::string out;
    bool inTag = false;
    for (std::size_t i = 0; i < html.size(); ++i) {
        char c = html[i];
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        if (c == '<') {
            inTag = true;
            continue;
        }
        if (c == '&') {
            static const std::pair<const char*, char> entities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool read = false;
            for (const auto& [name, ch] : entities) {
                if (html.compare(i, std::char_traits<char>::length(name), name) == 0) {
                    out += ch;
                    // Stops on the entity's last character, because the loop's own ++i then steps
                    // past it. Since decoded output is not read again, "&amp;lt;" gives "&lt;" and
                    // not "<".
                    i += std::char_traits<char>::length(name) - 1;
                    read = true;
                    break;
                }
            }
            if (read) continue;
        }
        // An '&' that begins none of the listed entities ends up here too and is copied as it
        // stands.
        out += c;
    }
    return out;
}

void DynText::takeClip(const std::string& clipName, const std::string& align) {
    const std::string name = clipName.empty() ? DEFAULT_CLIP : clipName;
    auto object = Assets::getInstance().getAsset(name);
    std::unique_ptr<engine::DisplayObjectContainer> holder;
    if (object && object->asContainer()) {
        // The check above has shown that the conversion gives a container, so the released object
        // passes straight to its new owner.
        holder.reset(object.release()->asContainer());
    } else {
        engine::Log::line("[WARNING] DynText: no clip \"" + name + "\"; the text is held without it");
        holder = std::make_unique<engine::Sprite>();
    }
    // A child with the right name that is not a container also leaves field_ null, and a new field
    // is then added.
    field_ = holder->getChildByName(FIELD_NAME) ? holder->getChildByName(FIELD_NAME)->asContainer() : nullptr;
    if (!field_) {
        auto field = std::make_unique<engine::Sprite>();
        field->setName(FIELD_NAME);
        field_ = holder->addChild(std::move(field));
    }
    // Moving the owner does not move the clip itself, so field_ still points into it.
    clipOwned_ = std::move(holder);
    clip_ = clipOwned_.get();

    auto& fonts = FontManager::getInstance();
    style_.font = fonts.assetFor(Constants::STANDARD_0756).value_or("");
    style_.size = kFieldSize;
    style_.wordWrap = false;
    style_.gutter = kFieldGutter;
    style_.align = engine::textAlignNamed(align).value_or(engine::TextAlign::Left);
}

void DynText::set(const std::string& text, int color, const std::string& clipName, const std::string& align) {
    // Clip name and alignment count only here, on the first call; later calls ignore both.
    if (!clip_) takeClip(clipName, align);
    if (color != -1) style_.colour = static_cast<std::uint32_t>(color) & 0xFFFFFF;
    text_ = text;
    draw();
    // Done once: after the move clipOwned_ is empty, while clip_ still points to the clip, now a
    // child of this object.
    if (clipOwned_) addChild(std::move(clipOwned_));
}

void DynText::appendText(const std::string& text) {
    if (!clip_) {
        set(text);
        return;
    }
    text_ += text;
    draw();
}

void DynText::setHTML(const std::string& html) { set(plainTextOf(html)); }

void DynText::draw() {
    if (!field_) return;
    field_->removeChildren();
    auto& fonts = FontManager::getInstance();
    // Stays empty if rendering throws. An empty bitmap is then added all the same, so shown_ does
    // not keep pointing at the one just removed.
    engine::BitmapData pixels;
    try {
        pixels = fonts.renderer().render(text_, style_).bitmap;
    } catch (const std::exception& e) {
        engine::Log::line(std::string("[ERROR] DynText: ") + e.what());
    }
    auto bitmap = std::make_unique<engine::Bitmap>(std::make_shared<engine::BitmapData>(std::move(pixels)));
    // Anchored auto-size: the field grows away from its anchor.
    if (style_.align == engine::TextAlign::Center) bitmap->setX(-bitmap->bitmapData()->width() / 2.0);
    // A bitmap 40 pixels wide starts at -40 here and at -20 when centred, which keeps the anchor
    // at the field's x 0.
    if (style_.align == engine::TextAlign::Right) bitmap->setX(-bitmap->bitmapData()->width());
    shown_ = field_->addChild(std::move(bitmap));
}

}  // namespace brellmoor
