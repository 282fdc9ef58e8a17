// The letter slots on the real art: row geometry, special characters, typed text, colours,
// placing above the keyboard, the redeem's timed writing, and names longer than the pool.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/hangletters/HangLetters.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/ui/keyboard/Keyboard.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "tests/game/support/PlayPartsFixture.hpp"

using namespace brellmoor;

namespace {

// Gives each test a stage with one set of letter slots and a log of timed signals. A test opens
// the stage with makeSlots, gives the slots a name with layOut and, when time matters, calls
// timeSignal before the action it wants to measure. The stage size decides the display scale that
// the expected numbers rest on: 240x320 gives 1, 480x800 gives 3 and 720x1280 gives 4.
class HangLettersTest : public testsupport::PlayPartsFixture {
protected:
    HangLetters& makeSlots(int width, int height) {
        // The stage has to be open before the slots are made, because the pool size and the
        // spacings follow its scale.
        openStage(width, height);
        slots = stage->addChild(std::make_unique<HangLetters>());
        return *slots;
    }
    // A negative limit stands for the game's own row limit. Tests that need rows wider than that,
    // or want to force a certain split, pass their own.
    void layOut(const std::string& label, int limit = -1) {
        slots->setupLabel(label,
                          WordCalculator::getCalculation(label, limit < 0 ? Constants::MAX_LETTERS_PER_ROW : limit));
    }
    // Every dispatch of `signal` with the game time it came at.
    void timeSignal(const std::string& signal) {
        // The address of the owner member serves as the listener's identity. The payload is copied
        // into the log, so it can be read after the dispatch has ended, and a signal sent without
        // one is logged with an empty payload.
        SignalsManager::getInstance().addCallback(signal, &owner, "timed", [this, signal](const Payload* p) {
            timed.push_back({signal, clock_.nowSeconds(), p ? *p : Payload()});
        });
    }
    struct Timed {
        std::string signal;
        double time;
        Payload payload;
    };

    // A plain pointer into the stage, which takes over ownership when the slots are added as its
    // child.
    HangLetters* slots = nullptr;
    std::vector<Timed> timed;
    int owner = 0;
};

}  // namespace

TEST_F(HangLettersTest, the_pool_and_the_spacings_follow_the_display_scale) {
    // The spacing is a static value that building the slots changes, so it is read here before
    // makeSlots. At scale 4 it becomes 13 * 4 = 52.
    EXPECT_EQ(HangLetters::LETTER_VERTICAL_SPACING, 13) << "until the first slots are built";
    makeSlots(720, 1280);
    EXPECT_EQ(slots->poolSize(), 44 * 4);
    EXPECT_EQ(HangLetters::LETTER_VERTICAL_SPACING, 52);
    EXPECT_EQ(HangLetters::SPEED_WRITING_REDEEM_LETTER, 0.5);
    // getChildAt reaches into the whole pool, while getLetter knows only the slots the current
    // name uses. Before a name is laid out every one of the 176 is hidden.
    for (int i = 0; i < slots->poolSize(); ++i) EXPECT_FALSE(slots->getChildAt(i)->visible());
}

TEST_F(HangLettersTest, a_one_word_name_at_scale_3_is_one_centred_row) {
    makeSlots(480, 800);
    ASSERT_EQ(Utils::getInstance().scale, 3);
    layOut("Medusa");
    ASSERT_EQ(slots->usedSlots(), 6);
    for (int i = 0; i < 6; ++i) {
        HLetter* slot = slots->getLetter(i);
        EXPECT_EQ(slot->y(), -46) << i;
        // Pitch is 7 * 3 = 21 and the stage centre is 240, so six slots start at 240 - 6 * 21 / 2
        // = 177 and the last one stands at 282.
        EXPECT_EQ(slot->x(), 177 + 21 * i) << i;
        EXPECT_TRUE(slot->visible());
        EXPECT_FALSE(slot->isLetterBlocked());
        EXPECT_EQ(slot->getLetterString(), "");
        EXPECT_TRUE(slot->underline()->visible());
    }
    // The seventh slot still exists in the pool but is hidden, and getLetter answers null for it
    // because the name has only six letters.
    EXPECT_FALSE(slots->getChildAt(6)->visible());
    EXPECT_EQ(slots->getLetter(6), nullptr);
}

TEST_F(HangLettersTest, a_two_row_name_at_scale_4_stands_one_row_spacing_apart) {
    makeSlots(720, 1280);
    const std::string label = "Morgan le Fay of Avalon Island";
    // "Island" would need 23 + 1 + 6 = 30 pitches in the first row, over the limit of 28, so it
    // moves to a second row.
    auto rows = WordCalculator::getCalculation(label, 28);
    ASSERT_EQ(rows.wordsPerRowArray, (std::vector<int>{5, 1}));
    ASSERT_EQ(rows.spacesPerRowArray, (std::vector<int>{23, 6}));
    slots->setupLabel(label, rows);
    // Row 1: "Morgan le Fay of Avalon", 23 pitches; row 2: "Island", 6 pitches.
    const double x1 = std::trunc(360 - 23 * 28 / 2.0), x2 = std::trunc(360 - 6 * 28 / 2.0);
    // The two starting points come to 360 - 322 = 38 and 360 - 84 = 276. Each row is centred on
    // its own width, so the short second row starts further right.
    EXPECT_EQ(slots->getLetter(0)->y(), -212);
    EXPECT_EQ(slots->getLetter(0)->x(), x1);
    EXPECT_EQ(slots->getLetter(5)->x(), x1 + 5 * 28);
    // Slot numbers skip blanks but positions do not: slot 6 is the "l" of "le", which stands at
    // pitch 7, x = 38 + 196 = 234.
    EXPECT_EQ(slots->getLetter(6)->x(), x1 + 7 * 28) << "one empty pitch between words";
    // The first row holds 6 + 2 + 3 + 2 + 6 = 19 letters, so slot 18 is its last and slot 19 opens
    // the second row, 52 lower at -160.
    EXPECT_EQ(slots->getLetter(18)->y(), -212);
    EXPECT_EQ(slots->getLetter(19)->y(), -160);
    EXPECT_EQ(slots->getLetter(19)->x(), x2);
    EXPECT_EQ(slots->usedSlots(), 25);
}

TEST_F(HangLettersTest, special_characters_are_shown_blocked_and_count_in_the_typed_text) {
    makeSlots(720, 1280);
    layOut("ab-d ef");
    // Seven characters give six slots, since the blank takes a pitch in the row but no slot. The
    // hyphen does take one, at index 2.
    ASSERT_EQ(slots->usedSlots(), 6);
    ASSERT_EQ(WordCalculator::getCalculation("ab-d ef", 28).spacesPerRowArray, (std::vector<int>{7}));
    HLetter* hyphen = slots->getLetter(2);
    EXPECT_TRUE(hyphen->isLetterBlocked());
    EXPECT_TRUE(slots->isLetterBlocked(2));
    EXPECT_EQ(hyphen->getLetterString(), "-");
    EXPECT_FALSE(hyphen->underline()->visible());
    EXPECT_EQ(hyphen->getColor(), HLetter::standardColor);
    // A blocked slot already carries its character, so the input is not empty even before the
    // first key.
    EXPECT_EQ(slots->getUserInput(), "-");

    // Index 2 is left out because the hyphen fills it. The letters come from the index, 0, 1, 3
    // and 4 giving A, B, D and E.
    for (int i : {0, 1, 3, 4}) slots->setLetter(i, std::string(1, static_cast<char>('A' + i)));
    EXPECT_EQ(slots->getUserInput(), "AB-DE");
    slots->setLetter(5, "");
    EXPECT_EQ(slots->getUserInput(), "AB-DE") << "an empty slot adds nothing";
    // A two-byte character goes into one slot like any other. It is not the "f" of the name, yet
    // the slots count as fully set below: that check is about filled slots, not about the right
    // answer.
    slots->setLetter(5, "Ñ");
    EXPECT_EQ(slots->getUserInput(), "AB-DEÑ");

    EXPECT_TRUE(slots->isFullySet());

    // Laying out again discards the typing.
    layOut("ab-d ef");
    // The hyphen is put back by the new layout, while slot 0 is open for typing again.
    EXPECT_EQ(slots->getUserInput(), "-");
    EXPECT_FALSE(slots->isFullySet());
    EXPECT_FALSE(slots->getLetter(0)->isLetterBlocked());

    // Characters are counted, not bytes: one Latin key fills the slot of an "ã".
    layOut("São Tomé");
    // Seven slots without the blank. Slot 4, the "o" of "Tomé", is left empty so that a single gap
    // is enough to make the name not fully set.
    for (int i = 0; i < 7; ++i) slots->setLetter(i, i == 4 ? "" : "A");
    EXPECT_FALSE(slots->isFullySet());
    slots->setLetter(4, "M");
    EXPECT_TRUE(slots->isFullySet());
    layOut("Яга");
    // Typed case does not matter for being full, and getUserInput returns the letters exactly as
    // they were set, without changing their case.
    for (const auto& [i, letter] : std::vector<std::pair<int, std::string>>{{0, "я"}, {1, "г"}, {2, "\u0410"}})
        slots->setLetter(i, letter);
    EXPECT_TRUE(slots->isFullySet());
    EXPECT_EQ(slots->getUserInput(), "яг\u0410");
}

TEST_F(HangLettersTest, the_cursor_slot_is_drawn_in_the_focus_colour) {
    makeSlots(480, 800);
    layOut("Hydra");
    slots->activateLetter(1);
    HLetter* slot = slots->getLetter(1);
    EXPECT_EQ(slot->getColor(), 0xFFCC00);
    EXPECT_EQ(slot->label().textStyle().colour, 0xFFCC00u);
    // The underline is tinted through colour offsets, one per channel, so 0xFFCC00 has to arrive
    // as 255, 204 and 0.
    auto tint = slot->underline()->colorTransform();
    EXPECT_EQ(tint.redOffset, 0xFF);
    EXPECT_EQ(tint.greenOffset, 0xCC);
    EXPECT_EQ(tint.blueOffset, 0);
    slots->setLetter(1, "Y");
    // Centring depends on the width of the drawn letter, so it can only be checked once a letter
    // is set.
    EXPECT_NEAR(slot->label().x(), -2 + slot->underline()->width() / 2 - slot->label().width() / 2, 1e-9)
        << "the letter is centred over the underline";
    slots->deactivateLetter(1);
    EXPECT_EQ(slot->getColor(), 0xFFFFFF);
    // Green tells the two colours apart: 0xCC in the focus colour, 0xFF in white.
    EXPECT_EQ(slot->underline()->colorTransform().greenOffset, 0xFF);
    slots->activateLetter(99);  // outside the name: nothing happens
}

TEST_F(HangLettersTest, the_underline_sits_below_the_letter_height) {
    struct Case {
        int scale, letterH;
    };
    // The height does not grow evenly with the scale: 1 and 2 share 15, and 3 adds only one to it.
    for (const Case& c :
         {Case{1, 15}, Case{2, 15}, Case{3, 16}, Case{4, 21}, Case{5, 26}, Case{6, 32}, Case{7, 37}, Case{8, 43}})
        EXPECT_EQ(HLetter::letterHeightFor(c.scale), c.letterH) << "scale " << c.scale;
    makeSlots(480, 800);
    layOut("Orc");
    // The underline lies 8 below the letter height: 16 + 8 = 24 at scale 3, and 21 + 8 = 29 at
    // scale 4 in the next test.
    EXPECT_EQ(slots->getLetter(0)->underline()->y(), 24);
}

TEST_F(HangLettersTest, the_underline_at_scale_4_is_29_below_the_origin) {
    makeSlots(720, 1280);
    layOut("Orc");
    EXPECT_EQ(slots->getLetter(0)->underline()->y(), 29);
}

TEST_F(HangLettersTest, rows_are_never_wrapped_or_shrunk_here) {
    makeSlots(240, 320);
    ASSERT_EQ(Utils::getInstance().scale, 1);
    layOut(std::string(40, 'x'), 40);
    // Forty pitches of 7 are 280 wide on a 240 wide stage, so the row starts at 120 - 140 = -20
    // and its last slot stands at 253, past the right edge. Fitting a name to the screen is up to
    // the row limit handed in.
    EXPECT_EQ(slots->getLetter(0)->x(), -20);
    EXPECT_EQ(slots->getLetter(39)->x(), -20 + 39 * 7);
}

TEST_F(HangLettersTest, a_name_longer_than_the_pool_is_logged_and_shown_cut) {
    makeSlots(240, 320);
    // Sixty letters against the 44 slots of scale 1: all 30 of the first word fit, and 14 of the
    // second.
    const std::string label = std::string(30, 'a') + " " + std::string(30, 'b');
    layOut(label, 40);
    EXPECT_EQ(slots->usedSlots(), 44);
    EXPECT_EQ(slots->getLetter(44), nullptr);
    bool logged = false;
    for (const auto& line : logLines) logged = logged || line.find("shown cut") != std::string::npos;
    EXPECT_TRUE(logged);
    // Every slot is filled with a wrong letter first, so the check at the end also proves that the
    // redeem overwrites typed text.
    for (int i = 0; i < 44; ++i) slots->setLetter(i, "z");
    EXPECT_EQ(slots->getUserInput(), std::string(44, 'z'));

    timeSignal(SignalsManager::ON_REDEEM_LETTER_SOLVED);
    // No name is sent along, so the letters written come from the name the slots were laid out
    // with.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_REDEEM, Payload{{"id", "redeem"}});
    // Writing 44 letters at half a second each takes about 22 seconds, well inside the 30.
    runSeconds(30);
    EXPECT_EQ(timed.size(), 44u) << "the redeem writes the slots there are";
    EXPECT_EQ(slots->getUserInput(), std::string(30, 'A') + std::string(14, 'B'));
}

TEST_F(HangLettersTest, a_redeem_writes_the_name_letter_by_letter) {
    makeSlots(720, 1280);
    layOut("Baba Yaga.");
    // The listeners go in before the redeem is sent, because the first letter is announced at its
    // very start.
    timeSignal(SignalsManager::ON_REDEEM_LETTER_SOLVED);
    timeSignal(SignalsManager::ON_SOUND_TRIGGEDED);
    timeSignal(SignalsManager::ON_REDEEM_SOLVED_FINISHED);
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_REDEEM,
                                                 Payload{{"id", "redeem"}, {"character_label", "Baba Yaga."}});
    const double start = clock_.nowSeconds();
    // Nine letters end after 4.5 seconds and the closing signal follows at 5, so 6 seconds cover
    // the whole run.
    runSeconds(6);
    std::vector<Timed> solved, sounds, finished;
    for (const auto& t : timed) {
        if (t.signal == SignalsManager::ON_REDEEM_LETTER_SOLVED) solved.push_back(t);
        if (t.signal == SignalsManager::ON_SOUND_TRIGGEDED) sounds.push_back(t);
        if (t.signal == SignalsManager::ON_REDEEM_SOLVED_FINISHED) finished.push_back(t);
    }
    // The blank is skipped but the blocked full stop is written and announced like a letter, hence
    // nine and not eight.
    ASSERT_EQ(solved.size(), 9u);
    ASSERT_EQ(sounds.size(), 9u);
    ASSERT_EQ(finished.size(), 1u);
    const std::string upper = "BABAYAGA.";
    for (int i = 0; i < 9; ++i) {
        // Each letter is announced at the start of its half second and its key sound comes at the
        // end of it: letter 3 at 1.5 s, its sound at 2.0 s. The tolerance is one frame at 60
        // frames a second.
        EXPECT_NEAR(solved[static_cast<std::size_t>(i)].time - start, 0.5 * i, 1.0 / 60 + 1e-9) << i;
        EXPECT_EQ(solved[static_cast<std::size_t>(i)].payload.integer("i"), i);
        EXPECT_EQ(solved[static_cast<std::size_t>(i)].payload.text("char"),
                  std::string(1, upper[static_cast<std::size_t>(i)]));
        EXPECT_NEAR(sounds[static_cast<std::size_t>(i)].time - start, 0.5 * i + 0.5, 1.0 / 60 + 1e-9) << i;
        EXPECT_EQ(sounds[static_cast<std::size_t>(i)].payload.text("id"), "tecla_letra_sound");
        EXPECT_EQ(slots->getLetter(i)->getColor(), HLetter::focusColor);
    }
    // One more half second passes after the last sound at 4.5 s.
    EXPECT_NEAR(finished[0].time - start, 5.0, 1.0 / 60 + 1e-9);
    EXPECT_EQ(slots->getUserInput(), upper);
    EXPECT_FALSE(slots->redeemPending());
}

TEST_F(HangLettersTest, a_redeem_still_to_come_is_dropped_when_the_slots_are_laid_out_again_or_hidden) {
    makeSlots(720, 1280);
    timeSignal(SignalsManager::ON_REDEEM_LETTER_SOLVED);
    timeSignal(SignalsManager::ON_REDEEM_SOLVED_FINISHED);
    layOut("Kraken");
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_REDEEM, Payload{{"id", "redeem"}});
    // Letters 0, 1 and 2 are announced at 0, 0.5 and 1.0 s, so the redeem is stopped in the middle
    // of the third.
    runSeconds(1.1);
    EXPECT_TRUE(slots->redeemPending());
    layOut("Griffin");
    runSeconds(5);
    EXPECT_EQ(slots->getUserInput(), "") << "nothing of the old name lands in the new slots";
    // Still the three announcements from before the new layout, with no finishing signal for the
    // redeem that was dropped.
    EXPECT_EQ(timed.size(), 3u);

    timed.clear();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_REDEEM, Payload{{"id", "redeem"}});
    runSeconds(1.1);
    slots->fadeOut(0);
    runSeconds(5);
    // Three letters were announced but only two are in the slots, as the third was cut off before
    // its half second was over. Hiding keeps what was already written.
    EXPECT_EQ(slots->getUserInput(), "GR");
    EXPECT_EQ(timed.size(), 3u);
    EXPECT_FALSE(slots->visible());
    slots->fadeIn();
    // The slots must come back fully opaque after having been hidden in the middle of a redeem.
    runSeconds(0.6);
    EXPECT_TRUE(slots->visible());
    EXPECT_EQ(slots->alpha(), 1);
}

TEST_F(HangLettersTest, the_slots_stand_above_the_keyboard_of_the_names_language) {
    openStage(720, 1280);
    auto* keyboard = stage->addChild(std::make_unique<Keyboard>());
    slots = stage->addChild(std::make_unique<HangLetters>());
    slots->placeAbove(*keyboard);
    // Both heights are copied as numbers here, so the checks after the keyboard is removed need
    // nothing from it.
    const int latin = keyboard->getStandard()->getHeight();
    const int cyrillic = keyboard->getRussian()->getHeight();
    // The gap above the keyboard is 16 per scale step, 64 at scale 4.
    EXPECT_EQ(slots->y(), 1280 - latin - 16 * 4);
    // Nothing calls placeAbove again here: the slots hear the change of the names language and
    // move by themselves.
    setNamesLanguage("ru");
    EXPECT_EQ(slots->y(), 1280 - cyrillic - 16 * 4);
    setNamesLanguage("en");
    EXPECT_EQ(slots->y(), 1280 - latin - 16 * 4);

    slots->placeAbove(*keyboard);  // asked again: still one hearer, still following
    setNamesLanguage("ru");
    EXPECT_EQ(slots->y(), 1280 - cyrillic - 16 * 4);

    stage->removeChild(keyboard);  // the keyboard gone: the slots stay where they are
    setNamesLanguage("en");
    EXPECT_EQ(slots->y(), 1280 - cyrillic - 16 * 4);
}
