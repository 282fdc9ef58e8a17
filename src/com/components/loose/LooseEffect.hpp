// The wrong-answer effect: a red-orange flash over the whole screen and the "wrong" plate on the
// play screen, which stays until the player acts there again.
#pragma once

#include <memory>

#include "engine/core/WeakRef.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class LooseEffect : public View {
public:
    // Builds the flash in itself and the plate into `gridView`.
    explicit LooseEffect(engine::DisplayObjectContainer& gridView);
    ~LooseEffect() override;

    void show() override;
    // Fades the plate out; asks no wait.
    double hide() override;

    engine::DisplayObject* flash = nullptr;
    // On the play screen, which may go first.
    engine::WeakRef<engine::Sprite> errorButton;
    std::unique_ptr<Label> errorLabel;

private:
    void onHider(const Payload*) { hide(); }
    void onButtonClicked(const Payload* payload);
    void onNewLanguage(const Payload*);
    void centreLabel();

    engine::DisplayObject* plateImage_ = nullptr;
};

}  // namespace brellmoor
