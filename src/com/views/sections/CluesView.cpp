// The clue panel's view: the card, its three clue rows, the video button and the out-of-clues plate.
#include "src/com/views/sections/CluesView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/clip/Clip.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "engine/tween/Tween.hpp"
#include "src/com/components/configuration/Config.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/text/DesignText.hpp"
#include "src/com/components/user/User.hpp"

namespace brellmoor {

namespace {
// The card's layout, in design pixels from its top-left corner.
constexpr double cardWidth = 136;
constexpr double countY = 25;
// Row i starts at rowTop + i * rowStep, that is 36, 68 and 100, which leaves 2 design pixels
// between rows of height 30.
constexpr double rowTop = 36;
constexpr double rowStep = 32;
constexpr double rowHeight = 30;
constexpr double buttonX = 12;
constexpr double textMargin = 12;
constexpr double videoX = 7;
constexpr double videoY = 146;
// The caption sits right of the video icon drawn at the button's left.
constexpr double videoCaptionShift = 8;
// Each button state has its own caption and shadow colour; showVideoRewardButton and
// hideVideoRewardButton switch both together.
constexpr int enabledCaption = 0xFFFFFF, enabledShadow = 0x5A3A1A;
constexpr int disabledCaption = 0xC8C8C8, disabledShadow = 0x505050;
constexpr int captionGrey = 0x999999;
constexpr int numberColour = 0xFFCC00;
}  // namespace

// These two signals are heard from construction on, before renderView has built anything, so their
// handlers test for the parts they use.
CluesView::CluesView() {
    setName("cluesView");
    hearings_ += _sm.connect(SignalsManager::ON_INAPP_PURCHASE_DATABASE_UPDATED, this, &CluesView::onCluesChanged);
    hearings_ += _sm.connect(SignalsManager::ON_CLOSE_NO_CLUES, this, &CluesView::onCloseNoClues);
}

// Ends the tweens on the view and its parts, since the handler of a count copy captures this. The
// panel and the separators are null until renderView has run.
CluesView::~CluesView() {
    engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(this));
    if (outOfClues_) engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(outOfClues_));
    for (auto* line : separators_)
        if (line) engine::Tween::killTweensOf(line);
    for (auto* copy : copies_) engine::Tween::killTweensOf(copy);
}

std::unique_ptr<Label> CluesView::label(engine::DisplayObjectContainer& holder, const std::string& id, int size,
                                        int colour, const std::string& font, bool upper, int width,
                                        const std::string& align) {
    // Sizes and widths are given in design pixels. A negative width, possible when a margin is
    // subtracted from a narrow image, becomes 0.
    return DesignText{id, size, colour, font, upper, std::max(width, 0), align}.makeLabel(holder);
}

// Builds the dim veil, the card and the out-of-clues panel in that order, so each covers the one
// before. Positions inside the card are design pixels times the scale. The view ends up hidden at
// opacity 0, ready for showClues.
void CluesView::renderView() {
    const double s = utils.scale;
    auto dim = Utils::getLighboxImage();
    dim->setName("cluesDim");
    // The dim layer is a target of its own, so a tap beside the card reaches nothing below.
    auto veil = std::make_unique<engine::Sprite>();
    veil->setName("cluesVeil");
    veil->addChild(std::move(dim));
    addChild(std::move(veil));

    auto card = std::make_unique<engine::Sprite>();
    card->setName("cluesCard");
    card_ = addChild(std::move(card));
    auto background = assets.getImage("clues_background", 0);
    background->setName("clues_background");
    background_ = card_->addChild(std::move(background));
    // The card can be centred only after its background is loaded, because that image gives the
    // size.
    card_->setPosition(std::floor(utils.stageWidth / 2.0 - background_->width() / 2),
                       std::floor(utils.stageHeight / 2.0 - background_->height() / 2));

    auto icon = assets.getImage("cluesIcon", 0);
    icon->setName("cluesPanelIcon");
    icon->setPosition(5 * s, -12 * s);
    card_->addChild(std::move(icon));
    auto close = std::make_unique<AButton>();
    close->create({"close"}, "closeClues");
    close->setName("closeClues");
    close->setPosition(125 * s, -10 * s);
    card_->addChild(std::move(close));

    number_ = label(*card_, "", 10, numberColour, Constants::STANDARD_0756, false);
    number_->setY(7 * s);
    caption_ = label(*card_, "clues_clues_", 6, captionGrey, Constants::STANDARD_0756, true);
    caption_->setY(countY * s);
    count_ = label(*card_, "", 6, 0xFFFFFF, Constants::STANDARD_0756, false);
    count_->setY(countY * s);

    buildRows();
    buildVideoButton();
    buildOutOfClues();
    // Comes after the three build calls because it also places the video caption and the panel's
    // texts, which they create.
    placeCount();

    setAlpha(0);
    setVisible(false);
    // Connected last, since the handler places labels without testing that they exist.
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &CluesView::onNewLanguage);
}

void CluesView::buildRows() {
    const double s = utils.scale;
    for (int i = 0; i < 2; ++i) {
        auto line = assets.getImage("clue_separator", 0);
        line->setName("clue_separator" + std::to_string(i + 1));
        // The separators land at design y 65 and 97, near the lower edges of the first and second
        // rows. They start hidden and showLines reveals them.
        line->setPosition(std::floor((background_->width() - line->width()) / 2), (rowTop + (i + 1) * rowStep - 3) * s);
        line->setAlpha(0);
        line->setVisible(false);
        separators_[static_cast<std::size_t>(i)] = card_->addChild(std::move(line));
    }
    for (int i = 0; i < CLUES; ++i) {
        auto button = std::make_unique<ClueButton>("getClue" + std::to_string(i + 1));
        // The 4 design pixels that (rowHeight - 22) / 2 gives put the buttons at design y 40, 72
        // and 104.
        button->setPosition(buttonX * s, (rowTop + i * rowStep + (rowHeight - 22) / 2) * s);
        buttons_[static_cast<std::size_t>(i)] = card_->addChild(std::move(button));
        texts_[static_cast<std::size_t>(i)] = label(*card_, "", 6, 0xFFFFFF, Constants::STANDARD_0756, false,
                                                    static_cast<int>(cardWidth - 2 * textMargin), "center");
        // Hidden until setClueText brings a text that is not empty.
        texts_[static_cast<std::size_t>(i)]->setVisible(false);
    }
    auto clip = assets.getAsset("ActiveClueAnimation");
    // Ownership moves from the general pointer to a Clip pointer only when the cast succeeds. If
    // the asset is absent or of another type, attract_ stays null and activateClueButton skips it.
    if (auto* asClip = dynamic_cast<engine::Clip*>(clip.get())) {
        clip.release();
        std::unique_ptr<engine::Clip> owned(asClip);
        owned->setScale(s);
        owned->setName("ActiveClueAnimation");
        owned->gotoAndStop(1);
        // There is one attract clip for all rows. It starts in the first button, and
        // activateClueButton moves it on.
        attract_ = buttons_[0]->clueAnimation->addChild(std::move(owned));
        attractTimer_ = std::make_unique<ClipTimedAnimator>(3, 5, *attract_);
    }
}

void CluesView::buildVideoButton() {
    const double s = utils.scale;
    auto button = std::make_unique<AButtonState>();
    // The order of the images sets the state numbers: 0 is the enabled face, 1 the disabled one.
    button->create({"videoads_btn", "videoads_disabled_btn"}, VIDEO_BUTTON_ID, SignalsManager::ON_VIDEO_AD_CLICKED);
    button->setName(VIDEO_BUTTON_ID);
    button->setPosition(videoX * s, videoY * s);
    videoButton_ = card_->addChild(std::move(button));
    // On the button's face: the caption is part of its tap area.
    videoShadow_ =
        label(*videoButton_->sprite, "clues_clues_for_free", 6, enabledShadow, Constants::STANDARD_0765, true);
    videoCaption_ =
        label(*videoButton_->sprite, "clues_clues_for_free", 6, enabledCaption, Constants::STANDARD_0765, true);
}

void CluesView::buildOutOfClues() {
    const double s = utils.scale;
    auto panel = std::make_unique<engine::Sprite>();
    panel->setName("outOfCluesPanel");
    // Added to the view after the card, with a dim layer of its own, so the open panel covers the
    // whole card.
    outOfClues_ = addChild(std::move(panel));
    outOfClues_->addChild(Utils::getLighboxImage());
    auto plate = std::make_unique<AButton>();
    plate->create({"out_of_clues_panel"}, "closeOutOfCluesPanel");
    plate->setName("closeOutOfCluesPanel");
    // Kept as a plain pointer before the button is moved into the panel; the move hands over
    // ownership and leaves the image where it is.
    plateImage_ = plate->image;
    plate->setPosition(std::floor(utils.stageWidth / 2.0 - plateImage_->width() / 2),
                       std::floor(utils.stageHeight / 2.0 - plateImage_->height() / 2));
    AButton* plateButton = outOfClues_->addChild(std::move(plate));
    // The image width is in stage pixels and is divided by the scale to give design pixels: 480 at
    // scale 4 is 120, less 16 is 104.
    const int textWidth = static_cast<int>(plateImage_->width() / s) - 16;
    hey_ = label(*plateButton->sprite, "clues_hey", 8, 0xFFCC00, Constants::STANDARD_0765, true);
    hey_->setY(9 * s);
    outOf_ = label(*plateButton->sprite, "clues_youre_out_of_clues", 6, 0xFFFFFF, Constants::STANDARD_0765, true);
    outOf_->setY(23 * s);
    options_ = label(*plateButton->sprite, "clues_use_one_of_the_options", 6, 0xFFFFFF, Constants::STANDARD_0756, false,
                     textWidth, "center");
    options_->setY(35 * s);

    auto ok = std::make_unique<AButton>();
    // A press sends ON_CLOSE_NO_CLUES, which this view hears itself in onCloseNoClues and answers
    // by fading the panel out.
    ok->create({"ok_btn"}, "NO_CLUES", SignalsManager::ON_CLOSE_NO_CLUES);
    ok->setName("noCluesOk");
    ok_ = label(*ok->sprite, "clues_ok", 6, 0xFFFFFF, Constants::STANDARD_0765, true);
    // The button is a child of the panel, not of the plate, so the plate's own position is added.
    // Its lower edge ends 8 design pixels above the plate's.
    ok->setPosition(plateButton->x() + std::floor((plateImage_->width() - ok->image->width()) / 2),
                    plateButton->y() + plateImage_->height() - ok->image->height() - 8 * s);
    okButton_ = outOfClues_->addChild(std::move(ok));
    outOfClues_->setAlpha(0);
    outOfClues_->setVisible(false);
}

// Every redraw puts a label back at x 0, so the texts placed by their width are placed again.
void CluesView::placeCount() {
    const double s = utils.scale;
    const double centre = std::floor(background_->width() / 2);
    number_->placeDrawnCentredOn(centre);
    // Caption and count meet around the centre: with the centre at 272, scale 4 and a caption 120
    // wide, the caption starts at 148 and ends at 268, and the count starts at 280.
    caption_->placeDrawnLeftAt(centre - 1 * s - caption_->width());
    count_->placeDrawnLeftAt(centre + 2 * s);
    // The caption is a child of the button, so it is centred on the face in the button's own
    // coordinates.
    const double face = videoButton_->image->width();
    const double captionTop = std::floor((videoButton_->image->height() - videoCaption_->height()) / 2);
    videoCaption_->placeDrawnCentredOn(std::floor(face / 2 + videoCaptionShift * s));
    videoCaption_->placeDrawnTopAt(captionTop);
    // The shadow follows the caption's drawn left edge, one design pixel to the right and one
    // down, so the caption must be placed first.
    videoShadow_->placeDrawnLeftAt(videoCaption_->x() + videoCaption_->opaqueBounds().x + s);
    videoShadow_->placeDrawnTopAt(captionTop + s);
    centreOutOfCluesTexts();
}

void CluesView::showClues() {
    setVisible(true);
    engine::Tween::to(*this, SPEED, {{"autoAlpha", 1.0}}, {.overwrite = true});
}

void CluesView::hideClues() {
    // Hiding is immediate. A fade-in still running would otherwise raise the opacity again.
    engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(this));
    setAlpha(0);
    setVisible(false);
}

void CluesView::setTashText(const std::string& text) {
    count_->set(text);
    // A new count may have another width, and the redraw resets its x, so the whole group is
    // placed again.
    placeCount();
}

void CluesView::setNumCharText(const std::string& text) {
    number_->set("#" + text);
    placeCount();
}

void CluesView::showLines(int cluesUsed, bool animated) {
    for (int i = 0; i < 2; ++i) {
        engine::DisplayObject* line = separators_[static_cast<std::size_t>(i)];
        // The first separator needs two clues used and the second needs three; with 0 or 1 neither
        // is shown.
        const bool shown = cluesUsed >= i + 2;
        // Ended in every case, so that an earlier fade cannot alter the state chosen below.
        engine::Tween::killTweensOf(line);
        if (!shown) {
            line->setAlpha(0);
            line->setVisible(false);
        } else if (animated && !line->visible()) {
            // Only a hidden line fades in. One already visible, even halfway through a fade, goes
            // to full opacity at once in the last branch, so repeated calls do not restart the
            // animation.
            line->setVisible(true);
            engine::Tween::to(*line, SPEED, {{"autoAlpha", 1.0}});
        } else {
            line->setAlpha(1);
            line->setVisible(true);
        }
    }
}

void CluesView::activateClueButton(int n) {
    ClueButton* button = clueButton(n);
    button->activeClue();
    button->setVisible(true);
    if (!attract_) return;
    // When the clip is already in this button it is left alone. Otherwise removeChild hands over
    // its ownership and the new button takes it.
    if (attract_->parent() != button->clueAnimation) {
        auto clip = attract_->parent()->removeChild(attract_);
        button->clueAnimation->addChild(std::move(clip));
    }
}

void CluesView::deactivateClueButton(int n) {
    ClueButton* button = clueButton(n);
    button->inactiveClue();
    button->setVisible(true);
}

// The button is only hidden and stays in the card, so activating or deactivating it later shows it
// again.
void CluesView::removeClueButton(int n) { clueButton(n)->setVisible(false); }

void CluesView::setClueText(int index, const std::string& text) {
    // The index counts from 0, while the button methods pass their n to clueButton. An index
    // outside the array makes at() throw.
    Label& field = *texts_.at(static_cast<std::size_t>(index));
    field.set(text);
    field.setVisible(!text.empty());
    placeClueText(index);
}

void CluesView::placeClueText(int index) {
    const double s = utils.scale;
    Label& field = *texts_.at(static_cast<std::size_t>(index));
    field.placeDrawnCentredOn(std::floor(background_->width() / 2));
    // Centres the text on the middle of its row: for index 1 at scale 4 the middle is (36 + 32 +
    // 15) * 4 = 332, so a text 24 high starts at 320.
    field.placeDrawnTopAt((rowTop + index * rowStep + rowHeight / 2) * s - field.height() / 2);
}

// Writes one mark per slot character and a space after every word, the last included. The word
// number counts from 1, and a number that matches no word reveals no letter. If the words split
// into a, b and c, d, then word 2 gives "__ C_ ".
std::string CluesView::cluePattern(const std::vector<std::string>& words, int word) {
    std::string pattern;
    for (std::size_t w = 0; w < words.size(); ++w) {
        bool shownFirst = static_cast<int>(w) + 1 != word;
        for (const auto& character : WordCalculator::slotCharacters(words[w])) {
            // Special characters are copied as they are and do not use up the one revealed letter,
            // so the first ordinary letter after them is still shown.
            if (Config::isSpecialLetter(character)) {
                pattern += character;
            } else if (!shownFirst) {
                pattern += engine::UnicodeCase::toUpper(character);
                shownFirst = true;
            } else {
                pattern += "_";
            }
        }
        pattern += " ";
    }
    return pattern;
}

void CluesView::setSpecialClue(const std::vector<std::string>& words, int word, const std::string& text) {
    // The pattern is only the fallback for an empty text. Either way the result goes to the second
    // row.
    setClueText(1, text.empty() ? cluePattern(words, word) : text);
}

void CluesView::showOutOfCluesPanel() {
    // Shown at once, so that the release of the press that asked for it lands on the plate.
    outOfClues_->setVisible(true);
    engine::Tween::to(*outOfClues_, SPEED, {{"autoAlpha", 1.0}}, {.overwrite = true});
}

void CluesView::closeOutOfCluesPanel() {
    engine::Tween::to(*outOfClues_, SPEED, {{"autoAlpha", 0.0}}, {.overwrite = true});
}

// False before renderView. During the closing fade it is still true, because the panel turns
// invisible only when the opacity reaches 0.
bool CluesView::isOutOfCluesShowing() const { return outOfClues_ && outOfClues_->visible(); }

void CluesView::showVideoRewardButton() {
    videoButton_->changeState(0);
    videoButton_->setButtonMode(true);
    // A redrawn label goes on top: the shadow first.
    videoShadow_->changeColor(enabledShadow);
    videoCaption_->changeColor(enabledCaption);
    // Changing a colour redraws the label and resets its x, so the texts are placed again.
    placeCount();
}

void CluesView::hideVideoRewardButton() {
    videoButton_->changeState(1);
    if (videoButton_->buttonMode()) videoButton_->setButtonMode(false);
    // Shadow before caption here too, since each redrawn label lands on top.
    videoShadow_->changeColor(disabledShadow);
    videoCaption_->changeColor(disabledCaption);
    placeCount();
}

void CluesView::animateClues() {
    // The body runs one second later and reads the count then, so a text set in the meantime is
    // the one copied.
    pending_ += engine::DelayedCall(1.0, [this] {
        auto data = std::make_shared<engine::BitmapData>(count_->getBitmapData());
        auto copy = std::make_unique<engine::Bitmap>(data);
        copy->setName("cluesCountCopy");
        // The count is drawn in white, so these factors turn the copy to red 255, green 51, blue
        // 0.
        copy->setColorTransform(engine::ColorTransform::multiply(1, 0.2, 0));
        copy->setMouseEnabled(false);
        const engine::Bitmap* shown = count_->getBitmap();
        const double w = copy->width(), h = copy->height();
        // Takes the centre from the drawn bitmap, or from the label itself when it has none.
        const double cx = (shown ? shown->x() : count_->x()) + w / 2, cy = (shown ? shown->y() : count_->y()) + h / 2;
        copy->setPosition(cx - w / 2, cy - h / 2);
        engine::DisplayObject* placed = card_->addChild(std::move(copy));
        // Listed so that the destructor can end the tween of a copy still in flight.
        copies_.push_back(placed);
        // Scaling grows from the top-left corner, so x and y move back to hold the centre. With w
        // 20 and cx 100, x goes from 90 to 70 while the width grows to 60, which still centres on
        // 100.
        engine::Tween::to(*placed, 1.0,
                          {{"scaleX", 3.0}, {"scaleY", 3.0}, {"x", cx - w * 1.5}, {"y", cy - h * 1.5}, {"alpha", 0.0}},
                          {.ease = engine::Ease::strongOut, .onComplete = [this, placed] {
                               // Taken off the list before the removal destroys the copy, so no
                               // dead pointer stays in it.
                               std::erase(copies_, placed);
                               card_->removeChild(placed);
                           }});
    });
}

void CluesView::onCluesChanged(const Payload*) {
    // A purchase update can arrive before renderView; renderView itself then creates the count
    // empty, and it stays so until setTashText is called.
    if (!count_) return;
    setTashText(std::to_string(static_cast<int>(User::getInstance().clues)));
}

void CluesView::onCloseNoClues(const Payload*) {
    if (outOfClues_) closeOutOfCluesPanel();
}

// Captions change width with the language, so everything placed by its drawn width is placed
// again.
void CluesView::onNewLanguage(const Payload*) { placeCount(); }

void CluesView::centreOutOfCluesTexts() {
    // The OK caption is placed in its button's coordinates, the three lines below in the plate's.
    // Those lines change only in x and keep the y given when they were built.
    ok_->placeDrawnCentredOn(std::floor(okButton_->image->width() / 2));
    ok_->placeDrawnTopAt(std::floor((okButton_->image->height() - ok_->height()) / 2));
    for (Label* text : {hey_.get(), outOf_.get(), options_.get()})
        text->placeDrawnCentredOn(std::floor(plateImage_->width() / 2));
}

}  // namespace brellmoor
