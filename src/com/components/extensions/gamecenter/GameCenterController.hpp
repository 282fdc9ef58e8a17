// The iOS build's game-service controller: signs in at every start where the service is
// available, shows the service's achievement banners and opens the points leaderboard.
#pragma once

#include "src/com/components/extensions/gamecenter/GameServiceController.hpp"

namespace brellmoor {

class GameCenterController : public GameServiceController {
    class SingletonEnforcer {
        friend class GameCenterController;
        SingletonEnforcer() = default;
    };

public:
    explicit GameCenterController(SingletonEnforcer);
    static GameCenterController& getInstance();

    void initialize();

private:
    void onButtonClicked(const Payload* payload) override;
    void requestSignIn() override;
    void afterReports() override;
    std::string signedInLine() const override { return "[GC] onAuthSucceeded, isLoggedIn = true;"; }
    std::string signInFailedLine() const override { return "Auth on GameCenter failed"; }
};

}  // namespace brellmoor
