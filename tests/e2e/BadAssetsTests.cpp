// Runs the built program on a copy of its asset bundle with one file missing or broken: it
// stops with an error naming the file and what is wrong, and exits non-zero, never hanging.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

fs::path freshDir() { return testsupport::testFolder(); }

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct BadAsset {
    const char* what;
    std::function<void(const fs::path& clips)> breakIt;
    const char* fault;
};

TEST(AppBadAssets, a_missing_or_broken_asset_stops_the_app_with_its_name_and_a_non_zero_exit) {
    const fs::path bundle = fs::path(BRELLMOOR_BINARY_DIR) / "assets";
    const fs::path clipFile = fs::path("animations") / "animations.json";
    ASSERT_TRUE(fs::exists(bundle / clipFile)) << bundle;
    const std::string clips = readFile(bundle / clipFile);
    const std::string firstFrame = "\"CluesIconAnimation_01\"";
    ASSERT_NE(clips.find(firstFrame), std::string::npos) << "the clip library no longer names " << firstFrame;

    const std::vector<BadAsset> cases = {
        {"missing", [](const fs::path& file) { fs::remove(file); }, "file not found"},
        {"not JSON", [](const fs::path& file) { std::ofstream(file) << "{\"clips\": {"; }, "JSON does not parse"},
        {"a clip naming a missing frame",
         [&](const fs::path& file) {
             std::string text = clips;
             replaceAll(text, firstFrame, "\"NoSuchFrame_01\"");
             std::ofstream(file) << text;
         },
         "NoSuchFrame_01"},
    };
    const fs::path root = freshDir();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BadAsset& c = cases[i];
        const fs::path appDir = root / std::to_string(i);
        fs::create_directories(appDir);
        fs::copy(bundle, appDir / "assets", fs::copy_options::recursive);
        const fs::path broken = appDir / "assets" / clipFile;
        c.breakIt(broken);
        const fs::path out = appDir / "out.txt";
        // `timeout` turns a hang into exit code 124.
        const std::string command = "timeout 120 '" + std::string(BRELLMOOR_APP) + "' --headless --frames 900 --app-dir '" +
                                    appDir.string() + "' --data-dir '" + (appDir / "data").string() + "' >'" +
                                    out.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        const int code = WEXITSTATUS(status);
        const std::string said = readFile(out);
        EXPECT_NE(code, 0) << c.what << "\n" << said;
        EXPECT_NE(code, 124) << c.what << ": the app hung\n" << said;
        EXPECT_NE(said.find(broken.string()), std::string::npos) << c.what << "\n" << said;
        EXPECT_NE(said.find(c.fault), std::string::npos) << c.what << "\n" << said;
    }
}

}  // namespace
