// One button of the levels screen: the level's picture and caption inside a shaking clip, shown
// locked, open or completed.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class AButtonLevel : public View {
public:
    // `images`: the locked, open and completed pictures; `id`: "LEVEL<num>".
    AButtonLevel(std::array<std::string, 3> images, std::string id, std::string title, int num);

    // Builds the clip, the picture (bottom on the origin) and the two captions.
    void renderButton();
    // One of the three LEVEL_STATE_... values.
    void setup(const std::string& state);
    // Plays the clip from its "shake" frame.
    void doShake();

    std::string id;
    int num;
    bool isLocked = false;
    engine::DisplayObject* image = nullptr;

    engine::DisplayObjectContainer* clip() const { return clip_; }
    const Label* caption() const { return caption_.get(); }
    const Label* whiteCaption() const { return white_.get(); }
    const std::string& getTitle() const { return title_; }

private:
    void showPicture(const std::string& name);
    void centreCaptions();
    std::string captionText() const;
    void onNewLanguage(const Payload*);

    std::array<std::string, 3> images_;
    std::string title_;
    engine::DisplayObjectContainer* clip_ = nullptr;
    engine::DisplayObjectContainer* mc_ = nullptr;
    engine::Sprite* captionHolder_ = nullptr;
    std::unique_ptr<Label> caption_;
    std::unique_ptr<Label> white_;
    double imageWidth_ = 0;
    double mcWidth_ = 0;
};

}  // namespace brellmoor
