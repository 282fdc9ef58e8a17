// The one seam between the start-up chain and the asset store: loading the start-up files, the
#include "src/com/StartupServices.hpp"

#include <optional>

#include "src/com/components/assets/AssetsStartupServices.hpp"

namespace brellmoor {

namespace {
std::optional<StartupServices>& installed() {
    static std::optional<StartupServices> services;
    return services;
}
}  // namespace

StartupServices& StartupServices::current() {
    auto& slot = installed();
    if (!slot) slot = AssetsStartupServices::make();
    return *slot;
}

void StartupServices::install(StartupServices services) { installed() = std::move(services); }

void StartupServices::uninstall() { installed().reset(); }

}  // namespace brellmoor
