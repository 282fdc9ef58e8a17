// The event bus: ids, order, de-duplication, nesting, unknown ids, the warning line, failing hearers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Singletons.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/LogWatch.hpp"
#include "tests/support/SendProbe.hpp"

using brellmoor::Payload;
using brellmoor::SignalsManager;
using testsupport::ProbeHearer;
using testsupport::Sentinel;

namespace {

// Records its calls in a journal shared with other hearers, so one vector shows both who ran and
// in what order. It keeps a reference, so the journal must outlive it.
class Hearer {
public:
    Hearer(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    // Keeps three cases apart: a null payload gives "a:null", a payload without an id gives "a:?",
    // and an id of "score" gives "a:score".
    void onSignal(const Payload* p) { journal_.push_back(name_ + (p ? ":" + p->text("id", "?") : ":null")); }
    void onOther(const Payload*) { journal_.push_back(name_ + ":other"); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class SignalsManagerTest : public ::testing::Test {
protected:
    // The bus is a singleton and most hearers are locals of a test body, so it is dropped before
    // and after each test. Otherwise a later test could send to hearers that no longer exist.
    void SetUp() override { engine::Singletons::destroyAll(); }
    void TearDown() override { engine::Singletons::destroyAll(); }
    // Asks for the instance on every use instead of keeping a reference, because some tests call
    // destroyAll halfway and must then reach the new bus, not the destroyed one.
    SignalsManager& bus() { return SignalsManager::getInstance(); }
    // A fixture member, so it outlives the hearers that a test body declares and that write to it.
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(SignalsManagerTest, ids_equal_their_names_except_level_completed) {
    EXPECT_EQ(SignalsManager::ON_BUTTON_CLICKED, "ON_BUTTON_CLICKED");
    EXPECT_EQ(SignalsManager::ON_SOUND_TRIGGEDED, "ON_SOUND_TRIGGEDED");
    EXPECT_EQ(SignalsManager::ON_LEVEL_COMPLETED, "ON_LEVEL_CLEARED");
    EXPECT_TRUE(bus().hasSignal(SignalsManager::ON_LEVEL_COMPLETED));
    // This constant can be named in code but has no signal behind it, which makes it a second kind
    // of unknown id besides a misspelt string.
    EXPECT_FALSE(bus().hasSignal(SignalsManager::ON_ASK_FOR_HELP_FACEBOOK));
    EXPECT_EQ(SignalsManager::signalIds().size(), 117u);
}

TEST_F(SignalsManagerTest, every_id_has_a_signal_under_its_own_name) {
    // Every id the game names, ON_LEVEL_COMPLETED aside (its value is "ON_LEVEL_CLEARED").
    // clang-format off
    std::vector<std::string> named = {
        "CALL_TO_AUTHENTICATE", "CB_DID_CACHE_REWARDED_VIDEO", "CB_DID_CLICK_REWARDED_VIDEO",
        "CB_DID_CLOSE_INTERSITIAL", "CB_DID_CLOSE_REWARDED_VIDEO", "CB_DID_COMPLETE_REWARDED_VIDEO",
        "CB_DID_DISMISS_INTERSITIAL", "CB_DID_DISMISS_REWARDED_VIDEO", "CB_DID_DISPLAY_REWARDED_VIDEO",
        "CB_DID_FAIL_INTERSITIAL", "CB_DID_FAIL_TO_LOAD_REWARDED_VIDEO", "DELAYED_GAME_CENTER_ACTION",
        "ON_ALL_VIEWS_RENDERED", "ON_ANDROID_BACK_BUTTON", "ON_ASK_FOR_HELP_FACEBOOK_TEST",
        "ON_ASSETS_COMPLETED", "ON_AUTH_SUCCEEDED", "ON_BANNERS_FAILED",
        "ON_BANNER_FAILED", "ON_BANNER_LOADED", "ON_BG_GRID_CLICK",
        "ON_BUTTON_CLICKED", "ON_CHARACTERS_LEFT", "ON_CHARACTER_ARROW_CLICKED",
        "ON_CLICK_FLAG", "ON_CLICK_NEW_LANG", "ON_CLOSE_NO_CLUES",
        "ON_CLOSE_NO_STARS", "ON_CLOSE_OVERLAY", "ON_CLUE_PANEL_CLOSE",
        "ON_CLUE_PANEL_OPEN", "ON_CLUE_USED", "ON_CODE_CORRECT",
        "ON_CODE_ERROR", "ON_DATABASE_INITIALIZED", "ON_FACEBOOK_ACTION_COMPLETED",
        "ON_FACEBOOK_LOOGED_IN", "ON_FACEBOOK_LOOGED_OUT", "ON_FACEBOOK_WARNING",
        "ON_FAIL_CHARACTER", "ON_FB_LIGHTBOX_HIDE", "ON_FB_LIGHTBOX_SHOW",
        "ON_FORCE_RESET", "ON_GRID_CLICKED", "ON_GRID_IMAGE_CLICKED",
        "ON_GRID_MOVED", "ON_GRID_PRESSED", "ON_GRID_ZOOM_CHANGED",
        "ON_HANGLETTERS_FULLY_SETTED", "ON_HIDE_BLOCK_SCREEN", "ON_HOME_SHOW_FINISHED",
        "ON_IMAGES_LEVEL_COMPLETED", "ON_INAPP_PURCHASE_DATABASE_UPDATED", "ON_INITIAL_LOADING_FINISHED",
        "ON_INSTAGRAM_SHARE", "ON_KEYBOARD_PRESSED", "ON_KORVO_INTERSTITIAL_FAIL",
        "ON_KORVO_INTERSTITIAL_FINISHED", "ON_KORVO_INTERSTITIAL_STARTED", "ON_KORVO_INTERSTITIAL_SUCCESS",
        "ON_KORVO_REWARD_VIDEO_FAIL", "ON_KORVO_REWARD_VIDEO_FINISHED", "ON_KORVO_REWARD_VIDEO_STARTED",
        "ON_KORVO_REWARD_VIDEO_SUCCESS", "ON_LEVEL_CLICKED",
        "ON_LEVEL_UNLOCKED", "ON_LIGHTBOX_HIDE", "ON_LIGHTBOX_SHOW",
        "ON_LIGHTNING_COUNTER_UPDATE", "ON_LIGHTNING_VIDEO_REWARD_CLICKED", "ON_MAIN_BUTTON_CLICKED",
        "ON_MUSIC_SETTED", "ON_NAVIGATION_REQUESTED", "ON_NEW_HERO_LANGUAGE_READY",
        "ON_NEW_LANGUAGE_READY", "ON_NEW_SECTION_TITLE", "ON_NEXT_HERO_LANG",
        "ON_NEXT_LANG", "ON_OUT_OF_PANEL", "ON_OVERLAY_SECTION_REQUESTED",
        "ON_PREASSETS_COMPLETED", "ON_PREV_HERO_LANG", "ON_PREV_LANG",
        "ON_REDEEM", "ON_REDEEM_FINISHED", "ON_REDEEM_LETTER_SOLVED",
        "ON_REDEEM_SOLVED_FINISHED", "ON_REQUEST_RENDER_CLUES", "ON_REQUEST_RENDER_STARS",
        "ON_REQUEST_RENDER_WIN_PANELS", "ON_RESOLVE_VIEW", "ON_ROW_UPDATE_FINISHED",
        "ON_SHOW_BLOCK_SCREEN", "ON_SHOW_GRID_FIRST_TIME", "ON_SOUND_SETTED",
        "ON_SOUND_TRIGGEDED", "ON_STARS_PANEL_CLOSE", "ON_STARS_PANEL_OPEN",
        "ON_SUBMENU_FORCED_HIDE", "ON_SUBMENU_HIDE", "ON_SUBMENU_SHOW",
        "ON_TUTORIAL_LIGHTBOX_HIDE", "ON_TUTORIAL_LIGHTBOX_SHOW", "ON_TWITTER_EVENT",
        "ON_UPDATE_USER_PROPERTY", "ON_USER_CONSUME", "ON_VIDEO_AD_CLICKED",
        "ON_VIEW_LOAD", "ON_VIEW_RENDERED", "ON_VIEW_UNLOAD",
        "ON_WEBSERVICE_UPDATE", "ON_WIN_CHARACTER", "ON_WIN_INFORMATION_FINISHED",
        "ON_WIN_INFORMATION_HIDE_FINISHED", "ON_WIN_INFORMATION_SHOW_FINISHED", "ON_WIN_PANEL_END_ANIMATION",
    };
    // clang-format on
    named.push_back("ON_LEVEL_CLEARED");
    // Vectors compare element by element, so both lists are sorted first. The comparison then
    // fails on a missing, an extra or a repeated id, and a new signal has to be added to the list
    // above as well.
    std::vector<std::string> ids = SignalsManager::signalIds();
    std::sort(named.begin(), named.end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, named);
    for (const auto& id : named) EXPECT_TRUE(bus().hasSignal(id)) << id;
    // The constant's name is not an id: code that sends the literal "ON_LEVEL_COMPLETED" instead
    // of using the constant reaches nobody.
    EXPECT_FALSE(bus().hasSignal("ON_LEVEL_COMPLETED"));
}

TEST_F(SignalsManagerTest, hearers_run_in_registration_order_and_once_each) {
    Hearer a(journal, "a"), b(journal, "b");
    bus().addCallback(SignalsManager::ON_BUTTON_CLICKED, &a, &Hearer::onSignal);
    bus().addCallback(SignalsManager::ON_BUTTON_CLICKED, &b, &Hearer::onSignal);
    bus().addCallback(SignalsManager::ON_BUTTON_CLICKED, &a, &Hearer::onSignal);  // already there
    // A registration is identified by signal, owner and method together. The same owner with
    // onSignal again is dropped and keeps its first place, while onOther counts as a new entry at
    // the end.
    bus().addCallback(SignalsManager::ON_BUTTON_CLICKED, &a, &Hearer::onOther);   // another method: new
    Payload p{{"id", "score"}};
    bus().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, &p);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:score", "b:score", "a:other"}));
}

TEST_F(SignalsManagerTest, a_send_inside_a_hearer_completes_before_the_next_hearer) {
    Hearer inner(journal, "inner");
    bus().addCallback(SignalsManager::ON_RESOLVE_VIEW, &inner, &Hearer::onSignal);
    // The ints only lend their addresses: a lambda has no method to identify it, so the bus tells
    // such hearers apart by owner pointer and key string.
    int owner1 = 0, owner2 = 0;
    bus().addCallback(SignalsManager::ON_NAVIGATION_REQUESTED, &owner1, "first", [&](const Payload*) {
        journal.push_back("first");
        // The payload can live on the stack because a send is synchronous: the hearers of
        // ON_RESOLVE_VIEW have all returned before this scope ends.
        Payload state{{"id", "MENU_STATE_HOME"}};
        bus().dispatchSignal(SignalsManager::ON_RESOLVE_VIEW, &state);
    });
    bus().addCallback(SignalsManager::ON_NAVIGATION_REQUESTED, &owner2, "second",
                      [&](const Payload*) { journal.push_back("second"); });
    bus().dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, nullptr);
    // The inner entry stands between the two outer ones, so the nested send was neither queued
    // until the outer one ended nor run after "second".
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "inner:MENU_STATE_HOME", "second"}));
}

TEST_F(SignalsManagerTest, a_send_of_the_same_id_inside_a_hearer_runs_all_hearers_first) {
    int first = 0;
    Hearer last(journal, "last");
    bus().addCallback(SignalsManager::ON_BUTTON_CLICKED, &first, "chains", [&](const Payload* p) {
        journal.push_back("chains:" + p->text("id"));
        // Only the first id triggers the follow-up. The nested send carries another id, so the
        // recursion stops at depth two.
        if (p->text("id") == "facebook_button") {
            Payload follow{{"id", "acceptFBPostGrid"}};
            bus().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, &follow);
        }
    });
    bus().addCallback(SignalsManager::ON_BUTTON_CLICKED, &last, &Hearer::onSignal);
    Payload tap{{"id", "facebook_button"}};
    bus().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, &tap);
    // The outer send calls "chains", which sends again; that inner send runs "chains" and "last"
    // to the end, and only then does the outer one reach "last". The last hearer therefore sees
    // the follow-up before the tap that caused it.
    EXPECT_EQ(journal, (std::vector<std::string>{"chains:facebook_button", "chains:acceptFBPostGrid",
                                                 "last:acceptFBPostGrid", "last:facebook_button"}));
}

TEST_F(SignalsManagerTest, a_hearer_added_again_at_every_request_still_runs_once) {
    int command = 0, opened = 0;
    auto request = [&] {
        // Each request builds a new lambda, but the owner address and the key "open" stay the
        // same, so the bus treats it as already registered.
        bus().addCallback(SignalsManager::ON_IMAGES_LEVEL_COMPLETED, &command, "open",
                          [&](const Payload*) { ++opened; });
        Payload level{{"level", 3}};
        bus().dispatchSignal(SignalsManager::ON_IMAGES_LEVEL_COMPLETED, &level);
    };
    for (int i = 1; i <= 5; ++i) {
        request();
        // One more per request. If the repeats piled up, the second request would add two and the
        // count would be 3 instead of 2.
        EXPECT_EQ(opened, i);
    }
    EXPECT_EQ(bus().callbackCount(SignalsManager::ON_IMAGES_LEVEL_COMPLETED), 1u);
}

TEST_F(SignalsManagerTest, a_null_payload_reaches_every_hearer_as_no_record) {
    Hearer a(journal, "a"), b(journal, "b");
    bus().addCallback(SignalsManager::ON_SUBMENU_SHOW, &a, &Hearer::onSignal);
    bus().addCallback(SignalsManager::ON_SUBMENU_SHOW, &b, &Hearer::onSignal);
    bus().dispatchSignal(SignalsManager::ON_SUBMENU_SHOW, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:null", "b:null"}));
}

TEST_F(SignalsManagerTest, a_removed_hearer_is_skipped_by_the_send_under_way_and_goes_last_when_added_again) {
    // Held by pointer so that a hearer can destroy it in the middle of a send.
    auto later = std::make_unique<Hearer>(journal, "later");
    Hearer other(journal, "other");
    int remover = 0;
    bus().addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, &remover, "drops", [&](const Payload*) {
        journal.push_back("drops");
        if (later) {
            // The removal comes before the reset: it needs the address to find the entry, and the
            // bus must not be left with a pointer to a destroyed Hearer.
            bus().removeCallback(SignalsManager::ON_NEW_LANGUAGE_READY, later.get(), &Hearer::onSignal);
            later.reset();  // destroyed while the send still walks its list
        }
    });
    bus().addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, later.get(), &Hearer::onSignal);
    bus().addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, &other, &Hearer::onSignal);
    Payload p{{"id", "ru"}};
    bus().dispatchSignal(SignalsManager::ON_NEW_LANGUAGE_READY, &p);
    // "later" was registered between these two and had not run yet, so its absence shows that the
    // send checks for removal as it goes and does not work blindly through a list fixed at the
    // start.
    EXPECT_EQ(journal, (std::vector<std::string>{"drops", "other:ru"}));

    journal.clear();
    bus().removeCallback(SignalsManager::ON_NEW_LANGUAGE_READY, &remover, "drops");
    bus().removeCallback(SignalsManager::ON_NEW_LANGUAGE_READY, &remover, "drops");  // not there: nothing
    // A new object registered after "other", so it takes the end of the list and not the place
    // that the removed hearer had.
    Hearer back(journal, "back");
    bus().addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, &back, &Hearer::onSignal);
    bus().dispatchSignal(SignalsManager::ON_NEW_LANGUAGE_READY, &p);
    EXPECT_EQ(journal, (std::vector<std::string>{"other:ru", "back:ru"}));
}

TEST_F(SignalsManagerTest, unknown_ids_do_nothing) {
    Hearer a(journal, "a");
    // Adding to an unknown id does not create the signal, so the sends below find nobody. Add,
    // send and remove must all accept such an id without throwing.
    bus().addCallback("NOT_AN_ID", &a, &Hearer::onSignal);
    bus().addCallback(SignalsManager::ON_ASK_FOR_HELP_FACEBOOK, &a, &Hearer::onSignal);
    bus().dispatchSignal("NOT_AN_ID", nullptr);
    bus().dispatchSignal(SignalsManager::ON_ASK_FOR_HELP_FACEBOOK, nullptr);
    bus().removeCallback("NOT_AN_ID", &a, &Hearer::onSignal);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SignalsManagerTest, a_second_add_signal_warns_and_keeps_the_hearers) {
    // Starts capturing before the bus is first used here, so the exact line count below covers
    // everything logged from its creation on.
    testsupport::LogCapture log;
    std::vector<std::string>& lines = log.lines;
    Hearer a(journal, "a");
    bus().addCallback(SignalsManager::ON_GRID_MOVED, &a, &Hearer::onSignal);
    // The signal already exists, since the hearer above could register without any addSignal call.
    // A second add must only warn and must not replace the signal with an empty one.
    bus().addSignal(SignalsManager::ON_GRID_MOVED);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "WARNING! Adding to a non existent signal! [ON_GRID_MOVED]");
    EXPECT_EQ(bus().callbackCount(SignalsManager::ON_GRID_MOVED), 1u);
}

TEST_F(SignalsManagerTest, a_hearer_throwing_anything_is_logged_with_the_id_and_the_next_hearers_run) {
    testsupport::expectLogLine("[HEARER] hearer of ON_LEVEL_CLICKED failed");
    struct Case {
        const char* what;
        std::function<void()> fail;
        // Text that the log line must contain besides the signal id.
        const char* inLog;
    };
    const Case cases[] = {
        {"a standard exception", [] { throw std::logic_error("bad state"); }, "bad state"},
        {"something else", [] { throw 42; }, "ON_LEVEL_CLICKED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bus for each case; otherwise the hearers of the previous round, whose owners have
        // gone out of scope, would still be registered.
        engine::Singletons::destroyAll();
        journal.clear();
        testsupport::LogCapture log;
        std::vector<std::string>& lines = log.lines;
        int o1 = 0, o2 = 0, o3 = 0;
        bus().addCallback(SignalsManager::ON_LEVEL_CLICKED, &o1, "before",
                          [&](const Payload*) { journal.push_back("before"); });
        bus().addCallback(SignalsManager::ON_LEVEL_CLICKED, &o2, "throws", [&](const Payload*) { c.fail(); });
        bus().addCallback(SignalsManager::ON_LEVEL_CLICKED, &o3, "after",
                          [&](const Payload*) { journal.push_back("after"); });
        Payload level{{"level", 2}};
        EXPECT_NO_THROW(bus().dispatchSignal(SignalsManager::ON_LEVEL_CLICKED, &level));
        bus().dispatchSignal(SignalsManager::ON_LEVEL_CLICKED, &level);  // the bus still works
        // Two sends give two full rounds: the failure neither stops the hearers after it nor
        // unregisters any.
        EXPECT_EQ(journal, (std::vector<std::string>{"before", "after", "before", "after"}));
        // One line per send, so the throwing hearer stays registered and fails again the second
        // time.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("ON_LEVEL_CLICKED"), std::string::npos);
        EXPECT_NE(lines[0].find(c.inLog), std::string::npos);
    }
}

TEST_F(SignalsManagerTest, a_failing_hearer_is_logged_and_the_send_goes_on) {
    testsupport::expectLogLine("[HEARER] hearer of ON_WIN_CHARACTER failed: boom");
    testsupport::LogCapture log;
    std::vector<std::string>& lines = log.lines;
    int o1 = 0, o2 = 0;
    bus().addCallback(SignalsManager::ON_WIN_CHARACTER, &o1, "throws",
                      [](const Payload*) { throw std::runtime_error("boom"); });
    bus().addCallback(SignalsManager::ON_WIN_CHARACTER, &o2, "after",
                      [&](const Payload*) { journal.push_back("after"); });
    bus().dispatchSignal(SignalsManager::ON_WIN_CHARACTER, nullptr);
    EXPECT_EQ(journal, std::vector<std::string>{"after"});
    // Exactly one line for one failure, carrying both the signal id and the exception's message.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ON_WIN_CHARACTER"), std::string::npos);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

TEST_F(SignalsManagerTest, hearers_added_to_other_ids_during_a_send_are_kept) {
    Hearer late(journal, "late");
    int owner = 0;
    bus().addCallback(SignalsManager::ON_ASSETS_COMPLETED, &owner, "adds", [&](const Payload*) {
        // Changes another signal's list while this one is being walked. The new hearer is not
        // called by the send under way, only by the later send of its own id.
        bus().addCallback(SignalsManager::ON_LIGHTBOX_SHOW, &late, &Hearer::onSignal);
    });
    bus().dispatchSignal(SignalsManager::ON_ASSETS_COMPLETED, nullptr);
    bus().dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW, nullptr);
    EXPECT_EQ(journal, std::vector<std::string>{"late:null"});
}

TEST_F(SignalsManagerTest, a_hearer_that_drops_itself_and_a_later_hearer_inside_a_send) {
    // The later hearer goes by its owner's destruction (its handle) or by removeCallback.
    for (bool byHandle : {true, false}) {
        SCOPED_TRACE(byHandle ? "by handle" : "by removeCallback");
        engine::Singletons::destroyAll();
        std::vector<std::string> log;
        const std::string& id = SignalsManager::ON_VIEW_RENDERED;
        // Each holds its own registration, as labels and views do.
        std::vector<ProbeHearer*> hearers;
        for (const char* name : {"first", "killer", "victim", "last"}) {
            // Plain new, because two of these are deleted from inside the send; a smart pointer in
            // this scope would delete them a second time.
            auto* h = new ProbeHearer{name, &log, {}, {}};
            // The lambda shares ownership of the sentinel, and the local pointer ends with this
            // pass of the loop. From then on the sentinel lives exactly as long as the callback
            // held by the bus, so its "freed" entry marks when that callback is destroyed.
            auto held = std::make_shared<Sentinel>(Sentinel{&log});
            // The handle is stored in the hearer itself, so deleting the hearer also ends its
            // registration.
            h->registration = bus().connect(id, h, "hear", [h, held](const Payload*) { h->hear(); });
            hearers.push_back(h);
        }
        log.clear();  // the temporaries' copies
        ProbeHearer *killer = hearers[1], *victim = hearers[2];
        // Runs within the killer's own call. The victim stands after it in the list and has not
        // been called yet, so the send must skip it.
        killer->then = [&, killer, victim] {
            if (byHandle) {
                delete victim;
            } else {
                // The victim still holds its handle when it is deleted next. Releasing a handle
                // whose entry is already gone must do nothing, and the count of 2 below confirms
                // that no other entry was lost.
                bus().removeCallback(id, victim, "hear");
                delete victim;
            }
            // The killer's callback is still on the call stack here, so the bus must keep the
            // callback alive until it returns even though its registration has ended.
            delete killer;
        };
        bus().dispatchSignal(id, nullptr);
        // "victim" never appears, and both "freed" entries come after "last": the callbacks of
        // removed hearers are destroyed only once the send has passed its final hearer, not at the
        // moment of removal.
        EXPECT_EQ(log, (std::vector<std::string>{"first", "killer", "last", "freed", "freed"}));
        EXPECT_EQ(bus().callbackCount(id), 2u);
        // The two survivors are removed only through their handles, which brings the count from 2
        // to 0.
        delete hearers[0];
        delete hearers[3];
        EXPECT_EQ(bus().callbackCount(id), 0u);
    }
}

TEST_F(SignalsManagerTest, a_handle_outliving_the_bus_does_nothing_and_does_not_bring_it_back) {
    int owner = 0;
    engine::Registration kept = bus().connect(SignalsManager::ON_VIEW_RENDERED, &owner, "kept", [](const Payload*) {});
    EXPECT_EQ(bus().callbackCount(SignalsManager::ON_VIEW_RENDERED), 1u);
    engine::Singletons::destroyAll();
    // The handle must notice that its bus is gone. Looking it up through getInstance would create
    // a new one, and the count of zero singletons below rules that out.
    kept.reset();
    EXPECT_EQ(engine::Singletons::count(), 0u);
    // Must stay after the count, since bus() creates the instance again. An unknown id gives an
    // empty handle, which tests as false.
    EXPECT_FALSE(bus().connect("NO_SUCH_SIGNAL", &owner, "x", [](const Payload*) {}));
}

TEST(Payload, missing_keys_differ_from_null_zero_false_and_empty) {
    Payload p{{"null", nullptr}, {"zero", 0}, {"no", false}, {"empty", ""}};
    EXPECT_FALSE(p.has("x"));
    // get returns an optional, so a missing key is an empty optional, while a key stored as null
    // still holds a value that is itself null.
    EXPECT_FALSE(p.get("x").has_value());
    for (const char* k : {"null", "zero", "no", "empty"}) EXPECT_TRUE(p.get(k).has_value()) << k;
    EXPECT_TRUE(p.get("null")->isNull());
    EXPECT_EQ(p.integer("x", 7), 7);
    // The default applies only to a missing key: a stored 0 is returned as 0, not 7, and a stored
    // empty string as empty, not "d".
    EXPECT_EQ(p.integer("zero", 7), 0);
    EXPECT_EQ(p.text("empty", "d"), "");
}
