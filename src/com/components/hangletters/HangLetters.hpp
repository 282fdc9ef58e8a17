// The letter slots above the keyboard: a pool of slots laid out in centred rows for one name,
// typed into by the play screen or written letter by letter by a redeemed thunderbolt.
#pragma once

#include <string>
#include <vector>

#include "engine/core/WeakRef.hpp"
#include "engine/signal/Registration.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "src/com/components/hangletters/HLetter.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class Keyboard;

class HangLetters : public View {
public:
    // Rows stand this far apart; 13 until the first slots are built, 13 x scale afterwards.
    static inline int LETTER_VERTICAL_SPACING = 13;
    // Seconds between two letters written by a redeem.
    static constexpr double SPEED_WRITING_REDEEM_LETTER = 0.5;
    // The space kept between the slots' base line and the keyboard's top edge, in design pixels.
    static constexpr int KEYBOARD_MARGIN = 16;

    HangLetters();
    ~HangLetters() override;

    // Lays the slots out for `label` from its row packing (WordCalculator::getCalculation).
    // A name with more characters than the pool is logged and shown cut to the pool.
    void setupLabel(const std::string& label, const std::vector<std::string>& wordsArray,
                    const std::vector<int>& wordsPerRowArray, const std::vector<int>& spacesPerRowArray);
    void setupLabel(const std::string& label, const WordCalculation& rows) {
        setupLabel(label, rows.wordsArray, rows.wordsPerRowArray, rows.spacesPerRowArray);
    }

    void setLetter(int num, const std::string& letter_string);
    void activateLetter(int num);
    void deactivateLetter(int num);
    // Slot `num`; null outside the slots of the name laid out.
    HLetter* getLetter(int num) const;
    bool isLetterBlocked(int num) const;
    // The texts of the name's slots joined in order, as written.
    std::string getUserInput() const;
    // The typed text has as many characters (not bytes) as the name has without blanks.
    bool isFullySet() const;

    // Puts the slots' base line 16 x scale above the keyboard's top edge now, and again each time
    // the keyboard changes layout (and height).
    void placeAbove(const Keyboard& keyboard);
    // Fades in over `seconds`; fades out over `seconds` (0: at once), dropping a redeem's writes still to come.
    void fadeIn(double seconds = 0.5);
    void fadeOut(double seconds = 0.5);
    // Drops a redeem's writes still to come.
    void cancelRedeem();

    const std::string& getCurrentLabel() const { return currentLabel; }
    // The slots the name uses (after a cut, the pool's size).
    int usedSlots() const { return used_; }
    int poolSize() const { return static_cast<int>(letters_aray.size()); }
    // A redeem has writes still to come.
    bool redeemPending() const;

private:
    void onRedeem(const Payload* payload);
    void onLayoutChanged(const Payload* payload);
    void placeOverKeyboard();

    std::vector<HLetter*> letters_aray;
    std::string currentLabel;
    int used_ = 0;
    int MAX_LETTERS = 0;
    int LETTER_HORIZONTAL_SPACING = 0;
    engine::WeakRef<const Keyboard> keyboard_;
    engine::DelayedCalls redeemCalls_;
    engine::Registration layoutHearing_;
};

}  // namespace brellmoor
