// Every test of the build has a time limit, so a test that hangs fails instead of holding the run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// What `ctest --show-only=json-v1` says of the build's tests.
nlohmann::json listedTests() {
    const std::string command = std::string("cd '") + BRELLMOOR_BINARY_DIR + "' && timeout 120 '" + BRELLMOOR_CTEST +
                                "' --show-only=json-v1 2>/dev/null";
    std::string text;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
        EXPECT_EQ(::pclose(out), 0) << command;
    }
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace

TEST(TestTimeLimits, every_test_of_the_build_has_a_time_limit) {
    const nlohmann::json listing = listedTests();
    ASSERT_TRUE(listing.is_object() && listing.contains("tests")) << "ctest listed nothing readable";
    const auto& tests = listing["tests"];
    EXPECT_GT(tests.size(), 800u) << "the test programs were not all found";
    std::string unlimited;
    for (const auto& test : tests) {
        bool limited = false;
        for (const auto& property : test.value("properties", nlohmann::json::array()))
            limited = limited || (property.value("name", "") == "TIMEOUT" && property.value("value", 0.0) > 0);
        if (!limited) unlimited += "\n  " + test.value("name", "?");
    }
    EXPECT_EQ(unlimited, "") << "tests without a time limit (TIMEOUT)";
}
