#include "PublisherService.hpp"

#include "ServiceContext.hpp"

namespace services {

void PublisherService::sendAppEvent(const std::string& event, const nlohmann::ordered_json& parameters) {
    ServiceContext::journal().record(name, "appEvent", {{"event", event}, {"parameters", parameters}});
}

void PublisherService::requestMoreApps() { ServiceContext::journal().record(name, "requestMoreApps"); }

}  // namespace services
