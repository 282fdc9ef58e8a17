// Stand-in for the social-sharing extension's set-up: initialised with the app's identifier;
// whether the player is already signed in to Facebook comes from services.json ("facebookLoggedIn").
#pragma once

#include <string>

namespace engine {
class BitmapData;
}

namespace services {

class SocialSharingService {
public:
    static constexpr const char* name = "social";
    // Supported unless services.json says "socialSupported": false.
    static bool isSupported();
    static void initialize(const std::string& appId);
    static bool isFacebookLoggedIn();

    // The play screen's shares. The capture stays the caller's: it is read during the call and
    // never kept, so the caller frees it once, when its own copy goes. Each call is one journal
    // line with the picture's size; true unless services.json says "shareSucceeds": false.
    static bool shareGridFacebook(const engine::BitmapData& capture);
    static bool askForHelpCharacterFacebook(const engine::BitmapData& capture, bool solved,
                                            const std::string& characterNumber);
    static bool shareGridTwitter(const engine::BitmapData& capture);
    static bool askForHelpCharacterTwitter(const engine::BitmapData& capture, bool solved);
    static bool askForHelpCharacterInstagram(const engine::BitmapData& capture);
};

}  // namespace services
