// The play screen's view: building, level grids, zooms, typing mode, arrows, win panels, sharing.
#include "src/com/views/sections/GridView.hpp"

#include <cmath>

#include "engine/clip/Clip.hpp"
#include "engine/tween/Tween.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/punctuation/Calculator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/models/GridElementSizeModel.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/LightboxView.hpp"
#include "src/com/views/elements/MenuView.hpp"

namespace brellmoor {

namespace {
// The parent takes ownership of the new button; the returned pointer is a plain view of it and
// lasts only as long as the parent keeps the child. The id also becomes the display name.
AButton* addButton(engine::DisplayObjectContainer& parent, const std::string& image, const std::string& id,
                   const std::string& signal) {
    auto button = std::make_unique<AButton>();
    button->create({image}, id, signal);
    button->setName(id);
    return parent.addChild(std::move(button));
}
}  // namespace

// A zoom's completion callback captures this view, so tweens on the level holders are cancelled
// here, before the view's members go.
GridView::~GridView() {
    engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(holder));
    for (auto& [level, levelHolder] : gridArray)
        engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(levelHolder));
}

// Fills the raw pointers that nearly every other method uses, so it has to run first. Children are
// drawn in the order they are added, so moving an addChild call changes what covers what.
void GridView::renderView() {
    const double Sw = utils.stageWidth, Sh = utils.stageHeight, s = utils.scale;
    const double gw = utils.gridRowInfo.width, gh = utils.gridRowInfo.height;
    // Centres the grid, dropping any fraction: a stage 320 wide and a grid 301 wide give 9.5, kept
    // as 9. The mask below is placed without that rounding, so the two may differ by less than a
    // pixel.
    xIni = static_cast<int>((Sw - gw) / 2);
    yIni = static_cast<int>((Sh - gh) / 2);
    yHolderInitial = yIni;
    // Where the holder goes when zoomed in. Its x must be 0 because zoomInGrid works out the level
    // holder's x in stage coordinates.
    xZoomIn = 0;
    yZoomIn = yHolderInitial + 4 * s;
    xParent = parent() ? static_cast<int>(parent()->x()) : 0;
    yParent = parent() ? static_cast<int>(parent()->y()) : 0;

    // Added first, so it lies under everything else and gets the clicks that nothing above it
    // takes; a one-image button is stretched over the whole stage.
    bgButton = addButton(*this, "pixel", "bgButton", SignalsManager::ON_BG_GRID_CLICK);
    bgButton->setWidth(Sw);
    bgButton->setHeight(Sh);

    holder = addChild(std::make_unique<engine::Sprite>());
    holder->setName("gridHolder");
    holder->setPosition(xIni, yHolderInitial);
    // The mask is a sibling of the holder, not its child, so the window stays still while a zoom
    // moves and scales the grid behind it.
    maskara = addChild(Utils::getShape(static_cast<int>(gw), static_cast<int>(gh)));
    maskara->setName("maskara");
    maskara->setPosition(Sw / 2 - gw / 2, Sh / 2 - gh / 2);
    holder->setMask(maskara);

    prevButton = addButton(*this, "arrow", "prevButton", SignalsManager::ON_CHARACTER_ARROW_CLICKED);
    prevButton->setPosition(4 * s, Sh / 2 - prevButton->height() / 2);
    nextButton = addButton(*this, "arrow", "nextButton", SignalsManager::ON_CHARACTER_ARROW_CLICKED);
    // Mirrors the same arrow image. A flipped image extends to the left of its x, so the x set
    // next is its right edge, 4 units in from the stage's right side.
    nextButton->setScaleX(-1);
    nextButton->setPosition(Sw - 4 * s, Sh / 2 - nextButton->height() / 2);
    for (AButton* arrow : {prevButton, nextButton}) {
        // Both alpha and visibility start off, the state from which showArrow's autoAlpha tween
        // brings an arrow back.
        arrow->setAlpha(0);
        arrow->setVisible(false);
    }

    shareModule = addChild(std::make_unique<ShareModule>(Constants::GRID));
    shareModule->setName("shareModule");

    buildTyping();
    winInformationView = addChild(std::make_unique<WinInformationView>());
    winInformationView->setName("winInformationView");
    winInformationView->setX(Sw);
    buildPanelButtons();
    // The panels open above the play screen and the top menu; their mediators build them.
    auto inExtras = [this](auto panel) {
        // Whichever container is used owns the panel, and this view keeps only a pointer to it.
        // The lambda is generic so that each call returns the panel's own type.
        if (MainView::exists() && MainView::getInstance().extrasHolder)
            return MainView::getInstance().extrasHolder->addChild(std::move(panel));
        return addChild(std::move(panel));
    };
    cluesView = inExtras(std::make_unique<CluesView>());
    auto stars = std::make_unique<StarsView>();
    stars->setName("StarsView");
    starsView = inExtras(std::move(stars));

    // The wrong-answer effect lives in the lightbox layer; its plate joins this view last.
    if (MainView::exists() && MainView::getInstance().lightboxView) {
        // The lightbox layer owns the effect here. In the other branch looseEffectOwned_ does, and
        // onLoose uses looseEffect without needing to know which.
        looseEffect = MainView::getInstance().lightboxView->addChild(std::make_unique<LooseEffect>(*this));
    } else {
        looseEffectOwned_ = std::make_unique<LooseEffect>(*this);
        looseEffect = looseEffectOwned_.get();
    }

    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &GridView::onNewLanguage);
    // The keyboard's layout follows the names language: a change slides it to its new height.
    hearings_ += _sm.connect(SignalsManager::ON_NEW_HERO_LANGUAGE_READY, this, &GridView::onNewLanguage);
}

void GridView::buildPanelButtons() {
    const double Sw = utils.stageWidth, s = utils.scale;
    engine::DisplayObjectContainer* layer = this;
    // The buttons go into the menu's layer when there is one, otherwise into this view; their
    // positions are in that layer's coordinates.
    if (MainView::exists() && MainView::getInstance().menuView) layer = MainView::getInstance().menuView;
    auto& assets = Assets::getInstance();
    auto withClip = [&](AButton* button, const std::string& clipName) {
        auto clip = assets.getAsset(clipName);
        // Without a clip the button keeps its still image and adds nothing to panelClips_.
        if (!clip) return;
        clip->setScale(s);
        // The pointer is taken before the button receives ownership of the clip. An asset that
        // isn't a Clip is stored as null, which is why the loops over panelClips_ test each entry.
        panelClips_.push_back(dynamic_cast<engine::Clip*>(clip.get()));
        button->changeElement(std::move(clip));
    };
    cluesButton = addButton(*layer, "clue_icon_clean", "accesCluePanel", SignalsManager::ON_CLUE_PANEL_OPEN);
    withClip(cluesButton, "CluesIconAnimation");
    // Measured after withClip, since the clip replaces the button's element and may change its
    // width. With a width of 40 and a scale of 2, x is -46, just off the left edge.
    cluesButton->setPosition(-cluesButton->width() - 3 * s, 31 * s);
    starsButton = addButton(*layer, "star_clean_icon", "accesStarsPanel", SignalsManager::ON_STARS_PANEL_OPEN);
    withClip(starsButton, "ThunderIconAnimation");
    starsButton->setPosition(Sw + 3 * s, 31 * s);
    parkPanelButtons();
}

// Out of sight the two buttons are hidden and their clips stand still, so a still play screen
// has nothing to draw.
void GridView::parkPanelButtons() {
    for (AButton* button : {cluesButton, starsButton}) button->setVisible(false);
    for (engine::Clip* clip : panelClips_)
        if (clip) clip->stop();
}

// Level grids

void GridView::showGrid(int gridNum) {
    // The first request for a level draws it; later ones reuse its holder and only rebuild
    // gridLevelButtons to match. Other levels aren't hidden here, so the caller pairs this with
    // hideGrid.
    auto found = gridArray.find(gridNum);
    if (found == gridArray.end()) {
        drawGrid(gridNum);
    } else {
        gridLevelButtons.clear();
        for (int k = 0; k < found->second->numChildren(); ++k) {
            // The cast relies on a level holder having nothing but Row children, as drawGrid
            // builds it. Adding another kind of child there would break this and rowOf.
            gridLevelButtons.push_back(static_cast<Row*>(found->second->getChildAt(k)));
        }
    }
    gridArray.at(gridNum)->setVisible(true);
}

// Row ids count from 1, so the second row of level 3 is "row_3-2", while rowOf finds that same row
// at index 1.
void GridView::drawGrid(int gridNum) {
    auto levelHolder = std::make_unique<engine::Sprite>();
    levelHolder->setName("level" + std::to_string(gridNum));
    gridLevelButtons.clear();
    for (int k = 1; k <= Constants::GRID_ROWS; ++k) {
        const std::string id = "row_" + std::to_string(gridNum) + "-" + std::to_string(k);
        gridLevelButtons.push_back(levelHolder->addChild(std::make_unique<Row>(id, SignalsManager::ON_GRID_CLICKED)));
    }
    // The level is registered before the signal goes out, so that a listener can already reach its
    // rows through getHolderGrid or rowOf.
    gridArray[gridNum] = holder->addChild(std::move(levelHolder));
    _sm.dispatchSignal(SignalsManager::ON_SHOW_GRID_FIRST_TIME, Payload{{"gridNum", gridNum}});
}

void GridView::hideGrid(int gridNum) {
    if (auto* levelHolder = getHolderGrid(gridNum)) levelHolder->setVisible(false);
}

// Covers the rows of the level last passed to showGrid, not of every level drawn so far.
std::vector<engine::DisplayObject*> GridView::getGridArray() const {
    return {gridLevelButtons.begin(), gridLevelButtons.end()};
}

engine::Sprite* GridView::getHolderGrid(int gridNum) const {
    auto found = gridArray.find(gridNum);
    return found == gridArray.end() ? nullptr : found->second;
}

// Row indexes start at 0. A level not yet drawn or an index out of range gives null, and the
// callers in this file then do nothing.
Row* GridView::rowOf(int gridNum, int row) const {
    engine::Sprite* levelHolder = getHolderGrid(gridNum);
    if (!levelHolder || row < 0 || row >= levelHolder->numChildren()) return nullptr;
    return static_cast<Row*>(levelHolder->getChildAt(row));
}

// Puts a level back to its unzoomed state at once. The tweens are killed first, because one still
// running would overwrite the scale and positions set below.
void GridView::resetToGrid(engine::DisplayObject* levelHolder) {
    engine::Tween::killTweensOf(levelHolder);
    engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(holder));
    levelHolder->setScale(1);
    levelHolder->setPosition(0, 0);
    holder->setPosition(xIni, yHolderInitial);
}

void GridView::showRows(int gridNum) {
    for (int k = 0; k < Constants::GRID_ROWS; ++k)
        if (Row* row = rowOf(gridNum, k)) row->setVisible(true);
}

// Here currentRow counts from 1: a value of 3 keeps the row at index 2 and hides the others.
// showRows undoes it.
void GridView::hideRows(int currentRow, int gridNum) {
    for (int k = 0; k < Constants::GRID_ROWS; ++k)
        if (k + 1 != currentRow)
            if (Row* row = rowOf(gridNum, k)) row->setVisible(false);
}

// Leaves visible only the rows of the two characters, so moving between them has both in sight.
// Positions count from 0 and rows from 1: rows 2 and 3 leave indexes 1 and 2 shown. With nextPos
// at -1, only the row of prevPos stays.
void GridView::optimizeCharacters(int prevPos, int nextPos) {
    if (nextPos == -1) nextPos = prevPos;
    const int keepA = Calculator::getCurrentRow(nextPos + 1), keepB = Calculator::getCurrentRow(prevPos + 1);
    const int level = User::getInstance().currentGridNum;
    for (int k = 0; k < Constants::GRID_ROWS; ++k)
        if (Row* row = rowOf(level, k)) row->setVisible(k + 1 == keepA || k + 1 == keepB);
}

void GridView::winCharacter(int gridNum, int col, int row, int prize) {
    if (Row* r = rowOf(gridNum, row)) r->setWin(prize, col);
}

void GridView::winCharacterOnlyBackground(int gridNum, int col, int row, int prize) {
    if (Row* r = rowOf(gridNum, row)) r->setBackground(prize, col);
}

void GridView::winCharacterAnimateTrophy(int gridNum, int col, int row, int prize) {
    if (Row* r = rowOf(gridNum, row)) r->setTrophyStatic(prize, col, true);
}

// Zooms

void GridView::zoom(int gridNum, double scale, double x, double y, double seconds, const std::string& direction,
                    const double* holderX, const double* holderY) {
    engine::Sprite* levelHolder = getHolderGrid(gridNum);
    // For a level that was never drawn nothing moves and no signal is sent, so a caller must not
    // wait for one.
    if (!levelHolder) return;
    isTransitionCompleted = false;
    engine::Tween::to(*levelHolder, seconds, {{"scaleX", scale}, {"scaleY", scale}, {"x", x}, {"y", y}},
                      {.ease = engine::Ease::strongOut, .onComplete = [this, direction] {
                           _sm.dispatchSignal(SignalsManager::ON_GRID_ZOOM_CHANGED, Payload{{"direction", direction}});
                           isTransitionCompleted = true;
                       }});
    if (holderX && holderY) {
        // The pointed-to values are read here, when the tween is made, so zoomOut can pass the
        // address of a local.
        engine::Tween::to(*holder, seconds, {{"x", *holderX}, {"y", *holderY}}, {.ease = engine::Ease::strongOut});
    }
}

// Centres a tile across the stage. With scale 5, tiles 60 wide, a stage of 320 and tileI 2, x is
// -600 + 160 - 150 = -590; the tile's left edge lands at 10 and its middle at 160. The y brings
// row tileJ to the holder's top, and the holder itself moves to the zoomed-in place.
void GridView::zoomInGrid(int gridNum, int tileI, int tileJ) {
    const double W = GridElementSizeModel::WIDTH, H = GridElementSizeModel::HEIGHT;
    const double x =
        std::trunc(zoomInScale * (-tileI * W) + utils.stageWidth / 2.0 - zoomInScale * utils.characterInfo.width / 2);
    zoom(gridNum, zoomInScale, x, zoomInScale * (-tileJ * H), zoomSpeed, Constants::ZOOMED_IN, &xZoomIn, &yZoomIn);
}

// Subtracting one whole character width centres the tile only because the scale is 2, where half
// the enlarged width equals the plain width; a new zoomInCharacterScale needs a new term. With
// 60-wide tiles, a 320 stage and character 2, x is -240 + 160 - 60 = -140, so the tile spans 100
// to 220. The holder stays where zoomInGrid left it.
void GridView::zoomInCharacter(int gridNum, int currentCharacter) {
    const double W = GridElementSizeModel::WIDTH, s = utils.scale;
    const double x =
        std::trunc(zoomInCharacterScale * (-currentCharacter * W) + utils.stageWidth / 2.0 - utils.characterInfo.width);
    const double y = -15 * s - letterVerticalSpacing();
    zoom(gridNum, zoomInCharacterScale, x, y, 0.5, Constants::ZOOMED_IN_CHARACTER);
}

// Returns to zoomInGrid's scale. The caller supplies the level holder's position, and the holder
// isn't moved.
void GridView::zoomOutCharacter(int gridNum, double x, double y) {
    zoom(gridNum, zoomInScale, x, y, 0.5, Constants::ZOOMED_OUT_CHARACTER);
}

void GridView::zoomOut(int gridNum, double speed) {
    const double seconds = speed == -1 ? zoomSpeed : speed;
    // A double copy, since zoom takes pointers to double and xIni is an int.
    const double toX = xIni;
    zoom(gridNum, 1, 0, 0, seconds, Constants::ZOOMED_OUT, &toX, &yHolderInitial);
}

// Typing mode

void GridView::showKeyboard() {
    if (isInfoShowing) return;
    isKeyboardShow = true;
    // The reset comes before the slots are placed and the height is read, so both follow the
    // layout now in use. On a stage 480 high, a keyboard of 150 slides up to y 330.
    resetKeyboard();
    placeHangLetters();
    engine::Tween::to(*keyboard, 0.5, {{"autoAlpha", 1.0}, {"y", utils.stageHeight - keyboardHeight()}},
                      {.ease = engine::Ease::strongOut});
}

void GridView::hideKeyboard() {
    // While the win panels are in, showInformationWin has already taken the keyboard down, so
    // there is nothing to slide out.
    if (isInfoShowing) return;
    isKeyboardShow = false;
    engine::Tween::to(*keyboard, 0.5, {{"autoAlpha", 0.0}, {"y", static_cast<double>(utils.stageHeight)}},
                      {.ease = engine::Ease::strongOut});
}

void GridView::onNewLanguage(const Payload*) {
    // A hidden keyboard can wait: showKeyboard resets it and places the slots the next time it
    // opens.
    if (!isKeyboardShow) return;
    resetKeyboard();
    placeHangLetters();
    engine::Tween::to(*keyboard, 0.5, {{"autoAlpha", 1.0}, {"y", utils.stageHeight - keyboardHeight()}},
                      {.ease = engine::Ease::strongOut});
}

void GridView::showHangLetters() {
    hangLetters->setVisible(true);
    hangLetters->setAlpha(0);
    hangLetters->fadeIn(0.5);
}

// A fade out also drops the letters a redeem has still to write.
void GridView::hideHangLetters(double speed) { hangLetters->fadeOut(speed < 0 ? alphaSpeed : speed); }

void GridView::setupLabel(const std::string& label, const WordCalculation& rows) {
    hangLetters->setupLabel(label, rows);
}

void GridView::activateLetter(int num) { hangLetters->activateLetter(num); }

void GridView::deactivateLetter(int num) { hangLetters->deactivateLetter(num); }

void GridView::setLetter(int num, const std::string& letter) { hangLetters->setLetter(num, letter); }

std::string GridView::getUserInput() const { return hangLetters->getUserInput(); }

HLetter* GridView::getCurrentHangLetter(int num) const { return hangLetters->getLetter(num); }

void GridView::showPanelButtons() {
    const double s = utils.scale;
    // Undoes parkPanelButtons before the slide starts, so the buttons are visible and moving on
    // their way in; the mouse setting undoes hidePanelButtons.
    for (AButton* button : {cluesButton, starsButton}) button->setVisible(true);
    starsButton->setMouseChildren(true);
    for (engine::Clip* clip : panelClips_)
        if (clip) clip->play();
    engine::Tween::to(*cluesButton, 0.5, {{"x", 4 * s}}, {.ease = engine::Ease::strongOut});
    engine::Tween::to(*starsButton, 0.5, {{"x", utils.stageWidth - starsButton->width() - 4 * s}},
                      {.ease = engine::Ease::strongOut});
}

// The thunderbolt button takes no taps on its way out: a win or a loss has closed the answer.
void GridView::hidePanelButtons() {
    const double s = utils.scale;
    starsButton->setMouseChildren(false);
    engine::Tween::to(*cluesButton, 0.5, {{"x", -cluesButton->width() - 3 * s}}, {.ease = engine::Ease::strongOut});
    // Both slides last 0.5 s, so the end of this one serves to park both buttons. If their
    // durations come to differ, park after the longer one.
    engine::Tween::to(*starsButton, 0.5, {{"x", utils.stageWidth + 4 * s}},
                      {.ease = engine::Ease::strongOut, .onComplete = [this] { parkPanelButtons(); }});
}

// Arrows

AButton* GridView::arrowOf(const std::string& which) const {
    // Any value other than PREV_ARROW selects the next arrow.
    return which == Constants::PREV_ARROW ? prevButton : nextButton;
}

void GridView::showArrow(const std::string& which) {
    if (isInfoShowing) return;
    engine::Tween::to(*arrowOf(which), 0.5, {{"autoAlpha", 1.0}});
}

// A speed of 0 hides at once, a negative one fades over alphaSpeed, and a positive one is the
// fade's length in seconds.
void GridView::hideArrow(const std::string& which, double speed) {
    AButton* arrow = arrowOf(which);
    if (speed == 0) {
        // A fade still running would otherwise turn the arrow visible again after it is hidden
        // here.
        engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(arrow));
        arrow->setAlpha(0);
        arrow->setVisible(false);
        return;
    }
    engine::Tween::to(*arrow, speed < 0 ? alphaSpeed : speed, {{"autoAlpha", 0.0}});
}

void GridView::hideArrowsDirect() {
    prevButton->setVisible(false);
    nextButton->setVisible(false);
}

// Win panels and sharing

void GridView::showInformationWin() {
    // The whole view jumps one stage width left: on a stage 320 wide, the win panel at x 320 comes
    // to 0.
    setX(-utils.stageWidth);
    isInfoShowing = true;
    // Killed before the keyboard is hidden, because a running autoAlpha tween would set its
    // visibility again.
    engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(keyboard));
    keyboard->setVisible(false);
    isKeyboardShow = false;
    later_ += engine::DelayedCall(1.0, [this] { hideArrowsDirect(); });
}

void GridView::hideInformationWin() {
    // Cleared before the showArrow calls, which return early while it is set.
    isInfoShowing = false;
    // Puts the keyboard back at its starting place, transparent and below the stage, ready for
    // showKeyboard to slide it up.
    keyboard->setVisible(true);
    keyboard->setAlpha(0);
    keyboard->setY(utils.stageHeight);
    showArrow(Constants::PREV_ARROW);
    showArrow(Constants::NEXT_ARROW);
    engine::Tween::to(*this, Constants::WIN_INFORMATION_TRANSITION_SPEED, {{"x", 0.0}},
                      {.ease = engine::Ease::strongOut, .onComplete = [this] {
                           _sm.dispatchSignal(SignalsManager::ON_WIN_INFORMATION_HIDE_FINISHED, Payload{});
                       }});
}

void GridView::onLoose() { looseEffect->show(); }

void GridView::prepareForShare(bool isSharing) {
    shareModule->setVisible(!isSharing);
    // Hidden without a fade, so the arrows are gone by the time this returns. Passing false
    // restores only the share bar; the arrows need showArrow.
    if (isSharing) {
        hideArrow(Constants::PREV_ARROW, 0);
        hideArrow(Constants::NEXT_ARROW, 0);
    }
}

void GridView::showShareModule() {
    shareModule->show();
    shareModule->hide();
}

// The keyboard and the letter slots

void GridView::buildTyping() {
    keyboard = addChild(std::make_unique<Keyboard>());
    keyboard->setName("keyboard");
    keyboard->setY(utils.stageHeight);
    keyboard->setAlpha(0);
    keyboard->setVisible(false);
    hangLetters = addChild(std::make_unique<HangLetters>());
    hangLetters->setName("hangLetters");
    hangLetters->setAlpha(0);
    hangLetters->setVisible(false);
    // Comes last because the slots are placed relative to the keyboard, so both objects must
    // exist.
    placeHangLetters();
}

double GridView::keyboardHeight() const { return keyboard->getHeight(); }

double GridView::letterVerticalSpacing() const { return HangLetters::LETTER_VERTICAL_SPACING; }

void GridView::resetKeyboard() { keyboard->reset(); }

// The slots stand above the keyboard of the layout in use, and follow it when the layout (and
// its height) changes with the names language.
void GridView::placeHangLetters() { hangLetters->placeAbove(*keyboard); }

}  // namespace brellmoor
