// Tests of ServiceSettings reading services.json.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "services/ServiceSettings.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempFolder.hpp"

using services::ServiceSettings;

// Loads settings from a services.json in a temporary folder, or parses them from text, and checks
// both the values returned and the debug lines written. Unusable input does not throw: the getters
// fall back to their defaults, and a logged line says why. Many tests put "signedIn": false in the
// file because the default is true, so that one getter tells whether the file was used. LogCapture
// collects lines from where it is declared, so its place decides whether loading, reading or both
// are counted.
TEST(ServiceSettings, an_absent_file_gives_the_defaults_quietly) {
    testsupport::TempFolder folder("services");
    testsupport::LogCapture log;
    auto settings = ServiceSettings::load(folder.path().string());
    EXPECT_TRUE(settings.signedIn());
    EXPECT_TRUE(settings.videoAvailable());
    EXPECT_EQ(settings.shareResult(), "posted");
    EXPECT_TRUE(log.lines.empty());
}

TEST(ServiceSettings, values_in_the_file_replace_the_defaults) {
    testsupport::TempFolder folder("services");
    folder.write("services.json",
                 R"({"signedIn": false, "videoAvailable": false, "shareResult": "cancelled", "videoSeconds": 1.5})");
    testsupport::LogCapture log;
    auto settings = ServiceSettings::load(folder.path().string());
    EXPECT_FALSE(settings.signedIn());
    EXPECT_FALSE(settings.videoAvailable());
    EXPECT_EQ(settings.shareResult(), "cancelled");
    EXPECT_DOUBLE_EQ(settings.videoSeconds(), 1.5);
    // A key the file leaves out keeps its default, even when others are set. has() tells a value
    // from the file apart from a default.
    EXPECT_TRUE(settings.instagramInstalled());
    EXPECT_TRUE(settings.has("signedIn"));
    EXPECT_FALSE(settings.has("instagramInstalled"));
    EXPECT_TRUE(log.lines.empty());
}

TEST(ServiceSettings, a_malformed_file_gives_one_line_naming_it_and_the_defaults) {
    // The first text is cut off and the empty one holds no value. The other two are valid JSON but
    // not objects, so they are refused as well. An empty file is thus reported, while an absent
    // one is not.
    for (const char* text : {"{\"signedIn\": fals", "[true, false]", "", "\"signedIn\""}) {
        SCOPED_TRACE(text);
        testsupport::TempFolder folder("services");
        auto path = folder.write("services.json", text);
        testsupport::LogCapture log;
        auto settings = ServiceSettings::load(folder.path().string());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("default"), std::string::npos) << log.lines[0];
        EXPECT_TRUE(settings.signedIn());
        EXPECT_EQ(settings.shareResult(), "posted");
    }
}

TEST(ServiceSettings, a_value_of_the_wrong_type_gives_the_default_and_one_line) {
    auto settings = ServiceSettings::parse(R"({"signedIn": "no", "videoSeconds": "long"})", "services.json");
    // Declared after parse(), so the lines counted below come from the getters, which check a
    // value's type when it is read.
    testsupport::LogCapture log;
    EXPECT_TRUE(settings.signedIn());
    // Asked twice on purpose: the wrong type is logged once per key, which makes two lines for the
    // three reads.
    EXPECT_TRUE(settings.signedIn());
    EXPECT_DOUBLE_EQ(settings.videoSeconds(), 3.0);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("signedIn"), std::string::npos);
    EXPECT_NE(log.lines[1].find("videoSeconds"), std::string::npos);
}

TEST(ServiceSettings, typed_getters_take_any_key) {
    auto settings = ServiceSettings::parse(R"({"flag": true, "count": 4, "name": "x"})", "test");
    EXPECT_TRUE(settings.getBool("flag", false));
    EXPECT_DOUBLE_EQ(settings.getNumber("count", 0), 4.0);
    EXPECT_EQ(settings.getString("name", ""), "x");
    // The fallback given by the caller is returned for an absent key.
    EXPECT_EQ(settings.getString("absent", "dflt"), "dflt");
}

TEST(ServiceSettings, a_file_that_is_not_a_regular_file_or_too_large_is_refused_at_once_with_the_defaults) {
    struct Case {
        const char* what;
        // Returns nothing because ASSERT_EQ can be used only in a function returning void. A
        // failed assertion there leaves the lambda, not the test.
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    // Opening a FIFO for reading normally blocks until a writer comes, so the load has to refuse
    // it without waiting.
    const Case cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "folder"},
        {"too large",
         [](const std::string& path) {
             // The padding alone is as long as the limit, so the text around it takes the file
             // over. It is still valid JSON with "signedIn" false, so the true expected below
             // shows that the content was not used.
             std::ofstream(path) << "{\"signedIn\": false, \"pad\": \""
                                 << std::string(ServiceSettings::maxFileBytes, 'x') << "\"}";
         },
         "allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder("services");
        const std::string path = (folder.path() / ServiceSettings::fileName).string();
        c.make(path);
        testsupport::LogCapture log;
        auto settings = ServiceSettings::load(folder.path().string());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << log.lines[0];
        EXPECT_TRUE(settings.signedIn());
    }
}

namespace {
// `levels` arrays, one inside the other.
std::string nested(int levels) {
    // nested(2) gives "[[]]". The brackets always balance, so depth is the one thing that can get
    // the text refused.
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
}
}  // namespace

TEST(ServiceSettings, values_nested_past_the_limit_are_refused_with_one_line_and_the_defaults) {
    // The file's own object is the first level.
    const int inside = ServiceSettings::maxDepth - 1;
    struct Case {
        const char* what;
        std::string text;
        bool refused;
    };
    const Case cases[] = {
        {"at the limit", "{\"signedIn\": false, \"pad\": " + nested(inside) + "}", false},
        {"one past it", "{\"signedIn\": false, \"pad\": " + nested(inside + 1) + "}", true},
        {"20,000 deep", "{\"signedIn\": false, \"pad\": " + nested(20000) + "}", true},
        {"a push message at the limit",
         "{\"signedIn\": false, \"pushMessage\": \"" + nested(ServiceSettings::maxDepth) + "\"}", false},
        {"a push message 20,000 deep", "{\"signedIn\": false, \"pushMessage\": \"" + nested(20000) + "\"}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder("services");
        const std::string path = folder.write(ServiceSettings::fileName, c.text);
        testsupport::LogCapture log;
        auto settings = ServiceSettings::load(folder.path().string());
        // The file says false and the default is true, so the getter returns true exactly when the
        // file was refused.
        EXPECT_EQ(settings.signedIn(), c.refused);
        if (!c.refused) {
            EXPECT_TRUE(log.lines.empty());
            continue;
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("nests values more than 32 deep; using the default answers"), std::string::npos)
            << log.lines[0];
    }
}

TEST(ServiceSettings, an_answer_is_sent_once_unless_the_file_skips_or_repeats_it) {
    auto settings =
        ServiceSettings::parse(R"({"skipAnswers": ["signIn"], "repeatAnswers": ["videoEnd", "shareEnd"]})", "test");
    // The count is how often an answer is sent: 0 when skipped, 2 when repeated, 1 for a name in
    // neither list.
    EXPECT_EQ(settings.answerCount("signIn"), 0);
    EXPECT_EQ(settings.answerCount("videoEnd"), 2);
    EXPECT_EQ(settings.answerCount("shareEnd"), 2);
    EXPECT_EQ(settings.answerCount("videoAvailability"), 1);
    testsupport::LogCapture log;
    auto wrong = ServiceSettings::parse(R"({"skipAnswers": "signIn"})", "test");
    // A single text in place of a list skips nothing, even though it names this very answer. The
    // second read adds no second line.
    EXPECT_EQ(wrong.answerCount("signIn"), 1);
    EXPECT_EQ(wrong.answerCount("signIn"), 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("\"skipAnswers\" should be a list of texts"), std::string::npos) << log.lines[0];
}
