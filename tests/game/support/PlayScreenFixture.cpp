// The whole game on its own bundle, brought to the play screen.
#include "tests/game/support/PlayScreenFixture.hpp"

#include <algorithm>

#include "engine/events/KeyCode.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "src/com/commands/RequestLevelCommand.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/configuration/Config.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/grid/Row.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/GridElementSizeModel.hpp"
#include "src/com/views/MainView.hpp"

namespace testsupport {

void PlayScreenFixture::openLevel(const std::string& levelId) {
    brellmoor::RequestLevelCommand::getInstance().requestLevel(levelId);
    // The deadline is 5 seconds on the driver's clock. A level that does not open fails the check
    // below instead of hanging the test.
    const double until = driver_->now() + 5;
    while (brellmoor::Navigator::getInstance().getCurrentSection() != brellmoor::Constants::GRID &&
           driver_->now() < until)
        driver_->advanceFrames(1);
    ASSERT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), brellmoor::Constants::GRID);
    driver_->advance(0.6);
}

// Two taps lead to typing: the first opens the tile's character, the second zooms in on it. Each
// state must be reached before the next input is sent. A failed ASSERT returns only from this
// helper, so the caller carries on unless it checks for the failure.
void PlayScreenFixture::openTypingOn(int column, int row) {
    const auto centre = tileCentre(column, row);
    driver_->tap(centre.x, centre.y);
    driver_->advanceFrames(1);
    ASSERT_TRUE(runUntilState(brellmoor::Constants::CHARACTER_STATE));
    driver_->advance(0.6);
    tapCharacter();
    ASSERT_TRUE(runUntilState(brellmoor::Constants::ZOOMED_IN_CHARACTER));
    driver_->advance(0.6);
}

bool PlayScreenFixture::runUntilState(const std::string& state, double seconds) {
    const double until = driver_->now() + seconds;
    while (mediator().getState() != state && driver_->now() < until) driver_->advanceFrames(1);
    // Asked once more after the loop, so a state reached on the very last frame still counts. If
    // the state already holds at the start, no frame is run.
    return mediator().getState() == state;
}

engine::Point PlayScreenFixture::tileCentre(int column, int row) const {
    const auto& cell = brellmoor::Utils::getInstance().characterInfo;
    // The distance between tiles and the size of a cell are separate values. With a left edge of
    // 10, a distance of 100 and a cell 90 wide, column 2 has its centre at 10 + 200 + 45 = 255.
    return {view().xIni + column * brellmoor::GridElementSizeModel::WIDTH + cell.width / 2,
            view().yHolderInitial + row * brellmoor::GridElementSizeModel::HEIGHT + cell.height / 2};
}

void PlayScreenFixture::tapCharacter() {
    const auto& utils = brellmoor::Utils::getInstance();
    // The same spot a frame apart: no speed.
    driver_->press(utils.stageWidth / 2.0, view().yZoomIn + 60);
    driver_->advanceFrames(2);
    driver_->release(utils.stageWidth / 2.0, view().yZoomIn + 60);
    driver_->advanceFrames(1);
}

void PlayScreenFixture::swipe(double pixelsPerFrame, int frames) {
    const auto& utils = brellmoor::Utils::getInstance();
    // Starts half the whole way to one side, so the swipe is centred on the stage: 20 pixels over
    // 6 frames runs from 60 left of the middle to 60 right of it. A negative step swipes to the
    // left.
    double x = utils.stageWidth / 2.0 - pixelsPerFrame * frames / 2;
    const double y = view().yZoomIn + 60;
    driver_->press(x, y);
    driver_->advanceFrames(1);
    for (int i = 0; i < frames; ++i) {
        x += pixelsPerFrame;
        driver_->move(x, y);
        // A frame after each move spreads the way over time, which gives the pointer its speed.
        // tapCharacter keeps still for the opposite reason.
        driver_->advanceFrames(1);
    }
    driver_->release(x, y);
    driver_->advanceFrames(1);
}

bool PlayScreenFixture::tapKey(const std::string& text) {
    brellmoor::Keyboard& keyboard = *view().keyboard;
    // The layout is asked for at each tap, so the search follows a change of keyboard between two
    // keys.
    brellmoor::KeyboardLayout* layout = keyboard.getLayout(keyboard.getCurrentLayout());
    std::string wanted = engine::UnicodeCase::toLower(text);
    // The answer reads these as a plain "a", and no key shows them.
    if (wanted == "â" || wanted == "ã") wanted = "a";
    for (const auto& keyText : layout->keyTexts()) {
        if (engine::UnicodeCase::toLower(keyText) != wanted) continue;
        // The first key that matches in lower case decides the result, which is false if that key
        // is not on the stage.
        return tapObject(*layout->getKey(keyText));
    }
    return false;
}

bool PlayScreenFixture::tapObject(const engine::DisplayObject& object) {
    if (!object.stage()) return false;
    // Taps are given in stage coordinates, so the bounds are measured against the stage and not
    // against the object's parent.
    const engine::Rect bounds = object.getBounds(&driver_->stage());
    driver_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    driver_->advanceFrames(1);
    return true;
}

std::vector<std::string> PlayScreenFixture::keysFor(const std::string& label, bool right) {
    std::vector<std::string> keys;
    for (const auto& character : brellmoor::WordCalculator::slotCharacters(label)) {
        if (brellmoor::Config::isSpecialLetter(character)) continue;
        // A wrong answer has as many letters as the right one, and each of them is wrong: every
        // letter becomes Z, except Z itself, which becomes Q. The slots "Z", "o", "e" give Q, Z,
        // Z. Special letters were skipped above, since they are not typed.
        keys.push_back(right ? character : character == "Z" || character == "z" ? "Q" : "Z");
    }
    return keys;
}

void PlayScreenFixture::typeName(const std::string& label, bool right) {
    for (const auto& key : keysFor(label, right)) ASSERT_TRUE(tapKey(key)) << key;
    // The check button takes this id once the name is complete, so the test stops here if a letter
    // was lost.
    ASSERT_EQ(view().keyboard->checkButton->getID(), "keyboard_submit");
}

void PlayScreenFixture::pressCheck(int times) {
    // Measured once, before the first tap. Later taps hit the same spot even if the button has
    // changed by then, and no frame is asked for between them.
    const auto bounds = view().keyboard->checkButton->getBounds(&driver_->stage());
    for (int i = 0; i < times; ++i) driver_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    driver_->advanceFrames(1);
}

void PlayScreenFixture::back() {
    driver_->key(engine::KeyCode::BACK);
    driver_->advanceFrames(1);
}

int PlayScreenFixture::journalCount(const std::string& text) const {
    const auto lines = journal();
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::vector<std::string> PlayScreenFixture::heard(const std::string& id) const {
    std::vector<std::string> out;
    for (const auto& h : heard_)
        if (h.id == id) out.push_back(h.payloadId);
    return out;
}

namespace {
// The same picture on screen: the same pixels at the same scale.
bool samePicture(const engine::Bitmap& a, const engine::Bitmap& b) {
    // Pictures are compared by content, so two separate bitmaps can match. The sizes are compared
    // as well because 2 x 8 and 4 x 4 pictures hold equally many pixels. A bitmap without data
    // matches nothing.
    const auto& x = a.bitmapData();
    const auto& y = b.bitmapData();
    return x && y && a.scaleX() == b.scaleX() && a.scaleY() == b.scaleY() && x->width() == y->width() &&
           x->height() == y->height() && x->pixels() == y->pixels();
}

// The topmost picture of `holder` standing at (x, y); null when none does.
const engine::Bitmap* pictureAt(const engine::DisplayObjectContainer& holder, double x, double y) {
    // Later children are drawn on top, so the search runs from the end. Positions are compared
    // exactly, so callers have to compute them as the view does.
    for (int i = holder.numChildren() - 1; i >= 0; --i) {
        const auto* picture = dynamic_cast<const engine::Bitmap*>(holder.getChildAt(i));
        if (picture && picture->x() == x && picture->y() == y) return picture;
    }
    return nullptr;
}

const brellmoor::Row& rowOf(const brellmoor::GridView& view, int row) {
    // The row's number is its place among the level's children, and the level is the player's
    // current one. A child of another type makes the reference cast throw.
    const auto* level = view.getHolderGrid(brellmoor::User::getInstance().currentGridNum);
    return dynamic_cast<const brellmoor::Row&>(*level->getChildAt(row));
}

int cellScaleIncrement() {
    const auto& utils = brellmoor::Utils::getInstance();
    // The difference is cut to a whole number: scales of 3 and 2 give 1. Images must be fetched
    // with this same increment, or samePicture finds no match.
    return static_cast<int>(utils.characterScale - utils.scale);
}
}  // namespace

std::string PlayScreenFixture::cellBackground(int column, int row) const {
    const auto* shown = pictureAt(*rowOf(view(), row).prizesHolder, column * brellmoor::GridElementSizeModel::WIDTH, 0);
    // An empty string means that no picture stands at the cell's corner, and "?" that one does but
    // is none of the four backgrounds.
    if (!shown) return "";
    for (const std::string name : {"bg_gold", "bg_silver", "bg_bronze", "bg_default"}) {
        if (samePicture(*shown, *brellmoor::Assets::getInstance().getImage(name, cellScaleIncrement()))) return name;
    }
    return "?";
}

bool PlayScreenFixture::cellHasBolt(int column, int row) const {
    const double cs = brellmoor::Utils::getInstance().characterScale;
    const auto* mark =
        pictureAt(*rowOf(view(), row).trophiesHolder, column * brellmoor::GridElementSizeModel::WIDTH + 3 * cs, 3 * cs);
    return mark && samePicture(*mark, *brellmoor::Assets::getInstance().getImage("bolt_mini", cellScaleIncrement()));
}

brellmoor::GridMediator& PlayScreenFixture::mediator() const {
    // Looked up at each call and not kept, so it follows a main view that is made anew. The grid
    // mediator must exist by then.
    return *brellmoor::MainView::getInstance().gridMediator();
}

brellmoor::GridView& PlayScreenFixture::view() const { return *mediator().view; }

}  // namespace testsupport
