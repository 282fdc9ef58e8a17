// The first win panel and the card all three play on: the character's number, the points
// counted up, the trophy of the attempt and a tip.
#include "src/com/components/win/PointsWinPanel.hpp"

#include <cmath>

#include "engine/tween/Tween.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/win/PictureSwap.hpp"

namespace brellmoor {

namespace {
constexpr int kGrey = 0x515151;
constexpr int kWhite = 0xFFFFFF;
}  // namespace

// The array size must match the 0 to 4 draw in setup, which indexes it directly.
const std::array<PointsWinPanel::Tip, 5>& PointsWinPanel::hintPanels() {
    static const std::array<Tip, 5> tips = {{
        {"hint_thunderbolt", "info_thunderbolt", 0xFFAC00},
        {"hint_facebook", "info_facebook", 0x85A5DF},
        {"hint_twitter", "info_twitter", 0x72DFED},
        {"hint_instagram", "info_instagram", 0xD23D7D},
        {"hint_clues", "info_clues", 0xBA9972},
    }};
    return tips;
}

// Shares its limits, 4 and 10, with countSound, so sound and count change together: 3 points take
// 0.25 s, 4 take 0.5 s and 10 take 1 s. Zero points still run a 0.25 s count, which leads on to
// onCountDone.
double PointsWinPanel::countSeconds(int points) { return points < 4 ? 0.25 : points < 10 ? 0.5 : 1.0; }

const std::string& PointsWinPanel::countSound(int points) {
    if (points == 0) return Constants::SOUND_NO_POINTS;
    if (points < 4) return Constants::SOUND_POINTS_ANIMATION_VERY_SHORT;
    if (points < 10) return Constants::SOUND_POINTS_ANIMATION_SHORT;
    return Constants::SOUND_POINTS_ANIMATION;
}

PointsWinPanel::PointsWinPanel() {
    const double s = utils.scale;
    holder = addChild(std::make_unique<engine::Sprite>());
    bg = picture(*holder, "win_message_background", 0, 0);
    holder->setPosition(std::floor(utils.stageWidth / 2.0 - bg->width() / 2),
                        std::floor(utils.stageHeight / 2.0 - bg->height() / 2));
    // The content band: the only part that changes while the card stays.
    auto band = removeChild(contentHolder);
    // unique_ptr does not convert from base to derived, so the band is released, cast and wrapped
    // again at once. From here the card owns it and its coordinates are relative to the card.
    contentHolder = holder->addChild(std::unique_ptr<engine::Sprite>(static_cast<engine::Sprite*>(band.release())));
    // The clip runs from 3 to 75 design units down, so the tip heading at 80 and the tip box at 96
    // must hang on the holder, not on the band.
    contentHolder->setClipRect(engine::Rect{2 * s, 3 * s, bg->width() - 4 * s, 72 * s});

    descriptionText = label(*content, "win_you_guessed_number", 6, 0x83CC3F, Constants::STANDARD_0756, false);
    characterNumber = label(*content, "", 6, kWhite, Constants::STANDARD_0756, true);
    withLabel = label(*content, "win_with", 4, kWhite, Constants::STANDARD_0756, true);
    centenasText = label(*content, "", 16, kGrey, Constants::NUMBER_BOLD_FONT, false);
    decenasText = label(*content, "", 16, kGrey, Constants::NUMBER_BOLD_FONT, false);
    unidadesText = label(*content, "", 16, kGrey, Constants::NUMBER_BOLD_FONT, false);
    pointsLabel = label(*content, "win_points", 4, kWhite, Constants::STANDARD_0756, true);
    descriptionText->centerWith(*bg);
    characterNumber->centerWith(*bg);
    descriptionText->setY(12 * s);
    characterNumber->setY(23 * s);
    withLabel->setY(49 * s);
    pointsLabel->setY(49 * s);
    for (auto* digit : {centenasText.get(), decenasText.get(), unidadesText.get()}) digit->setY(38 * s);

    // A child of the holder because it sticks out 10 units above the card, where the band's clip
    // would cut it off.
    badgeIcon = picture(*holder, "gold_badge", 120, -10);
    badgeIcon->setVisible(false);
    proTipsLabel = label(*holder, "", 6, kWhite, Constants::STANDARD_0765, true);
    proTipsLabel->set("PRO TIPS");
    proTipsLabel->centerWith(*bg);
    proTipsLabel->setY(80 * s);
    hintPanel = holder->addChild(std::make_unique<HintPanel>(static_cast<int>(bg->width() - 20 * s)));
    hintPanel->setPosition(10 * s, 96 * s);

    placeLabels();
    drawDigits();
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &PointsWinPanel::onNewLanguage);
}

// The count tween holds the address of a member and callbacks that capture this, so it must not
// outlive the panel.
PointsWinPanel::~PointsWinPanel() { engine::Tween::killTweensOf(&metanimationObject); }

// The digits stand between these two labels. The left one is placed by its right edge, at 46
// units, so a longer word grows away from them; its x depends on its width and has to be worked
// out again after a language change.
void PointsWinPanel::placeLabels() {
    const double s = utils.scale;
    withLabel->setX(46 * s - withLabel->width());
    pointsLabel->setX(97 * s);
}

void PointsWinPanel::onNewLanguage(const Payload*) {
    descriptionText->centerWith(*bg);
    placeLabels();
}

// Must run before begin, which counts up to the pointsEarned stored here. It also returns the
// trophy and the digits to their starting look, since the panel is reused from win to win.
void PointsWinPanel::setup(const WinPointsModel& model) {
    tipIndex_ = randomIntegerWithinRange(0, 4);
    const Tip& tip = hintPanels()[static_cast<std::size_t>(tipIndex_)];
    hintPanel->updatePanel(tip.id, assets.getText(tip.text_id), tip.color);

    // Tries of 1 or THUNDERBOLT_TRIES earn gold, 2 silver and 3 bronze; with any other number the
    // trophy stays hidden.
    const char* trophy = model.tries == Constants::THUNDERBOLT_TRIES || model.tries == 1 ? "gold_badge"
                         : model.tries == 2                                              ? "silver_badge"
                         : model.tries == 3                                              ? "bronze_badge"
                                                                                         : nullptr;
    badgeToShow = trophy != nullptr;
    if (trophy) swapPicture(assets, *badgeIcon, trophy);
    // A fade left from the previous win would go on raising the alpha after the lines below hide
    // the trophy.
    engine::Tween::killTweensOf(badgeIcon);
    badgeIcon->setVisible(false);
    badgeIcon->setAlpha(0);

    characterNumber->set("#" + std::to_string(model.numCharacter));
    pointsEarned = model.points;
    metanimationObject.points = 0;
    // All three digits go back to a grey 0 here because drawDigits skips leading zeros: without
    // this, the hundreds digit of an earlier 100 would stay up during a later 12.
    drawDigit(0, *centenasText, "0", false, 51);
    drawDigit(1, *decenasText, "0", false, 66);
    drawDigit(2, *unidadesText, "0", false, 80);
}

// Clears a pending start and a running count first, so a second call restarts the panel instead of
// running two counts. For 12 points it waits 1 s, counts for 1 s, then waits 1 s more before
// onEndAnimation.
void PointsWinPanel::begin() {
    cancelPending();
    engine::Tween::killTweensOf(&metanimationObject);
    metanimationObject.points = 0;
    const int amount = pointsEarned;
    later(1.0, [this, amount] {
        _sm.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", countSound(amount)}});
        engine::Tween::to(&metanimationObject, countSeconds(amount), {{&metanimationObject.points, double(amount)}},
                          {.ease = engine::Ease::linear,
                           .onComplete = [this] { onCountDone(); },
                           .onUpdate = [this] { drawDigits(); }});
    });
}

// Draws once more so the full total stands even if the last update came just short of it. The
// closing 1 s delay outlasts the 0.5 s trophy fade that starts beside it.
void PointsWinPanel::onCountDone() {
    drawDigits();
    if (badgeToShow) {
        badgeIcon->setAlpha(0);
        engine::Tween::to(*badgeIcon, 0.5, {{"autoAlpha", 1.0}});
    }
    later(1.0, [this] { onEndAnimation(); });
}

// Stops both the delayed steps and the count, either of which could otherwise still lead to
// onEndAnimation.
void PointsWinPanel::reset() {
    cancelPending();
    engine::Tween::killTweensOf(&metanimationObject);
}

void PointsWinPanel::drawDigits() {
    // The tween passes through fractions, and flooring shows only points fully reached: 37.8
    // lights a 3 and a 7 and leaves the hundreds digit grey.
    const int v = static_cast<int>(std::floor(metanimationObject.points));
    const int hundreds = v / 100;
    const int tens = v / 10;
    // A lit hundreds digit stands at 58, closer to the tens than the grey 0 that setup puts at 51.
    if (hundreds != 0) drawDigit(0, *centenasText, std::to_string(hundreds), true, 58);
    // The tens digit of 100 reads 0; totals above 100 never reach the panel.
    if (tens != 0) drawDigit(1, *decenasText, tens == 10 ? "0" : std::to_string(tens), true, 66);
    drawDigit(2, *unidadesText, std::to_string(v % 10), true, 80);
}

void PointsWinPanel::drawDigit(int index, Label& digit, const std::string& text, bool lit, double x) {
    // Runs on each tween update, so text and colour are touched only when they differ from what
    // was last drawn. An empty remembered text means nothing has been drawn yet, and then the
    // colour is set whatever `lit` says.
    auto& shown = digits_[static_cast<std::size_t>(index)];
    if (shown.text != text) digit.set(text);
    if (shown.lit != lit || shown.text.empty()) digit.changeColor(lit ? kWhite : kGrey);
    digit.setX(x * utils.scale);
    shown = {text, lit, x};
}

}  // namespace brellmoor
