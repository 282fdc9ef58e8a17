// The event bus: signal ids, and one ordered list of hearers per id.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/com/components/signals/Payload.hpp"
#include "engine/signal/CallbackList.hpp"
#include "engine/signal/Registration.hpp"

namespace brellmoor {

class SignalsManager {
    class Token {
        friend class SignalsManager;
        Token() = default;
    };

public:
    using Callback = std::function<void(const Payload*)>;

    static inline const std::string CALL_TO_AUTHENTICATE = "CALL_TO_AUTHENTICATE";
    static inline const std::string CB_DID_CACHE_REWARDED_VIDEO = "CB_DID_CACHE_REWARDED_VIDEO";
    static inline const std::string CB_DID_CLICK_REWARDED_VIDEO = "CB_DID_CLICK_REWARDED_VIDEO";
    static inline const std::string CB_DID_CLOSE_INTERSITIAL = "CB_DID_CLOSE_INTERSITIAL";
    static inline const std::string CB_DID_CLOSE_REWARDED_VIDEO = "CB_DID_CLOSE_REWARDED_VIDEO";
    static inline const std::string CB_DID_COMPLETE_REWARDED_VIDEO = "CB_DID_COMPLETE_REWARDED_VIDEO";
    static inline const std::string CB_DID_DISMISS_INTERSITIAL = "CB_DID_DISMISS_INTERSITIAL";
    static inline const std::string CB_DID_DISMISS_REWARDED_VIDEO = "CB_DID_DISMISS_REWARDED_VIDEO";
    static inline const std::string CB_DID_DISPLAY_REWARDED_VIDEO = "CB_DID_DISPLAY_REWARDED_VIDEO";
    static inline const std::string CB_DID_FAIL_INTERSITIAL = "CB_DID_FAIL_INTERSITIAL";
    static inline const std::string CB_DID_FAIL_TO_LOAD_REWARDED_VIDEO = "CB_DID_FAIL_TO_LOAD_REWARDED_VIDEO";
    static inline const std::string DELAYED_GAME_CENTER_ACTION = "DELAYED_GAME_CENTER_ACTION";
    static inline const std::string ON_ALL_VIEWS_RENDERED = "ON_ALL_VIEWS_RENDERED";
    static inline const std::string ON_ANDROID_BACK_BUTTON = "ON_ANDROID_BACK_BUTTON";
    static inline const std::string ON_ASK_FOR_HELP_FACEBOOK = "ON_ASK_FOR_HELP_FACEBOOK";
    static inline const std::string ON_ASK_FOR_HELP_FACEBOOK_TEST = "ON_ASK_FOR_HELP_FACEBOOK_TEST";
    static inline const std::string ON_ASSETS_COMPLETED = "ON_ASSETS_COMPLETED";
    static inline const std::string ON_AUTH_SUCCEEDED = "ON_AUTH_SUCCEEDED";
    static inline const std::string ON_BANNERS_FAILED = "ON_BANNERS_FAILED";
    static inline const std::string ON_BANNER_FAILED = "ON_BANNER_FAILED";
    static inline const std::string ON_BANNER_LOADED = "ON_BANNER_LOADED";
    static inline const std::string ON_BG_GRID_CLICK = "ON_BG_GRID_CLICK";
    static inline const std::string ON_BUTTON_CLICKED = "ON_BUTTON_CLICKED";
    static inline const std::string ON_CHARACTERS_LEFT = "ON_CHARACTERS_LEFT";
    static inline const std::string ON_CHARACTER_ARROW_CLICKED = "ON_CHARACTER_ARROW_CLICKED";
    static inline const std::string ON_CLICK_FLAG = "ON_CLICK_FLAG";
    static inline const std::string ON_CLICK_NEW_LANG = "ON_CLICK_NEW_LANG";
    static inline const std::string ON_CLOSE_NO_CLUES = "ON_CLOSE_NO_CLUES";
    static inline const std::string ON_CLOSE_NO_STARS = "ON_CLOSE_NO_STARS";
    static inline const std::string ON_CLOSE_OVERLAY = "ON_CLOSE_OVERLAY";
    static inline const std::string ON_CLUE_PANEL_CLOSE = "ON_CLUE_PANEL_CLOSE";
    static inline const std::string ON_CLUE_PANEL_OPEN = "ON_CLUE_PANEL_OPEN";
    static inline const std::string ON_CLUE_USED = "ON_CLUE_USED";
    static inline const std::string ON_CODE_CORRECT = "ON_CODE_CORRECT";
    static inline const std::string ON_CODE_ERROR = "ON_CODE_ERROR";
    static inline const std::string ON_DATABASE_INITIALIZED = "ON_DATABASE_INITIALIZED";
    static inline const std::string ON_FACEBOOK_ACTION_COMPLETED = "ON_FACEBOOK_ACTION_COMPLETED";
    static inline const std::string ON_FACEBOOK_LOOGED_IN = "ON_FACEBOOK_LOOGED_IN";
    static inline const std::string ON_FACEBOOK_LOOGED_OUT = "ON_FACEBOOK_LOOGED_OUT";
    static inline const std::string ON_FACEBOOK_WARNING = "ON_FACEBOOK_WARNING";
    static inline const std::string ON_FAIL_CHARACTER = "ON_FAIL_CHARACTER";
    static inline const std::string ON_FB_LIGHTBOX_HIDE = "ON_FB_LIGHTBOX_HIDE";
    static inline const std::string ON_FB_LIGHTBOX_SHOW = "ON_FB_LIGHTBOX_SHOW";
    static inline const std::string ON_FORCE_RESET = "ON_FORCE_RESET";
    static inline const std::string ON_GRID_CLICKED = "ON_GRID_CLICKED";
    static inline const std::string ON_GRID_IMAGE_CLICKED = "ON_GRID_IMAGE_CLICKED";
    static inline const std::string ON_GRID_MOVED = "ON_GRID_MOVED";
    static inline const std::string ON_GRID_PRESSED = "ON_GRID_PRESSED";
    static inline const std::string ON_GRID_ZOOM_CHANGED = "ON_GRID_ZOOM_CHANGED";
    static inline const std::string ON_HANGLETTERS_FULLY_SETTED = "ON_HANGLETTERS_FULLY_SETTED";
    static inline const std::string ON_HIDE_BLOCK_SCREEN = "ON_HIDE_BLOCK_SCREEN";
    static inline const std::string ON_HOME_SHOW_FINISHED = "ON_HOME_SHOW_FINISHED";
    static inline const std::string ON_IMAGES_LEVEL_COMPLETED = "ON_IMAGES_LEVEL_COMPLETED";
    static inline const std::string ON_INAPP_PURCHASE_DATABASE_UPDATED = "ON_INAPP_PURCHASE_DATABASE_UPDATED";
    static inline const std::string ON_INITIAL_LOADING_FINISHED = "ON_INITIAL_LOADING_FINISHED";
    static inline const std::string ON_INSTAGRAM_SHARE = "ON_INSTAGRAM_SHARE";
    static inline const std::string ON_KEYBOARD_PRESSED = "ON_KEYBOARD_PRESSED";
    static inline const std::string ON_KORVO_INTERSTITIAL_FAIL = "ON_KORVO_INTERSTITIAL_FAIL";
    static inline const std::string ON_KORVO_INTERSTITIAL_FINISHED = "ON_KORVO_INTERSTITIAL_FINISHED";
    static inline const std::string ON_KORVO_INTERSTITIAL_STARTED = "ON_KORVO_INTERSTITIAL_STARTED";
    static inline const std::string ON_KORVO_INTERSTITIAL_SUCCESS = "ON_KORVO_INTERSTITIAL_SUCCESS";
    static inline const std::string ON_KORVO_REWARD_VIDEO_FAIL = "ON_KORVO_REWARD_VIDEO_FAIL";
    static inline const std::string ON_KORVO_REWARD_VIDEO_FINISHED = "ON_KORVO_REWARD_VIDEO_FINISHED";
    static inline const std::string ON_KORVO_REWARD_VIDEO_STARTED = "ON_KORVO_REWARD_VIDEO_STARTED";
    static inline const std::string ON_KORVO_REWARD_VIDEO_SUCCESS = "ON_KORVO_REWARD_VIDEO_SUCCESS";
    static inline const std::string ON_LEVEL_CLICKED = "ON_LEVEL_CLICKED";
    static inline const std::string ON_LEVEL_COMPLETED = "ON_LEVEL_CLEARED";
    static inline const std::string ON_LEVEL_UNLOCKED = "ON_LEVEL_UNLOCKED";
    static inline const std::string ON_LIGHTBOX_HIDE = "ON_LIGHTBOX_HIDE";
    static inline const std::string ON_LIGHTBOX_SHOW = "ON_LIGHTBOX_SHOW";
    static inline const std::string ON_LIGHTNING_COUNTER_UPDATE = "ON_LIGHTNING_COUNTER_UPDATE";
    static inline const std::string ON_LIGHTNING_VIDEO_REWARD_CLICKED = "ON_LIGHTNING_VIDEO_REWARD_CLICKED";
    static inline const std::string ON_MAIN_BUTTON_CLICKED = "ON_MAIN_BUTTON_CLICKED";
    static inline const std::string ON_MUSIC_SETTED = "ON_MUSIC_SETTED";
    static inline const std::string ON_NAVIGATION_REQUESTED = "ON_NAVIGATION_REQUESTED";
    static inline const std::string ON_NEW_HERO_LANGUAGE_READY = "ON_NEW_HERO_LANGUAGE_READY";
    static inline const std::string ON_NEW_LANGUAGE_READY = "ON_NEW_LANGUAGE_READY";
    static inline const std::string ON_NEW_SECTION_TITLE = "ON_NEW_SECTION_TITLE";
    static inline const std::string ON_NEXT_HERO_LANG = "ON_NEXT_HERO_LANG";
    static inline const std::string ON_NEXT_LANG = "ON_NEXT_LANG";
    static inline const std::string ON_OUT_OF_PANEL = "ON_OUT_OF_PANEL";
    static inline const std::string ON_OVERLAY_SECTION_REQUESTED = "ON_OVERLAY_SECTION_REQUESTED";
    static inline const std::string ON_PREASSETS_COMPLETED = "ON_PREASSETS_COMPLETED";
    static inline const std::string ON_PREV_HERO_LANG = "ON_PREV_HERO_LANG";
    static inline const std::string ON_PREV_LANG = "ON_PREV_LANG";
    static inline const std::string ON_REDEEM = "ON_REDEEM";
    static inline const std::string ON_REDEEM_FINISHED = "ON_REDEEM_FINISHED";
    static inline const std::string ON_REDEEM_LETTER_SOLVED = "ON_REDEEM_LETTER_SOLVED";
    static inline const std::string ON_REDEEM_SOLVED_FINISHED = "ON_REDEEM_SOLVED_FINISHED";
    static inline const std::string ON_REQUEST_RENDER_CLUES = "ON_REQUEST_RENDER_CLUES";
    static inline const std::string ON_REQUEST_RENDER_STARS = "ON_REQUEST_RENDER_STARS";
    static inline const std::string ON_REQUEST_RENDER_WIN_PANELS = "ON_REQUEST_RENDER_WIN_PANELS";
    static inline const std::string ON_RESOLVE_VIEW = "ON_RESOLVE_VIEW";
    static inline const std::string ON_ROW_UPDATE_FINISHED = "ON_ROW_UPDATE_FINISHED";
    static inline const std::string ON_SHOW_BLOCK_SCREEN = "ON_SHOW_BLOCK_SCREEN";
    static inline const std::string ON_SHOW_GRID_FIRST_TIME = "ON_SHOW_GRID_FIRST_TIME";
    static inline const std::string ON_SOUND_SETTED = "ON_SOUND_SETTED";
    static inline const std::string ON_SOUND_TRIGGEDED = "ON_SOUND_TRIGGEDED";
    static inline const std::string ON_STARS_PANEL_CLOSE = "ON_STARS_PANEL_CLOSE";
    static inline const std::string ON_STARS_PANEL_OPEN = "ON_STARS_PANEL_OPEN";
    static inline const std::string ON_SUBMENU_FORCED_HIDE = "ON_SUBMENU_FORCED_HIDE";
    static inline const std::string ON_SUBMENU_HIDE = "ON_SUBMENU_HIDE";
    static inline const std::string ON_SUBMENU_SHOW = "ON_SUBMENU_SHOW";
    static inline const std::string ON_TUTORIAL_LIGHTBOX_HIDE = "ON_TUTORIAL_LIGHTBOX_HIDE";
    static inline const std::string ON_TUTORIAL_LIGHTBOX_SHOW = "ON_TUTORIAL_LIGHTBOX_SHOW";
    static inline const std::string ON_TWITTER_EVENT = "ON_TWITTER_EVENT";
    static inline const std::string ON_UPDATE_USER_PROPERTY = "ON_UPDATE_USER_PROPERTY";
    static inline const std::string ON_USER_CONSUME = "ON_USER_CONSUME";
    static inline const std::string ON_VIDEO_AD_CLICKED = "ON_VIDEO_AD_CLICKED";
    static inline const std::string ON_VIEW_LOAD = "ON_VIEW_LOAD";
    static inline const std::string ON_VIEW_RENDERED = "ON_VIEW_RENDERED";
    static inline const std::string ON_VIEW_UNLOAD = "ON_VIEW_UNLOAD";
    static inline const std::string ON_WEBSERVICE_UPDATE = "ON_WEBSERVICE_UPDATE";
    static inline const std::string ON_WIN_CHARACTER = "ON_WIN_CHARACTER";
    static inline const std::string ON_WIN_INFORMATION_FINISHED = "ON_WIN_INFORMATION_FINISHED";
    static inline const std::string ON_WIN_INFORMATION_HIDE_FINISHED = "ON_WIN_INFORMATION_HIDE_FINISHED";
    static inline const std::string ON_WIN_INFORMATION_SHOW_FINISHED = "ON_WIN_INFORMATION_SHOW_FINISHED";
    static inline const std::string ON_WIN_PANEL_END_ANIMATION = "ON_WIN_PANEL_END_ANIMATION";

    // Every id the bus creates a signal for (all of the above but ON_ASK_FOR_HELP_FACEBOOK).
    static const std::vector<std::string>& signalIds();

    explicit SignalsManager(Token);
    static SignalsManager& getInstance();

    void dispatchSignal(const std::string& id, const Payload* obj);
    void dispatchSignal(const std::string& id, const Payload& obj) { dispatchSignal(id, &obj); }

    // How the game hears: a hearer's method, held by the returned handle, which takes it off the
    // bus when it goes (`hearings_ += bus.connect(...)`; the Mediator and View bases hold one).
    // The same object and method registered twice keeps its first place; the second handle is
    // empty. A send follows engine::CallbackList's rules: a hearer removed during it is skipped
    // and destroyed after it; a hearer that throws is logged and the send goes on.
    template <class T>
    [[nodiscard]] engine::Registration connect(const std::string& id, T* hearer, void (T::*method)(const Payload*)) {
        return connectKeyed(id, hearer, methodKey(method), [hearer, method](const Payload* p) { (hearer->*method)(p); });
    }
    // Adds like connect() with no handle, until removeCallback: only for a hearer that lives as
    // long as the bus (a test's or a benchmark's).
    template <class T>
    void addCallback(const std::string& id, T* hearer, void (T::*method)(const Payload*)) {
        addKeyed(id, hearer, methodKey(method), [hearer, method](const Payload* p) { (hearer->*method)(p); });
    }
    template <class T>
    void removeCallback(const std::string& id, T* hearer, void (T::*method)(const Payload*)) {
        removeKeyed(id, hearer, methodKey(method));
    }
    // A callback identified by its owner and a name chosen by the owner.
    void addCallback(const std::string& id, const void* owner, std::string_view name, Callback callback) {
        addKeyed(id, owner, std::string(name), std::move(callback));
    }
    void removeCallback(const std::string& id, const void* owner, std::string_view name) {
        removeKeyed(id, owner, std::string(name));
    }
    [[nodiscard]] engine::Registration connect(const std::string& id, const void* owner, std::string_view name,
                                               Callback callback) {
        return connectKeyed(id, owner, std::string(name), std::move(callback));
    }

    void addSignal(const std::string& id);
    bool hasSignal(const std::string& id) const { return signals_.count(id) != 0; }
    std::size_t callbackCount(const std::string& id) const;

private:
    struct HearerKey {
        const void* owner = nullptr;
        std::string key;
        bool operator==(const HearerKey&) const = default;
    };
    using Hearers = engine::CallbackList<HearerKey, const Payload*>;

    template <class M>
    static std::string methodKey(M method) {
        return std::string(reinterpret_cast<const char*>(&method), sizeof(method));
    }
    void addKeyed(const std::string& id, const void* owner, std::string key, Callback callback);
    engine::Registration connectKeyed(const std::string& id, const void* owner, std::string key, Callback callback);
    void removeKeyed(const std::string& id, const void* owner, const std::string& key);

    std::map<std::string, Hearers, std::less<>> signals_;
};

}  // namespace brellmoor
