// The levels and character files read by XMLDataModel: lookups by place, language and key, and the checks at load.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/EmbeddedFiles.hpp"
#include "engine/core/Singletons.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/game/support/EmbeddedFixture.hpp"
#include "tests/support/LogCapture.hpp"

using brellmoor::Lang;
using brellmoor::SignalsManager;
using brellmoor::XMLDataModel;

namespace {

// Small on purpose: one level with three characters, of which only the second has a version. The
// blanks around the first clue and the empty third clues feed the lookups below.
const std::string kLevels = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a comment the reader ignores -->
<data>
  <level id="LEVEL1">
    <char id="zeus" label="zeus" link="x" state="active">
      <text id="clue1">  King of the gods.  </text>
      <text id="clue2" bocadillo_side="left">Thunder!</text>
      <text id="clue3" word="1"></text>
    </char>
    <char id="redhood" label="red riding hood" link="x" state="active" v="2">
      <text id="clue1">A girl.</text><text id="clue2">Grandma?</text><text id="clue3" word="2"></text>
    </char>
    <char id="third" label="third" link="x" state="active">
      <text id="clue1">x</text><text id="clue2">y</text><text id="clue3" word="1"></text>
    </char>
  </level>
</data>)";

const std::string kEn = R"(<data>
  <char id="zeus" label="zeus"><text id="clue1">King of the gods.</text><text id="clue2">Thunder!</text></char>
  <char id="redhood" label="red riding hood"><text id="clue1">A girl.</text><text id="clue2">Grandma?</text>
    <text id="clue3" word="0">Wolf bait</text></char>
</data>)";
// Spanish and the Spain file give redhood different names, so a test can tell which of the two was
// read.
const std::string kEs = R"(<data><char id="zeus" label="zeus"><text id="clue1">Rey de los dioses.</text></char>
  <char id="redhood" label="caperucita roja"/></data>)";
const std::string kEsSpain = R"(<data><char id="redhood" label="caperucita"/></data>)";
const std::string kPt = R"(<data><char id="redhood" label="chapeuzinho mã â"/></data>)";
const std::string kRu = R"(<data><char id="redhood" label="КРАСНАЯ ШАПОЧКА"/></data>)";
// Holds zeus only, so a name for redhood must come from another language.
const std::string kFr = R"(<data><char id="zeus" label="zeus"><text id="clue1">Roi des dieux.</text></char></data>)";

// Passes on the address of the text's own bytes. The callers give it constants that live as long
// as the program; texts built on the spot go through putEmbeddedFixture instead.
void put(const std::string& path, const std::string& text) {
    engine::EmbeddedFiles::add(path, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

class XMLDataModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        put(XMLDataModel::LEVELS_FILE, kLevels);
        put(XMLDataModel::characterFile("en"), kEn);
        put(XMLDataModel::characterFile("es"), kEs);
        put(XMLDataModel::characterFile("es_spain"), kEsSpain);
        put(XMLDataModel::characterFile("pt"), kPt);
        put(XMLDataModel::characterFile("ru"), kRu);
        put(XMLDataModel::characterFile("fr"), kFr);
    }
    // Destroying the singletons makes the next getInstance load the files again, and the empty
    // device clears the language set by start.
    void TearDown() override {
        engine::Singletons::destroyAll();
        Lang::setDevice({});
    }
    // The device must be set before getInstance, because the model reads its files and decides
    // about Spain when it is created.
    XMLDataModel& start(std::string language, std::vector<std::string> tags = {}) {
        Lang::setDevice({std::move(language), std::move(tags)});
        return XMLDataModel::getInstance();
    }
};

}  // namespace

// Levels and places count from 1. A place outside the data gives no label, while its version is
// simply 0, the same as for a character without one.
TEST_F(XMLDataModelTest, place_lookups_read_the_levels_file_in_order) {
    auto& m = start("en");
    EXPECT_EQ(m.getCharacterLabelFromNum(1, 1), "zeus");
    EXPECT_EQ(m.getCharacterLabelFromNum(1, 2), "redhood");
    EXPECT_EQ(m.getCharacterLabel(1, 2), "red riding hood");
    EXPECT_EQ(m.getCharacterVersion(1, 1), 0);
    EXPECT_EQ(m.getCharacterVersion(1, 2), 2);
    EXPECT_EQ(m.getCharacterVersion(1, 3), 0);  // no v, after one that has it
    EXPECT_FALSE(m.getCharacterLabelFromNum(1, 26).has_value());
    EXPECT_FALSE(m.getCharacterLabelFromNum(2, 1).has_value());
    EXPECT_EQ(m.getCharacterVersion(1, 0), 0);
}

// A French device gets French clues but English names, so the two languages are looked up
// separately.
TEST_F(XMLDataModelTest, clues_follow_the_interface_language_and_labels_the_names_language) {
    auto& m = start("fr");
    EXPECT_EQ(Lang::getInstance().getRurureLang(), "en");
    EXPECT_EQ(m.getClue("zeus", 1), "Roi des dieux.");
    EXPECT_EQ(m.getLabel("redhood"), "red riding hood");
    EXPECT_EQ(m.getClue("zeus", 3), "");
    // The same model answers in the new language at once, with no new start.
    Lang::getInstance().setLang("en");
    EXPECT_EQ(m.getClue("zeus", 1), "King of the gods.");
    EXPECT_EQ(m.getClue("redhood", 3), "Wolf bait");
}

TEST_F(XMLDataModelTest, answer_key_drops_blanks_and_reads_a_circumflex_and_tilde_as_a) {
    auto& m = start("pt");
    // The blanks go and both accented letters become a plain a: the tail of the name, m, a with
    // tilde, blank, a with circumflex, turns into maa.
    EXPECT_EQ(m.getLabelNoSpaces("redhood"), "chapeuzinhomaa");
    Lang::getInstance().nextHeroLang();  // pt -> ru
    EXPECT_EQ(m.getLabelNoSpaces("redhood"), "КРАСНАЯШАПОЧКА");
    EXPECT_EQ(m.getLabelNoSpaces("nobody"), "");
}

TEST_F(XMLDataModelTest, spain_is_decided_once_at_creation) {
    {
        // The block ends the life of this reference before TearDown destroys the model behind it.
        auto& m = start("es", {"es-ES"});
        EXPECT_EQ(m.getLabel("redhood"), "caperucita");
    }
    TearDown();
    SetUp();
    // The Spain tag is present again, but the device language is English at creation, so a later
    // switch to Spanish gets the general file.
    auto& m = start("en", {"es-ES"});
    Lang::getInstance().prevHeroLang();  // en -> es
    EXPECT_EQ(m.getLabel("redhood"), "caperucita roja");
}

TEST_F(XMLDataModelTest, damaged_files_are_said_at_load_one_line_each) {
    // A names file whose characters lack a name, have a blank one or one that is not UTF-8.
    testsupport::putEmbeddedFixture(
        XMLDataModel::characterFile("en"),
        "<data><char id=\"zeus\"/><char id=\"redhood\" label=\" \"/><char id=\"third\" label=\"th\xffrd\"/></data>");
    // The capture has to exist before start, since the lines are written while the model loads.
    testsupport::LogCapture log;
    start("en");
    for (const char* line :
         {"[XML] assets/text/tarnwick_en.xml: the character zeus has no name",
          "[XML] assets/text/tarnwick_en.xml: the character redhood has an empty name",
          "[XML] assets/text/tarnwick_en.xml: the character third has a name that is not valid UTF-8",
          "[XML] assets/levels.xml: LEVEL1 holds 3 characters, not 25"})
        EXPECT_TRUE(log.has(line)) << line;
    // Drops the loaded model so that the next start reads again. SetUp is not called here; only
    // the two files that matter are replaced.
    TearDown();
    // A levels file cut in half: the game has no levels, and says so.
    testsupport::putEmbeddedFixture(XMLDataModel::LEVELS_FILE, kLevels.substr(0, kLevels.size() / 2));
    put(XMLDataModel::characterFile("en"), kEn);
    testsupport::LogCapture cut;
    auto& m = start("en");
    // The start and the end of the message are checked apart, which leaves the parser's own words
    // between them open.
    EXPECT_TRUE(cut.has("[XML] assets/levels.xml does not parse (")) << ::testing::PrintToString(cut.lines);
    EXPECT_TRUE(cut.has("; nothing of it is read"));
    EXPECT_TRUE(cut.has("[XML] assets/levels.xml holds 0 levels, not 9"));
    // The half that is left still contains zeus complete, yet he is not found: a file that fails
    // to parse is dropped as a whole.
    EXPECT_FALSE(m.getCharacterLabelFromNum(1, 1).has_value());
}
