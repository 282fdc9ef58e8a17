// The built program's first run signs in to the game service by itself, and its second does not.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.hpp"

namespace {

// The game-service calls of one headless run on `data` that ends once the home screen is up.
std::vector<std::string> gameServiceCallsOfARun(const std::filesystem::path& data) {
    // `timeout`: a run that hangs is stopped after 120 s.
    const std::string command = std::string("timeout 120 '") + BRELLMOOR_APP +
                                "' --headless --frames 1200 --data-dir '" + data.string() + "' >'" +
                                (data.parent_path() / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> calls;
    std::ifstream in(data / "services.log");
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"service\":\"gameService\"") == std::string::npos) continue;
        const auto at = line.find("\"call\":\"") + 8;
        calls.push_back(line.substr(at, line.find('"', at) - at));
    }
    std::filesystem::remove(data / "services.log");
    return calls;
}

}  // namespace

TEST(GameServiceRun, the_first_run_of_the_program_signs_in_and_the_second_does_not) {
    const auto data = testsupport::testFolder() / "data";
    EXPECT_EQ(gameServiceCallsOfARun(data), (std::vector<std::string>{"create", "signIn"}));
    EXPECT_EQ(gameServiceCallsOfARun(data), std::vector<std::string>{"create"});
}
