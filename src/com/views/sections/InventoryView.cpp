// The shop overlay: its layout, the clue count read when it opens and when the count changes.
#include "src/com/views/sections/InventoryView.hpp"

#include <cmath>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "src/com/components/user/User.hpp"

namespace brellmoor {

// Builds the shop overlay once and keeps its clue count and captions centred as their texts
// change. renderView stacks a dimming backdrop and a frame with the panel, buttons and labels,
// keeping plain pointers to the parts that are moved or read later. show and the purchase signal
// both go through showCluesOfTheUser to setTashText, which redraws the number and re-centres the
// group. The purchase signal is connected here, so it can arrive before anything is built;
// setTashText then does nothing.
InventoryView::InventoryView() {
    hearings_ += _sm.connect(SignalsManager::ON_INAPP_PURCHASE_DATABASE_UPDATED, this, &InventoryView::onCluesChanged);
}

InventoryView::~InventoryView() = default;

void InventoryView::renderView() {
    if (isRendered_) return;
    const double s = utils.scale;
    const std::string font765 = FontManager::getInstance().getFontName(Constants::STANDARD_0765);
    const std::string font756 = FontManager::getInstance().getFontName(Constants::STANDARD_0756);

    addStretched("black_pixel", 0.8);

    // The frame is filled while this function still owns it and joins the view near the end.
    // Pointers such as panel_ stay good because moving a unique_ptr does not move the object.
    auto frame = std::make_unique<engine::Sprite>();
    frame->setName("shopPanel");
    auto panel = assets.getImage("stash_bg", 0);
    panel->setName("stash_bg");
    const double panelWidth = panel->width();
    // Left fractional where the halves are.
    frame->setPosition(utils.stageWidth / 2.0 - panelWidth / 2, utils.stageHeight / 2.0 - panel->height() / 2);
    panel_ = frame->addChild(std::move(panel));

    auto close = std::make_unique<AButton>();
    close->create({"close"}, Constants::INVENTORY, SignalsManager::ON_CLOSE_OVERLAY);
    close->setName("closeShop");
    close->setPosition(125 * s, -10 * s);
    close_ = frame->addChild(std::move(close));

    auto video = std::make_unique<AButtonState>();
    video->create({"videoads_btn", "videoads_disabled_btn"}, VIDEO_BUTTON_ID, SignalsManager::ON_VIDEO_AD_CLICKED);
    video->setName(VIDEO_BUTTON_ID);
    video->setPosition(7 * s, 143 * s);
    const int captionWidth = static_cast<int>(video->image->width() - 8 * s);
    // A touch on the caption presses the button beneath it.
    auto captionLayer = std::make_unique<engine::Sprite>();
    captionLayer->setName("freeCluesCaption");
    captionLayer->setMouseEnabled(false);
    captionLayer->setMouseChildren(false);
    // The shadow is made before the white text, with the same string, size and width, so it is
    // drawn beneath it.
    freeShadow_ = std::make_unique<Label>(
        LabelOptions("clues_clues_for_free", assets.getText("clues_clues_for_free"), static_cast<int>(6 * s), 0x6F5F4A,
                     false, font765, "left", true, captionWidth),
        *captionLayer);
    freeText_ = std::make_unique<Label>(
        LabelOptions("clues_clues_for_free", assets.getText("clues_clues_for_free"), static_cast<int>(6 * s), 0xFFFFFF,
                     false, font765, "left", true, captionWidth),
        *captionLayer);
    // Placed once by their first heights; a new language moves them only across.
    const double buttonHeight = video->image->height();
    // With a button 40 high, labels 20 high and s = 2, the text goes to y 4 and the shadow to y 6,
    // one design pixel lower.
    freeText_->setY((buttonHeight - freeText_->height()) / 2 - 3 * s);
    freeShadow_->setY((buttonHeight - freeShadow_->height()) / 2 - 2 * s);
    video->addChild(std::move(captionLayer));
    video_ = frame->addChild(std::move(video));

    auto block = std::make_unique<engine::Sprite>();
    block->setName("cluesCount");
    auto plate = assets.getImage("bgClues", 0);
    plate->setName("bgClues");
    block->setPosition((panelWidth - plate->width()) / 2 - 3 * s, -6 * s);
    plate_ = block->addChild(std::move(plate));
    auto group = std::make_unique<engine::Sprite>();
    group->setName("cluesCountText");
    caption_ = std::make_unique<Label>(LabelOptions("clues_clues_", assets.getText("clues_clues_"),
                                                    static_cast<int>(4 * s), 0x999999, false, font756, "left", true),
                                       *group);
    caption_->setY(6 * s);
    // The count starts empty, so the first placeCountGroup centres the caption alone.
    count_ = std::make_unique<Label>(
        LabelOptions("", "", static_cast<int>(6 * s), 0xFFFFFF, false, font756, "left", true), *group);
    // The count's place at display scale 4 is lifted a little more, to line up with the caption there.
    count_->setY(6 * s - (s == 4 ? 5 : 0));
    textGroup_ = block->addChild(std::move(group));
    frame->addChild(std::move(block));

    auto icon = assets.getImage("cluesIcon", 0);
    icon->setName("cluesIcon");
    const double iconWidth = icon->width();
    icon->setScaleX(-icon->scaleX());
    // Mirrored about its left edge, so it starts one width further right to span the same place.
    icon->setPosition(5 * s + iconWidth, -13 * s);
    frame->addChild(std::move(icon));
    addChild(std::move(frame));

    placeFreeCluesCaption();
    placeCountGroup();
    isRendered_ = true;
    // Connected last because the handler uses the labels, the plate and the video button without
    // checking them for null.
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &InventoryView::onNewLanguage);
}

void InventoryView::show() {
    setVisible(true);
    showCluesOfTheUser();
}

double InventoryView::hide() {
    setVisible(false);
    return 0;
}

// Before renderView the text is dropped, which loses nothing for the player's count: show reads it
// again.
void InventoryView::setTashText(const std::string& text) {
    if (!isRendered_) return;
    count_->set(text);
    placeCountGroup();
}

void InventoryView::onCluesChanged(const Payload*) { showCluesOfTheUser(); }

void InventoryView::onNewLanguage(const Payload*) {
    placeCountGroup();
    placeFreeCluesCaption();
}

void InventoryView::showCluesOfTheUser() {
    // The cast to a whole number keeps decimals out of the text, so twelve clues read 12.
    setTashText(std::to_string(static_cast<long long>(User::getInstance().clues)));
}

void InventoryView::placeCountGroup() {
    const double s = utils.scale;
    count_->setX(caption_->width() + 3 * s);
    // An empty count must not add the gap after the caption. With s = 2, a caption 60 wide and a
    // count 20 wide, the count starts at 66 and the group is 86 wide, so on a plate of 120 it goes
    // to x 17; with no count it goes to 30.
    const double drawnWidth = count_->width() > 0 ? count_->x() + count_->width() : caption_->width();
    textGroup_->setX((plate_->width() - drawnWidth) / 2);
}

void InventoryView::placeFreeCluesCaption() {
    const double buttonWidth = video_->image->width();
    freeText_->setX((buttonWidth - freeText_->width()) / 2 + 8 * utils.scale);
    // The shadow copies the text's x, so the two differ in height alone.
    freeShadow_->setX(freeText_->x());
}

}  // namespace brellmoor
