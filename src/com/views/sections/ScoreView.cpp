// The score overlay: the panel's layout, the points display, the power strip and the sign-in look.
#include "src/com/views/sections/ScoreView.hpp"

#include <array>
#include <cmath>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/punctuation/Calculator.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "src/com/components/user/User.hpp"

namespace brellmoor {

namespace {
// Draws the score panel and keeps its figures, power strip and sign-in button in step with the
// player. renderView builds the parts into holder, then sets isRendered and applies power 0 and
// any sign-in that came earlier. After that updateText changes a figure, centerTexts lines up the
// trophy counts and updateBadge slides the strip. A language change places the translated captions
// again. Labels are owned by this view but draw into holder, so holder must exist before any of
// them is made.
constexpr int powerCount = 11;
// The design x of each trophy count's centre, 12.5 px right of its trophy.
constexpr double goldCentre = 42.5, silverCentre = 75.5, bronzeCentre = 108.5;
constexpr double countsCentreY = 56;
// The points display's digit step of PIXEL_LCD_FONT at 11 design px, and its five places.
constexpr double digitStep = 7.75, pointsLeft = 34.5;
constexpr int digitPlaces = 5;

std::string fontName(const std::string& fontId) { return FontManager::getInstance().getFontName(fontId); }

// Number 0 names the state before any power is reached; 3 gives score_badge_3.
std::string badgeTextId(int n) { return "score_badge_" + std::to_string(n); }

}  // namespace

ScoreView::ScoreView() {
    // Connected at construction because sign-in may succeed before the overlay is built.
    hearings_ += _sm.connect(SignalsManager::ON_AUTH_SUCCEEDED, this, &ScoreView::onAuthSucceeded);
}

// Any platform other than iOS gets the Android id, here and for the characters board.
const std::string& ScoreView::pointsLeaderboardId() {
    return Constants::OS == Constants::iOS ? Constants::LEADERBOARD_POINTS_ID
                                           : Constants::LEADERBOARD_ANDROID_POINTS_ID;
}

const std::string& ScoreView::charactersLeaderboardId() {
    return Constants::OS == Constants::iOS ? Constants::LEADERBOARD_CHARACTERS_ID
                                           : Constants::LEADERBOARD_ANDROID_CHARACTERS_ID;
}

// The label attaches itself to holder when constructed; the caller must keep the returned pointer,
// which owns it.
std::unique_ptr<Label> ScoreView::addLabel(const LabelOptions& options, double x, double y) {
    auto label = std::make_unique<Label>(options, *holder);
    label->setX(x);
    label->setY(y);
    return label;
}

void ScoreView::renderView() {
    if (isRendered) return;
    const double s = utils.scale;
    const bool iOS = Constants::OS == Constants::iOS;

    addStretched("black_pixel", 0.8);

    holder = addChild(std::make_unique<engine::Sprite>());
    holder->setName("scoreHolder");
    auto background = assets.getImage("score_background", 0);
    background->setName("score_background");
    scoreBackground = holder->addChild(std::move(background));
    const double panelWidth = scoreBackground->width();
    const double panelHeight = scoreBackground->height();

    auto icon = assets.getImage("scoreIcon", 0);
    icon->setName("scoreIcon");
    icon->setPosition(0, -13 * s);
    holder->addChild(std::move(icon));

    auto close = std::make_unique<AButton>();
    close->create({"close"}, Constants::SCORE, SignalsManager::ON_CLOSE_OVERLAY);
    close->setName("scoreCloseButton");
    close->setPosition(125 * s, -10 * s);
    closeButton = holder->addChild(std::move(close));

    const std::array<std::pair<const char*, double>, 3> trophies{
        {{"gold_badge", 30}, {"silver_badge", 63}, {"bronze_badge", 96}}};
    for (const auto& [imageId, x] : trophies) {
        auto trophy = assets.getImage(imageId, 0);
        trophy->setName(imageId);
        trophy->setPosition(x * s, 62 * s);
        holder->addChild(std::move(trophy));
    }

    // The counts read 0 until the first refresh; that first text also gives the height they are
    // centred by.
    const std::array<std::pair<const std::string*, int>, 3> counts{
        {{&Constants::GOLD_TEXT, 0xF3F365}, {&Constants::SILVER_TEXT, 0xFFFFFF}, {&Constants::BRONZE_TEXT, 0xF48C35}}};
    double countsY = 0;
    for (const auto& [key, colour] : counts) {
        LabelOptions options("", "0", static_cast<int>(6 * s), colour, true, fontName(Constants::STANDARD_0756), "left",
                             true);
        auto label = std::make_unique<Label>(options, *holder);
        // Gold must stay first in the list: its y is worked out here and reused for silver and
        // bronze, so the three share one line. At s = 2, a height of 20 and an opaque top of 3
        // give 112 - 10 - 3 = 99.
        if (*key == Constants::GOLD_TEXT) countsY = countsCentreY * s - label->height() / 2 - label->opaqueBounds().y;
        label->setY(countsY - label->yAdjust);  // setY adds the size's own offset
        textsObject[*key] = std::move(label);
    }

    pointsLabel = addLabel(LabelOptions("score_points", assets.getText("score_points"), static_cast<int>(5 * s),
                                        0xFFFFFF, false, fontName(Constants::PIXEL_LCD_FONT), "left", true),
                           0, 15 * s);
    placePointsCaption();

    LabelOptions digits("", "00000", static_cast<int>(11 * s), 0xFFFFFF, false, fontName(Constants::PIXEL_LCD_FONT),
                        "left", true);
    faintDigits_ = std::make_unique<Label>(digits, *holder);
    faintDigits_->setX(std::floor(72 * s - faintDigits_->width()));
    faintDigits_->setY(28 * s);
    faintDigits_->setAlpha(0.15);

    // The same options serve the real points, so both labels share font and size and the digits
    // fall on the faint zeros. No x is set here; updateText gives it with the first points.
    digits.text = "";
    auto points = std::make_unique<Label>(digits, *holder);
    points->setY(28 * s);
    textsObject[Constants::POINTS_TEXT] = std::move(points);

    pointsUnit_ = addLabel(LabelOptions("", "PTS.", static_cast<int>(4 * s), 0xC9C9C9, true,
                                        fontName(Constants::STANDARD_0756), "left", true),
                           75 * s, 27 * s);

    auto gameCenter = std::make_unique<AButtonState>();
    const std::string gameCenterImage = iOS ? "achievements_and_ranks_button" : "achivements_btn";
    // Both states name the same image, so signing in changes the button's state and id but not
    // which picture is asked for.
    gameCenter->create({gameCenterImage, gameCenterImage}, std::string("login_gamecenter"));
    gameCenter->setName("gameCenterButton");
    gameCenter->setPosition((iOS ? 86 : 91) * s, 18 * s);
    gameCenterButton = holder->addChild(std::move(gameCenter));

    // The bar itself stays at the panel's origin; its container is placed, centred, 3 px above
    // the panel's bottom edge.
    auto bar = std::make_unique<ShareModule>(Constants::SCORE);
    bar->setName("scoreShareModule");
    shareModule = holder->addChild(std::move(bar));
    shareModule->setPosition(0, 0);
    engine::Sprite& barHolder = *shareModule->holder;
    barHolder.setPosition(std::floor(panelWidth / 2 - barHolder.width() / 2),
                          std::floor(panelHeight - barHolder.height() - 3 * s));

    // Makes one leaderboard button; the image name also serves as the display name, and the
    // board's id is what the button carries.
    auto board = [this, s](const char* image, const std::string& id, double x) {
        auto button = std::make_unique<AButton>();
        button->create({image}, id);
        button->setName(image);
        button->setPosition(x * s, -10 * s);
        return holder->addChild(std::move(button));
    };
    leaderboard1Button = board("leaderboards-1_btn", pointsLeaderboardId(), 47);
    leaderboard2Button = board("leaderboards-2_btn", charactersLeaderboardId(), 84);

    nextBadgeText =
        addLabel(LabelOptions("", assets.getText(badgeTextId(0)), static_cast<int>(6 * s), 0xFFFFFF, true,
                              fontName(Constants::STANDARD_0756), "center", false, static_cast<int>(panelWidth)),
                 0, 137 * s);

    badgeMargin = 27 * s;
    badgesHolderXIni = 66 * s;
    auto strip = std::make_unique<engine::Sprite>();
    strip->setName("badgesHolder");
    // Badge k stands at (k - 1) margins inside the strip, which is the spacing updateBadge counts
    // on when it slides the strip.
    for (int k = 1; k <= powerCount; ++k) {
        auto badge = std::make_unique<BadgeImage>(k);
        badge->setX(badgeMargin * (k - 1));
        badgesArray.push_back(strip->addChild(std::move(badge)));
    }
    strip->setY(108 * s);
    badgesHolder = holder->addChild(std::move(strip));

    auto none = assets.getImage("badge-0", 0);
    none->setName("badge-0");
    none->setPosition(66 * s, 108 * s);
    badge0Image = holder->addChild(std::move(none));

    // The mask is a sibling of the strip and not its child, so it stays put while the strip slides
    // behind it. The height is rounded up so that a fractional last row is not cut, and is read
    // after the badges are in.
    auto mask = Utils::getShape(static_cast<int>(129 * s), static_cast<int>(std::ceil(badgesHolder->height())));
    mask->setName("badgesMask");
    mask->setPosition(12 * s, 108 * s);
    badgesMask = holder->addChild(std::move(mask));
    badgesHolder->setMask(badgesMask);

    holder->setPosition(std::floor(utils.stageWidth / 2.0 - panelWidth / 2),
                        std::floor(utils.stageHeight / 2.0 - panelHeight / 2));

    // Set before updateBadge, which returns at once while this is false.
    isRendered = true;
    updateBadge(0);
    if (isAuthenticated) takeSignedInLook();
    // Connected once the labels exist, because the handler uses them unchecked.
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &ScoreView::onNewLanguage);
}

void ScoreView::updateText(const std::string& key, const std::string& text) {
    auto found = textsObject.find(key);
    // Unknown keys are ignored, and so is any key before renderView, when the map is still empty.
    if (found == textsObject.end()) return;
    Label& label = *found->second;
    label.set(text);
    if (key != Constants::POINTS_TEXT) return;
    // Right-aligned over the faint zeros: the unlit places stand in front of the points.
    const double s = utils.scale;
    // The size is made an int before subtracting, since an unsigned difference would wrap for more
    // than five digits. At s = 2, "250" leaves two places free and goes to 69 + 31 = 100; a sixth
    // digit would start one place further left.
    const auto places = static_cast<double>(digitPlaces - static_cast<int>(text.size()));
    label.setX(pointsLeft * s + places * digitStep * s);
}

// Call after updateText has set the trophy counts, because it moves none but the points and a
// wider number needs a new x. It also needs renderView first: at throws for a missing key.
void ScoreView::centerTexts() {
    const double s = utils.scale;
    const std::array<std::pair<const std::string*, double>, 3> centres{{{&Constants::GOLD_TEXT, goldCentre},
                                                                        {&Constants::SILVER_TEXT, silverCentre},
                                                                        {&Constants::BRONZE_TEXT, bronzeCentre}}};
    for (const auto& [key, centre] : centres) {
        Label& label = *textsObject.at(*key);
        label.placeDrawnCentredOn(centre * s);
    }
}

void ScoreView::updateBadge(int n) {
    if (!isRendered) return;
    badge_ = n;
    // Puts badge n at 66 design px, whatever n is. At s = 2 and n = 4 the strip goes to 132 - 162
    // = -30, and badge 4, at 162 inside it, lands on 132. With n = 0 the strip starts one margin
    // further right, leaving that place to the no-power picture.
    badgesHolder->setX(badgesHolderXIni - (n - 1) * badgeMargin);
    for (BadgeImage* badge : badgesArray) {
        const int k = badge->power();
        if (k == n) badge->active();
        else if (k < n) badge->inactive();
        else badge->locked();
    }
    // Points never fall: once a power is reached the no-power picture is gone for the run.
    if (n > 0) badge0Image->setVisible(false);
    showBadgeName(n);
}

void ScoreView::showBadgeName(int n) {
    nextBadgeText->set(assets.getText(badgeTextId(n)));
    nextBadgeText->placeDrawnCentredOn(scoreBackground->width() / 2);
}

void ScoreView::placePointsCaption() {
    // The caption ends at the panel's middle: 80 wide on a panel of 300, it starts at 70.
    pointsLabel->placeDrawnLeftAt(scoreBackground->width() / 2 - pointsLabel->width());
}

void ScoreView::onAuthSucceeded(const Payload*) {
    if (!isRendered) {
        // Remembered for renderView, since the button does not exist yet.
        isAuthenticated = true;
        return;
    }
    takeSignedInLook();
}

void ScoreView::takeSignedInLook() {
    gameCenterButton->setID("leaderboard");
    gameCenterButton->changeState(1);
}

void ScoreView::onNewLanguage(const Payload*) {
    placePointsCaption();
    // The badge name's label was made without a text id, so its string is fetched again here, for
    // the power that the player's present points give.
    showBadgeName(Calculator::getBadge(User::getInstance().punctuation));
}

}  // namespace brellmoor
