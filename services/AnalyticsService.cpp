// Stand-in for the analytics extension: the tracker and its screen views, journalled.
#include "services/AnalyticsService.hpp"

#include "services/ServiceContext.hpp"

namespace services {

bool AnalyticsService::isSupported() { return ServiceContext::settings().getBool("analyticsSupported", true); }

AnalyticsService::AnalyticsService(const std::string& trackingId) {
    ServiceContext::journal().record(name, "createTracker", {{"trackingId", trackingId}});
}

void AnalyticsService::trackScreenView(const std::string& screen) {
    ServiceContext::journal().record(name, "trackScreenView", {{"screen", screen}});
}

}  // namespace services
