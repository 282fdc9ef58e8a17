// The Android build's game-service controller: signs in by itself on the first run only, then
// when the score overlay asks, and hands the overlay's action back once the sign-in succeeds.
#pragma once

#include "src/com/components/extensions/gamecenter/GameServiceController.hpp"

namespace brellmoor {

class GameCenterAndroidController : public GameServiceController {
public:
    // Reads the player's first-sign-in flag and hears the bus; needs the database open.
    GameCenterAndroidController();

    // The one made once the home screen has first appeared, kept for the app's life.
    static GameCenterAndroidController& create();
    static GameCenterAndroidController* current();

    void initialize();

    bool firstGPS() const { return firstGPS_; }

private:
    void onButtonClicked(const Payload* payload) override;
    void requestSignIn() override;
    std::string signedInLine() const override { return "[GG] onSignedIn"; }
    std::string signInFailedLine() const override { return "[GG] something went wrong signing in."; }

    bool firstGPS_ = false;
};

}  // namespace brellmoor
