// The game's side of social sharing: the texts and pictures of each share, the extensions' reports
// turned into lightbox messages and bus signals.
#include "src/com/components/extensions/social/SocialMediaController.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"

namespace brellmoor {

namespace {
using Report = SocialMediaController::Service::FacebookReport;
using Sheet = SocialMediaController::Service::SheetReport;
using Instagram = SocialMediaController::Service::InstagramReport;

std::string text(const std::string& id) { return Assets::getInstance().getText(id); }

// Called without a payload, the signal still carries an empty one rather than none.
void send(const std::string& id, const Payload& payload = Payload{}) {
    SignalsManager::getInstance().dispatchSignal(id, payload);
}

void hideLightbox() { send(SignalsManager::ON_LIGHTBOX_HIDE); }

// A message that hides itself; it replaces whatever the lightbox shows, the caller's waiting
// message included.
void showMessage(const std::string& message, double seconds = 0) {
    Payload payload{{"autoRemove", true}, {"text", message}};
    // With seconds left at 0 the payload has no "delay" entry at all, so how long the message
    // stays is left to the hearer of the signal.
    if (seconds > 0) payload.set("delay", seconds);
    send(SignalsManager::ON_LIGHTBOX_SHOW, payload);
}

void log(const std::string& line) { engine::Log::line(line); }
}  // namespace

// Only the Instagram report and the button signal are hooked up here; the Facebook and tweet sheet
// reports wait for initialize(). An Instagram share therefore does not depend on initialize()
// having run.
SocialMediaController::SocialMediaController(Token) : service_(Service::get()) {
    // The Instagram layer is made with the controller; its report only goes to the debug log,
    // unless the share failed.
    service_.onInstagramReport([this](Instagram report) { onInstagramEvent(report); });
    hearings_ += SignalsManager::getInstance().connect(SignalsManager::ON_BUTTON_CLICKED, this,
                                                       &SocialMediaController::onButtonClicked);
}

// The three report callbacks capture this controller, so they are cleared here; otherwise a late
// report would call into a destroyed object.
SocialMediaController::~SocialMediaController() {
    service_.onFacebookReport(nullptr);
    service_.onSheetReport(nullptr);
    service_.onInstagramReport(nullptr);
}

SocialMediaController& SocialMediaController::getInstance() {
    return engine::SingletonSlot<SocialMediaController>::get(Token{});
}

// The level is written without padding: level 3 ends in "fennimark_voruzu_level_3.png". The hosted
// file names must match this exactly.
std::string SocialMediaController::gridPicture(int level) {
    return IMAGE_HOST + "fnmc-grid/fennimark_voruzu_level_" + std::to_string(level) + ".png";
}

// The id goes in front of the fixed part, whose last underscore stays before the extension: id
// "c7" gives "c7_fennimark_voruzu_.png".
std::string SocialMediaController::characterPicture(const std::string& characterId) {
    return IMAGE_HOST + "fnmc-rurure/" + characterId + "_fennimark_voruzu_.png";
}

std::string SocialMediaController::scorePicture() { return IMAGE_HOST + "fnmc-score/fennimark_voruzu_score.png"; }

void SocialMediaController::initialize() {
    if (!Service::isSupported()) return;
    service_.create();
    // Both reports are registered before Facebook is initialised, so a report raised by the
    // initialisation already finds its handler.
    service_.onFacebookReport(
        [this](Report report, const std::vector<Service::Friend>& friends) { onFacebookEvent(report, friends); });
    service_.onSheetReport([this](Sheet report) { onTwitterEvent(report); });
    // Leaving here without Facebook keeps the sheet report registered, so tweets still get their
    // end handled.
    if (!service_.isFacebookSupported()) return;
    service_.initFacebook(FACEBOOK_APP_ID, "");
    // A session that is already authenticated is announced by the signal alone, without the
    // message and the friends request that follow a LoggedIn report.
    if (service_.isFacebookAuthenticated()) send(SignalsManager::ON_FACEBOOK_LOOGED_IN);
}

// A click without a payload, or with any other id, is ignored.
void SocialMediaController::onButtonClicked(const Payload* o) {
    if (o && o->text("id") == "facebook_login") loginToFacebook();
}

void SocialMediaController::loginToFacebook() {
    if (!Service::isSupported()) return showMessage("You are NOT logged in!");
    // A player already logged in gets neither sound nor message; the sound is sent only when a
    // login really starts. Its outcome arrives later in onFacebookEvent.
    if (service_.isFacebookAuthenticated()) return;
    send(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", Constants::SOUND_CHANGE_LETTER}});
    service_.authenticate(READ_PERMISSION);
}

// Facebook

void SocialMediaController::shareGridFacebook(const engine::BitmapData&) {
    const int level = static_cast<int>(User::getInstance().level);
    shareFacebook(text("fb_share_grid"), text("fb_share_grid_2"), gridPicture(level));
}

void SocialMediaController::askForHelpCharacterFacebook(const engine::BitmapData&, bool isSolved,
                                                        const std::string& pixelNumber) {
    // The texts carry their own blanks around the number: "..._part_2" opens with one.
    const std::string name = isSolved
                                 ? text("fb_share_hero_part_1") + " #" + pixelNumber + text("fb_share_hero_part_2")
                                 : text("fb_ask_hero_part_1") + " #" + pixelNumber + " " + text("fb_ask_hero_part_2");
    const std::string caption = text(isSolved ? "fb_share_hero_part_3" : "fb_ask_hero_part_3");
    // The picture follows the user's current character while the number in the text comes from the
    // caller, so both must mean the same character when this is called.
    shareFacebook(name, caption, characterPicture(User::getInstance().currentCharacterID));
}

void SocialMediaController::shareScoreFacebook(const engine::BitmapData&) {
    // The cast drops any fraction, so std::to_string writes a bare whole number: 1250 points read
    // "1250".
    const auto points = static_cast<long long>(User::getInstance().punctuation);
    const std::string name = text("fb_share_score") + " " + std::to_string(points) + " " + text("win_points");
    shareFacebook(name, text("fb_share_score_2"), scorePicture());
}

void SocialMediaController::shareFacebook(const std::string& name, const std::string& caption,
                                          const std::string& picture) {
    // Without the service no report will ever come to end the share, so the lightbox raised by the
    // caller is taken down here, with no message.
    if (!Service::isSupported()) return hideLightbox();
    const bool opened = service_.shareDialog(name, caption, picture);
    log(std::string("[FB] share dialog ") + (opened ? "opened" : "could not open"));
    if (!opened) return showMessage(text("lb_inapp_error"));
    // Only a dialog that did open is counted. onFacebookEvent takes one off for each reported end,
    // so two open dialogs accept two ends and drop a third.
    ++dialogsOpen_;
}

// Login and request reports are dealt with inside the switch and return there. Just the three
// dialog reports break out of it, because they alone must be matched against the count of open
// dialogs.
void SocialMediaController::onFacebookEvent(Report report, const std::vector<Service::Friend>& friends) {
    switch (report) {
        case Report::LoggedIn:
            User::getInstance().isLoggedInFacebook = true;
            showMessage(text("fb_login_done"), loginDoneSeconds);
            send(SignalsManager::ON_FACEBOOK_LOOGED_IN);
            // The answer comes back to this same handler as RequestResponse or RequestFailed.
            service_.requestFriends();
            return;
        case Report::LoggedOut:
            showMessage("You are now logged out from Facebook!");
            send(SignalsManager::ON_FACEBOOK_LOOGED_OUT);
            return;
        case Report::LoginCancelled:
        case Report::LoginFailed: return showMessage("You are NOT logged in!");
        case Report::RequestFailed: return showMessage(text("lb_inapp_error"));
        case Report::RequestResponse:
            // The friends' names and ids are theirs: only how many there are is logged.
            log("[FB] friends answered: " + std::to_string(friends.size()));
            send(SignalsManager::ON_FACEBOOK_ACTION_COMPLETED);
            return hideLightbox();
        case Report::DialogFailed:
        case Report::DialogFinished:
        case Report::DialogCancelled: break;
    }
    // Only the end of a dialog still open: a second report of one end must not hide a later message.
    if (!ended(dialogsOpen_)) return log("[FB] the end of a share dialog that is not open, dropped");
    // A failed dialog ends with the message alone: ON_FACEBOOK_ACTION_COMPLETED is not sent, and
    // the lightbox is not hidden, since that would take the message away.
    if (report == Report::DialogFailed) return showMessage(text("lb_inapp_error"));
    log(report == Report::DialogFinished ? "[FB] shared" : "[FB] share cancelled");
    // A cancelled share sends this signal just as a finished one does, so a hearer cannot take it
    // as proof that something was posted.
    send(SignalsManager::ON_FACEBOOK_ACTION_COMPLETED);
    hideLightbox();
}

// Twitter

void SocialMediaController::shareGridTwitter(const engine::BitmapData& bmd) { shareTwitter("twitter_grid_text", bmd); }

void SocialMediaController::askForHelpCharacterTwitter(const engine::BitmapData& bmd, bool isSolved) {
    shareTwitter(isSolved ? "twitter_win_text" : "twitter_ask_text", bmd);
}

void SocialMediaController::shareScoreTwitter(const engine::BitmapData& bmd) {
    shareTwitter("twitter_score_text", bmd);
}

void SocialMediaController::shareTwitter(const std::string& textId, const engine::BitmapData& bmd) {
    // The order matters: the sheet is queried only where the service is supported, and shown only
    // if available. A false from any of the three leads to the same failure message below, and
    // nothing is counted.
    if (Service::isSupported() && service_.isTweetSheetAvailable() && service_.showTweetSheet(text(textId), bmd)) {
        ++sheetsOpen_;
        return;
    }
    showMessage(text("twitter_fail"), failMessageSeconds);
}

void SocialMediaController::onTwitterEvent(Sheet report) {
    if (!ended(sheetsOpen_)) return log("[TW] the end of a tweet sheet that is not open, dropped");
    // The signal goes out for a failed sheet too, with the kind of end as its id, so hearers tell
    // the outcomes apart by that id.
    send(SignalsManager::ON_TWITTER_EVENT, Payload{{"id", Service::kindOf(report)}});
    if (report == Sheet::Failed) return showMessage(text("lb_inapp_error"));
    hideLightbox();
}

// Instagram

void SocialMediaController::askForHelpCharacterInstagram(const engine::BitmapData& bmd) {
    // Instagram is its own extension: it needs no social-sharing extension on the device.
    if (!service_.isInstagramInstalled()) {
        return showMessage(text("instagram_fail"), failMessageSeconds);
    }
    // The outcome is reported to onInstagramEvent; nothing is counted here, unlike dialogs and
    // sheets.
    service_.shareImage(bmd, INSTAGRAM_CAPTION);
}

// Only a failure is shown to the player. The other ends leave the lightbox alone, because this
// share raised none and whatever is showing belongs to something else.
void SocialMediaController::onInstagramEvent(Instagram report) {
    if (report == Instagram::Failed) {
        log("[IG] share failed");
        return showMessage(text("lb_inapp_error"));
    }
    log(report == Instagram::Shared ? "[IG] shared" : "[IG] share cancelled");
}

// With one share open, the first report lowers the count to 0 and returns true; a repeated report
// finds 0 and returns false. The count thus never goes below zero.
bool SocialMediaController::ended(int& open) {
    if (open == 0) return false;
    --open;
    return true;
}

}  // namespace brellmoor
