// Stand-in for the publisher's advertising and app-event service: every call is journalled.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace services {

class PublisherService {
public:
    static constexpr const char* name = "publisher";
    // A custom app event with its parameters as one JSON object (or null when it has none).
    static void sendAppEvent(const std::string& event, const nlohmann::ordered_json& parameters);
};

}  // namespace services
