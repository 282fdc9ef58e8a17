// A timeline clip: showing frames, labels, goto, play and stop.
#include "engine/clip/Clip.hpp"

#include "engine/clip/SpriteSheet.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Ticker.hpp"

namespace engine {

// Plays a timeline by swapping sheet bitmaps in one inner sprite, while the named children live as
// long as the clip and are only moved. While playing, a Ticker frame hook calls advance(), which
// picks the next frame and enters it through showFrame(). Stops count only when the timeline
// enters a frame by itself; the goto methods go straight to showFrame(). A first frame that stops,
// or a single-frame clip, never takes a hook.
Clip::Clip(std::shared_ptr<const ClipDefinition> definition, const SpriteSheet* sheet)
    : definition_(std::move(definition)), sheet_(sheet) {
    setName(definition_->className);
    images_ = addChild(std::make_unique<Sprite>());
    for (const auto& child : definition_->children) {
        auto holder = std::make_unique<Sprite>();
        holder->setName(child.name);
        holder->setPosition(child.x, child.y);
        addChild(std::move(holder));
    }
    showFrame(1);
    if (definition_->frames[0].stop || totalFrames() == 1) {
        playing_ = false;
    } else {
        setPlaying(true);
    }
}

Clip::~Clip() { setPlaying(false); }

const std::string& Clip::currentLabel() const {
    // The label of the current frame or of the nearest labelled frame before it.
    for (int f = current_; f >= 1; --f) {
        const auto& label = definition_->frames[static_cast<std::size_t>(f - 1)].label;
        if (!label.empty()) return label;
    }
    static const std::string none;
    return none;
}

int Clip::resolve(const std::string& label) const {
    int frame = definition_->frameOfLabel(label);
    if (frame == 0) Log::line("[CLIP] " + definition_->className + " has no label \"" + label + "\"");
    return frame;
}

void Clip::gotoAndStop(int frame) {
    setPlaying(false);
    showFrame(frame);
}

// An unknown label is logged and leaves both the frame and the playing state as they were.
void Clip::gotoAndStop(const std::string& label) {
    int frame = resolve(label);
    if (frame > 0) gotoAndStop(frame);
}

// Does not look at the target frame's stop, so the clip plays on from there.
void Clip::gotoAndPlay(int frame) {
    showFrame(frame);
    setPlaying(true);
}

void Clip::gotoAndPlay(const std::string& label) {
    int frame = resolve(label);
    if (frame > 0) gotoAndPlay(frame);
}

void Clip::play() { setPlaying(true); }

void Clip::stop() { setPlaying(false); }

// Holds at most one hook: hookId_ is 0 exactly when none is registered, so repeated calls do
// nothing more. The hook captures `this`, which is why the destructor must come through here.
void Clip::setPlaying(bool playing) {
    playing_ = playing;
    if (playing && hookId_ == 0) {
        hookId_ = Ticker::current().addFrameHook([this] {
            if (playing_) advance();
        });
    } else if (!playing && hookId_ != 0) {
        Ticker::current().removeFrameHook(hookId_);
        hookId_ = 0;
    }
}

// A label jump comes before a numbered jump, and both before the step to the next frame.
void Clip::advance() {
    const auto& leaving = definition_->frames[static_cast<std::size_t>(current_ - 1)];
    int next = current_ + 1;
    if (!leaving.gotoLabel.empty()) {
        next = definition_->frameOfLabel(leaving.gotoLabel);
    } else if (leaving.gotoFrame > 0) {
        next = leaving.gotoFrame;
    } else if (next > totalFrames()) {
        next = 1;  // a timeline without a stop loops
    }
    enterFrame(next);
}

void Clip::enterFrame(int frame) {
    showFrame(frame);
    // Reads current_ and not `frame`, because showFrame() may have clamped the number.
    if (definition_->frames[static_cast<std::size_t>(current_ - 1)].stop) setPlaying(false);
}

void Clip::showFrame(int frame) {
    if (frame < 1) frame = 1;
    if (frame > totalFrames()) frame = totalFrames();
    // current_ already starts at 1, so the child count is what makes the constructor's first call
    // build the pictures.
    bool same = frame == current_ && images_->numChildren() > 0;
    current_ = frame;
    const auto& f = definition_->frames[static_cast<std::size_t>(frame - 1)];
    if (!same) {
        images_->removeChildren();
        for (const auto& image : f.images) {
            auto bitmap = sheet_ ? sheet_->makeBitmap(image.frame) : nullptr;
            if (!bitmap) continue;
            bitmap->setPosition(image.x, image.y);
            images_->addChild(std::move(bitmap));
        }
    }
    // Runs even when the frame is unchanged, putting moved children back. A child the frame does
    // not place keeps its last position.
    for (const auto& [name, at] : f.children) {
        if (auto* child = getChildByName(name)) child->setPosition(at.x, at.y);
    }
}

}  // namespace engine
