// Every name of the game, in every names language, against the keyboard and the letter slots
// the play screen shows for it: each can be typed on the keys shown, and its slot rows stay on
// the stage and above the keys at 720 x 1280 and 480 x 800. Also writes snapshots to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <ostream>
#include <set>

#include "engine/text/UnicodeCase.hpp"
#include "src/com/components/configuration/Config.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/hangletters/HangLetters.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/ui/keyboard/Keyboard.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/HangmanPlayModel.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/game/support/PlayPartsFixture.hpp"

using namespace brellmoor;

namespace {

struct Screen {
    int width, height;
};
// Test names stay the same from build to build.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class NamesOnTheKeyboardTest : public testsupport::PlayPartsFixture {
protected:
    void build(int width, int height, const Lang::Device& device = {"en", {"en-GB"}}) {
        // Read when the languages are first asked for, which building the stage does.
        Lang::setDevice(device);
        openStage(width, height);
        // As the start-up sets it from the stage.
        const double s = Utils::getInstance().scale;
        Constants::MAX_LETTERS_PER_ROW = static_cast<int>(std::floor((width - 40 * s) / (5 * s)));
        keyboard = stage->addChild(std::make_unique<Keyboard>());
        slots = stage->addChild(std::make_unique<HangLetters>());
        slots->placeAbove(*keyboard);
        keyboard->setY(height - keyboard->getHeight());
    }
    // Every character id of the game, level by level.
    static std::vector<std::string> characterIds() {
        std::vector<std::string> ids;
        for (int level = 1; level <= 9; ++level)
            for (int place = 1; place <= 25; ++place)
                if (auto id = XMLDataModel::getInstance().getCharacterLabelFromNum(level, place)) ids.push_back(*id);
        return ids;
    }
    void layOut(const std::string& label) {
        slots->setupLabel(label, WordCalculator::getCalculation(label, Constants::MAX_LETTERS_PER_ROW));
        HangmanPlayModel cursor;
        cursor.beginPlay(label);
        cursor.setCurrentPosition(HangmanPlayModel::firstTypedPosition(label));
        slots->activateLetter(cursor.getCurrentPosition());
    }
    // The key of the shown layout that types `character`; null when none does.
    AButtonKeyboard* keyFor(const std::string& character) const {
        std::string wanted = engine::UnicodeCase::toLower(character);
        if (wanted == "â" || wanted == "ã") wanted = "a";  // the answer reads them as "a"
        KeyboardLayout* layout = keyboard->getLayout(keyboard->getCurrentLayout());
        for (const auto& text : layout->keyTexts())
            if (engine::UnicodeCase::toLower(text) == wanted) return layout->getKey(text);
        return nullptr;
    }

    void typeEveryName(const std::string& lang);

    Keyboard* keyboard = nullptr;
    HangLetters* slots = nullptr;
};

}  // namespace

// Types every name of the names language `lang` with taps on the keys shown, as the play screen
// does: each key heard goes into the cursor's slot and the cursor skips on over special characters.
void NamesOnTheKeyboardTest::typeEveryName(const std::string& lang) {
    setNamesLanguage(lang);
    keyboard->setY(stage->stageHeight() - keyboard->getHeight());
    SCOPED_TRACE("names " + lang);
    const auto ids = characterIds();
    ASSERT_EQ(ids.size(), 225u);
    std::string lastKey;
    SignalsManager::getInstance().addCallback(SignalsManager::ON_KEYBOARD_PRESSED, this, "typed",
                                              [&](const Payload* p) { lastKey = p ? p->text("id") : ""; });
    for (const auto& id : ids) {
        const std::string label = XMLDataModel::getInstance().getLabel(id);
        ASSERT_FALSE(label.empty()) << id;
        layOut(label);
        HangmanPlayModel cursor;
        cursor.beginPlay(label);
        cursor.setCurrentPosition(HangmanPlayModel::firstTypedPosition(label));
        auto blocked = [&](int i) { return slots->isLetterBlocked(i); };
        bool hasLetter = false;
        bool typeable = true;
        for (const auto& character : WordCalculator::slotCharacters(label)) {
            if (Config::isSpecialLetter(character)) continue;
            hasLetter = true;
            AButtonKeyboard* key = keyFor(character);
            if (!key) {
                ADD_FAILURE() << id << " \"" << label << "\": no key for '" << character << "'";
                typeable = false;
                break;
            }
            auto bounds = key->getBounds(nullptr);
            lastKey.clear();
            stage->pointerDown(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
            stage->pointerUp(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
            ASSERT_EQ(lastKey, key->getID()) << "a tap on the key sends its text";
            slots->setLetter(cursor.getCurrentPosition(), lastKey);
            cursor.skipForward(blocked);
        }
        EXPECT_TRUE(hasLetter) << id << " \"" << label << "\" has no letter to type";
        if (typeable) {
            EXPECT_EQ(engine::UnicodeCase::toLower(slots->getUserInput()),
                      engine::UnicodeCase::toLower(XMLDataModel::getInstance().getLabelNoSpaces(id)))
                << id << " \"" << label << "\"";
        }
    }
    SignalsManager::getInstance().removeCallback(SignalsManager::ON_KEYBOARD_PRESSED, this, "typed");
}

TEST_F(NamesOnTheKeyboardTest, every_name_can_be_typed_on_the_keyboard_of_its_names_language) {
    build(720, 1280);
    for (const auto& lang : Lang::namesLangs) typeEveryName(lang);
}

TEST_F(NamesOnTheKeyboardTest, every_spanish_name_of_the_spain_file_can_be_typed) {
    build(720, 1280, {"es", {"es-ES", "en-GB"}});
    ASSERT_TRUE(Lang::getInstance().isSpain);
    typeEveryName("es");
}

class NamesOnTheStageTest : public NamesOnTheKeyboardTest, public ::testing::WithParamInterface<Screen> {};

INSTANTIATE_TEST_SUITE_P(Screens, NamesOnTheStageTest, ::testing::Values(Screen{720, 1280}, Screen{480, 800}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_P(NamesOnTheStageTest, no_name_runs_past_the_stage_or_under_the_keys) {
    const Screen screen = GetParam();
    build(screen.width, screen.height);
    const auto ids = characterIds();
    int widestRow = 0;
    std::string widestName;
    for (const auto& lang : Lang::namesLangs) {
        setNamesLanguage(lang);
        keyboard->setY(screen.height - keyboard->getHeight());
        const double keysTop = keyboard->y();
        for (const auto& id : ids) {
            const std::string label = XMLDataModel::getInstance().getLabel(id);
            layOut(label);
            ASSERT_LT(slots->usedSlots(), slots->poolSize()) << label;
            for (int row : WordCalculator::getCalculation(label, Constants::MAX_LETTERS_PER_ROW).spacesPerRowArray)
                if (row > widestRow) widestRow = row, widestName = lang + " \"" + label + "\"";
            for (int i = 0; i < slots->usedSlots(); ++i) {
                HLetter* slot = slots->getLetter(i);
                auto bounds = slot->underline()->getBounds(nullptr);
                auto top = slot->localToGlobal({0, 0});
                EXPECT_GE(bounds.x, 0) << lang << " \"" << label << "\" slot " << i;
                EXPECT_LE(bounds.right(), screen.width) << lang << " \"" << label << "\" slot " << i;
                EXPECT_GE(top.y, 0) << lang << " \"" << label << "\" slot " << i;
                EXPECT_LE(bounds.bottom(), keysTop) << lang << " \"" << label << "\" slot " << i;
            }
        }
    }
    std::cout << "[ NOTE     ] widest slot row at " << screen.width << "x" << screen.height << ": " << widestRow
              << " of " << Constants::MAX_LETTERS_PER_ROW << " (" << widestName << ")\n";
}

TEST_P(NamesOnTheStageTest, snapshots_of_the_keyboard_with_a_two_row_english_name_and_a_russian_name) {
    const Screen screen = GetParam();
    build(screen.width, screen.height);
    const auto ids = characterIds();
    // The game's name with the most rows (the longest of those); none of the English names
    // needs two rows at these sizes, so a made-up one shows the two-row case.
    auto mostRows = [&] {
        std::string best;
        std::size_t bestRows = 0;
        for (const auto& id : ids) {
            std::string label = XMLDataModel::getInstance().getLabel(id);
            auto rows = WordCalculator::getCalculation(label, Constants::MAX_LETTERS_PER_ROW).wordsPerRowArray.size();
            if (rows > bestRows || (rows == bestRows && label.size() > best.size())) best = label, bestRows = rows;
        }
        return best;
    };
    for (const auto& [lang, tag] :
         std::vector<std::pair<std::string, std::string>>{{"en", "en"}, {"en", "en_tworows"}, {"ru", "ru"}}) {
        setNamesLanguage(lang);
        keyboard->setY(screen.height - keyboard->getHeight());
        keyboard->reset();
        std::string label = tag == "en_tworows" ? "Morgan le Fay of Avalon Island" : mostRows();
        layOut(label);
        // Two letters typed, the cursor on the next open slot.
        auto characters = WordCalculator::slotCharacters(label);
        HangmanPlayModel cursor;
        cursor.beginPlay(label);
        auto blocked = [&](int i) { return slots->isLetterBlocked(i); };
        cursor.setCurrentPosition(HangmanPlayModel::firstTypedPosition(label));
        for (int typed = 0; typed < 2; ++typed) {
            int at = cursor.getCurrentPosition();
            slots->deactivateLetter(at);
            slots->setLetter(at, engine::UnicodeCase::toUpper(characters[static_cast<std::size_t>(at)]));
            slots->activateLetter(cursor.skipForward(blocked));
        }
        std::string path =
            snapshot("keyboard_" + tag + "_" + std::to_string(screen.width) + "x" + std::to_string(screen.height));
        std::cout << "[ NOTE     ] " << path << ": \"" << label << "\"\n";
    }
}
