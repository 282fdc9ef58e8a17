// Runs the built program on a copy of its asset bundle with one file missing or broken: it
// stops with an error naming the file and what is wrong, and exits non-zero, never hanging.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ReadFile.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Damages one file at a time and checks how the built program, started through the shell, reacts.
// Each test walks a table of cases: a function does the damage inside that case's own numbered
// folder, the program runs with its output captured in a file, and the exit code and that output
// are checked. The damage must be in place before the run starts. Broken start-up assets have to
// give a non-zero exit, while a bad level picture or service file has to leave the exit code at 0.
fs::path freshDir() { return testsupport::testFolder(); }

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty: an empty string is found at every position and the loop
    // would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

using testsupport::readFile;

// Runs the app headless with `args`, its output into `out`; the exit code, 124 when it hung.
int runHeadless(const std::string& args, const fs::path& out, int limitSeconds = 120) {
    // `timeout` turns a hang into exit code 124.
    const std::string command = "timeout " + std::to_string(limitSeconds) + " '" + std::string(BRELLMOOR_APP) +
                                "' --headless " + args + " >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself. An end by signal gives -1,
    // which counts as a failure but is not mistaken for the 124 of a hang.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct BadAsset {
    const char* what;
    fs::path file;  // in the bundle
    // Gets the full path of the file in the case's copy, never the one in the built bundle.
    std::function<void(const fs::path& file)> breakIt;
    // Text that the program's output must contain.
    const char* fault;
};

// A PNG whose header declares `width` x `height`, the rest of it a real picture's.
std::string withDeclaredSize(std::string png, std::uint32_t width, std::uint32_t height) {
    // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first, so `png` needs at least 24 bytes. 16000 is 0x3E80 and is written as 00 00 3E 80.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

// A copy of the built bundle in `appDir`/assets.
fs::path copyOfTheBundle(const fs::path& appDir) {
    const fs::path bundle = fs::path(BRELLMOOR_BINARY_DIR) / "assets";
    // The copy creates `assets` itself but not its parents, so `appDir` has to exist first. It
    // must not hold a copy already, since fs::copy throws on files that exist.
    fs::create_directories(appDir);
    fs::copy(bundle, appDir / "assets", fs::copy_options::recursive);
    return appDir / "assets";
}

TEST(AppBadAssets, a_missing_or_broken_asset_stops_the_app_with_its_name_and_a_non_zero_exit) {
    const fs::path bundle = fs::path(BRELLMOOR_BINARY_DIR) / "assets";
    const fs::path clipFile = fs::path("animations") / "animations.json";
    ASSERT_TRUE(fs::exists(bundle / clipFile)) << bundle;
    const std::string clips = readFile(bundle / clipFile);
    const std::string firstFrame = "\"CluesIconAnimation_01\"";
    // Without this name in the file the replacement below would change nothing, and that case
    // would run on an intact bundle.
    ASSERT_NE(clips.find(firstFrame), std::string::npos) << "the clip library no longer names " << firstFrame;

    const fs::path sheetFile = fs::path("spritesheets") / "spritesheet1-1.png";
    const std::string sheet = readFile(bundle / sheetFile);
    // withDeclaredSize writes up to byte 23.
    ASSERT_GT(sheet.size(), 24u);
    const std::vector<BadAsset> cases = {
        {"missing", clipFile, [](const fs::path& file) { fs::remove(file); }, "file not found"},
        {"not JSON", clipFile, [](const fs::path& file) { std::ofstream(file) << "{\"clips\": {"; },
         "JSON does not parse"},
        {"a sheet declaring 16000x16000 pixels", sheetFile,
         [&](const fs::path& file) { std::ofstream(file, std::ios::binary) << withDeclaredSize(sheet, 16000, 16000); },
         "declares 16000x16000 pixels"},
        {"a clip naming a missing frame", clipFile,
         [&](const fs::path& file) {
             // Works on a copy, so `clips` keeps the text of the intact file.
             std::string text = clips;
             replaceAll(text, firstFrame, "\"NoSuchFrame_01\"");
             std::ofstream(file) << text;
         },
         "NoSuchFrame_01"},
        {"a FIFO as a font", fs::path("fonts") / "PixelLCD.json",
         [](const fs::path& file) {
             // mkfifo fails when the name is already taken, so the real font goes first.
             fs::remove(file);
             ::mkfifo(file.c_str(), 0600);
         },
         "is not a regular file"},
    };
    const fs::path root = freshDir();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BadAsset& c = cases[i];
        const fs::path appDir = root / std::to_string(i);
        // The same full path is looked for in the output below, which ties the error to this
        // copy's file.
        const fs::path broken = copyOfTheBundle(appDir) / c.file;
        c.breakIt(broken);
        const fs::path out = appDir / "out.txt";
        const int code = runHeadless(
            "--frames 900 --app-dir '" + appDir.string() + "' --data-dir '" + (appDir / "data").string() + "'", out);
        const std::string said = readFile(out);
        EXPECT_NE(code, 0) << c.what << "\n" << said;
        // 124 is non-zero too, so the check above would let a hang pass.
        EXPECT_NE(code, 124) << c.what << ": the app hung\n" << said;
        EXPECT_NE(said.find(broken.string()), std::string::npos) << c.what << "\n" << said;
        EXPECT_NE(said.find(c.fault), std::string::npos) << c.what << "\n" << said;
    }
}

// Unlike the start-up assets, a bad row picture costs the level that one row: the run still has to
// reach the script's `quit` and exit with 0.
TEST(AppBadAssets, a_level_picture_that_is_not_a_regular_file_or_too_large_is_refused_and_the_level_opens) {
    // A FIFO with no writer once held the game for ever when its level opened.
    const std::vector<BadAsset> cases = {
        {"a FIFO", "grids/row_1-2.png", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); },
         "is not a regular file"},
        {"a folder", "grids/row_1-2.png", [](const fs::path& file) { fs::create_directory(file); },
         "is a folder, not a file"},
        {"a file of 100 MB", "grids/row_1-2.png",
         [](const fs::path& file) {
             // resize_file needs an existing file, so an empty one is created first. It then grows
             // to 100 * 1048576 = 104857600 bytes, the number expected in the message.
             std::ofstream{file};
             fs::resize_file(file, 100u << 20);
         },
         "is 104857600 bytes, more than the"},
    };
    // The play button on the home screen, then level 1's button on the levels screen (a 720x1280 stage).
    const std::string script = "wait 22\ntap 360 1000\nwait 2\ntap 336 640\nwait 4\nquit\n";
    const fs::path root = freshDir();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BadAsset& c = cases[i];
        // Adds the case's label to each failure below, so the checks need not print it.
        SCOPED_TRACE(c.what);
        const fs::path appDir = root / std::to_string(i);
        const fs::path broken = copyOfTheBundle(appDir) / c.file;
        // The intact picture has to go first, because neither a FIFO nor a folder can be made
        // under a name in use.
        fs::remove(broken);
        c.breakIt(broken);
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before the program starts.
        std::ofstream(appDir / "script.txt") << script;
        const fs::path out = appDir / "out.txt";
        const int code = runHeadless("--script '" + (appDir / "script.txt").string() + "' --app-dir '" +
                                         appDir.string() + "' --data-dir '" + (appDir / "data").string() + "'",
                                     out, 60);
        const std::string said = readFile(out);
        EXPECT_NE(code, 124) << "the app hung\n" << said;
        EXPECT_EQ(code, 0) << said;
        // Path and fault are matched as one string, so the fault must be reported for this very
        // file.
        EXPECT_NE(said.find(broken.string() + ": " + c.fault), std::string::npos) << said;
        EXPECT_NE(said.find("level 1 opens without 1 of its 5 row files"), std::string::npos) << said;
    }
}

// `levels` JSON arrays, one inside the other.
std::string nested(int levels) {
    // nested(3) gives "[[[]]]". `levels` must not be negative, as the cast would turn it into a
    // huge length.
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
}

// What stands in the data folder in place of a stand-in service's file.
struct BadDataFile {
    const char* what;
    // Gets the data folder, not a file, and creates the bad entry under the name the case needs.
    std::function<void(const fs::path& data)> make;
    const char* said;
};

TEST(AppBadAssets, a_service_file_that_is_not_a_regular_file_or_too_large_never_holds_up_the_start) {
    const std::vector<BadDataFile> cases = {
        {"a FIFO as services.json", [](const fs::path& d) { ::mkfifo((d / "services.json").c_str(), 0600); },
         "services.json (it is not a regular file)"},
        {"a FIFO as services.log", [](const fs::path& d) { ::mkfifo((d / "services.log").c_str(), 0600); },
         "services.log (it is not a regular file)"},
        {"a folder as services.json", [](const fs::path& d) { fs::create_directory(d / "services.json"); },
         "services.json (it is a folder"},
        {"a services.json of 2 MB",
         [](const fs::path& d) {
             // The padding alone is 2 << 20 = 2097152 characters, and the JSON around it is well
             // formed, so size is what this case tests.
             std::ofstream(d / "services.json") << "{\"pad\": \"" << std::string(2 << 20, 'x') << "\"}";
         },
         "allowed"},
        // Once past the stack: a copy or a write of such a value recurses once per level.
        {"a services.json nested 20,000 deep",
         [](const fs::path& d) { std::ofstream(d / "services.json") << "{\"pad\": " << nested(20000) << "}"; },
         "services.json nests values more than 32 deep; using the default answers"},
        {"a push message nested 20,000 deep",
         [](const fs::path& d) {
             // The brackets sit inside a JSON string, so the file itself is only one level deep;
             // the nesting appears when the message's text is parsed in its own right.
             std::ofstream(d / "services.json") << "{\"pushMessage\": \"" << nested(20000) << "\"}";
         },
         "services.json has a \"pushMessage\" that nests values more than 32 deep; using the default answers"},
    };
    const fs::path root = freshDir();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BadDataFile& c = cases[i];
        const fs::path data = root / std::to_string(i);
        // The folder is made here rather than left to the program, since the bad entry must be in
        // it before the start.
        fs::create_directories(data);
        c.make(data);
        // Kept beside the data folder, so that the program finds nothing there but the case's own
        // entry.
        const fs::path out = root / (std::to_string(i) + ".txt");
        const int code = runHeadless("--frames 1500 --data-dir '" + data.string() + "'", out);
        const std::string said = readFile(out);
        EXPECT_EQ(code, 0) << c.what << "\n" << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << "\n" << said;
        // Exit code 0 alone would not show that the start got past the bad file.
        EXPECT_NE(said.find("home screen shown"), std::string::npos) << c.what << "\n" << said;
    }
}

}  // namespace
