// The on-screen keyboard on the real art: geometry of both layouts, the language key, the
// layout chosen by the names language, keys, arrows and the check button under real taps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "engine/text/Utf8.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/ui/keyboard/Keyboard.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "tests/game/support/PlayPartsFixture.hpp"

using namespace brellmoor;

namespace {

// Puts a Keyboard on a stage and works it as a player would: taps go in as pointer presses and
// releases, and the signals that come out are recorded and read back. The keyboard holds a Latin
// and a Cyrillic layout; the names language picks the visible one, whose height and check button
// the keyboard then passes on as its own. Tests that tap call showKeyboard first, since it opens
// the stage, starts the recording and moves the keyboard into view.
class KeyboardTest : public testsupport::PlayPartsFixture {
protected:
    // A keyboard slid in, as the play screen shows it.
    Keyboard& showKeyboard(int width, int height) {
        // The stage must be open before the keyboard is built, because the layouts take their
        // sizes from the stage width.
        openStage(width, height);
        hear(SignalsManager::ON_KEYBOARD_PRESSED);
        hear(SignalsManager::ON_BUTTON_CLICKED);
        keyboard = stage->addChild(std::make_unique<Keyboard>());
        slideIn();
        return *keyboard;
    }
    // Sets the end position directly: stage height less keyboard height puts the lower edge on the
    // bottom of the stage.
    void slideIn() { keyboard->setY(Utils::getInstance().stageHeight - keyboard->getHeight()); }

    static engine::Point centreOf(const engine::DisplayObject& object) {
        // Bounds taken with no target object serve as stage coordinates, so tap can hand the
        // centre to the pointer calls unchanged.
        auto bounds = object.getBounds(nullptr);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    void tap(const engine::DisplayObject& object) {
        auto p = centreOf(object);
        stage->pointerDown(p.x, p.y);
        stage->pointerUp(p.x, p.y);
    }

    // Owned by the stage; null until showKeyboard has run.
    Keyboard* keyboard = nullptr;
};

// One key text per character, in order.
std::vector<std::string> oneKeyEach(const std::u32string& keys) {
    std::vector<std::string> texts;
    // Goes by code points, as a Cyrillic letter takes two bytes in UTF-8.
    for (char32_t c : keys) {
        texts.emplace_back();
        engine::Utf8::append(texts.back(), c);
    }
    return texts;
}

// The expected measures of one layout on one stage width. The gaps and keysBottom are in stage
// units; keyScale is the whole factor applied to a key of 11 by 17.
struct Geometry {
    int width, height;
    std::string layout;
    int keyScale;
    double gap, rowGap, bottomGap, keysBottom;
};
// Test names stay the same from build to build.
void PrintTo(const Geometry& g, std::ostream* os) { *os << g.width << "x" << g.height << " " << g.layout; }

}  // namespace

// Joins the keyboard helpers with the parameter access that TEST_P needs.
class KeyboardGeometryTest : public KeyboardTest, public ::testing::WithParamInterface<Geometry> {};

// The gap shares out what the widest row leaves free. At 480 the ten Latin keys of 44 take 440,
// and 40 is split over 11 gaps; the eleven Cyrillic keys of 33 take 363, and 117 over 12 gaps
// gives 9.75. The row gap equals the gap except in the first case, where it is 5 against 3.64.
// keysBottom is four key heights and four row gaps: 4 * 68 + 4 * 5 = 292.
INSTANTIATE_TEST_SUITE_P(
    StageWidths, KeyboardGeometryTest,
    ::testing::Values(Geometry{480, 800, Constants::KEYBOARD_STANDARD, 4, 40.0 / 11, 5, 10, 292},
                      Geometry{480, 800, Constants::KEYBOARD_RUSSIAN, 3, 9.75, 9.75, 10, 243},
                      Geometry{720, 1280, Constants::KEYBOARD_STANDARD, 6, 60.0 / 11, 60.0 / 11, 10, 429.818},
                      Geometry{720, 1280, Constants::KEYBOARD_RUSSIAN, 5, 115.0 / 12, 115.0 / 12, 10, 378.333}),
    [](const auto& info) {
        // GoogleTest needs unique names of letters, digits and underscores; width and layout
        // together tell the four cases apart.
        return std::to_string(info.param.width) +
               (info.param.layout == Constants::KEYBOARD_RUSSIAN ? "_cyrillic" : "_latin");
    });

TEST_P(KeyboardGeometryTest, the_layout_is_sized_by_the_stage_width) {
    const Geometry& g = GetParam();
    showKeyboard(g.width, g.height);
    {
        const double W = g.width;
        const double s = Utils::getInstance().scale;
        // Both layouts exist whichever is shown, so the Cyrillic one can be measured while hidden.
        KeyboardLayout& layout = *keyboard->getLayout(g.layout);
        EXPECT_EQ(layout.keyScale(), g.keyScale);
        EXPECT_NEAR(layout.gap(), g.gap, 1e-9);
        EXPECT_NEAR(layout.rowGap(), g.rowGap, 1e-9);
        EXPECT_NEAR(layout.bottomGap(), g.bottomGap, 1e-9);
        EXPECT_NEAR(layout.keysBottom(), g.keysBottom, 1e-3);

        const int k = g.keyScale;
        const auto& rows = layout.getRows();
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto* row = rows[i];
            // The first row starts one row gap down. With k = 4 and a row gap of 5 the rows lie 73
            // apart, so row 2 starts at 5 + 146 = 151.
            EXPECT_NEAR(row->y(), g.rowGap + (17 * k + g.rowGap) * static_cast<double>(i), 1e-9) << "row " << i;
            EXPECT_NEAR(row->x() + row->width() / 2, W / 2, 1e-9) << "row " << i << " centred";
            for (int j = 0; j < row->numChildren(); ++j) {
                auto* key = row->getChildAt(j);
                EXPECT_NEAR(key->width(), 11 * k, 1e-9);
                EXPECT_NEAR(key->height(), 17 * k, 1e-9);
                // Positions are relative to the row, so the first key is at 0 and the outer gap
                // belongs to the row's own x.
                EXPECT_NEAR(key->x(), j * (g.gap + 11 * k), 1e-9);
            }
        }
        // The widest row spans the stage with a gap at both ends.
        auto* widest = g.layout == Constants::KEYBOARD_RUSSIAN ? rows[1] : rows[0];
        // The digits make the widest Latin row with ten keys; the Cyrillic letters reach eleven in
        // the second row.
        EXPECT_NEAR(widest->x(), g.gap, 1e-9);

        auto* prev = layout.getPrevArrow();
        auto* next = layout.getNextArrow();
        const double arrowWidth = next->width();
        const double arrowHeight = next->height();
        // The arrows stand at the two ends of a band 157 * s wide, centred on the stage.
        const double bandLeft = W / 2 - 157 * s / 2;
        auto prevBounds = prev->getBounds(&layout);
        auto nextBounds = next->getBounds(&layout);
        EXPECT_EQ(prev->scaleX(), -1) << "the left arrow is mirrored";
        // A mirrored arrow draws to the left of its origin, so its holder stands a full arrow
        // width inside the band. The position is rounded down, hence the tolerance of 1 for the
        // edges below.
        EXPECT_EQ(prev->parent()->x(), std::floor(bandLeft + arrowWidth));
        EXPECT_NEAR(prevBounds.x, bandLeft, 1.0);
        EXPECT_NEAR(nextBounds.right(), W / 2 + 157 * s / 2, 1.0);
        EXPECT_NEAR(prevBounds.y, g.keysBottom + 2 * g.bottomGap, 1e-3);
        EXPECT_NEAR(nextBounds.y, g.keysBottom + 2 * g.bottomGap, 1e-3);
        // Two bottom gaps lie above the arrows and two below them; the sum is cut to a whole
        // number.
        EXPECT_EQ(layout.getHeight(), static_cast<int>(g.keysBottom + 4 * g.bottomGap + arrowHeight));
        EXPECT_EQ(layout.getKeyboardWidth(), 157 * s);

        auto* check = layout.checkButton;
        EXPECT_NEAR(check->x(), W / 2 - check->width() / 2, 1e-9);
        // Centred in the space between the last key row and the bottom of the layout.
        EXPECT_NEAR(check->y(),
                    layout.keysBottom() + (layout.getHeight() - layout.keysBottom()) / 2 - check->height() / 2, 1e-9);
        // A new button starts armed; reset is what gives it the other id.
        EXPECT_EQ(check->getID(), "keyboard_submit");
    }
}

TEST_F(KeyboardTest, the_rows_hold_the_keys_of_each_layout) {
    showKeyboard(720, 1280);
    EXPECT_EQ(keyboard->getStandard()->keyTexts(),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Q", "W",
                                        "E", "R", "T", "Y", "U", "I", "O", "P", "A", "S", "D", "F",
                                        "G", "H", "J", "K", "L", "Z", "X", "C", "V", "B", "N", "M"}));
    // Lower case but for the four that look like Latin capitals: Е, А, Р and О.
    EXPECT_EQ(keyboard->getRussian()->keyTexts(), oneKeyEach(U"0123456789"
                                                             U"йцук\u0415нгшщзх"
                                                             U"фыв\u0410п\u0420\u041Eлджэ"
                                                             U"ячсмитьбю"));
    std::vector<int> counts;
    for (auto* row : keyboard->getRussian()->getRows()) counts.push_back(row->numChildren());
    EXPECT_EQ(counts, (std::vector<int>{10, 11, 11, 9}));
    EXPECT_EQ(keyboard->getRussian()->getKey("р"), nullptr) << "no lower-case er";
    EXPECT_EQ(keyboard->getRussian()->getKey("ъ"), nullptr);
    EXPECT_EQ(keyboard->getRussian()->getKey("ё"), nullptr);
    // The keyboard sends these texts as letters, so a two-byte Cyrillic one must still count as a
    // single character.
    for (const auto& text : keyboard->getRussian()->keyTexts()) EXPECT_EQ(WordCalculator::length(text), 1) << text;
    for (const auto& line : logLines) EXPECT_EQ(line.find("[WARNING]"), std::string::npos) << line;
}

TEST_F(KeyboardTest, the_layout_and_the_height_follow_the_names_language) {
    showKeyboard(720, 1280);
    const int latin = keyboard->getStandard()->getHeight();
    const int cyrillic = keyboard->getRussian()->getHeight();
    // Were the heights equal, the height checks below could not tell which layout is in use.
    EXPECT_NE(latin, cyrillic);
    EXPECT_EQ(keyboard->getCurrentLayout(), Constants::KEYBOARD_STANDARD);
    EXPECT_EQ(keyboard->getHeight(), latin);

    setNamesLanguage("ru");
    EXPECT_EQ(keyboard->getCurrentLayout(), Constants::KEYBOARD_RUSSIAN);
    EXPECT_TRUE(keyboard->getRussian()->visible());
    EXPECT_FALSE(keyboard->getStandard()->visible());
    // The keyboard's checkButton changes with the layout, so a pointer saved earlier would still
    // mean the Latin button.
    EXPECT_EQ(keyboard->checkButton, keyboard->getRussian()->checkButton);
    EXPECT_EQ(keyboard->getHeight(), cyrillic);

    // The interface language alone changes nothing: names in Russian keep the Cyrillic keys,
    // names in English keep the Latin ones, whatever the interface says.
    Lang::getInstance().setLang("en");
    EXPECT_EQ(keyboard->getCurrentLayout(), Constants::KEYBOARD_RUSSIAN);
    setNamesLanguage("en");
    Lang::getInstance().setLang("ru");
    EXPECT_EQ(keyboard->getCurrentLayout(), Constants::KEYBOARD_STANDARD);
    EXPECT_EQ(keyboard->getHeight(), latin);
    EXPECT_EQ(keyboard->checkButton, keyboard->getStandard()->checkButton);
}

TEST_F(KeyboardTest, a_keyboard_built_with_russian_names_shows_the_cyrillic_keys) {
    openStage(480, 800);
    setNamesLanguage("ru");
    // Built after the language was set, so the constructor itself has to read it; no later change
    // comes to correct the layout.
    Keyboard built;
    EXPECT_EQ(built.getCurrentLayout(), Constants::KEYBOARD_RUSSIAN);
    EXPECT_EQ(built.getHeight(), built.getRussian()->getHeight());
}

TEST_F(KeyboardTest, spanish_and_portuguese_names_add_their_letter_to_the_a_row) {
    showKeyboard(720, 1280);
    auto* standard = keyboard->getStandard();
    auto* aRow = standard->getARow();
    const double m = standard->gap();
    EXPECT_EQ(aRow->numChildren(), 9);
    EXPECT_EQ(standard->getSpecialKey(), nullptr);

    setNamesLanguage("es");
    ASSERT_NE(standard->getSpecialKey(), nullptr);
    EXPECT_EQ(standard->getSpecialKey()->getID(), "Ñ");
    EXPECT_EQ(aRow->numChildren(), 10);
    // Nine keys stand before it, each 11 * 6 = 66 wide plus a gap of 60 / 11, which puts it at
    // about 643.1.
    EXPECT_NEAR(standard->getSpecialKey()->x(), 9 * (m + 66), 1e-9);
    EXPECT_NEAR(aRow->x(), m, 1e-9) << "centred as a ten-key row";

    setNamesLanguage("pt");
    ASSERT_NE(standard->getSpecialKey(), nullptr);
    EXPECT_EQ(standard->getSpecialKey()->getID(), "Ç");
    // Still ten: the new letter takes the place of the old one and is not added beside it.
    EXPECT_EQ(aRow->numChildren(), 10);
    EXPECT_NEAR(standard->getSpecialKey()->x(), 9 * (m + 66), 1e-9);

    setNamesLanguage("ru");
    EXPECT_EQ(standard->getSpecialKey()->getID(), "Ç") << "kept, hidden with the Latin keys";
    setNamesLanguage("en");
    // A Latin language without an extra letter removes the key, and the row is centred again with
    // nine keys around 360.
    EXPECT_EQ(standard->getSpecialKey(), nullptr);
    EXPECT_EQ(aRow->numChildren(), 9);
    EXPECT_NEAR(aRow->x() + aRow->width() / 2, 360, 1e-9);

    setNamesLanguage("es");
    // Fetched anew, because the change to English removed the earlier key.
    auto* enye = standard->getSpecialKey();
    ASSERT_NE(enye, nullptr);
    tap(*enye);
    auto pressed = heardOf(SignalsManager::ON_KEYBOARD_PRESSED);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].text("id"), "Ñ");
}

TEST_F(KeyboardTest, a_key_sends_its_text_at_the_press_and_comes_back_at_the_release_anywhere) {
    showKeyboard(480, 800);
    auto* q = keyboard->getStandard()->getKey("Q");
    auto p = centreOf(*q);
    stage->pointerDown(p.x, p.y);
    auto pressed = heardOf(SignalsManager::ON_KEYBOARD_PRESSED);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].text("id"), "Q");
    EXPECT_EQ(q->getState(), 1);
    // Released near the top left corner, far from the key: its state must still return to 0, with
    // no second signal.
    stage->pointerUp(5, 5);
    EXPECT_EQ(q->getState(), 0);
    EXPECT_EQ(heardOf(SignalsManager::ON_KEYBOARD_PRESSED).size(), 1u);

    setNamesLanguage("ru");
    // The sixth key of the third row, after ф, ы, в, А and п. It sends the capital U+0420 that the
    // layout uses for er.
    tap(*keyboard->getRussian()->getRows()[2]->getChildAt(5));
    tap(*keyboard->getRussian()->getRows()[1]->getChildAt(0));
    pressed = heardOf(SignalsManager::ON_KEYBOARD_PRESSED);
    ASSERT_EQ(pressed.size(), 3u);
    EXPECT_EQ(pressed[1].text("id"), "\u0420");
    EXPECT_EQ(pressed[2].text("id"), "й");
    // The Latin key is hidden, but its place may be covered by a Cyrillic key. A fourth signal is
    // therefore allowed, as long as it is not Q.
    tap(*q);
    pressed = heardOf(SignalsManager::ON_KEYBOARD_PRESSED);
    ASSERT_LE(pressed.size(), 4u);
    if (pressed.size() == 4) {
        EXPECT_NE(pressed[3].text("id"), "Q") << "the hidden layout takes no taps";
    }
}

TEST_F(KeyboardTest, the_check_button_is_dimmed_by_reset_and_armed_when_every_slot_is_filled) {
    showKeyboard(720, 1280);
    keyboard->reset();
    EXPECT_EQ(keyboard->checkButton->alpha(), 0.5);
    // The button keeps its place when dimmed or armed, so this point serves all presses below.
    auto p = centreOf(*keyboard->checkButton);
    stage->pointerDown(p.x, p.y);
    stage->pointerUp(p.x, p.y);
    auto clicks = heardOf(SignalsManager::ON_BUTTON_CLICKED);
    ASSERT_EQ(clicks.size(), 1u);
    // A dimmed button still reports the press, under an id that marks the submit as invalid.
    EXPECT_EQ(clicks[0].text("id"), "keyboard_invalid_submit");

    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_HANGLETTERS_FULLY_SETTED, Payload{});
    EXPECT_EQ(keyboard->checkButton->alpha(), 1);
    // Pressed without a release, to show that the signal does not wait for one.
    stage->pointerDown(p.x, p.y);
    clicks = heardOf(SignalsManager::ON_BUTTON_CLICKED);
    ASSERT_EQ(clicks.size(), 2u) << "sent at the press";
    EXPECT_EQ(clicks[1].text("id"), "keyboard_submit");
    stage->pointerUp(p.x, p.y);
    EXPECT_EQ(heardOf(SignalsManager::ON_BUTTON_CLICKED).size(), 2u);

    // Each layout keeps its own button: the Cyrillic one was never dimmed.
    setNamesLanguage("ru");
    EXPECT_EQ(keyboard->checkButton->getID(), "keyboard_submit");
    // Reset reaches the current layout alone, so the Latin button stays armed.
    keyboard->reset();
    EXPECT_EQ(keyboard->getRussian()->checkButton->getID(), "keyboard_invalid_submit");
    EXPECT_EQ(keyboard->getStandard()->checkButton->getID(), "keyboard_submit");
}

TEST_F(KeyboardTest, an_arrow_sends_at_the_release_over_it_and_nothing_when_released_elsewhere) {
    showKeyboard(720, 1280);
    auto* prev = keyboard->getStandard()->getPrevArrow();
    auto* next = keyboard->getStandard()->getNextArrow();
    auto p = centreOf(*prev);
    stage->pointerDown(p.x, p.y);
    EXPECT_TRUE(heardOf(SignalsManager::ON_BUTTON_CLICKED).empty());
    EXPECT_EQ(prev->getState(), 1);
    // Same x but near the top of the stage, well above the keyboard. The arrow returns to state 0
    // without sending.
    stage->pointerUp(p.x, 3);
    EXPECT_TRUE(heardOf(SignalsManager::ON_BUTTON_CLICKED).empty());
    EXPECT_EQ(prev->getState(), 0);
    tap(*prev);
    tap(*next);
    auto clicks = heardOf(SignalsManager::ON_BUTTON_CLICKED);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].text("id"), "prev_letter");
    EXPECT_EQ(clicks[1].text("id"), "next_letter");
}

TEST_F(KeyboardTest, the_background_covers_the_stage_from_the_top_edge_down) {
    showKeyboard(480, 800);
    // Child 0 is drawn behind everything else in the keyboard. It is as high as the whole stage,
    // so it reaches the bottom edge wherever the keyboard stands on the stage.
    auto* bg = keyboard->getChildAt(0);
    EXPECT_EQ(bg->name(), "bg_teclado");
    EXPECT_EQ(bg->x(), 0);
    EXPECT_EQ(bg->y(), 0);
    EXPECT_EQ(bg->width(), 480);
    EXPECT_EQ(bg->height(), 800);
}
