// How the outside-service stand-ins answer: read once from services.json in the data folder.
//
// Example: {"signedIn": false, "videoAvailable": true, "shareResult": "cancelled"}.
// A missing file means the defaults; a malformed one, one that is not a regular file, one larger
// than maxFileBytes or one nesting values deeper than maxDepth (also inside the JSON texts it holds,
// such as "pushMessage") gives one log line naming it and the defaults.
#pragma once

#include <cstddef>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

class ServiceSettings {
public:
    static constexpr const char* fileName = "services.json";
    // A few answers fit in far less; anything larger is refused rather than parsed.
    static constexpr std::size_t maxFileBytes = 64 * 1024;
    // Arrays and objects nest at most this deep. A few answers need three levels; a value nested
    // thousands deep would overflow the stack when it is copied or written out.
    static constexpr int maxDepth = 32;
    // The answers that are JSON texts themselves, read with the same limit.
    static inline const char* const jsonTextKeys[] = {"pushMessage"};

    // Every answer at its default.
    ServiceSettings() = default;
    // Reads `dataFolder`/services.json.
    static ServiceSettings load(const std::string& dataFolder);
    // From JSON text; `name` is used in the log line when it is malformed.
    static ServiceSettings parse(const std::string& text, const std::string& name);
    // JSON text nesting at most maxDepth; discarded when it is malformed or nests deeper (then
    // `tooDeep` is set, when given).
    static nlohmann::json parseJson(const std::string& text, bool* tooDeep = nullptr);

    // Typed reads: a missing key gives the default; a value of the wrong type gives the default
    // and one log line for that key.
    bool getBool(const std::string& key, bool fallback) const;
    double getNumber(const std::string& key, double fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    bool has(const std::string& key) const { return values_.contains(key); }

    // The answers the stand-ins share.
    bool signedIn() const { return getBool("signedIn", true); }
    bool videoAvailable() const { return getBool("videoAvailable", true); }
    // How a share ends: "posted", "cancelled", "failed" or "none" (never reported).
    std::string shareResult() const { return getString("shareResult", "posted"); }
    bool instagramInstalled() const { return getBool("instagramInstalled", true); }
    // Seconds a rewarded video stand-in runs.
    double videoSeconds() const { return getNumber("videoSeconds", 3.0); }
    // How many times a stand-in sends one kind of answer, as a real service might never send it or
    // send it again: 0 when "skipAnswers" names it, 2 when "repeatAnswers" does, otherwise 1.
    // The answers: "videoAvailability" (to each rewarded-video request), "videoEnd" (a played
    // video's end), "signIn" (a sign-in's result) and "shareEnd" (a dialog's, a sheet's or an
    // Instagram share's end). E.g. {"skipAnswers": ["videoAvailability"]}.
    int answerCount(const std::string& answer) const;

    const std::string& source() const { return source_; }

private:
    void wrongType(const std::string& key, const char* expected) const;
    // Whether the list of texts under `key` holds `answer`.
    bool names(const std::string& key, const std::string& answer) const;

    nlohmann::json values_ = nlohmann::json::object();
    std::string source_ = "defaults";
    mutable std::set<std::string> reported_;
};

}  // namespace services
