// The record of every call to an outside-service stand-in: one JSON line per call in services.log.
//
// A line reads {"frame":12,"t":0.2,"service":"gameService","call":"signIn","args":{...}}, with the
// frame number and the game time in seconds at the call. Fields marked secret (tokens, account
// keys) are written as "***", never in clear.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Ticker;
}

namespace services {

struct JournalArg {
    std::string name;
    nlohmann::ordered_json value;
    bool secret = false;
};

class ServiceJournal {
public:
    static constexpr const char* fileName = "services.log";

    // Appends to `dataFolder`/services.log (the folder is made when missing). Frame and time come
    // from `ticker`.
    explicit ServiceJournal(const std::string& dataFolder);
    ServiceJournal(const std::string& dataFolder, const engine::Ticker& ticker);
    ~ServiceJournal();
    ServiceJournal(const ServiceJournal&) = delete;
    ServiceJournal& operator=(const ServiceJournal&) = delete;

    // A field whose value is written as "***".
    static JournalArg secret(std::string name, nlohmann::ordered_json value = "") {
        return JournalArg{std::move(name), std::move(value), true};
    }

    // Writes one line. A journal that cannot write (also one whose path is not a regular file)
    // says so once in the debug log and goes on: a stand-in's call never fails because of it.
    void record(const std::string& service, const std::string& call, const std::vector<JournalArg>& args = {});

    // The line record() would write, without writing it.
    std::string line(const std::string& service, const std::string& call, const std::vector<JournalArg>& args) const;

    const std::string& path() const { return path_; }
    int linesWritten() const { return linesWritten_; }

private:
    std::string path_;
    const engine::Ticker& ticker_;
    int fd_ = -1;
    bool failureLogged_ = false;
    int linesWritten_ = 0;
};

}  // namespace services
