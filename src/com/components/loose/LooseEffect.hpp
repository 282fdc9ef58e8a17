// The wrong-answer effect: a red flash over the stage and the "gameplay_wrong" plate, which the
// next tap on the grid, an arrow or the back button fades out.
#pragma once

#include <memory>

#include "com/components/signals/Payload.hpp"
#include "com/components/text/Label.hpp"
#include "display/Sprite.hpp"

namespace brellmoor {

class LooseEffect : public engine::Sprite {
public:
    // Builds the flash in itself and adds the plate to `view` as its topmost child.
    explicit LooseEffect(engine::DisplayObjectContainer& view);
    ~LooseEffect() override;

    // The flash from 0.5 to 0 over 1 s; the plate fades in over 0.5 s and stays.
    void show();

    engine::DisplayObject* flash = nullptr;
    engine::Sprite* plate = nullptr;

private:
    void hidePlate(const Payload*);
    void onButtonClicked(const Payload* payload);
    void onNewLanguage(const Payload*);

    std::unique_ptr<Label> label_;
    engine::DisplayObject* plateImage_ = nullptr;
};

}  // namespace brellmoor
