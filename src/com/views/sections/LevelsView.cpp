// The levels screen: the nine level buttons in a list that a finger drags and flings, with inertia
#include "src/com/views/sections/LevelsView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/Stage.hpp"
#include "engine/time/Ticker.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"

namespace brellmoor {

// Lays out the level buttons in a draggable column and turns a press into either a tap or a fling.
// A press on the backdrop or a button enters onTap, which notes the starting positions and begins
// listening to the stage; onMove then drags the column and onUp settles the tap and starts the
// glide. Meanwhile onFrame measures the finger's speed during a press and moves the column after
// it, in fixed steps, until the speed dies away. pressed_ and gliding_ tell onFrame which of the
// two to do.
LevelsView::~LevelsView() = default;

void LevelsView::renderView() {
    const double s = utils.scale;
    auto surface = std::make_unique<engine::Sprite>();
    surface->setName("levelsDragger");
    auto pixel = assets.getImage("pixel", 0);
    pixel->setWidth(utils.stageWidth);
    pixel->setHeight(utils.stageHeight);
    surface->addChild(std::move(pixel));
    dragger = addChild(std::move(surface));
    // A press on the backdrop passes no button, so it can drag the list but never counts as a tap
    // on a level.
    dragger->addEventListener(engine::EventType::PointerDown, [this](engine::Event& e) { onTap(nullptr, e); });
    holder = addChild(std::make_unique<engine::Sprite>());
    holder->setName("levelsHolder");

    totalLevelButtons = Constants::LEVEL_COUNT;
    for (int n = 1; n <= totalLevelButtons; ++n) {
        const std::string level = std::to_string(n);
        auto button = std::make_unique<AButtonLevel>(
            std::array<std::string, 3>{"level" + level + "_locked", "level" + level + "_unlocked",
                                       "level" + level + "_completed"},
            Constants::levelId(n), Constants::levelTitle(n), n);
        button->setName(Constants::levelId(n));
        // The raw pointer is taken before the button is moved into the holder, and the listener
        // keeps using it afterwards.
        AButtonLevel* raw = button.get();
        button->addEventListener(engine::EventType::PointerDown, [this, raw](engine::Event& e) { onTap(raw, e); });
        button->renderButton();
        button->setPosition(0, (n - 1) * 84 * s);
        buttonsCollection.push_back(holder->addChild(std::move(button)));
    }
    const double h1 = buttonsCollection.front()->image->height();
    const double h9 = buttonsCollection.back()->image->height();
    holder->setPosition(utils.stageWidth / 2.0 - 36 * s, std::trunc(utils.stageHeight / 2.0 + h1 / 2));
    topLimit = holder->y();
    // At this limit the last button stands at mid-height. With s = 2, a stage 640 high and buttons
    // 100 high, topLimit is 370 and bottomLimit is -1344 + 320 + 50 = -974, which puts button nine
    // at 370, where button one began.
    bottomLimit = -buttonsCollection.back()->y() + utils.stageHeight / 2.0 + h9 / 2;
    ySpeed = 0;
    friction = 0.96;
    minTapSafeArea = 5 * s;
    yOriginal = yTapSaved = holder->y();
    frameListener_ = addEventListener(engine::EventType::EnterFrame, [this](engine::Event&) { onFrame(); });
}

void LevelsView::setupButtons() {
    auto& db = TWDataBase::getInstance();
    std::vector<int> counts;
    for (int n = 1; n <= totalLevelButtons; ++n)
        counts.push_back(db.getNumPersonajesCompletedByLevel(Constants::levelId(n)));
    for (std::size_t i = 0; i < buttonsCollection.size() && i < counts.size(); ++i) {
        // A level is locked unless its own count is full or the level before it has reached the
        // required share; the first has no such condition. The cast to double matters, since
        // whole-number division would give 0 for a partly solved level.
        const std::string* state = &Constants::LEVEL_STATE_LOCKED;
        if (counts[i] == Constants::CHARACTERS_PER_LEVEL) state = &Constants::LEVEL_STATE_COMPLETED;
        else if (i == 0 || static_cast<double>(counts[i - 1]) / Constants::CHARACTERS_PER_LEVEL >=
                               Constants::PORCENTAJE_DESBLOQUEO_NIVEL)
            state = &Constants::LEVEL_STATE_STARTED;
        buttonsCollection[i]->setup(*state);
    }
}

double LevelsView::hide() {
    setVisible(false);
    stopInertia();
    return 0;
}

void LevelsView::onTap(AButtonLevel* button, const engine::Event& event) {
    isTap = true;
    levelTapped = button;
    pointerY_ = event.stageY;
    yTapSaved = pointerY_;
    ySpeed = 0;
    yOriginal = holder->y();
    oldY = pointerY_;
    pressed_ = true;
    step_.restart(engine::Ticker::current().now());
    listenToStage();
    stopInertia();
}

void LevelsView::onMove(double pointerY) {
    pointerY_ = pointerY;
    double y = yOriginal + (pointerY - yTapSaved);
    // The test uses the unclamped y, so pulling against an end of the list also cancels the tap.
    // Once cleared, isTap stays false for this press even if the finger returns.
    if (std::abs(y - yOriginal) > minTapSafeArea) isTap = false;
    holder->setY(std::clamp(y, bottomLimit, topLimit));
}

void LevelsView::onUp() {
    stopListeningToStage();
    pressed_ = false;
    yOriginal = holder->y();
    if (isTap && levelTapped) {
        if (levelTapped->isLocked) {
            levelTapped->doShake();
            _sm.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "effect_8"}});
        } else {
            _sm.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, Payload{{"id", levelTapped->id}});
        }
    }
    levelTapped = nullptr;
    isTap = false;
    gliding_ = true;
    // The clock starts afresh so that the glide does not count time from before the release.
    step_.restart(engine::Ticker::current().now());
}

void LevelsView::onFrame() {
    if (!pressed_ && !gliding_) return;
    const int steps = step_.steps(engine::Ticker::current().now());
    if (steps <= 0) return;
    if (pressed_) {
        onCalculateSpeed(steps);
        return;
    }
    for (int i = 0; i < steps && gliding_; ++i) onMoveContent();
}

void LevelsView::onCalculateSpeed(int steps) {
    // Speed is in pixels per step: 12 px upwards over two steps gives -6. A finger held still
    // brings it to 0, so releasing then does not fling the list.
    ySpeed = (pointerY_ - oldY) / steps;
    oldY = pointerY_;
}

void LevelsView::onMoveContent() {
    // At 0.96 per step a speed of 10 carries the list about 240 px in all. Hitting an end reverses
    // the speed and keeps 15 % of it, so 9.6 comes back as -1.44.
    ySpeed *= friction;
    double y = holder->y() + ySpeed;
    if (y < bottomLimit) {
        y = bottomLimit;
        ySpeed = -0.15 * ySpeed;
    } else if (y > topLimit) {
        y = topLimit;
        ySpeed = -0.15 * ySpeed;
    }
    holder->setY(y);
    if (std::abs(ySpeed) < 0.01) stopInertia();
}

void LevelsView::listenToStage() {
    // A second press during a drag must not register the stage listeners twice.
    if (stageListening_.size() != 0) return;
    engine::Stage* onStage = stage();
    if (!onStage) return;
    stageListening_ += onStage->listen(engine::EventType::PointerMove, [this](engine::Event& e) {
        if (pressed_) onMove(e.stageY);
    });
    stageListening_ += onStage->listen(engine::EventType::PointerUp, [this](engine::Event& e) {
        pointerY_ = e.stageY;
        onUp();
    });
}

void LevelsView::stopListeningToStage() { stageListening_.reset(); }

}  // namespace brellmoor
