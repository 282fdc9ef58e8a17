// ServiceSettings: reading services.json and the typed answers with defaults.
#include "ServiceSettings.hpp"

#include <filesystem>

#include "core/Log.hpp"
#include "core/RegularFile.hpp"

namespace services {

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

ServiceSettings ServiceSettings::parse(const std::string& text, const std::string& name) {
    ServiceSettings settings;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        engine::Log::line("services: " + name + " is not valid JSON; using the default answers");
        return settings;
    }
    if (!parsed.is_object()) {
        engine::Log::line("services: " + name + " must hold one JSON object; using the default answers");
        return settings;
    }
    settings.values_ = std::move(parsed);
    settings.source_ = name;
    return settings;
}

void ServiceSettings::wrongType(const std::string& key, const char* expected) const {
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

}  // namespace services
