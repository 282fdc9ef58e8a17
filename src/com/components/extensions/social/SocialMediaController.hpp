// The game's side of social sharing: the shares of the play screen and the score overlay to
// Facebook, Twitter and Instagram, and the player's Facebook login.
#pragma once

#include <string>

#include "engine/signal/Registration.hpp"
#include "services/SocialSharingService.hpp"
#include "src/com/components/signals/Payload.hpp"

namespace engine {
class BitmapData;
}

namespace brellmoor {

// What each share expects of its caller:
// - Facebook: the caller has raised the message lightbox just before; the picture is not used, so
//   the caller may free it at once. The dialog's end or a failure message takes the lightbox down.
// - Twitter: the caller has raised the lightbox; the sheet takes its own copy of the picture during
//   the call. The sheet's end takes the lightbox down, or a failure message replaces it.
// A dialog or sheet the service shows belongs to the player, who may write for as long as they
// like: it has no time-out, and its end is taken whenever it comes. One that cannot open fails at
// once.
// - Instagram: no lightbox; the share takes its own copy of the picture during the call, so the
//   caller frees it as soon as the call returns.
class SocialMediaController {
    class Token {
        friend class SocialMediaController;
        Token() = default;
    };

public:
    using Service = services::SocialSharingService;

    // Settings of the build; placeholders, the real accounts are never kept here.
    static inline const std::string FACEBOOK_APP_ID = "000000000000000";
    static inline const std::string IMAGE_HOST = "https://images.example.com/";
    static inline const std::string READ_PERMISSION = "public_profile";
    static inline const std::string INSTAGRAM_CAPTION = "test";

    static constexpr double failMessageSeconds = 3.0;
    static constexpr double loginDoneSeconds = 2.0;

    explicit SocialMediaController(Token);
    ~SocialMediaController();
    SocialMediaController(const SocialMediaController&) = delete;
    SocialMediaController& operator=(const SocialMediaController&) = delete;
    static SocialMediaController& getInstance();

    // Once, when the home screen's first fade-in has ended: the extension, its reports and Facebook.
    void initialize();

    void shareGridFacebook(const engine::BitmapData& bmd);
    // `pixelNumber`: the character's number in the game as text.
    void askForHelpCharacterFacebook(const engine::BitmapData& bmd, bool isSolved, const std::string& pixelNumber);
    void shareScoreFacebook(const engine::BitmapData& bmd);
    void shareGridTwitter(const engine::BitmapData& bmd);
    void askForHelpCharacterTwitter(const engine::BitmapData& bmd, bool isSolved);
    void shareScoreTwitter(const engine::BitmapData& bmd);
    void askForHelpCharacterInstagram(const engine::BitmapData& bmd);

    // The hosted pictures of the Facebook dialogs.
    static std::string gridPicture(int level);
    static std::string characterPicture(const std::string& characterId);
    static std::string scorePicture();

private:
    void onButtonClicked(const Payload* o);
    void loginToFacebook();
    void shareFacebook(const std::string& name, const std::string& caption, const std::string& picture);
    void shareTwitter(const std::string& textId, const engine::BitmapData& bmd);
    void onFacebookEvent(Service::FacebookReport report, const std::vector<Service::Friend>& friends);
    void onTwitterEvent(Service::SheetReport report);
    void onInstagramEvent(Service::InstagramReport report);
    // Counts off one of the shares still open; false when none was (an end reported twice).
    static bool ended(int& open);

    Service& service_;
    // Dialogs and sheets the service shows and has not reported the end of.
    int dialogsOpen_ = 0;
    int sheetsOpen_ = 0;
    engine::Registrations hearings_;
};

}  // namespace brellmoor
