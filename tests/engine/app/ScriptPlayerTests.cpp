// Script lines and their replay on the frame loop.
#include "engine/app/ScriptPlayer.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/events/KeyCode.hpp"
#include "tests/support/TempFolder.hpp"

namespace engine {
namespace {

TEST(ScriptPlayer, parses_every_command) {
    auto p = ScriptPlayer::fromText(
        "# a comment\n\nwait 1.5\nframes 3\ntap 10 20\npress 1 2\nrelease 3 4\n"
        "move 5 6\nkey 65\nkey back\nkey w\nsnapshot out.png\nquit\n",
        "s.txt");
    ASSERT_EQ(p.steps().size(), 11u);
    EXPECT_EQ(p.steps()[0].kind, ScriptPlayer::Step::Kind::Wait);
    EXPECT_DOUBLE_EQ(p.steps()[0].a, 1.5);
    EXPECT_EQ(p.steps()[2].kind, ScriptPlayer::Step::Kind::Tap);
    EXPECT_DOUBLE_EQ(p.steps()[2].b, 20);
    // A key may be written as a number or as a name; either way the step holds its code in the
    // same field.
    EXPECT_DOUBLE_EQ(p.steps()[6].a, 65);
    EXPECT_DOUBLE_EQ(p.steps()[7].a, KeyCode::BACK);
    EXPECT_DOUBLE_EQ(p.steps()[8].a, KeyCode::W);
    EXPECT_EQ(p.steps()[9].text, "out.png");
    EXPECT_EQ(p.steps()[9].line, 12);
}

TEST(ScriptPlayer, bad_lines_name_the_file_and_line) {
    // The limits for frames and wait agree: 3600 s at 60 frames a second are 216000 frames. "nan"
    // needs its own refusal because it compares false with any bound. "1x" starts like a number,
    // so the parser must check that the whole word was used.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump 1", "s.txt:1: unknown command 'jump' in 'jump 1'"},
        {"wait\n", "s.txt:1: a number is missing or wrong in 'wait'"},
        {"\ntap 1", "s.txt:2: a number is missing or wrong in 'tap 1'"},
        {"wait -2", "s.txt:1: a number is missing or wrong in 'wait -2'"},
        {"key %%", "s.txt:1: '%%' is not a key in 'key %%'"},
        {"tap 1 2 3", "s.txt:1: unexpected '3' in 'tap 1 2 3'"},
        {"frames 1e300", "s.txt:1: '1e300' is out of range (at most 216000) in 'frames 1e300'"},
        {"wait 3601", "s.txt:1: '3601' is out of range (at most 3600) in 'wait 3601'"},
        {"tap -1e6 4", "s.txt:1: '-1e6' is out of range (at most 100000) in 'tap -1e6 4'"},
        {"wait nan", "s.txt:1: a number is missing or wrong in 'wait nan'"},
        {"move 1x 2", "s.txt:1: a number is missing or wrong in 'move 1x 2'"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ScriptPlayer::fromText(text, "s.txt");
            // Reached only when nothing was thrown; without it a script accepted by mistake would
            // pass unnoticed.
            ADD_FAILURE() << "no error for " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    EXPECT_THROW(ScriptPlayer::fromFile("/nonexistent/script.txt"), std::runtime_error);
}

TEST(ScriptPlayer, a_script_that_is_not_a_regular_file_of_sane_size_is_refused_at_once) {
    const std::filesystem::path& folder = testsupport::testFolder();
    const std::string fifo = (folder / "fifo").string();
    // Opening a FIFO for reading normally blocks until someone opens it for writing. The kind of
    // file must be checked first, or this test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = (folder / "large.txt").string();
    // One byte over the limit, and all of it a single comment line, so size is the only ground for
    // refusing it. The temporary stream closes at the end of the statement, so the file is
    // complete before it is read.
    std::ofstream(large) << std::string(ScriptPlayer::maxScriptBytes + 1, '#');
    // /dev/zero has no end, so reading it until end of file would never finish.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {folder.string(), "is a folder"},
        {fifo, "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {large, "allowed"},
    };
    for (const auto& [path, why] : cases) {
        try {
            ScriptPlayer::fromFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::runtime_error& e) {
            // The path and the shared phrase are checked first, then the reason, which leaves the
            // rest of the wording open.
            EXPECT_NE(std::string(e.what()).find(path + ": cannot read the script (it "), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    }
}

TEST(ScriptPlayer, replays_taps_after_waits_in_game_time) {
    AppOptions o;
    o.headless = true;
    o.platform.stageWidth = 50;
    o.platform.stageHeight = 50;
    App app(o);
    auto* button = app.stage().addChild(std::make_unique<Sprite>());
    button->graphics().fillRect(0, 0, 20, 20, 0);
    std::vector<double> clicks;
    button->addEventListener(EventType::Click, [&](Event&) { clicks.push_back(app.now()); });
    auto script = ScriptPlayer::fromText("tap 5 5\nwait 0.5\ntap 5 5\nframes 2\ntap 40 40\ntap 1 1\nquit", "s");
    // The app steps first, so the script acts at a time the clock has already reached: the first
    // tap comes at 1/60 s. The wait of 0.5 s adds 30 frames and "frames 2" adds two more, giving
    // 31/60 and 33/60. The tap at (40, 40) misses the 20x20 button and uses up no frame, so the
    // tap at (1, 1) still falls on 33/60.
    while (!script.finished()) {
        app.step();
        script.step(app);
    }
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_NEAR(clicks[0], 1.0 / 60, 1e-9);
    EXPECT_NEAR(clicks[1], 31.0 / 60, 1e-9);
    EXPECT_NEAR(clicks[2], 33.0 / 60, 1e-9);
    EXPECT_TRUE(app.quitting());
}

}  // namespace
}  // namespace engine
