// Wordings a native reader flagged, pinned (the old text gone, the mended one in its place), and what
// they broke kept right in every text: typeset dashes the fonts draw, one Spanish answer key, the
// levels file's English in step with the English file.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "tests/content/ContentFiles.hpp"
#include "tests/support/TestFonts.hpp"

using namespace content_tests;

namespace {

// Pins corrected wordings in two tables and then checks rules that hold across whole text files.
// The table tests walk their rows, look up each text by language and id, and demand that the old
// wording is gone and the new one is there. The other tests gather every text to check dashes and
// font glyphs, compare the labels of the two Spanish files, and compare the clues in the levels
// file with the English ones. All of them read through the shared content helpers, so a parsed
// document is reused from one test to the next.
enum class Field { label, clue1, clue2, clue3 };

// One corrected wording in one field of one character. A clue is searched for both strings, while
// a label must equal the new one entirely. Several rows may name the same field, as the two for
// clue1 of "achilles" in English do, and then every row has to hold at once.
struct Slip {
    // The ending of the character file's name: "es_spain" reads tarnwick_es_spain.xml. It is a
    // file apart from "es", so a wording corrected in both needs two rows.
    const char* lang;
    const char* id;
    Field field;
    // For a clue, a piece of text that may not occur anywhere in it, compared byte for byte and so
    // with case. A stem covers many forms: "pequen" catches both "pequeno" and "pequena". Since
    // the whole clue is searched, a stem that also occurs in the new wording would make the row
    // impossible to meet.
    const char* gone;
    // For a clue, a piece that must occur, so the rest of the sentence can still be edited without
    // touching the row. For a label, the complete text.
    const char* now;
};

// Turns the field named in a row into the matching member. The result refers into the entry, so it
// must not outlive the entry.
const std::string& fieldOf(const CharacterEntry& e, Field f) {
    switch (f) {
        case Field::label: return e.label;
        case Field::clue1: return e.clue1;
        case Field::clue2: return e.clue2;
        // The third clue leaves the switch and is returned below it, which gives every path a
        // return value without a default label. A new enumerator without its own case would also
        // end up at the third clue.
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
    {"ru",       "cockatrice",       Field::label, "КОКАТРИС",                  "КОКАТРИКС"},
    // The paid hint repeated the first clue: now the fallen chandelier, as in es, pt and ru.
    {"en",       "phantom",          Field::clue3, "haunts the Paris Opera",    "chandelier"},
    {"de",       "phantom",          Field::clue3, "spukt in der Pariser Oper", "Kronleuchter"},
    {"fr",       "phantom",          Field::clue3, "hante l'Opéra",             "lustre"},
    {"it",       "phantom",          Field::clue3, "Infesta l'Opéra",           "lampadario"},
    {"nl",       "phantom",          Field::clue3, "spookt rond",               "kroonluchter"},
    {"pl",       "phantom",          Field::clue3, "Nawiedza paryską Operę",    "żyrandol"},
    {"sv",       "phantom",          Field::clue3, "spökar i Parisoperan",      "kristallkronan"},
    {"tr",       "phantom",          Field::clue3, "mahzenlerinde yaşar",       "avizeyi"},
    // Clauses that hung on the wrong word.
    {"es",       "jeanvaljean",      Field::clue1, "robar un pan que llega",    "robar un pan, que llega"},
    {"es_spain", "jeanvaljean",      Field::clue1, "robar un pan que llega",    "robar un pan, que llega"},
    {"ru",       "jeanvaljean",      Field::clue1, "хлеба, который",            "хлеба и ставший добрым мэром"},
    {"pl",       "jeanvaljean",      Field::clue1, "chleba, który",             "chleba galernik, który"},
    {"ru",       "urashimataro",     Field::clue1, "побывавший",                "побывал в подводном дворце и вернулся"},
    {"ru",       "ivanhoe",          Field::clue1, "бьётся как Лишённый",       "под именем Рыцаря, Лишённого Наследства"},
    {"de",       "lamia",            Field::clue2, "schlafen kann",             "schlafen konnte"},
    {"tr",       "drmoreau",         Field::clue2, "Benim adamda",              "Bu adada"},
    {"it",       "atalanta",         Field::clue1, "solo per raccogliere",      "solo perché si fermò a raccogliere"},
    {"en",       "elcid",            Field::clue2, "my army followed me",       "I led my army"},
    {"es",       "elcid",            Field::clue2, "mi ejército me siguió",     "guié a mi ejército"},
    {"es_spain", "elcid",            Field::clue2, "mi ejército me siguió",     "guié a mi ejército"},
    {"it",       "elcid",            Field::clue2, "il mio esercito mi seguì",  "guidai il mio esercito"},
    {"pt",       "elcid",            Field::clue2, "meu exército me seguiu",    "levei meu exército"},
    {"en",       "achilles",         Field::clue1, "except by one heel",        "all but the heel he was held by"},
    {"en",       "achilles",         Field::clue1, "Troy's fiercest",           "warrior at Troy"},
    // Clues that handed over the name's own words.
    {"en",       "firebird",         Field::clue1, "bird",                      "glowing marvel"},
    {"en",       "redridinghood",    Field::clue1, "hood",                      "basket of cakes"},
    {"en",       "pussinboots",      Field::clue1, "boots",                     "crafty cat"},
    {"ru",       "pussinboots",      Field::clue1, "Хитрый кот",                "усатый пройдоха"},
    {"en",       "piedpiper",        Field::clue1, "piper",                     "musician in a patchwork coat"},
    {"en",       "bluebeard",        Field::clue1, "beard",                     "several times widowed"},
    {"es",       "werewolf",         Field::clue1, "hombre",                    "un vecino cualquiera"},
    {"es_spain", "werewolf",         Field::clue1, "hombre",                    "un vecino cualquiera"},
    {"es",       "bluebeard",        Field::clue1, "barba",                     "esposas anteriores"},
    {"es_spain", "bluebeard",        Field::clue1, "barba",                     "esposas anteriores"},
    {"pt",       "bluebeard",        Field::clue1, "barba",                     "esposas anteriores"},
    {"ru",       "bluebeard",        Field::clue1, "бород",                     "прежние жёны"},
    {"pt",       "tomthumb",         Field::clue1, "pequen",                    "minúsculo"},
    {"pt",       "tomthumb",         Field::clue2, "pequen",                    "Ser miudinho"},
    {"de",       "headlesshorseman", Field::clue1, "Kopf",                      "brennenden Kürbis"},
    {"de",       "headlesshorseman", Field::clue2, "Kopf",                      "Kirchenbrücke"},
    {"fr",       "headlesshorseman", Field::clue1, "tête",                      "citrouille enflammée"},
    {"fr",       "headlesshorseman", Field::clue2, "tête",                      "pont de l'église"},
    {"it",       "headlesshorseman", Field::clue1, "testa",                     "zucca in fiamme"},
    {"it",       "headlesshorseman", Field::clue2, "testa",                     "ponte della chiesa"},
    {"nl",       "headlesshorseman", Field::clue1, "hoofd",                     "brandende pompoen"},
    {"nl",       "headlesshorseman", Field::clue2, "hoofd",                     "kerkbrug"},
    {"pl",       "headlesshorseman", Field::clue1, "głow",                      "płonącą dynią"},
    {"pl",       "headlesshorseman", Field::clue2, "głow",                      "kościelnego mostu"},
    {"sv",       "headlesshorseman", Field::clue1, "huvud",                     "brinnande pumpa"},
    {"sv",       "headlesshorseman", Field::clue2, "huvud",                     "kyrkbron"},
    {"tr",       "headlesshorseman", Field::clue1, "kafa",                      "balkabağı fırlatan"},
    {"tr",       "headlesshorseman", Field::clue2, "Kafamı",                    "Kilise köprüsüne"},
    // Wordings a native speaker would not use.
    {"pt",       "alice",            Field::clue1, "toca abaixo",               "até o fundo de uma toca"},
    {"pt",       "uglyduckling",     Field::clue1, "zombado por",               "alvo de chacota"},
    {"pt",       "ilyamuromets",     Field::clue2, "sentado no fogão",          "deitado em cima do forno"},
    {"pt",       "cacus",            Field::clue2, "bois de ré",                "Arrastei o gado de costas"},
    {"es",       "ammit",            Field::clue1, "mitad león e hipopótamo",   "parte león y parte hipopótamo"},
    {"es_spain", "ammit",            Field::clue1, "mitad león e hipopótamo",   "parte león y parte hipopótamo"},
    {"fr",       "ammit",            Field::clue1, "mi-lion et mi-hippopotame", "à la fois crocodile, lion et hippopotame"},
    {"es",       "odysseus",         Field::clue1, "el truco del caballo",      "la treta del caballo"},
    {"es_spain", "odysseus",         Field::clue1, "el truco del caballo",      "la treta del caballo"},
    {"fr",       "queenofhearts",    Field::clue1, "Une monarque",              "Une souveraine"},
    {"it",       "momotaro",         Field::clue1, "salpò a combattere",        "salpò per andare a combattere"},
    {"tr",       "momotaro",         Field::clue1, "devlere karşı savaşmaya giden", "canavarlara karşı savaşmaya yelken açan"},
    {"nl",       "momotaro",         Field::clue1, "boemannen",                 "tegen de demonen te vechten"},
    {"de",       "cowardlylion",     Field::clue2, "ROAR!",                     "BRÜLL!"},
    {"de",       "cowardlylion",     Field::clue2, "Entschuldige, mich selbst", "ich hab mich selbst auch erschreckt"},
    {"sv",       "cowardlylion",     Field::clue2, "ROAR!",                     "VRÅÅL!"},
    {"sv",       "achilles",         Field::clue1, "vildaste",                  "mest fruktade"},
    {"pl",       "zmeygorynych",     Field::clue1, "ruskich",                   "rosyjskich bylin"},
    {"pl",       "ilyamuromets",     Field::clue1, "ruskich",                   "rosyjskich bylin"},
    {"pl",       "kikimora",         Field::clue1, "ruskich",                   "rosyjskich bajek"},
    // A spaced hyphen used as a dash (the rest are caught by the dash check below).
    {"ru",       "genie",            Field::clue3, "следует - и",               "следует — и"},
    {"pl",       "thor",             Field::clue2, "Olbrzymy - już",            "Olbrzymy — już"},
    {"de",       "achilles",         Field::clue1, "getaucht - bis",            "getaucht – bis"},
    {"sv",       "achilles",         Field::clue1, " - utom",                   " – utom"},
};

// One corrected interface text. Unlike the clues, both strings here are complete labels, so any
// later edit to such a text needs its row changed as well.
struct InterfaceSlip {
    const char* lang;
    const char* id;
    const char* gone;
    const char* now;
};

// The languages are those of the interface files, which have one Spanish file and no "es_spain".
// Rows may differ by a single character: the two "hint_thunderbolt" texts are the same but for the
// hyphen and the en dash.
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
    // An id that is not in the file gives a null node, and pugixml reads a null node's attribute
    // as an empty string. The comparison with the new wording then fails, so a lost id does not go
    // unnoticed.
    return doc.child("ui").find_child_by_attribute("text", "id", id.c_str()).attribute("label").value();
}

}  // namespace

TEST(ContentSlips, each_mended_text_replaces_the_old_one) {
    // Character files already read, by language. The rows jump between languages, and
    // characterFile builds its whole map again at each call, so keeping the maps here saves one
    // rebuild per row.
    std::map<std::string, std::map<std::string, CharacterEntry>> files;
    for (const auto& slip : kSlips) {
        // Adds language and id, such as "ru mulan", to any failure below. Without it, a failed
        // check inside the loop would not tell which row it belongs to.
        SCOPED_TRACE(std::string(slip.lang) + " " + slip.id);
        auto& file = files[slip.lang];
        // The subscript above creates an empty map for a language seen for the first time, and
        // emptiness is the sign that the file has yet to be read.
        if (file.empty()) file = characterFile(slip.lang);
        auto it = file.find(slip.id);
        // This has to be an ASSERT, as the next step reads through the iterator. It ends the whole
        // test, so the rows after an unknown id are not checked in that run.
        ASSERT_NE(it, file.end());
        const std::string& text = fieldOf(it->second, slip.field);
        // Labels are compared whole because the old and new ones can contain each other. "trol" is
        // part of "troll", so a search for the old label would fail on the corrected one; "МУЛАН"
        // is part of "МУЛАНЬ", so a search for the new label would accept the old one.
        if (slip.field == Field::label) {
            EXPECT_NE(text, slip.gone);
            EXPECT_EQ(text, slip.now);
        } else {
            // The clue is printed with the failure, so the wording in the file can be compared
            // with the row at once.
            EXPECT_EQ(text.find(slip.gone), std::string::npos) << text;
            EXPECT_NE(text.find(slip.now), std::string::npos) << text;
        }
    }
}

TEST(ContentSlips, each_mended_interface_text_replaces_the_old_one) {
    for (const auto& slip : kInterfaceSlips) {
        SCOPED_TRACE(std::string(slip.lang) + " " + slip.id);
        const std::string text = interfaceText(slip.lang, slip.id);
        // The equality below would fail on the old text too; this check makes the report say that
        // the old wording itself has come back.
        EXPECT_NE(text, slip.gone);
        EXPECT_EQ(text, slip.now);
    }
}

// A spaced hyphen between words reads as a typing slip; the dashes that replace it must be drawn by
// every font, as must every other letter of the texts.
TEST(ContentSlips, dashes_are_typeset_and_every_font_draws_every_letter_of_the_texts) {
    // The texts are copied rather than pointed to, because the map from characterFile lives no
    // longer than the loop over its language. The first part names the place, such as "de
    // achilles", for the failure message.
    std::vector<std::pair<std::string, std::string>> texts;  // where, text
    for (const auto& lang : kTextLanguages) {
        for (const auto& [id, entry] : characterFile(lang)) {
            // A character without a third clue adds an empty string here, which passes the hyphen
            // check and brings in no code points.
            for (const std::string* text : {&entry.label, &entry.clue1, &entry.clue2, &entry.clue3})
                texts.emplace_back(lang + " " + id, *text);
        }
    }
    // The interface files have their own language list and keep their text in the label attribute,
    // so they are gathered apart from the characters. The "ui_" prefix keeps the two kinds apart
    // in messages.
    for (const auto& lang : kUiLanguages) {
        for (auto text : embeddedXml("assets/text/ui/ui_" + lang + ".xml").child("ui").children("text"))
            texts.emplace_back("ui_" + lang + " " + text.attribute("id").value(), text.attribute("label").value());
    }
    // A set, so that each code point is asked of each font once, however many texts use it.
    std::set<char32_t> used;
    for (const auto& [where, text] : texts) {
        // Blanks on both sides mark the hyphen as a dash: "getaucht - bis" fails, while a hyphen
        // inside a compound word passes, and so does "getaucht – bis" with its en dash.
        EXPECT_EQ(text.find(" - "), std::string::npos) << where << ": " << text;
        // Bytes that do not decode arrive as U+FFFD, and the fonts are then asked for that
        // character as well.
        for (char32_t c : toCodePoints(text)) used.insert(c);
    }
    // The font check covers just the characters that were collected. This makes sure both dashes,
    // U+2013 and U+2014, are among them, and it also fails if the gathering above came back empty.
    EXPECT_TRUE(used.count(0x2013) && used.count(0x2014)) << "the en and em dashes are in use";
    for (const char* asset : testfonts::allAssets) {
        const auto& font = testfonts::library().font(asset);
        // The cast makes the code point print as a number, and std::hex gives it the usual form:
        // "U+2013" rather than "U+8211". An EXPECT lets the loop go on, so one run lists all the
        // missing characters of all the fonts.
        for (char32_t c : used) EXPECT_TRUE(font.hasGlyph(c)) << asset << " lacks U+" << std::hex << unsigned(c);
    }
}

// Spain's file may name a character as Spain's editions do; every other name is one answer key in both.
TEST(ContentSlips, both_spanish_files_share_their_answer_keys_but_for_spains_own_names) {
    // Ids whose labels have to differ between the two files. Listing an id demands a difference,
    // it does not merely allow one, so an id whose labels become equal must be taken out of this
    // set.
    const std::set<std::string> spainsOwn = {"passepartout"};  // "picaporte"
    auto es = characterFile("es");
    // Not const, because the lookups below use the subscript, which adds an empty entry for an id
    // it does not find.
    auto spain = characterFile("es_spain");
    for (const auto& [id, entry] : es) {
        if (spainsOwn.count(id)) {
            EXPECT_NE(spain[id].label, entry.label) << id;
        } else {
            // An id missing from Spain's file compares as an empty label, and so fails against any
            // label that is not empty.
            EXPECT_EQ(spain[id].label, entry.label) << id;
        }
    }
}

// The levels file carries its own copy of the English clues, nested under levels, while the
// English file is a flat list of characters. Both are matched by character id, so an edit to an
// English clue has to be made in both places.
TEST(ContentSlips, the_levels_file_keeps_every_english_clue_in_step) {
    auto en = characterFile("en");
    int chars = 0;
    for (auto level : embeddedXml("assets/levels.xml").child("data").children("level")) {
        for (auto ch : level.children("char")) {
            ++chars;
            const std::string id = ch.attribute("id").value();
            // Reads one clue of the current character. A clue that is absent reads as an empty
            // string, the same value a missing clue has in the English entry, so a character
            // without a third clue matches when both files leave it out.
            auto clue = [&](const char* which) {
                return std::string(ch.find_child_by_attribute("text", "id", which).text().get());
            };
            // The subscript gives an empty entry for an id the English file does not have, so a
            // character known just to the levels file fails here as soon as it has a clue.
            EXPECT_EQ(clue("clue1"), en[id].clue1) << id;
            EXPECT_EQ(clue("clue2"), en[id].clue2) << id;
            EXPECT_EQ(clue("clue3"), en[id].clue3) << id;
        }
    }
    // Guards against a loop that checks nothing: with a renamed element the loops would find no
    // characters and every comparison would be skipped. It counts elements over all levels
    // together, so adding or removing a character means changing this number.
    EXPECT_EQ(chars, 225);
}
