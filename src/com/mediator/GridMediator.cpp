// The play screen's mediator: its states, transitions and hearers.
#include "src/com/mediator/GridMediator.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/app/Stage.hpp"
#include "engine/sql/SqlError.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "engine/time/Time.hpp"
#include "src/com/commands/LooseCharacterCommand.hpp"
#include "src/com/commands/WinCharacterCommand.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/extensions/social/SocialMediaController.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/punctuation/Calculator.hpp"
#include "src/com/components/screenshot/Screenshot.hpp"
#include "src/com/components/time/GameTimer.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/mediator/CluesMediator.hpp"
#include "src/com/mediator/StarsMediator.hpp"
#include "src/com/mediator/WinInformationMediator.hpp"
#include "src/com/models/GridElementSizeModel.hpp"
#include "src/com/models/XMLDataModel.hpp"

namespace brellmoor {

// Runs the play screen as a state machine: the grid, one character, the typing zoom, or a tween
// between them. A pick on the grid zooms to a character, a tap there opens the typing, and judge()
// leads on to onWin or back to the character. TWEENING_STATE holds off picks, taps and arrows
// until ON_GRID_ZOOM_CHANGED or ON_GRID_MOVED sets the next state. The steps share currentGrid,
// currentCharacter and the tile's column and row, so these must be set before a zoom, a clip or a
// title uses them.
GridMediator::GridMediator(GridView* view) : SectionMediator(view, "GRID"), state(Constants::GRID_STATE) {
    // Each first request creates its singleton, whose hearers then run before this mediator's.
    // The social controller comes first; the win, clue and thunderbolt mediators follow in that
    // order (the clue mediator before the thunderbolt's).
    SocialMediaController::getInstance();
    Assets::getInstance();
    GameTimer::getInstance();
    Navigator::getInstance();
    WinInformationMediator::getInstance();
    CluesMediator::getInstance();
    StarsMediator::getInstance();
    TWDataBase::getInstance();
    User::getInstance();
    XMLDataModel::getInstance();

    const double Sw = utils.stageWidth, Sh = utils.stageHeight, s = utils.scale;
    const double gw = utils.gridRowInfo.width, gh = utils.gridRowInfo.height;
    // The swipe threshold is a hundredth of the stage width, cut to whole pixels: a stage 640 wide
    // gives 6 pixels per sample.
    minSpeed = static_cast<int>(Sw * 0.01);
    gridBox = MaskBox::at(Sw / 2 - gw / 2, Sh / 2 - gh / 2, gw, gh);
    // The same box as gridBox, 5 design pixels lower; the mask ends here when the screen returns
    // from the typing zoom.
    loweredGridBox = MaskBox::at(Sw / 2 - gw / 2, Sh / 2 - gh / 2 + 5 * s, gw, gh);
    startBox = MaskBox::at(std::floor(Sw / 2 - Constants::CHARACTER_WIDTH / 2),
                           std::floor(Sh / 2 - Constants::CHARACTER_HEIGHT / 2), Constants::CHARACTER_WIDTH,
                           Constants::CHARACTER_HEIGHT);
    // 25.5 is half of the width 51, so the box is centred across the stage. With a width of 640
    // and a scale of 1, 320 - 25.5 = 294.5 is cut to 294.
    typingBox = MaskBox::at(std::trunc(Sw / 2 - 25.5 * s), Sh / 2 - 110.5 * s, 51 * s, 69 * s);
    // Lies 160 design pixels left of the typing box. zooomOutCharacter subtracts the same 160
    // while the win panels are up, so the two numbers must change together.
    winBox = MaskBox::at(typingBox.x - 160 * s, std::trunc(Sh / 2 - 84 * s), 51 * s, 69 * s);

    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_GRID_CLICKED, this, &GridMediator::onGridClicked);
    hearings_ += bus.connect(SignalsManager::ON_GRID_PRESSED, this, &GridMediator::onGridPressed);
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &GridMediator::onButtonClicked);
    hearings_ += bus.connect(SignalsManager::ON_LEVEL_CLICKED, this, &GridMediator::onLevelClicked);
    hearings_ += bus.connect(SignalsManager::ON_GRID_ZOOM_CHANGED, this, &GridMediator::onGridZoomChanged);
    hearings_ += bus.connect(SignalsManager::ON_CHARACTER_ARROW_CLICKED, this, &GridMediator::onCharacterArrowClicked);
    hearings_ += bus.connect(SignalsManager::ON_GRID_MOVED, this, &GridMediator::onGridMoved);
    hearings_ += bus.connect(SignalsManager::ON_KEYBOARD_PRESSED, this, &GridMediator::onKeyboardPressed);
    hearings_ += bus.connect(SignalsManager::ON_SHOW_GRID_FIRST_TIME, this, &GridMediator::onShowGridFirstTime);
    hearings_ +=
        bus.connect(SignalsManager::ON_FACEBOOK_ACTION_COMPLETED, this, &GridMediator::onFacebookActionCompleted);
    hearings_ += bus.connect(SignalsManager::ON_ANDROID_BACK_BUTTON, this, &GridMediator::onAndroidBackButton);
    hearings_ += bus.connect(SignalsManager::ON_BG_GRID_CLICK, this, &GridMediator::onBgGridClick);
    hearings_ += bus.connect(SignalsManager::ON_VIEW_LOAD, this, &GridMediator::onViewLoad);
    hearings_ += bus.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &GridMediator::onNewLanguage);
    // The keyboard and the name follow the names language, so its change lays the slots out again.
    hearings_ += bus.connect(SignalsManager::ON_NEW_HERO_LANGUAGE_READY, this, &GridMediator::onNewLanguage);
    hearings_ += bus.connect(SignalsManager::ON_WIN_INFORMATION_SHOW_FINISHED, this,
                             &GridMediator::onWinInformationShowFinished);
    hearings_ +=
        bus.connect(SignalsManager::ON_WIN_INFORMATION_FINISHED, this, &GridMediator::onWinInformationFinished);
    hearings_ += bus.connect(SignalsManager::ON_REDEEM, this, &GridMediator::onRedeem);
}

GridMediator::~GridMediator() = default;

void GridMediator::onAssetsLoaded(const Payload* payload) {
    SectionMediator::onAssetsLoaded(payload);
    // This adds to the stored box, so each call moves it 7 design pixels further down.
    startBox.y += 7 * utils.scale;
    gridClipper.setMaskara(view->getMaskara());
    WinInformationMediator::getInstance().setView(view->winInformationView);
    StarsMediator::getInstance().setView(view->starsView);
    CluesMediator::getInstance().setView(view->cluesView);
}

// Helpers

void GridMediator::sound(const std::string& id) {
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", id}});
}

bool GridMediator::onGridSection() const { return Navigator::getInstance().getCurrentSection() == Constants::GRID; }

engine::DisplayObject* GridMediator::levelHolder() const { return view->getHolderGrid(currentGrid); }

// Takes a number that starts at 1, within currentGrid. User receives the id and number as well,
// and sendTitle reads its total from there, so this has to run before the title is sent. A number
// without a label leaves an empty id.
void GridMediator::setCurrentCharacter(int number) {
    currentCharacter = number;
    auto& xml = XMLDataModel::getInstance();
    currentCharacterID = xml.getCharacterLabelFromNum(currentGrid, number).value_or("");
    currentCharacterVersion = xml.getCharacterVersion(currentGrid, number);
    User& user = User::getInstance();
    user.currentCharacterID = currentCharacterID;
    user.setCurrentCharacterNumber(number, currentGrid);
}

void GridMediator::sendTitle() {
    SignalsManager::getInstance().dispatchSignal(
        SignalsManager::ON_NEW_SECTION_TITLE,
        Payload{{"label", "#" + std::to_string(User::getInstance().getCharacterTotalNumber())}});
}

void GridMediator::sendCharactersLeft() {
    int completed = 0;
    try {
        completed = TWDataBase::getInstance().getNumPersonajesCompletedByLevel(Constants::levelId(currentGrid));
    } catch (const engine::SqlError&) {
        return;  // the menu keeps the count it shows
    }
    SignalsManager::getInstance().dispatchSignal(
        SignalsManager::ON_CHARACTERS_LEFT,
        Payload{{"level", currentGrid}, {"completed", completed}, {"total", Constants::CHARACTERS_PER_LEVEL}});
}

void GridMediator::checkArrows() {
    // Numbers start at 1, so the first character has no previous arrow and the last no next one,
    // the same ends at which onCharacterArrowClicked refuses to move.
    if (currentCharacter > 1) view->showArrow(Constants::PREV_ARROW);
    else view->hideArrow(Constants::PREV_ARROW);
    if (currentCharacter < Constants::CHARACTERS_PER_LEVEL) view->showArrow(Constants::NEXT_ARROW);
    else view->hideArrow(Constants::NEXT_ARROW);
}

// Speed sampling: one sample per fixed step of the frame loop, so the swipe threshold in pixels
// per frame means the same at any display rate.

void GridMediator::startSampling(double pointerX) {
    pointerX_ = pointerX;
    engine::Stage* stage = view->stage();
    // The pointer listener is made once, at the first press that finds a stage, and then kept.
    // Only the sampler is started and stopped with each press.
    if (stage && !pointerTracker_) {
        pointerTracker_ =
            stage->listen(engine::EventType::PointerMove, [this](engine::Event& e) { pointerX_ = e.stageX; });
    }
    if (!sampler_) sampler_ = view->listen(engine::EventType::EnterFrame, [this](engine::Event&) { sample(); });
}

void GridMediator::stopSampling() { sampler_.reset(); }

void GridMediator::sample() {
    newX = pointerX_;
    // A pointer that goes from 300 to 292 between two samples gives -8; the sign is the direction
    // that tapOrSwipe uses.
    xSpeed = newX - oldX;
    oldX = newX;
}

// Hearers

void GridMediator::onGridPressed(const Payload* payload) { startSampling(payload ? payload->number("x") : pointerX_); }

void GridMediator::onGridClicked(const Payload* payload) {
    // Stops the sampler first, so xSpeed keeps the last sample before the release for tapOrSwipe
    // to judge.
    stopSampling();
    if (!payload) return;
    if (state == Constants::GRID_STATE) pickTile(*payload);
    else if (state == Constants::CHARACTER_STATE) tapOrSwipe();
}

void GridMediator::pickTile(const Payload& payload) {
    // Taking away the view's offsets turns the pointer's place into one measured from the grid's
    // corner; a point left of it or above it is dropped two lines below.
    const double xg = static_cast<double>(payload.integer("x")) - view->xIni - view->xParent;
    const double yg = static_cast<double>(payload.integer("y")) - view->yHolderInitial - view->yParent;
    if (!(xg > 0 && yg > 0)) return;
    tileI = static_cast<int>(std::floor(xg / GridElementSizeModel::WIDTH));
    tileJ = static_cast<int>(std::floor(yg / GridElementSizeModel::HEIGHT));
    // Columns and rows run from 0 to 4; a point past the fifth of either picks nothing.
    if (tileI > 4 || tileJ > 4) return;
    // Positions count row by row from 0, character numbers from 1: column 2 in row 3 gives 5 * 3 +
    // 2 = 17, which is character 18.
    const int p = 5 * tileJ + tileI;
    // Set before the zoom begins, so that a second tap is ignored. The zoom's ZOOMED_IN signal
    // moves the state on to CHARACTER_STATE.
    setState(Constants::TWEENING_STATE);
    setCurrentCharacter(p + 1);
    view->zoomInGrid(currentGrid, tileI, tileJ);
    checkArrows();
    characterController.setCurrentPosition(p);
    sendTitle();
    sound(Constants::SOUND_ZOOM_IN);
}

void GridMediator::tapOrSwipe() {
    // Below the threshold the release counts as a tap, which opens the typing only for a character
    // not yet solved. With a threshold of 6, a speed of -8 is a swipe to the next character.
    if (std::abs(xSpeed) < minSpeed) {
        if (!TWDataBase::getInstance().isPersonajeSolved(currentCharacterID, currentCharacterVersion)) openTyping();
        return;
    }
    // A swipe is sent as an arrow press, which this mediator hears itself, so both pass the same
    // time gap and the same checks at the ends.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CHARACTER_ARROW_CLICKED,
                                                 Payload{{"id", xSpeed < 0 ? "nextButton" : "prevButton"}});
}

void GridMediator::openTyping() {
    if (state != Constants::CHARACTER_STATE) return;
    sound(Constants::SOUND_OPEN_KEYBOARD);
    setState(Constants::TWEENING_STATE);
    view->hideArrow(Constants::NEXT_ARROW);
    view->hideArrow(Constants::PREV_ARROW);
    view->showKeyboard();
    view->showHangLetters();
    view->showPanelButtons();
    auto& xml = XMLDataModel::getInstance();
    const std::string id = xml.getCharacterLabelFromNum(currentGrid, currentCharacter).value_or("");
    // layOutName and startCursor both depend on this label, and the slots must be laid out before
    // startCursor lights one of them.
    label_ = xml.getLabel(id);
    layOutName(label_);
    view->zoomInCharacter(currentGrid, currentCharacter - 1);
    // The mask starts at the single character's box and closes in on the typing box.
    MaskBox box = startBox;
    box.toX = typingBox.x;
    box.toY = typingBox.y;
    box.toW = typingBox.w;
    box.toH = typingBox.h;
    gridClipper.updateClippingGrid(levelHolder(), box);
    // Sets the id and version again for the current number before the play starts, so that User
    // and the level-start event carry the character shown.
    setCurrentCharacter(currentCharacter);
    startCursor();
    GameTimer::getInstance().initTimer(timerKey());
    setTyping(true);
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_RESOLVE_VIEW,
                                                 Payload{{"id", Constants::MENU_STATE_CHARACTER}});
    KorvoController::getInstance().sendEventLevelStart(currentCharacterID);
}

void GridMediator::onButtonClicked(const Payload* payload) {
    if (!payload) return;
    const std::string id = payload->text("id");
    if (id == "back_button") onClickBackButton();
    else if (id == "keyboard_submit") judge();
    else if (id == "next_letter" && onGridSection()) moveCursor(1);
    else if (id == "prev_letter" && onGridSection()) moveCursor(-1);
    else share(id, payload->text("senderID"));
}

void GridMediator::onAndroidBackButton(const Payload*) { onClickBackButton(); }

void GridMediator::onBgGridClick(const Payload*) {
    // A touch on the background counts as a step back only in the typing zoom; in the other states
    // it does nothing.
    if (state == Constants::ZOOMED_IN_CHARACTER) onClickBackButton();
}

void GridMediator::onClickBackButton() {
    // Behind the win panels the play screen waits for their end; a step back would leave it half laid out.
    if (!onGridSection() || winPending_ || WinInformationMediator::getInstance().isShowing()) return;
    // Each press goes back one level: typing to character, character to grid, grid to the levels.
    // A press in TWEENING_STATE matches no branch and is dropped.
    if (state == Constants::GRID_STATE) {
        goTo(Constants::LEVELS);
    } else if (state == Constants::CHARACTER_STATE) {
        view->showRows(currentGrid);
        goTo(Constants::GRID_STATE);
    } else if (state == Constants::ZOOMED_IN_CHARACTER) {
        view->showRows(currentGrid);
        goTo(Constants::CHARACTER_STATE);
    }
}

void GridMediator::goTo(const std::string& target) {
    // A request made while the view is still in transition is dropped, not kept for later.
    if (!view->isTransitionCompleted) return;
    auto& bus = SignalsManager::getInstance();
    if (target == Constants::LEVELS) {
        bus.dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, Payload{{"id", Constants::LEVELS}});
        gridZapper.resetCorrectionPositions();
        sound(Constants::SOUND_CHANGE_LETTER);
    } else if (target == Constants::GRID_STATE) {
        setState(Constants::TWEENING_STATE);
        // Counterpart of the toRows done when the zoom in ended; unclipGrid below likewise answers
        // clipGridZoomIn.
        gridZapper.toCols(levelHolder());
        view->hideArrow(Constants::NEXT_ARROW);
        view->hideArrow(Constants::PREV_ARROW);
        sendCharactersLeft();
        gridClipper.unclipGrid(levelHolder());
        view->zoomOut(currentGrid);
        sound(Constants::SOUND_ZOOM_OUT);
    } else if (target == Constants::CHARACTER_STATE) {
        // Unlike the way back to the grid, this sets the final state at once, so arrows already
        // work while the zoom out runs. That is why the zoom's end has to check for a slide in
        // progress.
        setState(Constants::CHARACTER_STATE);
        setTyping(false);
        view->hidePanelButtons();
        zooomOutCharacter(0.5);
        checkArrows();
        view->hideKeyboard();
        view->hideHangLetters();
        bus.dispatchSignal(SignalsManager::ON_RESOLVE_VIEW, Payload{{"id", Constants::MENU_STATE_ALL}});
        sound(Constants::SOUND_ZOOM_OUT);
    }
}

void GridMediator::zooomOutCharacter(double speed) {
    // Returns to the holder position saved at the end of the last zoom in or slide; those two must
    // have stored it first.
    view->zoomOutCharacter(currentGrid, zooomedInGridX, zooomedInGridY);
    engine::DisplayObject* mask = view->getMaskara();
    const double s = utils.scale;
    // Sets the mask 12.5 design pixels in from each side, so it stays centred: a box at x 120 and
    // 400 wide, at scale 1, becomes 132.5 and 375.
    mask->setX(gridBox.x + 12.5 * s);
    mask->setWidth(gridBox.w - 25 * s);
    mask->setHeight(gridBox.h);
    MaskBox box{typingBox.x,      mask->y(),        typingBox.w,      typingBox.h, loweredGridBox.x,
                loweredGridBox.y, loweredGridBox.w, loweredGridBox.h, speed};
    // While the win panels hide the character the mask starts from the win box's x, not from the
    // typing box's.
    if (!isCharacterVisible) box.x -= 160 * s;
    gridClipper.updateClippingGrid(levelHolder(), box);
}

void GridMediator::onLevelClicked(const Payload* payload) {
    if (!payload) return;
    // -1 means that no grid has been shown yet, so there is none to hide.
    if (currentGrid != -1) view->hideGrid(currentGrid);
    // Changes before the calls below, since levelHolder() and the count of characters left both
    // look up the grid by this number.
    currentGrid = static_cast<int>(payload->number("level"));
    User::getInstance().currentGridNum = currentGrid;
    view->showGrid(currentGrid);
    gridZapper.setGrid(view->getGridArray());
    gridZapper.toCols(levelHolder());
    characterController.setGridHolder(levelHolder());
    sendCharactersLeft();
    view->resetToGrid(levelHolder());
}

void GridMediator::onShowGridFirstTime(const Payload*) {
    const auto characters = TWDataBase::getInstance().getPersonajesLevel(Constants::levelId(currentGrid));
    const std::size_t places = static_cast<std::size_t>(Constants::CHARACTERS_PER_LEVEL);
    for (std::size_t i = 0; i < characters.size() && i < places; ++i) {
        const CharacterModel& character = characters[i];
        if (character.state != Constants::COMPLETED) continue;
        const int place = static_cast<int>(i);
        // The place in the list is the place on the grid: with five columns, index 17 falls in
        // column 2 of row 3. Rows beyond CHARACTERS_PER_LEVEL are not drawn.
        view->winCharacter(currentGrid, place % Constants::GRID_COLUMNS, place / Constants::GRID_COLUMNS,
                           static_cast<int>(character.tries));
    }
}

void GridMediator::onGridZoomChanged(const Payload* payload) {
    if (!payload) return;
    const std::string direction = payload->text("direction");
    if (direction == Constants::ZOOMED_IN) {
        setState(Constants::CHARACTER_STATE);
        engine::DisplayObject* holder = levelHolder();
        gridZapper.saveGridPosition(holder);
        gridZapper.toRows();
        gridZapper.adjustXY(currentCharacter, holder);
        checkArrows();
        view->optimizeCharacters(currentCharacter - 1);
        gridClipper.clipGridZoomIn(holder);
        // Read last, after the steps above have placed the holder, because zooomOutCharacter must
        // bring it back to exactly this place.
        zooomedInGridX = holder->x();
        zooomedInGridY = holder->y();
    } else if (direction == Constants::ZOOMED_IN_CHARACTER) {
        setState(Constants::ZOOMED_IN_CHARACTER);
        // The rows hidden here stay hidden until showRows, so each way out of the typing zoom
        // calls it before goTo.
        view->hideRows(Calculator::getCurrentRow(currentCharacter), currentGrid);
    } else if (direction == Constants::ZOOMED_OUT_CHARACTER) {
        // A slide begun during the zoom may still run: the screen stays tweening until it reports
        // its end, since a tap would start the typing zoom, which takes the strip's x from it.
        setState(characterController.isSliding() ? Constants::TWEENING_STATE : Constants::CHARACTER_STATE);
    } else if (direction == Constants::ZOOMED_OUT) {
        setState(Constants::GRID_STATE);
    }
}

void GridMediator::onCharacterArrowClicked(const Payload* payload) {
    if (!payload || state == Constants::TWEENING_STATE) return;
    const std::int64_t now = engine::Time::getTimer();
    // Despite its name the constant is the shortest gap between two accepted presses. If it were
    // 300, a press at 1200 after one at 1000 would be ignored and one at 1300 taken. -1 means none
    // has been taken yet.
    if (lastTimeArrowClicked != -1 && now - lastTimeArrowClicked < MAX_TIME_ARROW_CLICKED) return;
    lastTimeArrowClicked = now;
    const std::string id = payload->text("id");
    const int p = characterController.getCurrentPosition();
    if (id == "prevButton") {
        if (p == 0) return;
        characterController.prevCharacter();
    } else if (id == "nextButton") {
        if (p == Constants::CHARACTERS_PER_LEVEL - 1) return;
        characterController.nextCharacter();
    } else {
        return;
    }
    // Asked again after the move, so p is the old position and this the new one. Position 7 gives
    // character 8, column 2 and row 1 with five columns.
    const int moved = characterController.getCurrentPosition();
    gridZapper.setCurrentPosition(moved);
    view->optimizeCharacters(p, moved);
    setCurrentCharacter(moved + 1);
    checkArrows();
    // The win's trophy is drawn at tileI and tileJ, so a slide has to update them just as a pick
    // on the grid does.
    tileI = moved % Constants::GRID_COLUMNS;
    tileJ = moved / Constants::GRID_COLUMNS;
    sound(Constants::SOUND_CLICK_1);
    sendTitle();
    // Arrows and taps are refused from here until ON_GRID_MOVED reports the end of the slide.
    setState(Constants::TWEENING_STATE);
}

void GridMediator::onGridMoved(const Payload*) {
    setState(Constants::CHARACTER_STATE);
    if (engine::DisplayObject* holder = levelHolder()) {
        // The slide has moved the strip, so the place to return to after a typing zoom is saved
        // again.
        zooomedInGridX = holder->x();
        zooomedInGridY = holder->y();
    }
    view->optimizeCharacters(currentCharacter - 1);
}

void GridMediator::onKeyboardPressed(const Payload* payload) {
    // typing_ goes off as soon as an answer is judged or redeemed, so late key presses no longer
    // change the letters.
    if (!payload || !onGridSection() || label_.empty() || !typing_) return;
    sound(Constants::SOUND_LETTER);
    // Read before skipForward, which moves the model's position on; the letter belongs in the slot
    // the cursor is leaving.
    const int at = hangmanPlayModel.getCurrentPosition();
    view->deactivateLetter(at);
    view->setLetter(at, payload->text("id"));
    view->activateLetter(hangmanPlayModel.skipForward(isBlocked()));
    const auto slots = WordCalculator::slotCharacters(label_).size();
    // Full means as many letters typed as the name has slots. The signal goes out again for each
    // further key pressed while all are filled.
    if (static_cast<std::size_t>(WordCalculator::length(view->getUserInput())) == slots) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_HANGLETTERS_FULLY_SETTED, Payload{});
    }
}

void GridMediator::onFacebookActionCompleted(const Payload*) {
    if (onGridSection()) view->setVisible(true);
}

void GridMediator::onViewLoad(const Payload* payload) {
    if (payload && payload->text("id") == Constants::GRID) view->showShareModule();
}

void GridMediator::onNewLanguage(const Payload*) {
    // 0 means that no character has been chosen yet, so there is no name to lay out.
    if (currentCharacter == 0) return;
    auto& xml = XMLDataModel::getInstance();
    currentCharacterID = xml.getCharacterLabelFromNum(currentGrid, currentCharacter).value_or("");
    label_ = xml.getLabel(currentCharacterID);
    layOutName(label_);
    startCursor();
}

// The name's slots and the cursor over them

void GridMediator::layOutName(const std::string& label) {
    view->setupLabel(label, WordCalculator::getCalculation(label, Constants::MAX_LETTERS_PER_ROW));
}

std::function<bool(int)> GridMediator::isBlocked() const {
    return [this](int i) {
        // A position without a slot counts as not blocked. The function holds this mediator by
        // pointer, so it must not outlive it.
        const HLetter* slot = view->getCurrentHangLetter(i);
        return slot && slot->isLetterBlocked();
    };
}

void GridMediator::startCursor() {
    hangmanPlayModel.beginPlay(label_);
    // The cursor starts at the first position to be typed, which need not be 0, and only then is
    // that slot lit.
    hangmanPlayModel.setCurrentPosition(HangmanPlayModel::firstTypedPosition(label_));
    view->activateLetter(hangmanPlayModel.getCurrentPosition());
}

void GridMediator::moveCursor(int step) {
    if (label_.empty()) return;
    sound(Constants::SOUND_CHANGE_LETTER);
    const int from = hangmanPlayModel.getCurrentPosition();
    // Both skips pass over blocked slots and move the model's position, which is why the old one
    // is read first.
    const int to = step > 0 ? hangmanPlayModel.skipForward(isBlocked()) : hangmanPlayModel.skipBackward(isBlocked());
    view->deactivateLetter(from);
    view->activateLetter(to);
}

// The answer and the win

namespace {
// A mask tween that starts and ends in `box`.
MaskBox boxStayingAt(const MaskBox& box, double speed) {
    MaskBox staying = box;
    staying.toX = box.x;
    staying.toY = box.y;
    staying.toW = box.w;
    staying.toH = box.h;
    staying.speed = speed;
    return staying;
}
}  // namespace

void GridMediator::judge() {
    if (!typing_ || state != Constants::ZOOMED_IN_CHARACTER) return;
    // Typing ends before anything is compared, so a second submit, a key or a redeem cannot act on
    // an answer being judged.
    setTyping(false);
    const std::string typed = engine::UnicodeCase::toLower(view->getUserInput());
    // Both sides are put in lower case and the key has no spaces: for a name "Ana Bo" the letters
    // "ANABO" match.
    const std::string key =
        engine::UnicodeCase::toLower(XMLDataModel::getInstance().getLabelNoSpaces(currentCharacterID));
    GameTimer::getInstance().stopTimer(timerKey());
    const auto stored = storedCurrent();
    // Without the stored attempts the answer cannot be scored: it is not judged, and the player
    // answers again (the save has told why).
    if (stored) {
        // This answer is counted in: a row without a number of tries gives 1, a stored 2 gives 3.
        const int tries = (std::isnan(stored->tries) ? 0 : static_cast<int>(stored->tries)) + 1;
        if (typed == key) {
            onWin(currentCharacterID, tries, false);
            return;
        }
        // The view shows the miss only if it was booked. Either way the code runs on to the return
        // to the character below.
        if (LooseCharacterCommand(currentCharacterID, tries, typed).isBooked()) view->onLoose();
    }
    view->showRows(currentGrid);
    goTo(Constants::CHARACTER_STATE);
}

void GridMediator::setTyping(bool typing) {
    typing_ = typing;
    User::getInstance().isTypingAnswer = typing;
}

void GridMediator::onRedeem(const Payload*) {
    if (!typing_ || !onGridSection()) return;
    // Turned off first, so a second redeem during the delay does nothing.
    setTyping(false);
    onWin(currentCharacterID, 1, true);
}

void GridMediator::onWin(const std::string& id, int tries, bool thunderbolt) {
    auto& bus = SignalsManager::getInstance();
    double delay = 0;
    if (thunderbolt) {
        const auto slots = WordCalculator::slotCharacters(XMLDataModel::getInstance().getLabel(id)).size();
        // Leaves time for the name to be written letter by letter, plus one second: at 0.1 s a
        // letter, 8 slots give 1.8 s. A typed win has no delay.
        delay = HangLetters::SPEED_WRITING_REDEEM_LETTER * static_cast<double>(slots) + 1;
        bus.dispatchSignal(SignalsManager::ON_SHOW_BLOCK_SCREEN, nullptr);
    }
    // Makes the back button do nothing until the delayed call has run.
    winPending_ = true;
    // The version and timer key are copied now, so the win is booked for the character that was
    // solved even if the current one has changed when the call runs.
    const int version = currentCharacterVersion;
    const std::string key = timerKey();
    later_ += engine::DelayedCall(delay, [this, id, tries, thunderbolt, version, key] {
        auto& signals = SignalsManager::getInstance();
        if (thunderbolt) signals.dispatchSignal(SignalsManager::ON_HIDE_BLOCK_SCREEN, nullptr);
        const auto time = GameTimer::getInstance().getTime(key);
        const WinCharacterCommand win(id, static_cast<double>(time), tries, thunderbolt, version);
        // Cleared whether or not the win was booked, since the back button has to work again after
        // a failed booking too.
        winPending_ = false;
        if (!win.isBooked()) {
            // No win panels come: the play screen goes back to the character instead of waiting for them.
            view->showRows(currentGrid);
            goTo(Constants::CHARACTER_STATE);
            return;
        }
        // This and showInformationWin come before the signal: its hearer below returns unless the
        // panels are showing, and reads this flag to place the mask.
        isCharacterVisible = false;
        view->showInformationWin();
        signals.dispatchSignal(SignalsManager::ON_WIN_INFORMATION_SHOW_FINISHED, Payload{});
        signals.dispatchSignal(SignalsManager::ON_RESOLVE_VIEW, Payload{{"id", Constants::MENU_STATE_NONE}});
        // Comes after the signal because its hearer starts a mask tween of its own; this one then
        // holds the mask at the win box.
        gridClipper.updateClippingGrid(levelHolder(), boxStayingAt(winBox, 0));
        sendCharactersLeft();
    });
}

void GridMediator::onWinInformationShowFinished(const Payload*) {
    // The signal is ignored unless a win has really put the panels up.
    if (!view->isInfoShowing) return;
    setState(Constants::CHARACTER_STATE);
    view->hidePanelButtons();
    view->hideHangLetters(0);
    // The grid stays hidden behind the panels until onWinInformationFinished shows it again.
    view->hideGrid(currentGrid);
    zooomOutCharacter(0.1);
    checkArrows();
    if (const auto stored = storedCurrent()) {
        view->winCharacterOnlyBackground(currentGrid, tileI, tileJ, static_cast<int>(stored->tries));
    }
}

void GridMediator::onWinInformationFinished(const Payload*) {
    if (!view->isInfoShowing) return;
    view->showGrid(currentGrid);
    // A row that cannot be read shows no trophy; the screen still comes back to the character.
    const auto stored = storedCurrent();
    // An unreadable row takes the value 4, the first that misses the trophy branch below, so the
    // menu comes back at once.
    const int t = stored ? static_cast<int>(stored->tries) : 4;
    auto& bus = SignalsManager::getInstance();
    if (t < 4) {
        view->hideArrowsDirect();
        // Copied so that the trophy lands on the solved tile, whatever is current half a second
        // later.
        const int grid = currentGrid, column = tileI, row = tileJ;
        if (t == Constants::THUNDERBOLT_TRIES) {
            later_ += engine::DelayedCall(0.5, [this, grid, column, row] {
                view->winCharacterAnimateTrophy(grid, column, row, Constants::THUNDERBOLT_TRIES);
            });
        }
        // The arrows hidden above come back together with the menu after one second, as
        // checkArrows decides for the character current by then.
        later_ += engine::DelayedCall(1.0, [this] {
            SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_RESOLVE_VIEW,
                                                         Payload{{"id", Constants::MENU_STATE_ALL}});
            checkArrows();
        });
    } else {
        bus.dispatchSignal(SignalsManager::ON_RESOLVE_VIEW, Payload{{"id", Constants::MENU_STATE_ALL}});
    }
    // Set back so that later zooms out start the mask at the typing box again, without the shift
    // of 160.
    isCharacterVisible = true;
    view->hideInformationWin();
    showCharacterFromHidden();
}

void GridMediator::showCharacterFromHidden() {
    view->zoomOutCharacter(currentGrid, zooomedInGridX, zooomedInGridY);
    // The mask begins and ends at the lowered grid box, so the character comes back without the
    // mask opening from a small box.
    gridClipper.updateClippingGrid(levelHolder(), boxStayingAt(loweredGridBox, 0.01));
}

// Sharing. The score overlay's bar sends the same ids with its own sender and leaves "GRID"
// current, so only the play screen's own bar is acted on; the three Facebook ids come only from here.
void GridMediator::share(const std::string& id, const std::string& senderID) {
    auto& bus = SignalsManager::getInstance();
    auto& social = SocialMediaController::getInstance();
    const bool fromBar = onGridSection() && senderID == Constants::GRID;
    // The button shares nothing itself. It picks an id and sends it as a new button press, which
    // comes back through onButtonClicked to one of the accept branches below.
    if (id == "facebook_button" && fromBar) {
        sound(Constants::SOUND_CLICK_1);
        std::string post = "acceptFBPostGrid";
        // On the grid the whole level is posted; with a single character the post is a win if it
        // is solved and a request for help if not.
        if (state != Constants::GRID_STATE) {
            checkArrows();
            post = isCurrentSolved() ? "acceptFBPostWin" : "acceptFBPostAsk";
        }
        bus.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, Payload{{"id", post}});
    } else if (id == "acceptFBPostGrid") {
        bus.dispatchSignal(SignalsManager::ON_FB_LIGHTBOX_HIDE, Payload{});
        bus.dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW, Payload{});
        social.shareGridFacebook(*capture());
    } else if (id == "acceptFBPostWin" || id == "acceptFBPostAsk") {
        bus.dispatchSignal(SignalsManager::ON_FB_LIGHTBOX_HIDE, Payload{});
        bus.dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW, Payload{{"text", "Posting on your wall, please wait"}});
        // The picture is taken before checkArrows sets the arrows for the current character again.
        const auto picture = capture();
        checkArrows();
        social.askForHelpCharacterFacebook(*picture, isCurrentSolved(),
                                           std::to_string(User::getInstance().getCharacterTotalNumber()));
    } else if (id == "twitter_button" && fromBar) {
        sound(Constants::SOUND_CLICK_1);
        if (state == Constants::GRID_STATE) {
            bus.dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW, Payload{});
            // Here the picture is taken when the second is over, not at the press.
            later_ +=
                engine::DelayedCall(1.0, [this] { SocialMediaController::getInstance().shareGridTwitter(*capture()); });
        } else {
            // Both the answer and the picture are taken at the press, so a move during the next
            // second does not change what is shared.
            const bool solved = isCurrentSolved();
            bus.dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW, Payload{});
            // The delayed call is the picture's one owner; it goes with the call.
            std::shared_ptr<const engine::BitmapData> picture = capture();
            checkArrows();
            later_ += engine::DelayedCall(1.0, [picture, solved] {
                SocialMediaController::getInstance().askForHelpCharacterTwitter(*picture, solved);
            });
        }
    } else if (id == "acceptInstagram" && fromBar) {
        const auto picture = capture();
        if (state == Constants::CHARACTER_STATE) checkArrows();
        social.askForHelpCharacterInstagram(*picture);
    }
}

std::unique_ptr<engine::BitmapData> GridMediator::capture() {
    // The two calls belong together: the view is changed only for the picture and must be put back
    // before anything else is drawn.
    view->prepareForShare(true);
    auto picture = Screenshot::generateSprite(*view);
    view->prepareForShare(false);
    return picture;
}

bool GridMediator::isCurrentSolved() const {
    const auto stored = storedCurrent();
    // A row that cannot be read counts as unsolved, so the share then asks for help.
    return stored && stored->state == Constants::COMPLETED;
}

std::optional<CharacterModel> GridMediator::storedCurrent() const {
    try {
        return TWDataBase::getInstance().getPersonajeInfo(currentCharacterID, currentCharacterVersion);
    } catch (const engine::SqlError&) {
        return std::nullopt;  // the database has logged why
    }
}

}  // namespace brellmoor
