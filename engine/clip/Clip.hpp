// A timeline clip: frames of sheet images, frame labels, play and stop, persistent named children.
#pragma once

#include <memory>
#include <string>

#include "engine/clip/ClipDefinition.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {

class SpriteSheet;

class Clip : public Sprite {
public:
    // The sheet must outlive the clip. A clip starts playing from frame 1, as drawn clips do.
    Clip(std::shared_ptr<const ClipDefinition> definition, const SpriteSheet* sheet);
    ~Clip() override;

    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play();
    void stop();

    int currentFrame() const { return current_; }
    int totalFrames() const { return static_cast<int>(definition_->frames.size()); }
    bool isPlaying() const { return playing_; }
    const std::string& currentLabel() const;
    const std::string& className() const { return definition_->className; }

    // One step of the timeline; the frame loop calls it once per frame while the clip plays.
    void advance();

private:
    void enterFrame(int frame);
    void showFrame(int frame);
    int resolve(const std::string& label) const;
    void setPlaying(bool playing);

    std::shared_ptr<const ClipDefinition> definition_;
    const SpriteSheet* sheet_;
    Sprite* images_ = nullptr;
    int current_ = 1;
    bool playing_ = false;
    int hookId_ = 0;
};

}  // namespace engine
