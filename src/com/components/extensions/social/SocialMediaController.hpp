// The game's side of social sharing: the play screen's shares to Facebook, Twitter and Instagram.
#pragma once

#include <string>

namespace engine {
class BitmapData;
}

namespace brellmoor {

// Every share reads the picture during the call and keeps none of it: the caller frees it.
// A waiting lightbox shown by the caller is hidden when the share ends, or replaced by a failure
// message that hides itself where the service is missing.
class SocialMediaController {
    class Token {
        friend class SocialMediaController;
        Token() = default;
    };

public:
    explicit SocialMediaController(Token) {}
    static SocialMediaController& getInstance();

    void shareGridFacebook(const engine::BitmapData& picture);
    void askForHelpCharacterFacebook(const engine::BitmapData& picture, bool solved, const std::string& number);
    void shareGridTwitter(const engine::BitmapData& picture);
    void askForHelpCharacterTwitter(const engine::BitmapData& picture, bool solved);
    void askForHelpCharacterInstagram(const engine::BitmapData& picture);

    static constexpr double failMessageSeconds = 3.0;
    static constexpr double facebookErrorSeconds = 1.0;
};

}  // namespace brellmoor
