// Stand-in for the phone's game-service extension: created at launch without signing in; sign-in
#include "GameServiceExtension.hpp"

#include <memory>

#include "ServiceContext.hpp"

namespace services {

namespace {
std::unique_ptr<GameServiceExtension>& slot() {
    static std::unique_ptr<GameServiceExtension> extension;
    return extension;
}
}  // namespace

bool GameServiceExtension::isSupported() { return ServiceContext::settings().getBool("gameServiceSupported", true); }

GameServiceExtension& GameServiceExtension::create() {
    auto& extension = slot();
    if (!extension) {
        extension = std::make_unique<GameServiceExtension>();
        ServiceContext::journal().record(name, "create");
    }
    return *extension;
}

GameServiceExtension* GameServiceExtension::instance() { return slot().get(); }

void GameServiceExtension::destroyInstance() { slot().reset(); }

bool GameServiceExtension::signIn() {
    signedIn_ = ServiceContext::settings().signedIn();
    ServiceContext::journal().record(name, "signIn", {{"result", signedIn_ ? "signedIn" : "refused"}});
    return signedIn_;
}

}  // namespace services
