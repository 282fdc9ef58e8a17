// Stand-in for the social-sharing extension's set-up: initialised with the app's identifier;
// whether the player is already signed in to Facebook comes from services.json ("facebookLoggedIn").
#pragma once

#include <string>

namespace services {

class SocialSharingService {
public:
    static constexpr const char* name = "social";
    // Supported unless services.json says "socialSupported": false.
    static bool isSupported();
    static void initialize(const std::string& appId);
    static bool isFacebookLoggedIn();
};

}  // namespace services
