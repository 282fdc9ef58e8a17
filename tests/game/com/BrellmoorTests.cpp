// The start-up chain end to end, headless on the virtual clock: the splash, the staged rendering,
// the database, the loading screen's exit and the home screen, on a first and a second start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/clip/Clip.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/events/KeyCode.hpp"
#include "src/com/Brellmoor.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/LightboxMediator.hpp"
#include "src/com/mediator/SoundMediator.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/MenuView.hpp"
#include "src/com/views/elements/SplashesView.hpp"
#include "src/com/views/sections/LoadingView.hpp"
#include "tests/game/support/StartupFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;
using testsupport::StartupFixture;

// One frame in seconds. Signals land on frames, so the time limits below are written as a nominal
// time plus a few frames; the 1e-6 beside them absorbs floating-point rounding.
constexpr double kFrame = 1.0 / 60.0;

class Brellmoor : public StartupFixture {
protected:
    // Gives null when no view of that name and type is found. The tests use the result unchecked,
    // so call it only while the splash is on the stage.
    brellmoor::SplashesView* splash() { return dynamic_cast<brellmoor::SplashesView*>(driver_->find("SplashesView")); }
    // Times of the five chain signals of one start, checked against the timeline; returns the
    // frames the database set-up took.
    unsigned long long checkChain() {
        const std::vector<std::string> chain = {
            SignalsManager::ON_ASSETS_COMPLETED, SignalsManager::ON_ALL_VIEWS_RENDERED,
            SignalsManager::ON_DATABASE_INITIALIZED, SignalsManager::ON_INITIAL_LOADING_FINISHED,
            SignalsManager::ON_HOME_SHOW_FINISHED};
        // The comparison is strict: two neighbours of the chain heard at the same time would fail.
        for (std::size_t i = 1; i < chain.size(); ++i) EXPECT_LT(timeOf(chain[i - 1]), timeOf(chain[i])) << chain[i];
        // Exactly one of each per start. The second start is checked by this method too, so the
        // record has to begin afresh with each launch.
        for (const auto& id : chain) EXPECT_EQ(heardOf(id).size(), 1u) << id;
        const double assets = timeOf(SignalsManager::ON_ASSETS_COMPLETED);
        // The eight renders, 100 ms apart, after the three lightboxes at once.
        std::vector<std::string> rendered;
        std::vector<double> renderTimes;
        for (const auto& h : heardOf(SignalsManager::ON_VIEW_RENDERED)) {
            rendered.push_back(h.payloadId);
            renderTimes.push_back(h.time);
        }
        // The ids are compared letter for letter with the payloads, so the spelling here has to
        // stay that of the dispatched signal.
        EXPECT_EQ(rendered, (std::vector<std::string>{"ligbhtbox", "ligbhtbox", "ligbhtbox", "menu", "HOME", "LEVELS",
                                                      "GRID", "SCORE", "SETTINGS", "SHOP"}));
        // The comparison above does not stop the method when it fails, so this guard keeps the
        // indexes 0 to 9 below inside the vector when a render is missing.
        if (renderTimes.size() == 10) {
            for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(renderTimes[i], assets);
            // The menu comes at 0.2 s after the assets and SHOP, with k = 6, at 0.2 + 0.6 = 0.8 s,
            // which is also when all views are reported rendered.
            for (int k = 0; k < 7; ++k) EXPECT_NEAR(renderTimes[3 + k] - assets, 0.2 + 0.1 * k, kFrame + 1e-6) << k;
        }
        EXPECT_NEAR(timeOf(SignalsManager::ON_ALL_VIEWS_RENDERED) - assets, 0.8, kFrame + 1e-6);
        const double db = timeOf(SignalsManager::ON_DATABASE_INITIALIZED);
        const double loaded = timeOf(SignalsManager::ON_INITIAL_LOADING_FINISHED);
        // The loading screen stays for two seconds after the database is ready, and its exit may
        // lag by up to four frames: between 2.0 and about 2.067 s.
        EXPECT_GE(loaded - db, 2.0 - 1e-6);
        EXPECT_LE(loaded - db, 2.0 + 4 * kFrame);
        const double home = timeOf(SignalsManager::ON_HOME_SHOW_FINISHED);
        EXPECT_GE(home - loaded, 1.0 - 1e-6);
        EXPECT_LE(home - loaded, 1.0 + 2 * kFrame);
        // Counted in frames of the virtual clock, so two starts can be compared whatever the speed
        // of the machine.
        return frameOf(SignalsManager::ON_DATABASE_INITIALIZED) - frameOf(SignalsManager::ON_ALL_VIEWS_RENDERED);
    }
};

// Each threshold is tried one pixel below and exactly on it: 1136 already takes the larger frame,
// 1135 still the smaller one. Heights under 1024 fall to the smallest frame.
TEST(SplashesView, logo_frame_follows_the_stage_height) {
    const std::vector<std::pair<int, std::string>> cases = {{1023, "default960"},  {1024, "default1024"},
                                                            {1135, "default1024"}, {1136, "default1136"},
                                                            {2047, "default1136"}, {2048, "default2048"}};
    for (const auto& [height, label] : cases) EXPECT_EQ(brellmoor::SplashesView::logoFrameFor(height), label) << height;
}

TEST_F(Brellmoor, splash_shows_the_logo_frame_of_the_stage_height_centred_at_once) {
    const std::vector<std::pair<int, std::string>> cases = {{1023, "default960"},  {1024, "default1024"},
                                                            {1135, "default1024"}, {1136, "default1136"},
                                                            {2047, "default1136"}, {2048, "default2048"}};
    // The frame is picked during launch, so each height needs a start of its own, ended before the
    // next.
    for (const auto& [height, label] : cases) {
        launch(720, height);
        auto* logo = dynamic_cast<engine::Clip*>(splash()->korvoLogo);
        ASSERT_NE(logo, nullptr) << height;
        EXPECT_EQ(logo->currentLabel(), label) << height;
        EXPECT_EQ(logo->x(), 360.0);
        // The centre is not rounded to whole pixels: a height of 1023 gives 511.5.
        EXPECT_EQ(logo->y(), height * 0.5);
        EXPECT_EQ(logo->alpha(), 1.0);
        EXPECT_EQ(logo->scaleX(), 1.0);
        quit();
    }
}

// The steps add up on one clock: 2.5 s is inside the publisher logo's fade, 3.5 s is after its
// removal with the studio logo coming in, and 4.5 s is the studio screenshot. The root view then
// marks the end of the splash.
TEST_F(Brellmoor, splash_sequence_takes_seven_seconds_then_init_builds_the_root_view) {
    launch();
    screenshot("startup_splash_publisher");
    driver_->advance(2.5);
    ASSERT_NE(splash()->korvoLogo, nullptr);
    EXPECT_NEAR(splash()->korvoLogo->alpha(), 0.25, 0.05);  // half-way through an ease-out fade
    driver_->advance(1.0);
    // The pointer itself is cleared once the first logo is done, so code that reads it later in
    // the splash must expect null.
    EXPECT_EQ(splash()->korvoLogo, nullptr);
    ASSERT_NE(splash()->quendraLogo, nullptr);
    EXPECT_GT(splash()->quendraLogo->alpha(), 0.2);
    EXPECT_EQ(splash()->quendraLogo->scaleX(), 1.0);  // floor(4 / 4) at 720 x 1280
    driver_->advance(1.0);
    screenshot("startup_splash_studio");
    while (!brellmoor::MainView::exists() && driver_->now() < 10) driver_->advanceFrames(1);
    // The loop above stops on the first frame with a root view, so now() is the moment of init to
    // within a frame. Its limit of 10 s turns a root view that is not built into a failure here
    // instead of an endless wait.
    EXPECT_GE(driver_->now(), 7.0 - 1e-6);
    EXPECT_LE(driver_->now(), 7.0 + 4 * kFrame);
    // Empty to the eye: the studio logo has faded out.
    EXPECT_EQ(splash()->quendraLogo->alpha(), 0.0);
    // The row length depends on the stage: 28 letters at 720 x 1280, against 24 at 480 x 800 in
    // the next test.
    EXPECT_EQ(Constants::MAX_LETTERS_PER_ROW, 28);
    EXPECT_EQ(seam_->loadsStarted, 1);
}

TEST_F(Brellmoor, studio_logo_is_scaled_away_below_scale_4_and_the_splash_still_takes_seven_seconds) {
    launch(480, 800);
    driver_->advance(3.5);
    ASSERT_NE(splash()->quendraLogo, nullptr);
    // The floor of a quarter of the scale is 0 for any scale from 0 up to 4. The logo still
    // exists, at size zero, so the sequence keeps its steps and its length.
    EXPECT_EQ(splash()->quendraLogo->scaleX(), 0.0);
    while (!brellmoor::MainView::exists() && driver_->now() < 10) driver_->advanceFrames(1);
    EXPECT_LE(driver_->now(), 7.0 + 4 * kFrame);
    EXPECT_EQ(Constants::MAX_LETTERS_PER_ROW, 24);
}

TEST_F(Brellmoor, launch_records_the_platform_and_the_analytics_screen_view_without_signing_in) {
    launch();
    EXPECT_EQ(Constants::SYSTEM, Constants::ANDROID);
    EXPECT_EQ(Constants::OS, Constants::ANDROID);
    EXPECT_TRUE(logHas("os Linux"));
    EXPECT_TRUE(logHas("Constants.SYSTEM ANDROID_OS"));
    auto lines = journal();
    // Exactly three calls, which leaves no room for a sign-in. It has to be an ASSERT because the
    // lines below index the journal.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"createTracker\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"trackScreenView\",\"args\":{\"screen\":\"HOME\"}"), std::string::npos);
    EXPECT_NE(lines[2].find("\"gameService\",\"call\":\"create\""), std::string::npos);
}

TEST_F(Brellmoor, unsupported_extensions_are_skipped_and_the_rest_runs_unchanged) {
    std::ofstream(folder_ / "services.json") << R"({"analyticsSupported": false, "gameServiceSupported": false,
                                                 "socialSupported": false, "publisherSupported": false})";
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60));
    checkChain();
    EXPECT_TRUE(journal().empty());
    // No sign-in was attempted, so the flag stays set, unlike after a refused sign-in, which
    // clears it.
    EXPECT_TRUE(brellmoor::TWDataBase::getInstance().getUser()->firstGPS);
}

TEST_F(Brellmoor, a_windows_device_is_recorded_yet_the_android_branches_run) {
    osName_ = "Windows 7";
    launch();
    EXPECT_EQ(Constants::SYSTEM, Constants::WINDOWS);
    // SYSTEM follows the device's string while OS stays Android, and the back button below is made
    // although SYSTEM says Windows.
    EXPECT_EQ(Constants::OS, Constants::ANDROID);
    EXPECT_TRUE(logHas("Constants.SYSTEM WINDOWS"));
    // Init is done by 7.0 s plus four frames, about 7.07 s, so 7.2 s is past it.
    driver_->advance(7.2);
    EXPECT_NE(driver_->find("BackButtonAndroid"), nullptr);
}

TEST_F(Brellmoor, first_start_signs_in_once_and_stores_the_flag_whatever_the_answer) {
    for (const bool answer : {true, false}) {
        // The flag is stored with the save, so the second answer needs an empty folder: with the
        // first one's save the game would not sign in again and the count would be 0.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "services.json") << (answer ? R"({"signedIn": true})" : R"({"signedIn": false})");
        launch();
        ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60)) << answer;
        driver_->advanceFrames(2);
        auto lines = journal();
        const auto signIns = std::count_if(
            lines.begin(), lines.end(), [](const std::string& l) { return l.find("\"signIn\"") != std::string::npos; });
        EXPECT_EQ(signIns, 1) << answer;
        // The flag records that the player was asked, not that the sign-in worked, so a refusal
        // clears it as well.
        EXPECT_FALSE(brellmoor::TWDataBase::getInstance().getUser()->firstGPS) << answer;
        quit();
    }
}

TEST_F(Brellmoor, start_up_signals_have_the_hearers_built_so_far_once_init_has_run) {
    launch();
    while (!brellmoor::MainView::exists() && driver_->now() < 10) driver_->advanceFrames(1);
    // Each count includes this fixture's own recorder.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {SignalsManager::ON_ASSETS_COMPLETED, 2},    // the root view
        {SignalsManager::ON_ALL_VIEWS_RENDERED, 2},  // the document class
        // the player, the levels screen, the thunderbolt panel, the score and settings overlays, the sound,
        // the loading screen
        {SignalsManager::ON_DATABASE_INITIALIZED, 8},
        {SignalsManager::ON_INITIAL_LOADING_FINISHED, 4},  // the root view, the navigator, the sound
        {SignalsManager::ON_HOME_SHOW_FINISHED, 2},        // the document class
    };
    // A new listener on one of these signals changes its number: seven classes and the recorder
    // make 8 for the database. The counts are taken as soon as the root view exists, so a listener
    // added later in the start does not show.
    for (const auto& [id, count] : cases) EXPECT_EQ(SignalsManager::getInstance().callbackCount(id), count) << id;
}

TEST_F(Brellmoor, at_the_end_of_loading_the_menu_bar_shows_before_home_is_set) {
    launch();
    while (!brellmoor::MainView::exists() && driver_->now() < 10) driver_->advanceFrames(1);
    std::vector<bool> menuShownAtTitle;
    // Its address serves only as the owner the probe is registered under.
    int owner = 0;
    SignalsManager::getInstance().addCallback(
        SignalsManager::ON_NEW_SECTION_TITLE, &owner, "probe", [&](const brellmoor::Payload*) {
            menuShownAtTitle.push_back(brellmoor::MainView::getInstance().menuView->visible());
        });
    ASSERT_TRUE(runUntil(SignalsManager::ON_INITIAL_LOADING_FINISHED, 60));
    // Equality with a single true checks two things: the title signal came once up to here, and
    // the menu was already visible when it did.
    EXPECT_EQ(menuShownAtTitle, std::vector<bool>{true});
    EXPECT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), "HOME");
    // The probe refers to local variables of this test, so the game ends here while they still
    // exist.
    quit();
}

TEST_F(Brellmoor, root_view_layers_stack_in_their_order) {
    launch();
    driver_->advance(7.2);
    auto& main = brellmoor::MainView::getInstance();
    auto names = [](const engine::DisplayObjectContainer& c) {
        std::vector<std::string> out;
        for (int i = 0; i < c.numChildren(); ++i) out.push_back(c.getChildAt(i)->name());
        return out;
    };
    // The index is the stacking order, with 0 at the bottom. The lightboxes sit above both
    // holders, so they cover sections and overlays alike.
    EXPECT_EQ(main.numChildren(), 6);
    EXPECT_EQ(main.getChildAt(0)->name(), "BackgroundView");
    EXPECT_EQ(main.getChildAt(1), main.holder);
    EXPECT_EQ(main.getChildAt(2), main.overlayHolder);
    EXPECT_EQ(names(main)[3], "LightboxView");
    EXPECT_EQ(names(main)[4], "FBLightboxView");
    EXPECT_EQ(names(main)[5], "TutorialLightboxView");
    EXPECT_EQ(names(*main.holder)[0], "HomeView");
    EXPECT_EQ(names(*main.holder)[1], "LevelsView");
    EXPECT_EQ(names(*main.holder)[2], "GridView");
    EXPECT_EQ(main.holder->getChildAt(3), main.menuView);
    EXPECT_EQ(main.holder->getChildAt(4), main.extrasHolder);
    EXPECT_EQ(main.holder->getChildAt(5), main.lateralMenu);
    EXPECT_EQ(names(*main.overlayHolder), (std::vector<std::string>{"ScoreView", "SettingsView", "InventoryView"}));
    // The document class: splash, root view, loading view, back key, bottom to top.
    auto* root = main.parent();
    ASSERT_NE(root, nullptr);
    // The loading view lies above the root view, so it hides the sections while they are rendered
    // one after another.
    EXPECT_EQ(names(*root), (std::vector<std::string>{"SplashesView", "MainView", "LoadingView", "BackButtonAndroid"}));
}

// Android is the fallback: a string that names none of the other systems, the empty one included,
// gives ANDROID_OS.
TEST(BrellmoorSystem, platform_follows_the_operating_system_string) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Mac OS 10.9", "MAC"}, {"Windows 7", "WINDOWS"},    {"iPhone OS 7", "iOS"},
        {"iPad", "iOS"},        {"Linux 3.4", "ANDROID_OS"}, {"", "ANDROID_OS"}};
    for (const auto& [os, system] : cases) EXPECT_EQ(brellmoor::Brellmoor::systemFor(os), system) << os;
}

TEST_F(Brellmoor, whole_chain_on_a_new_data_folder_then_a_faster_second_start) {
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_ALL_VIEWS_RENDERED, 20));
    // The load begins when the splash ends at 7 s and takes loadFrames frames: 30 of them would
    // put the signal at about 7.5 s, give or take five frames.
    EXPECT_NEAR(timeOf(SignalsManager::ON_ASSETS_COMPLETED) - 7.0, seam_->loadFrames * kFrame, 5 * kFrame);
    screenshot("startup_loading");
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60));
    screenshot("startup_home");
    const unsigned long long firstDatabaseFrames = checkChain();

    EXPECT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), "HOME");
    auto& main = brellmoor::MainView::getInstance();
    EXPECT_TRUE(main.menuView->visible());
    // The render timer's later ticks changed nothing.
    EXPECT_EQ(main.totalViews, 8);
    EXPECT_EQ(main.loadedViews, 8);
    auto* loading = driver_->find("LoadingView");
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->visible());
    // The view stays in the tree after its exit, hidden and emptied, so a search by name still
    // finds it.
    EXPECT_EQ(loading->asContainer()->numChildren(), 0);
    EXPECT_EQ(driver_->find("HomeView")->alpha(), 1.0);
    EXPECT_EQ(Constants::CLUES_REWARD_NUMBER, 15);
    auto lines = journal();
    // Read from the end, the last three calls are the sign-in, the creation of the social service
    // and then its initialisation.
    EXPECT_NE(lines.back().find("\"social\",\"call\":\"initFacebook\""), std::string::npos);
    EXPECT_NE(lines[lines.size() - 2].find("\"social\",\"call\":\"create\""), std::string::npos);
    EXPECT_NE(lines[lines.size() - 3].find("\"signIn\""), std::string::npos);
    EXPECT_FALSE(brellmoor::TWDataBase::getInstance().getUser()->firstGPS);
    // Sent once: later visits to HOME do not repeat it.
    auto& bus = SignalsManager::getInstance();
    bus.dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, brellmoor::Payload{{"id", "LEVELS"}});
    bus.dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, brellmoor::Payload{{"id", "HOME"}});
    driver_->advance(2);
    EXPECT_EQ(heardOf(SignalsManager::ON_HOME_SHOW_FINISHED).size(), 1u);

    // The data folder is kept on purpose: the second start has to find the first one's save.
    quit();
    // The journal goes on growing over both starts, so only the lines from this index on belong to
    // the second.
    const std::size_t journalBefore = journal().size();
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60));
    const unsigned long long secondDatabaseFrames = checkChain();
    // With the save already there the database set-up takes fewer frames.
    EXPECT_LT(secondDatabaseFrames, firstDatabaseFrames);
    for (std::size_t i = journalBefore; i < journal().size(); ++i)
        EXPECT_EQ(journal()[i].find("\"signIn\""), std::string::npos);
}

TEST_F(Brellmoor, every_single_instance_the_start_up_made_ends_with_the_one_teardown) {
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60));
    const auto made = engine::Singletons::names();
    // Without this lower limit the zero below could also hold because nothing had been made.
    EXPECT_GE(made.size(), 12u);
    brellmoor::Brellmoor::destroySingletons();
    EXPECT_EQ(engine::Singletons::count(), 0u);
    EXPECT_FALSE(brellmoor::LightboxMediator::exists());
    EXPECT_EQ(brellmoor::SoundMediator::current(), nullptr);
    // Static constants outlive a start within one process, so the teardown has to put them back as
    // well as end the instances.
    EXPECT_EQ(Constants::CLUES_REWARD_NUMBER, 0);
    EXPECT_EQ(Constants::OS, "");
}

TEST_F(Brellmoor, before_the_assets_no_section_is_rendered_and_no_lightbox_mediator_exists) {
    // 120 frames are 2 s, so the load that begins at 7 s is still running at 7.5 s, when the views
    // are looked at.
    seam_->loadFrames = 120;
    launch();
    driver_->advance(7.5);
    ASSERT_TRUE(brellmoor::MainView::exists());
    EXPECT_FALSE(brellmoor::LightboxMediator::exists());
    EXPECT_EQ(driver_->find("BackgroundView")->asContainer()->numChildren(), 0);
    EXPECT_FALSE(driver_->find("MenuView")->visible());
    // The views are all on the stage before the assets arrive, but none is visible yet.
    for (const char* view : {"HomeView", "LevelsView", "GridView", "ScoreView", "SettingsView", "InventoryView"})
        EXPECT_FALSE(driver_->find(view)->visible()) << view;
    EXPECT_EQ(brellmoor::MainView::getInstance().getGrdiState(), "GRID_STATE");
}

TEST_F(Brellmoor, loading_clip_rises_to_mid_screen) {
    // Ten seconds of loading keep the loading view up for the whole test.
    seam_->loadFrames = 600;
    launch();
    while (!brellmoor::MainView::exists()) driver_->advanceFrames(1);
    auto* loading = dynamic_cast<brellmoor::LoadingView*>(driver_->find("LoadingView"));
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->loadingMC, nullptr);
    EXPECT_EQ(loading->loadingMC->scaleX(), 6.0);
    EXPECT_EQ(loading->loadingMC->x(), 360.0);
    // Half its own height below the bottom edge at 1280, the centred clip starts just out of
    // sight.
    EXPECT_EQ(loading->loadingMC->y(), 1280 + loading->loadingMC->height() / 2);
    EXPECT_EQ(loading->bg->width(), 720.0);
    EXPECT_EQ(loading->bg->height(), 1280.0);
    driver_->advance(1.1);
    // After 1.1 s the rise is over, and the clip rests at exactly half of 1280.
    EXPECT_EQ(loading->loadingMC->y(), 640.0);
    EXPECT_EQ(dynamic_cast<engine::Clip*>(loading->loadingMC)->currentLabel(), "movement");
}

TEST_F(Brellmoor, a_start_up_file_that_fails_ends_the_start_up_naming_the_file) {
    seam_->failingFile = "assets/spritesheets/spritesheet1-1.json";
    launch();
    driver_->advance(9);
    EXPECT_TRUE(driver_->app().quitting());
    EXPECT_EQ(brellmoor::Brellmoor::exitCode(), 1);
    EXPECT_TRUE(logHas("start-up stopped: cannot load the start-up file assets/spritesheets/spritesheet1-1.json"));
    // A signal that was not heard has a negative time, so this says that the assets were never
    // reported complete.
    EXPECT_LT(timeOf(SignalsManager::ON_ASSETS_COMPLETED), 0);
}

TEST_F(Brellmoor, keys_a_and_w_switch_the_language_only_after_init) {
    launch();
    driver_->advance(1);
    driver_->key(engine::KeyCode::W);
    EXPECT_TRUE(heardOf(SignalsManager::ON_CLICK_NEW_LANG).empty());
    // 1 + 6.5 = 7.5 s, which is past init.
    driver_->advance(6.5);
    driver_->key(engine::KeyCode::W);
    EXPECT_EQ(brellmoor::Lang::getInstance().getLang(), "es");
    driver_->key(engine::KeyCode::A);
    EXPECT_EQ(brellmoor::Lang::getInstance().getLang(), "en");
    driver_->key(66);
    // One signal for W and one for A after init; the other key adds none.
    EXPECT_EQ(heardOf(SignalsManager::ON_CLICK_NEW_LANG).size(), 2u);
}

TEST_F(Brellmoor, back_key_leaves_from_the_splash_and_from_home_but_not_during_loading) {
    struct Case {
        std::string when;
        // A function, because the steps may run only after the launch of their own case in the
        // loop below.
        std::function<void()> reach;
        bool leaves;
    };
    const std::vector<Case> cases = {
        // Before init the key is the system's, which leaves the app.
        {"splash", [this] { driver_->advance(1); }, true},
        {"loading", [this] { driver_->advance(7.5); }, false},
        {"home", [this] { ASSERT_TRUE(runUntil(SignalsManager::ON_INITIAL_LOADING_FINISHED, 60)); }, true},
    };
    for (const auto& c : cases) {
        // With 600 frames, 10 s, the load is still running when the key comes at 7.5 s; with 30 it
        // could be over by then.
        seam_->loadFrames = c.when == "loading" ? 600 : 30;
        launch();
        c.reach();
        driver_->key(engine::KeyCode::BACK);
        driver_->advanceFrames(2);
        EXPECT_EQ(driver_->app().quitting(), c.leaves) << c.when;
        // Leaving by the back key is a normal end with code 0, unlike a failed start-up file,
        // which gives 1.
        EXPECT_EQ(brellmoor::Brellmoor::exitCode(), 0) << c.when;
        quit();
    }
}

}  // namespace
