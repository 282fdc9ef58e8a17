// Stand-in for the social-sharing extension (Facebook and the tweet sheet) and the Instagram
// image-sharing extension: every call is journalled and every report comes on a later frame.
//
// Settings read from services.json:
//   "socialSupported" (true)      the extension exists on the device;
//   "facebookSupported" (true)    Facebook can be set up;
//   "facebookLoggedIn" (false)    the player is already authenticated at start;
//   "facebookLogin" ("loggedIn")  the answer to a login: "loggedIn", "cancelled" or "failed";
//   "facebookLogoutSeconds"       when set, a logged-out report that long after the player is authenticated;
//   "facebookDialogOpens" (true)  false: a share dialog cannot start;
//   "friendsResult" ("answered")  the friends request: "answered" or "failed";
//   "tweetSheetAvailable" (true), "instagramInstalled" (true);
//   "shareResult" ("posted")      a dialog's, a sheet's and an Instagram share's end: "posted",
//                                 "cancelled", "failed", or "none" (it never reports);
//   "shareSeconds" (0)            how long a dialog, a sheet or an Instagram share stays open;
//   "skipAnswers", "repeatAnswers" may name "shareEnd": the end is never reported, or twice
//                                 (ServiceSettings::answerCount).
// A picture is journalled as {"width", "height", "digest"}: the digest is FNV-1a over its
// 0xAARRGGBB pixel values, as 16 hex digits.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/LaterDelivery.hpp"

namespace engine {
class BitmapData;
}

namespace services {

class SocialSharingService {
public:
    static constexpr const char* name = "social";

    SocialSharingService();

    enum class FacebookReport {
        DialogCancelled,
        DialogFailed,
        DialogFinished,
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        RequestFailed,
        RequestResponse,
    };
    enum class SheetReport { Finished, Cancelled, Failed };
    enum class InstagramReport { Shared, Cancelled, Failed };
    struct Friend {
        std::string name;
        std::string id;
    };
    // `friends` is filled for RequestResponse only.
    using FacebookHandler = std::function<void(FacebookReport, const std::vector<Friend>& friends)>;
    using SheetHandler = std::function<void(SheetReport)>;
    using InstagramHandler = std::function<void(InstagramReport)>;

    // The one stand-in, made on first use.
    static SocialSharingService& get();
    static bool isSupported();
    static const char* kindOf(SheetReport report);

    // Reports go only to what is subscribed.
    void onFacebookReport(FacebookHandler handler) { facebookHandler_ = std::move(handler); }
    void onSheetReport(SheetHandler handler) { sheetHandler_ = std::move(handler); }
    void onInstagramReport(InstagramHandler handler) { instagramHandler_ = std::move(handler); }

    // The social extension.
    void create();
    bool isFacebookSupported() const;
    // The application id and a second value the game leaves empty.
    void initFacebook(const std::string& appId, const std::string& second);
    bool isFacebookAuthenticated() const { return authenticated_; }
    // False when the dialog cannot start (Facebook not set up, or "facebookDialogOpens": false);
    // its end is then never reported.
    bool shareDialog(const std::string& dialogName, const std::string& caption, const std::string& picture);
    void authenticate(const std::string& permission);
    void requestFriends();
    bool isTweetSheetAvailable() const;
    // The sheet keeps its own copy of the image until it reports; false when it cannot open.
    bool showTweetSheet(const std::string& text, const engine::BitmapData& image);

    // The Instagram extension; the share keeps its own copy of the image until it reports.
    bool isInstagramInstalled() const;
    void shareImage(const engine::BitmapData& image, const std::string& caption);

    int pendingReports() const { return later_.pending(); }

private:
    void reportFacebook(FacebookReport report, std::vector<Friend> friends = {});
    // The end of a dialog, a sheet or an Instagram share after "shareSeconds"; nothing for "none".
    void reportEnd(std::function<void(const std::string& result)> deliver);
    void becomeAuthenticated();

    FacebookHandler facebookHandler_;
    SheetHandler sheetHandler_;
    InstagramHandler instagramHandler_;
    bool facebookReady_ = false;
    bool authenticated_ = false;
    LaterDelivery later_;
};

}  // namespace services
