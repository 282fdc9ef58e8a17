// The checks the game makes of its embedded levels and names files at load: the built files pass
// them, and each kind of damage (a cut file, a character without a name, a blank or broken name)
// is caught and named.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/com/models/XMLDataCheck.hpp"
#include "tests/content/ContentFiles.hpp"

using brellmoor::XMLDataCheck;
using namespace content_tests;

namespace {

// Runs the XMLDataCheck functions over the built files, where they must report nothing, and over
// small damaged texts, where they must report the right problem. problemsOf chains the parsing and
// content checks of one levels text and one names text into a single list, and holds searches that
// list for a piece of message. The expected messages are spelled out here, so rewording one in
// XMLDataCheck means changing it here too.
const std::string kLevelsPath = "assets/levels.xml";

std::string namesPath(const std::string& lang) { return "assets/text/tarnwick_" + lang + ".xml"; }

// Every problem the checks find in the files, parse first.
std::vector<std::string> problemsOf(const std::string& levelsText, const std::string& namesText) {
    // The levels have to be parsed before the names are checked, because the names check takes the
    // levels document as well. Nothing stops at a failed parse: later checks still run on whatever
    // the document holds, and their problems are added in call order.
    pugi::xml_document levels, names;
    std::vector<std::string> problems = XMLDataCheck::parse(levels, levelsText, kLevelsPath);
    for (const auto& p : XMLDataCheck::levels(levels, kLevelsPath)) problems.push_back(p);
    for (const auto& p : XMLDataCheck::parse(names, namesText, namesPath("en"))) problems.push_back(p);
    for (const auto& p : XMLDataCheck::names(names, levels, namesPath("en"))) problems.push_back(p);
    return problems;
}

// Whether one of the problems says `text`.
bool holds(const std::vector<std::string>& problems, const std::string& text) {
    // A part of the message is enough, so a case can leave out details such as the parser's reason
    // after "does not parse (".
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& problem) { return problem.find(text) != std::string::npos; });
}

}  // namespace

TEST(ContentChecks, the_built_levels_and_names_files_pass_the_checks_the_game_makes_at_load) {
    const auto levelsText = embeddedFile(kLevelsPath);
    ASSERT_TRUE(levelsText) << kLevelsPath << " is not embedded";
    pugi::xml_document levels;
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // problems themselves.
    EXPECT_EQ(XMLDataCheck::parse(levels, *levelsText, kLevelsPath), std::vector<std::string>{});
    EXPECT_EQ(XMLDataCheck::levels(levels, kLevelsPath), std::vector<std::string>{});
    // The levels document parsed above is reused for every names file, while each names file gets
    // a fresh document.
    for (const auto& lang : kNamesFiles) {
        SCOPED_TRACE(lang);
        const auto namesText = embeddedFile(namesPath(lang));
        ASSERT_TRUE(namesText) << namesPath(lang) << " is not embedded";
        pugi::xml_document names;
        EXPECT_EQ(XMLDataCheck::parse(names, *namesText, namesPath(lang)), std::vector<std::string>{});
        EXPECT_EQ(XMLDataCheck::names(names, levels, namesPath(lang)), std::vector<std::string>{});
    }
}

TEST(ContentChecks, each_kind_of_damage_is_named_with_its_file_and_character) {
    const auto built = embeddedFile(kLevelsPath);
    ASSERT_TRUE(built);
    const std::string builtLevels(*built);
    // One level of two characters, and names for both.
    const std::string level = R"(<data><level id="LEVEL1"><char id="zeus"/><char id="odin"/></level></data>)";
    // Odin's entry is always sound, so whatever is wrong in the names text comes from the zeus
    // entry passed in.
    auto namesWith = [](const std::string& zeus) {
        return "<data>" + zeus + R"(<char id="odin" label="odin"/></data>)";
    };
    const std::string fine = namesWith(R"(<char id="zeus" label="zeus"/>)");
    struct Case {
        const char* what;
        std::string levels, names;
        std::string problem;  // what one of the problems says
    };
    // A cut levels file must yield two problems, hence two cases: it does not parse, and it counts
    // as 0 levels even though half the text was there. A missing label is "no name", while "" and
    // "  " are both "an empty name". For broken UTF-8, the bytes FF and FE never occur in it, and
    // C3 opens a two-byte letter that the closing quote cuts short. Those two texts are not raw
    // strings because the byte escapes have to be interpreted.
    const std::vector<Case> cases = {
        {"a levels file cut in half", builtLevels.substr(0, builtLevels.size() / 2), fine,
         kLevelsPath + " does not parse ("},
        {"a levels file cut in half", builtLevels.substr(0, builtLevels.size() / 2), fine,
         kLevelsPath + " holds 0 levels, not 9"},
        {"a level short of characters", level, fine, kLevelsPath + ": LEVEL1 holds 2 characters, not 25"},
        {"a character without an id", R"(<data><level id="LEVEL1"><char label="x"/></level></data>)", fine,
         kLevelsPath + ": LEVEL1 character 1 has no id"},
        {"a character missing from a names file", level, R"(<data><char id="odin" label="odin"/></data>)",
         namesPath("en") + ": the character zeus is missing"},
        {"a character with no name", level, namesWith(R"(<char id="zeus"/>)"),
         namesPath("en") + ": the character zeus has no name"},
        {"an empty name", level, namesWith(R"(<char id="zeus" label=""/>)"),
         namesPath("en") + ": the character zeus has an empty name"},
        {"a blank name", level, namesWith(R"(<char id="zeus" label="  "/>)"),
         namesPath("en") + ": the character zeus has an empty name"},
        {"a name that is not UTF-8", level, namesWith("<char id=\"zeus\" label=\"ze\xff\xfeus\"/>"),
         namesPath("en") + ": the character zeus has a name that is not valid UTF-8"},
        {"a name cut inside a letter", level, namesWith("<char id=\"zeus\" label=\"ze\xc3\"/>"),
         namesPath("en") + ": the character zeus has a name that is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = problemsOf(c.levels, c.names);
        // Other problems may be in the list too: the two-character level is also reported for its
        // size in every case that uses it.
        EXPECT_TRUE(holds(problems, c.problem)) << ::testing::PrintToString(problems);
    }
    // The same small files with nothing wrong but the level's size.
    const std::vector<std::string> onlyTheSize = {kLevelsPath + ": LEVEL1 holds 2 characters, not 25",
                                                  kLevelsPath + " holds 1 levels, not 9"};
    // Compares the full list, order included, so the checks may not raise false alarms: with sound
    // names only the sizes are reported, 2 characters against 25 and 1 level against 9, with the
    // level's own problem before the file's.
    EXPECT_EQ(problemsOf(level, fine), onlyTheSize);
}
