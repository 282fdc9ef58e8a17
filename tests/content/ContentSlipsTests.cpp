// Wordings a native reader flagged, pinned (the old text gone, the mended one in its place), and what
// they broke kept right in every text: typeset dashes the fonts draw, one Spanish answer key.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "ContentFiles.hpp"
#include "engine/text/TestFonts.hpp"

using namespace content_tests;

namespace {

enum class Field { label, clue1, clue2, clue3 };

struct Slip {
    const char* lang;
    const char* id;
    Field field;
    const char* gone;
    const char* now;
};

const std::string& fieldOf(const CharacterEntry& e, Field f) {
    switch (f) {
        case Field::label: return e.label;
        case Field::clue1: return e.clue1;
        case Field::clue2: return e.clue2;
        case Field::clue3: break;
    }
    return e.clue3;
}

// clang-format off
const Slip kSlips[] = {
    // A vulgar or double-edged word.
    {"es",       "kitsune",          Field::clue2, "una zorra",                 "un zorro"},
    {"es_spain", "kitsune",          Field::clue2, "una zorra",                 "un zorro"},
    {"fr",       "krampus",          Field::clue2, "verge",                     "badine de bouleau"},
    {"it",       "krampus",          Field::clue2, "verga",                     "bacchetta di betulla"},
    // Grammar and the tale's facts.
    {"es",       "sleepingbeauty",   Field::clue1, "maldita en su bautizo a",   "condenada en su bautizo a pincharse"},
    {"es_spain", "sleepingbeauty",   Field::clue1, "maldita en su bautizo a",   "condenada en su bautizo a pincharse"},
    {"pt",       "thumbelina",       Field::clue1, "toupeira montada",          "voou para longe numa andorinha"},
    // A paid hint that repeated the first clue.
    {"es",       "phantom",          Field::clue3, "Ronda los sótanos",         "lámpara de cristal"},
    {"es_spain", "phantom",          Field::clue3, "Ronda los sótanos",         "lámpara de cristal"},
    {"pt",       "phantom",          Field::clue3, "assombra os porões",        "lustre de cristal"},
    {"ru",       "phantom",          Field::clue3, "подземельях",               "люстру"},
    // A paid hint that repeated the spoken clue.
    {"en",       "rumpelstiltskin",  Field::clue3, "keep the baby",             "danced round a fire"},
    {"de",       "rumpelstiltskin",  Field::clue3, "behalte das Kind",          "ums Feuer tanzte"},
    {"es",       "rumpelstiltskin",  Field::clue3, "conserva al bebé",          "alrededor de una hoguera"},
    {"es_spain", "rumpelstiltskin",  Field::clue3, "conserva al bebé",          "alrededor de una hoguera"},
    {"fr",       "rumpelstiltskin",  Field::clue3, "garde le bébé",             "autour d'un feu"},
    {"it",       "rumpelstiltskin",  Field::clue3, "tieniti il bambino",        "intorno a un fuoco"},
    {"nl",       "rumpelstiltskin",  Field::clue3, "houd het kind",             "rond een vuur"},
    {"pl",       "rumpelstiltskin",  Field::clue3, "zatrzymasz dziecko",        "wokół ogniska"},
    {"pt",       "rumpelstiltskin",  Field::clue3, "fique com o bebê",          "em volta de uma fogueira"},
    {"ru",       "rumpelstiltskin",  Field::clue3, "ребёнок останется",         "у костра"},
    {"sv",       "rumpelstiltskin",  Field::clue3, "behåll barnet",             "runt en eld"},
    {"tr",       "rumpelstiltskin",  Field::clue3, "bebeği kurtar",             "ateşin çevresinde"},
    // Clues that held the name.
    {"es",       "cinderella",       Field::clue1, "ceniza",                    "sirvienta de su madrastra"},
    {"es_spain", "cinderella",       Field::clue1, "ceniza",                    "sirvienta de su madrastra"},
    {"ru",       "cinderella",       Field::clue1, "золе",                      "падчерица"},
    {"ru",       "firebird",         Field::clue1, "птица",                     "Сияющее диво"},
    {"en",       "headlesshorseman", Field::clue1, "head",                      "flaming pumpkin"},
    {"en",       "headlesshorseman", Field::clue2, "head",                      "church bridge"},
    {"es",       "headlesshorseman", Field::clue1, "cabeza",                    "calabaza en llamas"},
    {"es",       "headlesshorseman", Field::clue2, "cabeza",                    "puente de la iglesia"},
    {"es_spain", "headlesshorseman", Field::clue1, "cabeza",                    "calabaza en llamas"},
    {"es_spain", "headlesshorseman", Field::clue2, "cabeza",                    "puente de la iglesia"},
    {"pt",       "headlesshorseman", Field::clue1, "cabeça",                    "abóbora em chamas"},
    {"pt",       "headlesshorseman", Field::clue2, "cabeça",                    "ponte da igreja"},
    {"ru",       "headlesshorseman", Field::clue1, "голов",                     "горящую тыкву"},
    {"ru",       "headlesshorseman", Field::clue2, "голов",                     "церковного моста"},
    // Names as players type them.
    {"ru",       "mulan",            Field::label, "МУЛАНЬ",                    "МУЛАН"},
    {"ru",       "goldilocks",       Field::label, "ЗЛАТОВЛАСКА",               "МАША"},
    {"es",       "artfuldodger",     Field::label, "jack dawkins",              "artful dodger"},
    {"es_spain", "artfuldodger",     Field::label, "jack dawkins",              "artful dodger"},
    {"pt",       "artfuldodger",     Field::label, "jack dawkins",              "artful dodger"},
    {"es",       "troll",            Field::label, "trol",                      "troll"},
    {"es",       "khepri",           Field::label, "jepri",                     "khepri"},
    {"es_spain", "troll",            Field::label, "trol",                      "troll"},
    {"es_spain", "khepri",           Field::label, "jepri",                     "khepri"},
    // A spaced hyphen used as a dash (the rest are caught by the dash check below).
    {"ru",       "genie",            Field::clue3, "следует - и",               "следует — и"},
    {"pl",       "thor",             Field::clue2, "Olbrzymy - już",            "Olbrzymy — już"},
    {"de",       "achilles",         Field::clue1, "getaucht - bis",            "getaucht – bis"},
    {"sv",       "achilles",         Field::clue1, " - utom",                   " – utom"},
};

struct InterfaceSlip {
    const char* lang;
    const char* id;
    const char* gone;
    const char* now;
};

const InterfaceSlip kInterfaceSlips[] = {
    // Drawn on its own line above "#" and the character's number.
    {"de", "win_you_guessed_number", "Du hast erraten: Figur",         "Du hast die Figur erraten"},
    {"nl", "win_you_guessed_number", "Je hebt het geraden: personage", "Je hebt het personage geraden"},
    {"ru", "score_badge_0",          "Сил пока нет",                   "Пока ни одной силы"},
    {"fr", "score_badge_8",          "Tordeur du temps",               "Maître du temps"},
    {"de", "hint_thunderbolt",       "Der Blitz löst einmal am Tag eine Figur für dich - ganz umsonst.",
                                     "Der Blitz löst einmal am Tag eine Figur für dich – ganz umsonst."},
};
// clang-format on

std::string interfaceText(const std::string& lang, const std::string& id) {
    const auto& doc = embeddedXml("assets/text/ui/ui_" + lang + ".xml");
    return doc.child("ui").find_child_by_attribute("text", "id", id.c_str()).attribute("label").value();
}

}  // namespace

TEST(ContentSlips, each_mended_text_replaces_the_old_one) {
    std::map<std::string, std::map<std::string, CharacterEntry>> files;
    for (const auto& slip : kSlips) {
        SCOPED_TRACE(std::string(slip.lang) + " " + slip.id);
        auto& file = files[slip.lang];
        if (file.empty()) file = characterFile(slip.lang);
        auto it = file.find(slip.id);
        ASSERT_NE(it, file.end());
        const std::string& text = fieldOf(it->second, slip.field);
        if (slip.field == Field::label) {
            EXPECT_NE(text, slip.gone);
            EXPECT_EQ(text, slip.now);
        } else {
            EXPECT_EQ(text.find(slip.gone), std::string::npos) << text;
            EXPECT_NE(text.find(slip.now), std::string::npos) << text;
        }
    }
}

TEST(ContentSlips, each_mended_interface_text_replaces_the_old_one) {
    for (const auto& slip : kInterfaceSlips) {
        SCOPED_TRACE(std::string(slip.lang) + " " + slip.id);
        const std::string text = interfaceText(slip.lang, slip.id);
        EXPECT_NE(text, slip.gone);
        EXPECT_EQ(text, slip.now);
    }
}

// A spaced hyphen between words reads as a typing slip; the dashes that replace it must be drawn by
// every font, as must every other letter of the texts.
TEST(ContentSlips, dashes_are_typeset_and_every_font_draws_every_letter_of_the_texts) {
    std::vector<std::pair<std::string, std::string>> texts;  // where, text
    for (const auto& lang : kTextLanguages) {
        for (const auto& [id, entry] : characterFile(lang)) {
            for (const std::string* text : {&entry.label, &entry.clue1, &entry.clue2, &entry.clue3})
                texts.emplace_back(lang + " " + id, *text);
        }
    }
    for (const auto& lang : kUiLanguages) {
        for (auto text : embeddedXml("assets/text/ui/ui_" + lang + ".xml").child("ui").children("text"))
            texts.emplace_back("ui_" + lang + " " + text.attribute("id").value(), text.attribute("label").value());
    }
    std::set<char32_t> used;
    for (const auto& [where, text] : texts) {
        EXPECT_EQ(text.find(" - "), std::string::npos) << where << ": " << text;
        for (char32_t c : toCodePoints(text)) used.insert(c);
    }
    EXPECT_TRUE(used.count(0x2013) && used.count(0x2014)) << "the en and em dashes are in use";
    for (const char* asset : testfonts::allAssets) {
        const auto& font = testfonts::library().font(asset);
        for (char32_t c : used) EXPECT_TRUE(font.hasGlyph(c)) << asset << " lacks U+" << std::hex << unsigned(c);
    }
}

// Spain's file may name a character as Spain's editions do; every other name is one answer key in both.
TEST(ContentSlips, both_spanish_files_share_their_answer_keys_but_for_spains_own_names) {
    const std::set<std::string> spainsOwn = {"passepartout"};  // "picaporte"
    auto es = characterFile("es");
    auto spain = characterFile("es_spain");
    for (const auto& [id, entry] : es) {
        if (spainsOwn.count(id)) {
            EXPECT_NE(spain[id].label, entry.label) << id;
        } else {
            EXPECT_EQ(spain[id].label, entry.label) << id;
        }
    }
}

TEST(ContentSlips, the_levels_file_keeps_the_english_hint_in_step) {
    auto en = characterFile("en");
    const auto& doc = embeddedXml("assets/levels.xml");
    auto ch = doc.child("data").find_child([](pugi::xml_node level) {
        return level.find_child_by_attribute("char", "id", "rumpelstiltskin");
    });
    auto clue3 = ch.find_child_by_attribute("char", "id", "rumpelstiltskin").find_child_by_attribute("text", "id", "clue3");
    EXPECT_EQ(std::string(clue3.text().get()), en["rumpelstiltskin"].clue3);
}
