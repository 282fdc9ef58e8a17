// Runs the built game in a window under Xvfb, with SDL's dummy audio as the null sink, from
// launch to the home screen, and reads from the sound journal that the soundtrack played.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> readLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SoundtrackWindow, a_windowed_run_to_home_plays_the_soundtrack_streamed_at_0_15) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::temp_directory_path() / "brellmoor-e2e" / "soundtrack-window";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The window runs on the real clock: HOME is shown about 17 s after launch, later on a busy
    // machine, so the back key that leaves it is pressed again until it does.
    std::ofstream(dir / "script.txt") << "wait 22\nkey back\nwait 8\nkey back\nwait 15\nkey back\n";
    // The X11 and D-Bus libraries behind a window keep a few allocations to the end, which a
    // sanitizer build would report; the headless tests check the game's own leaks.
    const std::string command = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                                "BRELLMOOR_SOUND_JOURNAL='" +
                                (dir / "sound.log").string() + "' timeout 90 xvfb-run -a '" + BRELLMOOR_APP +
                                "' --data-dir '" + (dir / "data").string() + "' --script '" +
                                (dir / "script.txt").string() + "' >'" + (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream outFile(dir / "out.txt");
    const std::string out{std::istreambuf_iterator<char>(outFile), {}};
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("home screen shown"), std::string::npos) << out;
    std::vector<std::string> heard;
    for (const auto& line : readLines(dir / "sound.log")) heard.push_back(line.substr(line.find(' ') + 1));
    const std::string track = "Brellmoor_Voruzu_MainTheme_Kestrow_Loop";
    ASSERT_GE(heard.size(), 2u) << out;
    EXPECT_EQ(heard[0], "load " + track);
    EXPECT_EQ(heard[1], "start " + track + " 0 0.15");
    fs::remove_all(dir);
}

}  // namespace
