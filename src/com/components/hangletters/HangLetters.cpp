// The letter slots: pool, row layout, typed text and the redeem's letter-by-letter writing.
#include "src/com/components/hangletters/HangLetters.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/tween/Tween.hpp"
#include "src/com/components/configuration/Config.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/ui/keyboard/Keyboard.hpp"

namespace brellmoor {

namespace {
// A new run of the game starts from the declared row spacing, as the first one did.
const engine::Singletons::Kept rowSpacingReset{"HangLetters::LETTER_VERTICAL_SPACING",
                                               [] { HangLetters::LETTER_VERTICAL_SPACING = 13; }};
}  // namespace

// Builds the whole pool once, hidden; setupLabel then reuses the slots, so no slot is created or
// destroyed per name. The view owns the slots as children, and letters_aray keeps plain pointers
// in reading order. The row spacing is static, so building an instance sets it for all code that
// reads it.
HangLetters::HangLetters() {
    int scale = static_cast<int>(utils.scale);
    MAX_LETTERS = 44 * scale;
    LETTER_HORIZONTAL_SPACING = 7 * scale;
    LETTER_VERTICAL_SPACING = 13 * scale;
    letters_aray.reserve(static_cast<std::size_t>(MAX_LETTERS));
    for (int i = 0; i < MAX_LETTERS; ++i) {
        auto* letter = addChild(std::make_unique<HLetter>());
        letter->setName("hletter_" + std::to_string(i));
        letter->setVisible(false);
        letters_aray.push_back(letter);
    }
    hearings_ += _sm.connect(SignalsManager::ON_REDEEM, this, &HangLetters::onRedeem);
}

HangLetters::~HangLetters() = default;

void HangLetters::setupLabel(const std::string& label, const std::vector<std::string>& wordsArray,
                             const std::vector<int>& wordsPerRowArray, const std::vector<int>& spacesPerRowArray) {
    // Pending redeem calls address slots by index, so they would write the old name's letters into
    // the new layout.
    cancelRedeem();
    currentLabel = label;
    const int rows = static_cast<int>(wordsPerRowArray.size());
    const double scale = utils.scale;
    const int V = LETTER_VERTICAL_SPACING;
    const int P = LETTER_HORIZONTAL_SPACING;

    // Rows are placed upwards from the view's origin, the base line set by placeOverKeyboard. At a
    // scale of 2 the spacing is 26, so three rows start at -39.
    double rowY = rows == 1 ? -6 : std::trunc(-(rows * V / 2.0));
    // A stage taller than 240 design pixels lifts the rows by half the surplus: at a scale of 2
    // and a height of 560, -39 becomes -79.
    if (utils.stageHeight > 240 * scale) rowY = std::trunc(rowY - (utils.stageHeight - 240 * scale) / 2);

    int index = 0;
    bool cut = false;
    std::size_t word = 0;
    for (int r = 0; r < rows; ++r, rowY += V) {
        int spaces =
            r < static_cast<int>(spacesPerRowArray.size()) ? spacesPerRowArray[static_cast<std::size_t>(r)] : 0;
        // Centres the row by its width in slots: on a stage 640 wide, 10 slots of 14 start at 320
        // - 70 = 250, and column 3 stands at 292.
        double rowX = std::trunc(utils.stageWidth / 2.0 - spaces * P / 2.0);
        int column = 0;
        for (int w = 0; w < wordsPerRowArray[static_cast<std::size_t>(r)] && word < wordsArray.size(); ++w, ++word) {
            for (char32_t code : engine::Utf8::decode(wordsArray[word])) {
                // The break leaves only the current word. The outer loops go on, but each later
                // character meets the same test, so nothing more is placed.
                if (index >= MAX_LETTERS) {
                    cut = true;
                    break;
                }
                std::string character;
                engine::Utf8::append(character, code);
                HLetter* slot = letters_aray[static_cast<std::size_t>(index)];
                slot->setPosition(rowX + column * P, rowY);
                // Special characters are shown from the start and blocked, so they already count
                // as written in getUserInput.
                if (Config::isSpecialLetter(character)) {
                    slot->setLetter(character);
                    slot->blockLetter();
                } else {
                    // The slot may still be blocked or filled from an earlier name, so both are
                    // cleared.
                    slot->resetLetter();
                    slot->setLetter("");
                }
                // A redeem leaves its letters in the focus colour, and this puts a reused slot
                // back to the standard one.
                slot->deactivateLetter();
                slot->setVisible(true);
                ++index;
                ++column;
            }
            // The gap after a word takes a column but no slot, so `column` runs ahead of `index`.
            // An empty word also advances one column, just as getCalculation counts it.
            ++column;
        }
    }
    if (cut)
        engine::Log::line("[WARNING] HangLetters: \"" + label + "\" has more characters than the " +
                          std::to_string(MAX_LETTERS) + " slots; it is shown cut");
    used_ = index;
    // Hides the slots left over from a longer name. They keep their old text, but getLetter
    // refuses their numbers.
    for (int i = index; i < MAX_LETTERS; ++i) letters_aray[static_cast<std::size_t>(i)]->setVisible(false);
}

// The limit is used_, not the pool size. The setters below go through this method and so ignore
// numbers outside the current name.
HLetter* HangLetters::getLetter(int num) const {
    if (num < 0 || num >= used_) return nullptr;
    return letters_aray[static_cast<std::size_t>(num)];
}

bool HangLetters::isLetterBlocked(int num) const {
    HLetter* slot = getLetter(num);
    return slot && slot->isLetterBlocked();
}

// Does not look at the block: a caller that must keep a pre-filled character asks isLetterBlocked
// first.
void HangLetters::setLetter(int num, const std::string& letter_string) {
    if (HLetter* slot = getLetter(num)) slot->setLetter(letter_string);
}

void HangLetters::activateLetter(int num) {
    if (HLetter* slot = getLetter(num)) slot->activateLetter();
}

void HangLetters::deactivateLetter(int num) {
    if (HLetter* slot = getLetter(num)) slot->deactivateLetter();
}

std::string HangLetters::getUserInput() const {
    // A name cut to the pool has more characters than used slots, so the smaller count bounds the
    // loop.
    int n = std::min(static_cast<int>(WordCalculator::slotCharacters(currentLabel).size()), used_);
    std::string text;
    for (int i = 0; i < n; ++i) text += letters_aray[static_cast<std::size_t>(i)]->getLetterString();
    return text;
}

// An empty slot adds nothing to the input, so one gap makes it too short. For "AB C" three
// characters are needed, the blank not counted.
bool HangLetters::isFullySet() const {
    return WordCalculator::length(getUserInput()) ==
           static_cast<int>(WordCalculator::slotCharacters(currentLabel).size());
}

void HangLetters::placeAbove(const Keyboard& keyboard) {
    // Held as a weak reference, because the keyboard is not owned here; once it is gone,
    // placeOverKeyboard leaves the slots where they are.
    keyboard_ = &keyboard;
    placeOverKeyboard();
    // Heard after the keyboard's own hearer, which switches the layout first.
    layoutHearing_.reset();
    layoutHearing_ = _sm.connect(SignalsManager::ON_NEW_HERO_LANGUAGE_READY, this, &HangLetters::onLayoutChanged);
}

void HangLetters::placeOverKeyboard() {
    const Keyboard* keyboard = keyboard_.get();
    if (!keyboard) return;
    // On a stage 640 high, with a keyboard 200 high and a scale of 2, the base line is 640 - 200 -
    // 32 = 408.
    setPosition(0, utils.stageHeight - keyboard->getHeight() - KEYBOARD_MARGIN * utils.scale);
}

void HangLetters::onLayoutChanged(const Payload*) { placeOverKeyboard(); }

void HangLetters::fadeIn(double seconds) { engine::Tween::to(*this, seconds, {{"autoAlpha", 1.0}}); }

void HangLetters::fadeOut(double seconds) {
    cancelRedeem();
    engine::Tween::to(*this, seconds, {{"autoAlpha", 0.0}});
}

bool HangLetters::redeemPending() const { return redeemCalls_.pending(); }

// Also drops the closing ON_REDEEM_SOLVED_FINISHED, so code waiting for that signal does not get
// it after a cancel.
void HangLetters::cancelRedeem() { redeemCalls_.reset(); }

// Each letter is announced one step before it is written. With three letters and a step of 0.5,
// announcements come at 0, 0.5 and 1.0 s, writes at 0.5, 1.0 and 1.5 s, and the finish at 2.0 s.
// Without letters only the finish is sent, after 0.5 s.
void HangLetters::onRedeem(const Payload*) {
    cancelRedeem();
    auto characters = WordCalculator::slotCharacters(currentLabel);
    const int n = std::min(static_cast<int>(characters.size()), used_);
    const double step = SPEED_WRITING_REDEEM_LETTER;
    for (int i = 0; i < n; ++i) {
        std::string letter = engine::UnicodeCase::toUpper(characters[static_cast<std::size_t>(i)]);
        auto announce = [this, i, letter] {
            _sm.dispatchSignal(SignalsManager::ON_REDEEM_LETTER_SOLVED, Payload{{"i", i}, {"char", letter}});
        };
        // The first announcement runs inside the ON_REDEEM dispatch itself, before any delayed
        // call is queued.
        if (i == 0) announce();
        else redeemCalls_ += engine::DelayedCall(i * step, announce);
        redeemCalls_ += engine::DelayedCall(i * step + step, [this, i, letter] {
            HLetter* slot = letters_aray[static_cast<std::size_t>(i)];
            slot->setLetter(letter);
            slot->activateLetter();
            _sm.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", Constants::SOUND_LETTER}});
        });
    }
    redeemCalls_ += engine::DelayedCall(
        n * step + step, [this] { _sm.dispatchSignal(SignalsManager::ON_REDEEM_SOLVED_FINISHED, nullptr); });
}

}  // namespace brellmoor
