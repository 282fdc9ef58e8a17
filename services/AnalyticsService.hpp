// Stand-in for the analytics extension: the tracker and its screen views, journalled.
#pragma once

#include <string>

namespace services {

class AnalyticsService {
public:
    static constexpr const char* name = "analytics";
    // Supported unless services.json says "analyticsSupported": false.
    static bool isSupported();

    explicit AnalyticsService(const std::string& trackingId);
    void trackScreenView(const std::string& screen);
};

}  // namespace services
