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
    // Asks for the publisher's more-apps page; the stand-in only journals the request.
    static void requestMoreApps();
};

}  // namespace services
