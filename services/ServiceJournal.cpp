// ServiceJournal: formatting and appending one JSON line per service call.
#include "services/ServiceJournal.hpp"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.hpp"
#include "engine/core/RegularFile.hpp"
#include "engine/time/Ticker.hpp"

namespace services {

// Turns each service call into one JSON line and appends it to a file that is opened on the first
// record() and kept open for later ones. record() takes its text from line(), which reads frame
// and time from the ticker. A failed open or write leaves the descriptor at -1, so the next call
// tries to open again.
ServiceJournal::ServiceJournal(const std::string& dataFolder) : ServiceJournal(dataFolder, engine::Ticker::current()) {}

ServiceJournal::ServiceJournal(const std::string& dataFolder, const engine::Ticker& ticker)
    : path_((std::filesystem::path(dataFolder) / fileName).string()), ticker_(ticker) {}

std::string ServiceJournal::line(const std::string& service, const std::string& call,
                                 const std::vector<JournalArg>& args) const {
    // Starting as an object makes a call without arguments write {} rather than null.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // Assigning by name means a repeated argument name keeps its first place and takes the last
    // value.
    for (const auto& arg : args) fields[arg.name] = arg.secret ? nlohmann::ordered_json("***") : arg.value;
    nlohmann::ordered_json entry;
    entry["frame"] = ticker_.frame();
    // Milliseconds are enough, and keep the lines short and stable.
    entry["t"] = std::round(ticker_.now() * 1000.0) / 1000.0;
    entry["service"] = service;
    entry["call"] = call;
    entry["args"] = std::move(fields);
    // Invalid UTF-8 in an argument is replaced rather than making the call throw.
    return entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

ServiceJournal::~ServiceJournal() {
    if (fd_ >= 0) ::close(fd_);
}

void ServiceJournal::record(const std::string& service, const std::string& call, const std::vector<JournalArg>& args) {
    std::string text = line(service, call, args) + '\n';
    std::string why;
    if (fd_ < 0) {
        std::error_code ec;
        // The error code keeps this from throwing; whether the journal can be written is decided
        // by the open that follows.
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        fd_ = engine::RegularFile::openForAppend(path_, why);
    }
    if (fd_ >= 0 && !engine::RegularFile::writeAll(fd_, text)) {
        why = "a write failed";
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ < 0) {
        if (!failureLogged_) {
            engine::Log::line("services: cannot write the journal " + path_ + " (it " + why +
                              "); service calls go unrecorded");
            failureLogged_ = true;
        }
        return;
    }
    ++linesWritten_;
}

}  // namespace services
