// Tests of ServiceJournal writing services.log in a temp folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/time/Ticker.hpp"
#include "services/ServiceJournal.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempFolder.hpp"

using services::ServiceJournal;

namespace {
// Has the journal write to a temporary folder and reads the file back as raw lines, which are then
// matched as text or parsed as JSON. The ticker given to each journal supplies the frame and time
// of an entry, so a test moves it by hand between records. Where writing is impossible, LogCapture
// collects the debug lines instead, and the count of lines written has to stay at zero.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

TEST(ServiceJournal, writes_one_json_line_per_call_with_frame_time_and_args) {
    testsupport::TempFolder folder("services");
    engine::Ticker ticker;
    ServiceJournal journal(folder.path().string(), ticker);
    // Three frames at 60 per second give frame 3 and t = 3/60 = 0.05, the numbers expected in the
    // first line.
    for (int i = 1; i <= 3; ++i) ticker.update(i / 60.0);
    journal.record("gameService", "unlockAchievement", {{"id", "achi_1st_pixel"}, {"percent", 100}});
    ticker.update(4 / 60.0);
    journal.record("analytics", "trackScreen");
    // The journal is still alive here, so a record must have reached the file by the time record()
    // returns.
    auto lines = readLines(folder.file("services.log"));
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 can match at the start alone, so this is a prefix test. It fixes the
    // order of the keys, which comparing parsed JSON would not see.
    EXPECT_EQ(lines[0].rfind("{\"frame\":3,\"t\":0.05,\"service\":\"gameService\",\"call\":\"unlockAchievement\","
                             "\"args\":{",
                             0),
              0u)
        << lines[0];
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["args"]["id"], "achi_1st_pixel");
    EXPECT_EQ(first["args"]["percent"], 100);
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["frame"], 4);
    EXPECT_EQ(second["call"], "trackScreen");
    // Left-out arguments are written as an empty object rather than null, so a reader can look
    // into "args" on every line here.
    EXPECT_TRUE(second["args"].is_object());
    EXPECT_TRUE(second["args"].empty());
    EXPECT_EQ(journal.linesWritten(), 2);
}

TEST(ServiceJournal, secret_fields_are_written_masked) {
    testsupport::TempFolder folder("services");
    engine::Ticker ticker;
    ServiceJournal journal(folder.path().string(), ticker);
    journal.record("publisher", "init",
                   {{"senderId", "123456789012"}, ServiceJournal::secret("signature", "s3cr3t-key")});
    auto lines = readLines(journal.path());
    ASSERT_EQ(lines.size(), 1u);
    // Searches the whole raw line, so the value may not turn up under another key either.
    EXPECT_EQ(lines[0].find("s3cr3t-key"), std::string::npos);
    auto entry = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(entry["args"]["signature"], "***");
    EXPECT_EQ(entry["args"]["senderId"], "123456789012");
}

TEST(ServiceJournal, appends_to_an_existing_log_and_makes_a_missing_folder) {
    testsupport::TempFolder folder("services");
    engine::Ticker ticker;
    // Two folder levels are missing, not one.
    auto data = (folder.path() / "fresh" / "data").string();
    // Each journal is a temporary that is gone after its statement, so the second one opens a file
    // that already holds a line and must keep it.
    ServiceJournal(data, ticker).record("social", "share", {{"network", "twitter"}});
    ServiceJournal(data, ticker).record("social", "share", {{"network", "facebook"}});
    auto lines = readLines(data + "/services.log");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["args"]["network"], "facebook");
}

TEST(ServiceJournal, a_journal_that_cannot_write_logs_one_line_and_goes_on_never_waiting) {
    // What stands where the journal should be, inside a data folder.
    struct Case {
        const char* what;
        std::function<std::string(testsupport::TempFolder&)> dataFolder;
    };
    const Case cases[] = {
        {"a file where the data folder should be", [](testsupport::TempFolder& f) { return f.write("blocker", "x"); }},
        {"a FIFO as the journal",
         [](testsupport::TempFolder& f) {
             ::mkfifo((f.path() / ServiceJournal::fileName).c_str(), 0600);
             return f.path().string();
         }},
        {"a folder as the journal",
         [](testsupport::TempFolder& f) {
             std::filesystem::create_directory(f.path() / ServiceJournal::fileName);
             return f.path().string();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder("services");
        const std::string dataFolder = c.dataFolder(folder);
        engine::Ticker ticker;
        // Starts before the journal is built, so a line logged by the constructor would count too.
        testsupport::LogCapture log;
        ServiceJournal journal(dataFolder, ticker);
        EXPECT_NO_THROW(journal.record("analytics", "trackScreen"));
        EXPECT_NO_THROW(journal.record("analytics", "trackScreen"));
        // Two failed records, one line: the failure is reported once per journal, not once per
        // call.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(journal.path()), std::string::npos) << log.lines[0];
        EXPECT_EQ(journal.linesWritten(), 0);
    }
}

TEST(ServiceJournal, text_that_is_not_utf8_does_not_break_the_line) {
    engine::Ticker ticker;
    ServiceJournal journal("/nonexistent", ticker);
    // The byte 0xff occurs nowhere in valid UTF-8, and nlohmann's dump() throws on such text by
    // default. line() returns the text itself, so the test needs no real folder.
    auto text = journal.line("social", "share", {{"caption", std::string("bad \xff byte")}});
    // With exceptions off, a bad line comes back as a discarded value, and the check below can
    // print it.
    auto entry = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(entry.is_discarded()) << text;
    EXPECT_EQ(entry["args"]["caption"].get<std::string>().rfind("bad ", 0), 0u);
}
