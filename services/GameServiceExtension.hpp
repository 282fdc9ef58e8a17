// Stand-in for the phone's game-service extension: created at launch without signing in; sign-in
// is asked for later and answered from services.json ("signedIn").
#pragma once

#include <string>

namespace services {

class GameServiceExtension {
public:
    static constexpr const char* name = "gameService";
    // Supported unless services.json says "gameServiceSupported": false.
    static bool isSupported();

    // Makes the one extension object (journalled); a second call returns the same one.
    static GameServiceExtension& create();
    // The extension, or null before create().
    static GameServiceExtension* instance();

    // Asks the service to sign in; true when it answers signed in.
    bool signIn();
    bool isSignedIn() const { return signedIn_; }

    // The service's own screens: one journal line each; nothing is drawn by the game.
    void showLeaderboard(const std::string& leaderboardId);
    void showAchievements();

private:
    bool signedIn_ = false;
};

}  // namespace services
