// The play screen's mediator: its states, transitions and hearers.
#include "com/mediator/GridMediator.hpp"

#include <cmath>
#include <cstdlib>

#include "app/Stage.hpp"
#include "com/components/assets/Assets.hpp"
#include "com/components/constants/Constants.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "com/components/extensions/korvo/KorvoController.hpp"
#include "com/components/hangletters/WordCalculator.hpp"
#include "com/components/navigator/Navigator.hpp"
#include "com/components/punctuation/Calculator.hpp"
#include "com/components/time/GameTimer.hpp"
#include "com/components/user/User.hpp"
#include "com/models/GridElementSizeModel.hpp"
#include "com/models/XMLDataModel.hpp"
#include "time/Time.hpp"

namespace brellmoor {

GridMediator::GridMediator(GridView* view) : SectionMediator(view, "GRID"), state(Constants::GRID_STATE) {
    // Each first request creates its singleton, whose hearers then run before this mediator's.
    // The social controller and the win, clue and thunderbolt mediators take their places here
    // (after GameTimer and after Navigator) as they join the game.
    Assets::getInstance();
    GameTimer::getInstance();
    Navigator::getInstance();
    TWDataBase::getInstance();
    User::getInstance();
    XMLDataModel::getInstance();

    const double Sw = utils.stageWidth, Sh = utils.stageHeight, s = utils.scale;
    const double gw = utils.gridRowInfo.width, gh = utils.gridRowInfo.height;
    minSpeed = static_cast<int>(Sw * 0.01);
    gridBox = MaskBox::at(Sw / 2 - gw / 2, Sh / 2 - gh / 2, gw, gh);
    loweredGridBox = MaskBox::at(Sw / 2 - gw / 2, Sh / 2 - gh / 2 + 5 * s, gw, gh);
    startBox = MaskBox::at(std::floor(Sw / 2 - Constants::CHARACTER_WIDTH / 2),
                           std::floor(Sh / 2 - Constants::CHARACTER_HEIGHT / 2), Constants::CHARACTER_WIDTH,
                           Constants::CHARACTER_HEIGHT);
    typingBox = MaskBox::at(std::trunc(Sw / 2 - 25.5 * s), Sh / 2 - 110.5 * s, 51 * s, 69 * s);
    winBox = MaskBox::at(typingBox.x - 160 * s, std::trunc(Sh / 2 - 84 * s), 51 * s, 69 * s);

    auto& bus = SignalsManager::getInstance();
    bus.addCallback(SignalsManager::ON_GRID_CLICKED, this, &GridMediator::onGridClicked);
    bus.addCallback(SignalsManager::ON_GRID_PRESSED, this, &GridMediator::onGridPressed);
    bus.addCallback(SignalsManager::ON_BUTTON_CLICKED, this, &GridMediator::onButtonClicked);
    bus.addCallback(SignalsManager::ON_LEVEL_CLICKED, this, &GridMediator::onLevelClicked);
    bus.addCallback(SignalsManager::ON_GRID_ZOOM_CHANGED, this, &GridMediator::onGridZoomChanged);
    bus.addCallback(SignalsManager::ON_CHARACTER_ARROW_CLICKED, this, &GridMediator::onCharacterArrowClicked);
    bus.addCallback(SignalsManager::ON_GRID_MOVED, this, &GridMediator::onGridMoved);
    bus.addCallback(SignalsManager::ON_KEYBOARD_PRESSED, this, &GridMediator::onKeyboardPressed);
    bus.addCallback(SignalsManager::ON_SHOW_GRID_FIRST_TIME, this, &GridMediator::onShowGridFirstTime);
    bus.addCallback(SignalsManager::ON_FACEBOOK_ACTION_COMPLETED, this, &GridMediator::onFacebookActionCompleted);
    bus.addCallback(SignalsManager::ON_ANDROID_BACK_BUTTON, this, &GridMediator::onAndroidBackButton);
    bus.addCallback(SignalsManager::ON_BG_GRID_CLICK, this, &GridMediator::onBgGridClick);
    bus.addCallback(SignalsManager::ON_VIEW_LOAD, this, &GridMediator::onViewLoad);
    bus.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, this, &GridMediator::onNewLanguage);
    // The keyboard and the name follow the names language, so its change lays the slots out again.
    bus.addCallback(SignalsManager::ON_NEW_HERO_LANGUAGE_READY, this, &GridMediator::onNewLanguage);
}

GridMediator::~GridMediator() {
    stopSampling();
    if (trackedStage_) trackedStage_->removeEventListener(pointerTracker_);
}

void GridMediator::onAssetsLoaded(const Payload* payload) {
    SectionMediator::onAssetsLoaded(payload);
    startBox.y += 7 * utils.scale;
    gridClipper.setMaskara(view->getMaskara());
}

// Helpers

void GridMediator::sound(const std::string& id) {
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", id}});
}

bool GridMediator::onGridSection() const { return Navigator::getInstance().getCurrentSection() == Constants::GRID; }

engine::DisplayObject* GridMediator::levelHolder() const { return view->getHolderGrid(currentGrid); }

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
    const int completed =
        TWDataBase::getInstance().getNumPersonajesCompletedByLevel("LEVEL" + std::to_string(currentGrid));
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CHARACTERS_LEFT,
                                                 Payload{{"level", currentGrid}, {"completed", completed}, {"total", 25}});
}

void GridMediator::checkArrows() {
    if (currentCharacter > 1) view->showArrow(Constants::PREV_ARROW);
    else view->hideArrow(Constants::PREV_ARROW);
    if (currentCharacter < 25) view->showArrow(Constants::NEXT_ARROW);
    else view->hideArrow(Constants::NEXT_ARROW);
}

// Speed sampling: one sample per fixed step of the frame loop, so the swipe threshold in pixels
// per frame means the same at any display rate.

void GridMediator::startSampling(double pointerX) {
    pointerX_ = pointerX;
    engine::Stage* stage = view->stage();
    if (stage && pointerTracker_ == 0) {
        trackedStage_ = stage;
        pointerTracker_ = stage->addEventListener(engine::EventType::PointerMove,
                                                  [this](engine::Event& e) { pointerX_ = e.stageX; });
    }
    if (sampler_ == 0) sampler_ = view->addEventListener(engine::EventType::EnterFrame, [this](engine::Event&) { sample(); });
}

void GridMediator::stopSampling() {
    if (sampler_ != 0) view->removeEventListener(sampler_);
    sampler_ = 0;
}

void GridMediator::sample() {
    newX = pointerX_;
    xSpeed = newX - oldX;
    oldX = newX;
}

// Hearers

void GridMediator::onGridPressed(const Payload* payload) { startSampling(payload ? payload->number("x") : pointerX_); }

void GridMediator::onGridClicked(const Payload* payload) {
    stopSampling();
    if (!payload) return;
    if (state == Constants::GRID_STATE) pickTile(*payload);
    else if (state == Constants::CHARACTER_STATE) tapOrSwipe();
}

void GridMediator::pickTile(const Payload& payload) {
    const double xg = static_cast<double>(payload.integer("x")) - view->xIni - view->xParent;
    const double yg = static_cast<double>(payload.integer("y")) - view->yHolderInitial - view->yParent;
    if (!(xg > 0 && yg > 0)) return;
    tileI = static_cast<int>(std::floor(xg / GridElementSizeModel::WIDTH));
    tileJ = static_cast<int>(std::floor(yg / GridElementSizeModel::HEIGHT));
    if (tileI > 4 || tileJ > 4) return;
    const int p = 5 * tileJ + tileI;
    state = Constants::TWEENING_STATE;
    setCurrentCharacter(p + 1);
    view->zoomInGrid(currentGrid, tileI, tileJ);
    checkArrows();
    characterController.setCurrentPosition(p);
    sendTitle();
    sound(Constants::SOUND_ZOOM_IN);
}

void GridMediator::tapOrSwipe() {
    if (std::abs(xSpeed) < minSpeed) {
        if (!TWDataBase::getInstance().isPersonajeSolved(currentCharacterID, currentCharacterVersion)) openTyping();
        return;
    }
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CHARACTER_ARROW_CLICKED,
                                                 Payload{{"id", xSpeed < 0 ? "nextButton" : "prevButton"}});
}

void GridMediator::openTyping() {
    if (state != Constants::CHARACTER_STATE) return;
    sound(Constants::SOUND_OPEN_KEYBOARD);
    state = Constants::TWEENING_STATE;
    view->hideArrow(Constants::NEXT_ARROW);
    view->hideArrow(Constants::PREV_ARROW);
    view->showKeyboard();
    view->showHangLetters();
    view->showPanelButtons();
    auto& xml = XMLDataModel::getInstance();
    const std::string id = xml.getCharacterLabelFromNum(currentGrid, currentCharacter).value_or("");
    label_ = xml.getLabel(id);
    layOutName(label_);
    view->zoomInCharacter(currentGrid, currentCharacter - 1);
    MaskBox box = startBox;
    box.toX = typingBox.x;
    box.toY = typingBox.y;
    box.toW = typingBox.w;
    box.toH = typingBox.h;
    gridClipper.updateClippingGrid(levelHolder(), box);
    setCurrentCharacter(currentCharacter);
    startCursor();
    GameTimer::getInstance().initTimer(currentCharacterID + std::to_string(currentCharacterVersion));
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_RESOLVE_VIEW,
                                                 Payload{{"id", Constants::MENU_STATE_CHARACTER}});
    KorvoController::getInstance().sendEventLevelStart(currentCharacterID);
}

void GridMediator::onButtonClicked(const Payload* payload) {
    if (!payload) return;
    const std::string id = payload->text("id");
    if (id == "back_button") onClickBackButton();
    else if (id == "next_letter" && onGridSection()) moveCursor(1);
    else if (id == "prev_letter" && onGridSection()) moveCursor(-1);
}

void GridMediator::onAndroidBackButton(const Payload*) { onClickBackButton(); }

void GridMediator::onBgGridClick(const Payload*) {
    if (state == Constants::ZOOMED_IN_CHARACTER) onClickBackButton();
}

void GridMediator::onClickBackButton() {
    if (!onGridSection()) return;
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
    if (!view->isTransitionCompleted) return;
    auto& bus = SignalsManager::getInstance();
    if (target == Constants::LEVELS) {
        bus.dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, Payload{{"id", Constants::LEVELS}});
        gridZapper.resetCorrectionPositions();
        sound(Constants::SOUND_CHANGE_LETTER);
    } else if (target == Constants::GRID_STATE) {
        state = Constants::TWEENING_STATE;
        gridZapper.toCols(levelHolder());
        view->hideArrow(Constants::NEXT_ARROW);
        view->hideArrow(Constants::PREV_ARROW);
        sendCharactersLeft();
        gridClipper.unclipGrid(levelHolder());
        view->zoomOut(currentGrid);
        sound(Constants::SOUND_ZOOM_OUT);
    } else if (target == Constants::CHARACTER_STATE) {
        state = Constants::CHARACTER_STATE;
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
    view->zoomOutCharacter(currentGrid, zooomedInGridX, zooomedInGridY);
    engine::DisplayObject* mask = view->getMaskara();
    const double s = utils.scale;
    mask->setX(gridBox.x + 12.5 * s);
    mask->setWidth(gridBox.w - 25 * s);
    mask->setHeight(gridBox.h);
    MaskBox box{typingBox.x, mask->y(), typingBox.w, typingBox.h, loweredGridBox.x, loweredGridBox.y,
                loweredGridBox.w, loweredGridBox.h, speed};
    if (!isCharacterVisible) box.x -= 160 * s;
    gridClipper.updateClippingGrid(levelHolder(), box);
}

void GridMediator::onLevelClicked(const Payload* payload) {
    if (!payload) return;
    if (currentGrid != -1) view->hideGrid(currentGrid);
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
    const auto characters = TWDataBase::getInstance().getPersonajesLevel("LEVEL" + std::to_string(currentGrid));
    for (std::size_t i = 0; i < characters.size() && i < 25; ++i) {
        const CharacterModel& character = characters[i];
        if (character.state != Constants::COMPLETED) continue;
        const int place = static_cast<int>(i);
        view->winCharacter(currentGrid, place % 5, place / 5, static_cast<int>(character.tries));
    }
}

void GridMediator::onGridZoomChanged(const Payload* payload) {
    if (!payload) return;
    const std::string direction = payload->text("direction");
    if (direction == Constants::ZOOMED_IN) {
        state = Constants::CHARACTER_STATE;
        engine::DisplayObject* holder = levelHolder();
        gridZapper.saveGridPosition(holder);
        gridZapper.toRows();
        gridZapper.adjustXY(currentCharacter, holder);
        checkArrows();
        view->optimizeCharacters(currentCharacter - 1);
        gridClipper.clipGridZoomIn(holder);
        zooomedInGridX = holder->x();
        zooomedInGridY = holder->y();
    } else if (direction == Constants::ZOOMED_IN_CHARACTER) {
        state = Constants::ZOOMED_IN_CHARACTER;
        view->hideRows(Calculator::getCurrentRow(currentCharacter), currentGrid);
    } else if (direction == Constants::ZOOMED_OUT_CHARACTER) {
        state = Constants::CHARACTER_STATE;
    } else if (direction == Constants::ZOOMED_OUT) {
        state = Constants::GRID_STATE;
    }
}

void GridMediator::onCharacterArrowClicked(const Payload* payload) {
    if (!payload || state == Constants::TWEENING_STATE) return;
    const std::int64_t now = engine::Time::getTimer();
    if (lastTimeArrowClicked != -1 && now - lastTimeArrowClicked < MAX_TIME_ARROW_CLICKED) return;
    lastTimeArrowClicked = now;
    const std::string id = payload->text("id");
    const int p = characterController.getCurrentPosition();
    if (id == "prevButton") {
        if (p == 0) return;
        characterController.prevCharacter();
    } else if (id == "nextButton") {
        if (p == 24) return;
        characterController.nextCharacter();
    } else {
        return;
    }
    const int moved = characterController.getCurrentPosition();
    gridZapper.setCurrentPosition(moved);
    view->optimizeCharacters(p, moved);
    setCurrentCharacter(moved + 1);
    checkArrows();
    tileI = moved % 5;
    tileJ = moved / 5;
    sound(Constants::SOUND_CLICK_1);
    sendTitle();
    state = Constants::TWEENING_STATE;
}

void GridMediator::onGridMoved(const Payload*) {
    state = Constants::CHARACTER_STATE;
    if (engine::DisplayObject* holder = levelHolder()) {
        zooomedInGridX = holder->x();
        zooomedInGridY = holder->y();
    }
    view->optimizeCharacters(currentCharacter - 1);
}

void GridMediator::onKeyboardPressed(const Payload* payload) {
    if (!payload || !onGridSection() || label_.empty()) return;
    sound(Constants::SOUND_LETTER);
    const int at = hangmanPlayModel.getCurrentPosition();
    view->deactivateLetter(at);
    view->setLetter(at, payload->text("id"));
    view->activateLetter(hangmanPlayModel.skipForward(isBlocked()));
    const auto slots = WordCalculator::slotCharacters(label_).size();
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
        const HLetter* slot = view->getCurrentHangLetter(i);
        return slot && slot->isLetterBlocked();
    };
}

void GridMediator::startCursor() {
    hangmanPlayModel.beginPlay(label_);
    hangmanPlayModel.setCurrentPosition(HangmanPlayModel::firstTypedPosition(label_));
    view->activateLetter(hangmanPlayModel.getCurrentPosition());
}

void GridMediator::moveCursor(int step) {
    if (label_.empty()) return;
    sound(Constants::SOUND_CHANGE_LETTER);
    const int from = hangmanPlayModel.getCurrentPosition();
    const int to = step > 0 ? hangmanPlayModel.skipForward(isBlocked()) : hangmanPlayModel.skipBackward(isBlocked());
    view->deactivateLetter(from);
    view->activateLetter(to);
}

}  // namespace brellmoor
