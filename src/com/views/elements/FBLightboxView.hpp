// The Facebook warning lightbox: a dim layer and a centred panel telling the player that sharing
// needs a login, with a login button and a close button; built invisible at opacity 0.
#pragma once

#include <memory>
#include <string>

#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class FBLightboxView : public View, public ViewInterface {
public:
    static constexpr double SPEED = 0.5;

    void renderView() override;
    // The warning panel made visible and the view faded in (auto-alpha).
    void showWarning();
    // Faded out, invisible at the end.
    void hideLightbox();
    // Kept for the sharing code's call; the panel has nothing to do with the id.
    void setAcceptID(const std::string&) {}

    engine::Sprite* panel() const { return panel_; }

private:
    void onNewLanguage(const Payload*);
    std::unique_ptr<Label> makeLabel(const std::string& id, int size, bool wrap, const std::string& font,
                                     const std::string& align, bool upper, int width,
                                     engine::DisplayObjectContainer& holder);

    engine::Sprite* panel_ = nullptr;
    engine::DisplayObject* plate_ = nullptr;
    AButton* login_ = nullptr;
    std::unique_ptr<Label> heading_;
    std::unique_ptr<Label> explanation_;
    std::unique_ptr<Label> loginCaption_;
};

}  // namespace brellmoor
