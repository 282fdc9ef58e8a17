// Runs the built game headless from launch to the home screen and back out with the back key.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/graphics/BitmapData.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the built program headless through the shell and judges it by its exit code, its captured
// output and the files it leaves. One test plays a script that waits for the home screen and
// presses the back key; the other starts the program on an app folder lacking start-up files. Both
// go through runApp, which writes out.txt in the test's folder, and output, which reads it back,
// so output has to follow the run it reports on.
fs::path workDir() { return testsupport::testFolder(); }

// The app's exit code (124 when it hung and was stopped after 120 s).
int runApp(const fs::path& dir, const std::string& args) {
    std::string command =
        std::string("timeout 120 '") + BRELLMOOR_APP + "' " + args + " >" + (dir / "out.txt").string() + " 2>&1";
    int status = std::system(command.c_str());
    // -1 stands for an end by signal, so it never passes for the 0 of a normal exit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string output(const fs::path& dir) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(dir / "out.txt");
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GameStart, the_app_runs_from_the_splash_to_home_and_the_back_key_leaves_it) {
    fs::path dir = workDir();
    fs::path shots = fs::path(BRELLMOOR_BINARY_DIR) / "screenshots";
    fs::create_directories(shots);
    // The key comes after a wait of 20, later than the last snapshot at 19, so that picture is
    // taken before the back key is pressed.
    std::ofstream(dir / "script.txt") << "wait 20\nkey back\n";
    // No frame limit is given: the run is expected to end with 0 because the back key leaves the
    // game.
    ASSERT_EQ(
        runApp(dir, "--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "script.txt").string() +
                        " --snapshot-at 1:" + (shots / "app_splash.png").string() +
                        " --snapshot-at 8:" + (shots / "app_loading.png").string() +
                        " --snapshot-at 19:" + (shots / "app_home.png").string()),
        0)
        << output(dir);
    const std::string out = output(dir);
    EXPECT_NE(out.find("Constants.SYSTEM ANDROID_OS"), std::string::npos) << out;
    EXPECT_NE(out.find("home screen shown"), std::string::npos) << out;
    EXPECT_NE(out.find("ANDROID back: section HOME"), std::string::npos) << out;
    // The test does not create the data folder, so both it and the database must come from the
    // run.
    EXPECT_TRUE(fs::exists(dir / "data" / "bz1.db"));
    for (const char* shot : {"app_splash.png", "app_loading.png", "app_home.png"}) {
        engine::BitmapData picture = engine::BitmapData::loadPng((shots / shot).string());
        EXPECT_EQ(picture.width(), 720) << shot;
        EXPECT_EQ(picture.height(), 1280) << shot;
    }
}

TEST(GameStart, a_start_up_file_that_cannot_be_read_ends_the_app_non_zero_naming_the_file) {
    struct Case {
        bool withFonts;
        std::string named;  // the file the log must name, under the app folder
    };
    // The first case has no assets at all and must stop at the fonts. The second supplies the
    // fonts, so loading gets past them and must stop at the first sprite sheet.
    for (const Case& c : {Case{false, "/assets/fonts/"}, Case{true, "/assets/spritesheets/spritesheet1-1.png"}}) {
        fs::path dir = workDir();
        // Clears what an earlier run left, so that copied fonts or old output cannot affect this
        // case. The next line also restores `dir`, which the shell needs for out.txt.
        fs::remove_all(dir);
        fs::create_directories(dir / "app");  // an app folder without (some of) the start-up files
        if (c.withFonts) {
            fs::create_directories(dir / "app" / "assets");
            fs::copy(fs::path(BRELLMOOR_BINARY_DIR) / "assets" / "fonts", dir / "app" / "assets" / "fonts",
                     fs::copy_options::recursive);
        }
        const int code = runApp(dir, "--headless --frames 900 --app-dir " + (dir / "app").string() + " --data-dir " +
                                         (dir / "data").string());
        const std::string out = output(dir);
        EXPECT_NE(code, 0) << out;
        EXPECT_NE(out.find("start-up stopped: cannot load"), std::string::npos) << out;
        // `named` begins with a slash, so it joins straight onto the app folder's path.
        EXPECT_NE(out.find((dir / "app").string() + c.named), std::string::npos) << out;
        EXPECT_EQ(out.find("home screen shown"), std::string::npos) << out;
    }
}

}  // namespace
