// The map of docs/ARCHITECTURE.md keeps the tree: every project include of every source file is an arrow
// the map allows, names a file from the repository root, and every named exception is still in use; and
// the map refuses the arrows it does not name.
#include "tests/tree/IncludeMap.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::IncludeMap;

const fs::path root = BRELLMOOR_SOURCE_DIR;

// An unreadable file gives "". For the map's document that means no folders and no layers, which
// the map reports as problems, so the first test fails instead of passing on nothing.
std::string text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The document is parsed once and shared by the tests. Exceptions are compared by address further
// down, which works only because every call returns the same object.
const IncludeMap& map() {
    static const IncludeMap read(text(root / "docs" / "ARCHITECTURE.md"));
    return read;
}

struct Include {
    std::string file;  // from the repository root
    int line;
    std::string target;
};

// Every "quoted" include of the tree's C and C++ files, build folders and hidden folders left out.
std::vector<Include> treeIncludes() {
    static const std::set<std::string> sourceExtensions = {".cpp", ".hpp", ".h", ".cc", ".c", ".inl"};
    // The one group captures the path between the quotes. Blanks around the '#' are allowed,
    // includes in angle brackets do not match, and neither does a line that starts with "//".
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        // A CMakeCache.txt marks a build folder, whatever its name. This is checked for the top
        // folders only, and files lying directly in the root are not read.
        if (!top.is_directory() || name.front() == '.' || fs::exists(top.path() / "CMakeCache.txt")) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            if (!entry.is_regular_file() || !sourceExtensions.count(entry.path().extension().string())) continue;
            std::ifstream in(entry.path());
            int number = 0;
            std::smatch match;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (std::regex_search(line, match, include))
                    found.push_back({fs::relative(entry.path(), root).generic_string(), number, match[1]});
            }
        }
    }
    return found;
}

TEST(IncludeMap, the_map_reads_whole) {
    EXPECT_TRUE(map().problems().empty()) << ::testing::PrintToString(map().problems());
    // The lower bounds catch a table that was read short without a problem being noted: if the
    // exceptions heading changed, the list would just be empty.
    EXPECT_GE(map().folders().size(), 10u);
    EXPECT_GE(map().exceptions().size(), 4u);
}

TEST(IncludeMap, every_include_of_the_tree_is_an_arrow_the_map_allows_and_names_a_file_from_the_root) {
    const auto includes = treeIncludes();
    // An empty list would leave `refused` empty and the test would pass without having checked
    // anything, so the walk must first prove that it found the tree.
    EXPECT_GT(includes.size(), 2000u) << "the tree's includes were not all found";
    std::string refused;
    for (const auto& i : includes) {
        std::string why = map().refusal(i.file, i.target);
        // The map judges only how a path starts, so a misspelt file name in an allowed folder gets
        // past it; the disk settles that. A reason from the map is kept, as it says more.
        if (why.empty() && !fs::is_regular_file(root / i.target)) why = "no such file from the repository root";
        if (!why.empty()) refused += "\n  " + i.file + ":" + std::to_string(i.line) + ": \"" + i.target + "\": " + why;
    }
    EXPECT_EQ(refused, "") << "includes the map in docs/ARCHITECTURE.md does not allow";
}

TEST(IncludeMap, every_named_exception_is_still_an_include_of_the_tree) {
    const auto includes = treeIncludes();
    std::string unused;
    for (const auto& e : map().exceptions()) {
        bool used = false;
        // The comparison is by address, and exceptionFor returns the first row that fits. A row
        // repeated, or already covered by an earlier row with a shorter target for the same file,
        // therefore shows up as unused.
        for (const auto& i : includes) used = used || map().exceptionFor(i.file, i.target) == &e;
        if (!used) unused += "\n  " + e.file + " -> " + e.target;
    }
    EXPECT_EQ(unused, "") << "named exceptions no include needs any more: take them out of docs/ARCHITECTURE.md";
}

// The tree test shows only that existing includes pass, which a map allowing everything would do
// too; these pairs show that it also refuses. Only the path texts are judged, so the files need
// not exist.
TEST(IncludeMap, the_map_refuses_the_arrows_it_does_not_allow) {
    struct Arrow {
        const char* file;
        const char* target;
        bool allowed;
    };
    // Some pairs show that an arrow runs one way: GridMediator may include a command, while a
    // command may not include GridMediator. The bare "GridMediator.hpp" stands for an include
    // written from the file's own folder instead of the root.
    const Arrow arrows[] = {
        {"engine/core/Log.cpp", "services/ServiceContext.hpp", false},
        {"engine/core/Log.cpp", "src/com/Brellmoor.hpp", false},
        {"engine/display/Sprite.hpp", "tests/support/TempFolder.hpp", false},
        {"services/PublisherService.cpp", "src/com/components/constants/Constants.hpp", false},
        {"src/com/Brellmoor.cpp", "tests/support/TempFolder.hpp", false},
        {"src/com/Brellmoor.cpp", "tools/textdata/EmbeddedContent.hpp", false},
        {"src/com/mediator/GridMediator.cpp", "services/ServiceJournal.hpp", false},
        {"src/com/components/extensions/korvo/KorvoController.hpp", "services/LaterDelivery.hpp", false},
        {"src/Tamsa/media/SoundManager.cpp", "src/com/components/signals/SignalsManager.hpp", false},
        {"src/com/components/user/User.cpp", "src/com/mediator/GridMediator.hpp", false},
        {"src/com/models/UserModel.hpp", "src/com/views/MainView.hpp", false},
        {"src/com/views/sections/GridView.cpp", "src/com/commands/WinCharacterCommand.hpp", false},
        {"src/com/commands/LooseCharacterCommand.cpp", "src/com/mediator/GridMediator.hpp", false},
        {"src/com/mediator/GridMediator.cpp", "src/com/Brellmoor.hpp", false},
        {"src/com/mediator/GridMediator.cpp", "GridMediator.hpp", false},
        {"tools/uiart/main.cpp", "src/com/components/constants/Constants.hpp", false},
        {"tests/support/TempFolder.cpp", "tests/game/support/StartupFixture.hpp", false},
        {"tests/engine/sound/SoundTests.cpp", "src/com/components/user/User.hpp", false},
        {"tests/e2e/AppRunTests.cpp", "tests/game/support/StartupFixture.hpp", false},
        {"engine/display/Sprite.hpp", "engine/display/DisplayObjectContainer.hpp", true},
        {"services/PublisherService.cpp", "engine/time/Ticker.hpp", true},
        {"src/com/components/extensions/korvo/KorvoController.hpp", "services/PublisherService.hpp", true},
        {"src/com/components/buttons/ClueButton.hpp", "src/com/views/View.hpp", true},
        {"src/com/mediator/GridMediator.cpp", "src/com/commands/WinCharacterCommand.hpp", true},
        {"src/com/mediator/SoundMediator.cpp", "src/Tamsa/media/SoundManager.hpp", true},
        {"src/com/commands/WinCharacterCommand.cpp", "src/com/mediator/WinInformationMediator.hpp", true},
        {"src/com/views/MainView.cpp", "src/com/mediator/GridMediator.hpp", true},
        {"app/main.cpp", "src/com/Brellmoor.hpp", true},
        {"tests/game/com/components/grid/GridLayoutTests.cpp", "tests/engine/support/TickerTest.hpp", true},
    };
    for (const auto& a : arrows) {
        const std::string why = map().refusal(a.file, a.target);
        // EXPECT lets the remaining pairs run after a mismatch. `why` is empty in the message when
        // an arrow passed that should have been refused.
        EXPECT_EQ(why.empty(), a.allowed) << a.file << " -> " << a.target << ": " << why;
    }
}

}  // namespace
