// ServiceJournal: formatting and appending one JSON line per service call.
#include "ServiceJournal.hpp"

#include <cmath>
#include <filesystem>

#include "core/Log.hpp"
#include "time/Ticker.hpp"

namespace services {

ServiceJournal::ServiceJournal(const std::string& dataFolder) : ServiceJournal(dataFolder, engine::Ticker::current()) {}

ServiceJournal::ServiceJournal(const std::string& dataFolder, const engine::Ticker& ticker)
    : path_((std::filesystem::path(dataFolder) / fileName).string()), ticker_(ticker) {}

std::string ServiceJournal::line(const std::string& service, const std::string& call,
                                 const std::vector<JournalArg>& args) const {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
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

void ServiceJournal::record(const std::string& service, const std::string& call, const std::vector<JournalArg>& args) {
    std::string text = line(service, call, args);
    if (!out_.is_open()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        out_.open(path_, std::ios::app);
    }
    if (out_) {
        out_ << text << '\n';
        out_.flush();
    }
    if (!out_) {
        if (!failureLogged_) {
            engine::Log::line("services: cannot write the journal " + path_ + "; service calls go unrecorded");
            failureLogged_ = true;
        }
        out_.close();
        out_.clear();
        return;
    }
    ++linesWritten_;
}

}  // namespace services
