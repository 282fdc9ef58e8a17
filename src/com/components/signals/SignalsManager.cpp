// The event bus: the signals it creates, sending them, and the hearers' registrations.
#include "src/com/components/signals/SignalsManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/signal/HearerCall.hpp"

namespace brellmoor {

const std::vector<std::string>& SignalsManager::signalIds() {
    static const std::vector<std::string> ids = {
        CALL_TO_AUTHENTICATE,
        CB_DID_CACHE_REWARDED_VIDEO,
        CB_DID_CLICK_REWARDED_VIDEO,
        CB_DID_CLOSE_INTERSITIAL,
        CB_DID_CLOSE_REWARDED_VIDEO,
        CB_DID_COMPLETE_REWARDED_VIDEO,
        CB_DID_DISMISS_INTERSITIAL,
        CB_DID_DISMISS_REWARDED_VIDEO,
        CB_DID_DISPLAY_REWARDED_VIDEO,
        CB_DID_FAIL_INTERSITIAL,
        CB_DID_FAIL_TO_LOAD_REWARDED_VIDEO,
        DELAYED_GAME_CENTER_ACTION,
        ON_ALL_VIEWS_RENDERED,
        ON_ANDROID_BACK_BUTTON,
        ON_ASK_FOR_HELP_FACEBOOK_TEST,
        ON_ASSETS_COMPLETED,
        ON_AUTH_SUCCEEDED,
        ON_BANNERS_FAILED,
        ON_BANNER_FAILED,
        ON_BANNER_LOADED,
        ON_BG_GRID_CLICK,
        ON_BUTTON_CLICKED,
        ON_CHARACTERS_LEFT,
        ON_CHARACTER_ARROW_CLICKED,
        ON_CLICK_FLAG,
        ON_CLICK_NEW_LANG,
        ON_CLOSE_NO_CLUES,
        ON_CLOSE_NO_STARS,
        ON_CLOSE_OVERLAY,
        ON_CLUE_PANEL_CLOSE,
        ON_CLUE_PANEL_OPEN,
        ON_CLUE_USED,
        ON_CODE_CORRECT,
        ON_CODE_ERROR,
        ON_DATABASE_INITIALIZED,
        ON_FACEBOOK_ACTION_COMPLETED,
        ON_FACEBOOK_LOOGED_IN,
        ON_FACEBOOK_LOOGED_OUT,
        ON_FACEBOOK_WARNING,
        ON_FAIL_CHARACTER,
        ON_FB_LIGHTBOX_HIDE,
        ON_FB_LIGHTBOX_SHOW,
        ON_FORCE_RESET,
        ON_GRID_CLICKED,
        ON_GRID_IMAGE_CLICKED,
        ON_GRID_MOVED,
        ON_GRID_PRESSED,
        ON_GRID_ZOOM_CHANGED,
        ON_HANGLETTERS_FULLY_SETTED,
        ON_HIDE_BLOCK_SCREEN,
        ON_HOME_SHOW_FINISHED,
        ON_IMAGES_LEVEL_COMPLETED,
        ON_INAPP_PURCHASE_DATABASE_UPDATED,
        ON_INITIAL_LOADING_FINISHED,
        ON_INSTAGRAM_SHARE,
        ON_KEYBOARD_PRESSED,
        ON_KORVO_INTERSTITIAL_FAIL,
        ON_KORVO_INTERSTITIAL_FINISHED,
        ON_KORVO_INTERSTITIAL_STARTED,
        ON_KORVO_INTERSTITIAL_SUCCESS,
        ON_KORVO_REWARD_VIDEO_FAIL,
        ON_KORVO_REWARD_VIDEO_FINISHED,
        ON_KORVO_REWARD_VIDEO_STARTED,
        ON_KORVO_REWARD_VIDEO_SUCCESS,
        ON_LEVEL_CLICKED,
        ON_LEVEL_COMPLETED,
        ON_LEVEL_UNLOCKED,
        ON_LIGHTBOX_HIDE,
        ON_LIGHTBOX_SHOW,
        ON_LIGHTNING_COUNTER_UPDATE,
        ON_LIGHTNING_VIDEO_REWARD_CLICKED,
        ON_MAIN_BUTTON_CLICKED,
        ON_MUSIC_SETTED,
        ON_NAVIGATION_REQUESTED,
        ON_NEW_HERO_LANGUAGE_READY,
        ON_NEW_LANGUAGE_READY,
        ON_NEW_SECTION_TITLE,
        ON_NEXT_HERO_LANG,
        ON_NEXT_LANG,
        ON_OUT_OF_PANEL,
        ON_OVERLAY_SECTION_REQUESTED,
        ON_PREASSETS_COMPLETED,
        ON_PREV_HERO_LANG,
        ON_PREV_LANG,
        ON_REDEEM,
        ON_REDEEM_FINISHED,
        ON_REDEEM_LETTER_SOLVED,
        ON_REDEEM_SOLVED_FINISHED,
        ON_REQUEST_RENDER_CLUES,
        ON_REQUEST_RENDER_STARS,
        ON_REQUEST_RENDER_WIN_PANELS,
        ON_RESOLVE_VIEW,
        ON_ROW_UPDATE_FINISHED,
        ON_SHOW_BLOCK_SCREEN,
        ON_SHOW_GRID_FIRST_TIME,
        ON_SOUND_SETTED,
        ON_SOUND_TRIGGEDED,
        ON_STARS_PANEL_CLOSE,
        ON_STARS_PANEL_OPEN,
        ON_SUBMENU_FORCED_HIDE,
        ON_SUBMENU_HIDE,
        ON_SUBMENU_SHOW,
        ON_TUTORIAL_LIGHTBOX_HIDE,
        ON_TUTORIAL_LIGHTBOX_SHOW,
        ON_TWITTER_EVENT,
        ON_UPDATE_USER_PROPERTY,
        ON_USER_CONSUME,
        ON_VIDEO_AD_CLICKED,
        ON_VIEW_LOAD,
        ON_VIEW_RENDERED,
        ON_VIEW_UNLOAD,
        ON_WEBSERVICE_UPDATE,
        ON_WIN_CHARACTER,
        ON_WIN_INFORMATION_FINISHED,
        ON_WIN_INFORMATION_HIDE_FINISHED,
        ON_WIN_INFORMATION_SHOW_FINISHED,
        ON_WIN_PANEL_END_ANIMATION,
    };
    return ids;
}

SignalsManager::SignalsManager(Token) {
    for (const auto& id : signalIds()) addSignal(id);
}

SignalsManager& SignalsManager::getInstance() { return engine::SingletonSlot<SignalsManager>::get(Token{}); }

void SignalsManager::addSignal(const std::string& id) {
    if (!signals_.try_emplace(id).second) engine::Log::line("WARNING! Adding to a non existent signal! [" + id + "]");
}

void SignalsManager::dispatchSignal(const std::string& id, const Payload* obj) {
    auto it = signals_.find(id);
    if (it == signals_.end()) return;
    it->second.each([&](const Callback& callback) { engine::callHearer(id, [&] { callback(obj); }); });
}

void SignalsManager::addKeyed(const std::string& id, const void* owner, std::string key, Callback callback) {
    auto it = signals_.find(id);
    if (it != signals_.end()) it->second.add({owner, std::move(key)}, std::move(callback));
}

engine::Registration SignalsManager::connectKeyed(const std::string& id, const void* owner, std::string key,
                                                  Callback callback) {
    auto it = signals_.find(id);
    if (it == signals_.end()) return {};
    return it->second.connect({owner, std::move(key)}, std::move(callback));
}

void SignalsManager::removeKeyed(const std::string& id, const void* owner, const std::string& key) {
    auto it = signals_.find(id);
    if (it != signals_.end()) it->second.remove({owner, key});
}

std::size_t SignalsManager::callbackCount(const std::string& id) const {
    auto it = signals_.find(id);
    return it == signals_.end() ? 0 : it->second.size();
}

}  // namespace brellmoor
