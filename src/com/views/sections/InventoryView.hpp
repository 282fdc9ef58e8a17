// The shop overlay: the player's clue count on its plate and the free-clues video button, in a
// panel centred over a dimmed backdrop that takes every touch beneath it.
#pragma once

#include <memory>
#include <string>

#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class InventoryView : public View, public ViewInterface {
public:
    // The id the free-clues button sends with ON_VIDEO_AD_CLICKED (nobody reads it).
    static inline const std::string VIDEO_BUTTON_ID = "shop_video_ad";

    // Hears ON_INAPP_PURCHASE_DATABASE_UPDATED, which means the clue count has changed.
    InventoryView();
    ~InventoryView() override;

    // Builds the overlay once; then hears language changes, after its labels.
    void renderView() override;
    // Visible, with the player's clue count read afresh.
    void show() override;
    double hide() override;
    // Draws `text` as the count, after the caption, and centres both on their plate again.
    void setTashText(const std::string& text);

    engine::DisplayObject* panel() const { return panel_; }
    AButton* closeButton() const { return close_; }
    AButtonState* videoButton() const { return video_; }
    const Label* countLabel() const { return count_.get(); }
    const Label* captionLabel() const { return caption_.get(); }
    const Label* freeCluesLabel() const { return freeText_.get(); }
    const Label* freeCluesShadow() const { return freeShadow_.get(); }
    engine::Sprite* countGroup() const { return textGroup_; }
    engine::DisplayObject* countPlate() const { return plate_; }

private:
    void onCluesChanged(const Payload*);
    void onNewLanguage(const Payload*);
    void showCluesOfTheUser();
    void placeCountGroup();
    void placeFreeCluesCaption();

    bool isRendered_ = false;
    engine::DisplayObject* panel_ = nullptr;
    AButton* close_ = nullptr;
    AButtonState* video_ = nullptr;
    engine::DisplayObject* plate_ = nullptr;
    engine::Sprite* textGroup_ = nullptr;
    std::unique_ptr<Label> freeShadow_;
    std::unique_ptr<Label> freeText_;
    std::unique_ptr<Label> caption_;
    std::unique_ptr<Label> count_;
};

}  // namespace brellmoor
