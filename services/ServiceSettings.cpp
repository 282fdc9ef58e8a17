// ServiceSettings: reading services.json and the typed answers with defaults.
#include "services/ServiceSettings.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.hpp"
#include "engine/core/RegularFile.hpp"

namespace services {

// Turns the answers file into one JSON object and serves typed reads from it, with a fallback for
// what is missing or of the wrong type. load() fetches the text and parse() takes it whole or not
// at all. The getters then look keys up in values_, while wrongType() remembers which keys it has
// already logged.
ServiceSettings ServiceSettings::load(const std::string& dataFolder) {
    auto path = (std::filesystem::path(dataFolder) / fileName).string();
    engine::RegularFile::Text file = engine::RegularFile::read(path, maxFileBytes);
    if (file.missing) return ServiceSettings();
    if (!file.ok()) {
        engine::Log::line("services: cannot read " + path + " (it " + file.error + "); using the default answers");
        return ServiceSettings();
    }
    return parse(file.text, path);
}

nlohmann::json ServiceSettings::parseJson(const std::string& text, bool* tooDeep) {
    bool deeper = false;
    // A container past the limit is dropped as it opens, so nothing that deep is ever built.
    auto limit = [&deeper](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens =
            event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        // depth counts the containers already open: the outermost arrives as 0 and the 32nd as 31,
        // both kept; the 33rd arrives as 32 and sets the flag.
        if (opens && depth >= maxDepth) deeper = true;
        return !deeper;
    };
    nlohmann::json parsed = nlohmann::json::parse(text, limit, false);
    if (tooDeep) *tooDeep = deeper;
    // What is left after a drop could pass for a shorter valid document, so the whole result is
    // replaced by a discarded one.
    if (deeper) return nlohmann::json(nlohmann::json::value_t::discarded);
    return parsed;
}

ServiceSettings ServiceSettings::parse(const std::string& text, const std::string& name) {
    ServiceSettings settings;
    // Each refusal returns settings still at its defaults, because values_ and source_ are
    // assigned only after the last check.
    auto refuse = [&](const std::string& why) {
        engine::Log::line("services: " + name + " " + why + "; using the default answers");
        return settings;
    };
    const std::string tooDeep = "nests values more than " + std::to_string(maxDepth) + " deep";
    bool deeper = false;
    nlohmann::json parsed = parseJson(text, &deeper);
    if (deeper) return refuse(tooDeep);
    if (parsed.is_discarded()) return refuse("is not valid JSON");
    if (!parsed.is_object()) return refuse("must hold one JSON object");
    for (const char* key : jsonTextKeys) {
        auto it = parsed.find(key);
        if (it == parsed.end() || !it->is_string()) continue;
        // Only the nesting matters here: a text that is malformed but not too deep passes and
        // stays the plain string it was.
        parseJson(it->get<std::string>(), &deeper);
        if (deeper) return refuse(std::string("has a \"") + key + "\" that " + tooDeep);
    }
    settings.values_ = std::move(parsed);
    settings.source_ = name;
    return settings;
}

void ServiceSettings::wrongType(const std::string& key, const char* expected) const {
    // insert() reports true only the first time a key is added, which limits the log to one line
    // per key however often it is read.
    if (reported_.insert(key).second) {
        engine::Log::line("services: " + source_ + ": \"" + key + "\" should be " + expected + "; using the default");
    }
}

bool ServiceSettings::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (!it->is_boolean()) {
        wrongType(key, "true or false");
        return fallback;
    }
    return it->get<bool>();
}

double ServiceSettings::getNumber(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (!it->is_number()) {
        wrongType(key, "a number");
        return fallback;
    }
    // Integers pass the check too, so 3 in the file reads as 3.0.
    return it->get<double>();
}

std::string ServiceSettings::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (!it->is_string()) {
        wrongType(key, "a text");
        return fallback;
    }
    return it->get<std::string>();
}

bool ServiceSettings::names(const std::string& key, const std::string& answer) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    // An empty list passes, as all_of holds for no elements, and then names nothing. A single
    // element that is not a text makes the whole list count as wrong.
    const bool texts =
        it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_string(); });
    if (!texts) {
        wrongType(key, "a list of texts");
        return false;
    }
    return std::find(it->begin(), it->end(), answer) != it->end();
}

int ServiceSettings::answerCount(const std::string& answer) const {
    // Asked first, so an answer named in both lists is skipped, not repeated.
    if (names("skipAnswers", answer)) return 0;
    return names("repeatAnswers", answer) ? 2 : 1;
}

}  // namespace services
