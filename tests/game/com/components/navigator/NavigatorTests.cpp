// Section switching: the registry, set with its deferred show, overlays, titles and menu states.
#include "src/com/components/navigator/Navigator.hpp"

#include <gtest/gtest.h>

#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/HomeMediator.hpp"
#include "src/com/mediator/SectionMediator.hpp"
#include "tests/game/support/GameDataFixture.hpp"
#include "tests/game/support/RealBundle.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::Navigator;
using brellmoor::Payload;
using brellmoor::SignalsManager;

// A section without content of its own that counts how often it is shown. The count tells a view
// shown again from one that simply stayed visible.
class CountingView : public brellmoor::View {
public:
    void renderView() {}
    void show() override {
        ++shows;
        // The call is passed on so that the view really becomes visible, which the tests check as
        // well.
        View::show();
    }
    int shows = 0;
};

// Registers the home section and five counting sections with the navigator and records the signals
// it sends. Tests send requests over the bus or call set, and compare the recorded list. A switch
// changes the current section at once but shows the new view a frame later, so many tests run one
// frame before they look at visibility.
class NavigatorTest : public testsupport::GameDataFixture {
protected:
    struct Sent {
        std::string signal;
        std::string id;
        std::string label;
        // Kept only to compare with the address of a view. It stays null for signals that carry
        // none.
        brellmoor::PayloadObject* view;
    };

    void SetUp() override {
        testsupport::useRealBundle();  // the real interface texts and pictures; the levels stay the fixture's
        GameDataFixture::SetUp();
        auto& assets = brellmoor::Assets::getInstance();
        assets.loadAssets();
        // Assets load over several frames, so frames are run until they are done, with a cap of 60
        // so that a failed load ends in the assertion below and not in an endless loop.
        for (int i = 0; i < 60 && !assets.assetsCompleted(); ++i) runFrames(1);
        ASSERT_TRUE(assets.assetsCompleted());
        homeViewOwner = std::make_unique<brellmoor::HomeView>();
        homeView = homeViewOwner.get();
        home = std::make_unique<brellmoor::HomeMediator>(homeView);
        homeView->renderView();
        for (const std::string& id :
             {Constants::LEVELS, Constants::GRID, Constants::SCORE, Constants::INVENTORY, Constants::SETTINGS}) {
            viewOwners[id] = std::make_unique<CountingView>();
            // The mediator gets a plain pointer, so the view has to live longer than it does.
            others[id] = std::make_unique<brellmoor::SectionMediator<CountingView>>(viewOwners[id].get(), id);
        }
        Navigator& nav = Navigator::getInstance();
        nav.add(home.get(), Constants::HOME);
        for (const std::string& id :
             {Constants::LEVELS, Constants::GRID, Constants::SCORE, Constants::INVENTORY, Constants::SETTINGS})
            nav.add(others[id].get(), id);
        // Listening starts after the sections are added, so the record begins empty of whatever
        // adding them may send.
        auto& bus = SignalsManager::getInstance();
        for (const std::string& id : {SignalsManager::ON_VIEW_LOAD, SignalsManager::ON_VIEW_UNLOAD,
                                      SignalsManager::ON_NEW_SECTION_TITLE, SignalsManager::ON_RESOLVE_VIEW,
                                      SignalsManager::ON_SOUND_TRIGGEDED, SignalsManager::ON_HOME_SHOW_FINISHED})
            bus.addCallback(id, this, "test", [this, id](const Payload* p) {
                sent.push_back({id, p ? p->text("id") : "", p ? p->text("label") : "",
                                p ? p->object<brellmoor::PayloadObject>("view") : nullptr});
            });
    }
    void TearDown() override { GameDataFixture::TearDown(); }
    void send(const std::string& signal, const std::string& id) {
        SignalsManager::getInstance().dispatchSignal(signal, Payload{{"id", id}});
    }
    void loadingFinished() {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_INITIAL_LOADING_FINISHED, Payload{});
    }
    // Flattens the record to one text per signal: name, blank, id, label. A signal with neither id
    // nor label keeps the blank at its end, as in "ON_HOME_SHOW_FINISHED ".
    std::vector<std::string> signals() const {
        std::vector<std::string> out;
        for (const auto& s : sent) out.push_back(s.signal + " " + s.id + s.label);
        return out;
    }

    // Made in SetUp, after the fixture has made the bus they hold.
    std::unique_ptr<brellmoor::HomeView> homeViewOwner;
    // Both owners of views stand before the mediators. Members are destroyed in reverse order, so
    // the mediators go first and do not outlive the views they point to.
    std::map<std::string, std::unique_ptr<CountingView>> viewOwners;
    brellmoor::HomeView* homeView = nullptr;
    // Only for ids made in SetUp. The lookup would add an empty entry for another id and then
    // follow a null pointer. The home section is not in this map either, so tests use homeView for
    // it.
    CountingView& view(const std::string& id) { return *viewOwners[id]; }
    std::unique_ptr<brellmoor::HomeMediator> home;
    std::map<std::string, std::unique_ptr<brellmoor::SectionMediator<CountingView>>> others;
    std::vector<Sent> sent;
};

TEST_F(NavigatorTest, adding_a_section_hides_its_view_and_nothing_is_current) {
    EXPECT_FALSE(homeView->visible());
    for (auto& [id, v] : viewOwners) EXPECT_FALSE(v->visible()) << id;
    EXPECT_FALSE(Navigator::getInstance().hasCurrentSection());
    EXPECT_EQ(Navigator::getInstance().overlaySectionActive, "");
}

TEST_F(NavigatorTest, loading_finished_starts_home_and_sets_it_with_its_title_only) {
    loadingFinished();
    EXPECT_EQ(Navigator::getInstance().getCurrentSection(), "HOME");
    // No unload and no menu state are sent here, as there is no section to leave.
    EXPECT_EQ(signals(), (std::vector<std::string>{"ON_NEW_SECTION_TITLE HOME"}));
    runFrames(1);
    EXPECT_TRUE(homeView->visible());
    EXPECT_EQ(signals().back(), "ON_VIEW_LOAD HOME");
    EXPECT_EQ(sent.back().view, homeView);
    // Home fades in for about a second and reports when it is done, so the finish signal is the
    // last one recorded after these frames.
    runFrames(61);
    EXPECT_EQ(homeView->alpha(), 1.0);
    EXPECT_EQ(signals().back(), "ON_HOME_SHOW_FINISHED ");
}

TEST_F(NavigatorTest, navigation_requests_follow_the_table) {
    struct Case {
        std::string from, to, title, menuState;
    };
    const std::vector<Case> cases = {
        {"HOME", "LEVELS", "UNLOCKED 0 / 9", "MENU_STATE_ALL"},
        {"LEVELS", "HOME", "HOME", "MENU_STATE_HOME"},
        {"LEVELS", "GRID", "", "MENU_STATE_ALL"},
        {"GRID", "LEVELS", "UNLOCKED 0 / 9", "MENU_STATE_ALL"},
    };
    loadingFinished();
    runFrames(2);
    for (const auto& c : cases) {
        // Most cases already start where the one before ended. Only LEVELS to GRID needs this
        // extra trip, because the case before it ended at HOME.
        if (Navigator::getInstance().getCurrentSection() != c.from)
            send(SignalsManager::ON_NAVIGATION_REQUESTED, c.from);
        // Lets the view of the starting section finish its deferred show, so its load signal is
        // not counted with the switch under test.
        runFrames(1);
        sent.clear();
        send(SignalsManager::ON_NAVIGATION_REQUESTED, c.to);
        EXPECT_EQ(Navigator::getInstance().getCurrentSection(), c.to);
        EXPECT_EQ(Navigator::getInstance().getPreviousSection(), c.from);
        // Everything but the load comes within the request itself, in this order: unload, title,
        // menu state. The grid has no title, so that signal is left out for it.
        std::vector<std::string> expected = {"ON_VIEW_UNLOAD " + c.from};
        if (!c.title.empty()) expected.push_back("ON_NEW_SECTION_TITLE " + c.title);
        expected.push_back("ON_RESOLVE_VIEW " + c.menuState);
        EXPECT_EQ(signals(), expected) << c.from << " -> " << c.to;
        runFrames(1);
        EXPECT_EQ(signals().back(), "ON_VIEW_LOAD " + c.to);
        brellmoor::View* fromView = c.from == "HOME" ? static_cast<brellmoor::View*>(homeView) : &view(c.from);
        brellmoor::View* toView = c.to == "HOME" ? static_cast<brellmoor::View*>(homeView) : &view(c.to);
        EXPECT_FALSE(fromView->visible());
        EXPECT_TRUE(toView->visible());
    }
}

TEST_F(NavigatorTest, the_current_section_again_hides_and_shows_it_again) {
    loadingFinished();
    runFrames(1);
    send(SignalsManager::ON_NAVIGATION_REQUESTED, "LEVELS");
    runFrames(1);
    EXPECT_EQ(view("LEVELS").shows, 1);
    send(SignalsManager::ON_NAVIGATION_REQUESTED, "LEVELS");
    // The view is hidden within the request and comes back only with the next frame.
    EXPECT_FALSE(view("LEVELS").visible());
    EXPECT_EQ(Navigator::getInstance().getPreviousSection(), "LEVELS");
    runFrames(1);
    EXPECT_TRUE(view("LEVELS").visible());
    EXPECT_EQ(view("LEVELS").shows, 2);
}

TEST_F(NavigatorTest, two_sets_in_one_turn_leave_only_the_second_and_load_twice) {
    loadingFinished();
    runFrames(1);
    sent.clear();
    // No frame runs between the two calls, so both deferred shows are still waiting when the frame
    // comes.
    Navigator::getInstance().set("LEVELS");
    Navigator::getInstance().set("GRID");
    runFrames(1);
    EXPECT_FALSE(view("LEVELS").visible());
    EXPECT_TRUE(view("GRID").visible());
    std::vector<Sent> loads;
    for (const auto& s : sent)
        if (s.signal == SignalsManager::ON_VIEW_LOAD) loads.push_back(s);
    ASSERT_EQ(loads.size(), 2u);
    // Each deferred show reports the id it was set with but takes the view that is current when it
    // runs. The first one therefore says LEVELS and carries the view of the grid.
    EXPECT_EQ(loads[0].id, "LEVELS");
    EXPECT_EQ(loads[0].view, &view("GRID"));
    EXPECT_EQ(loads[1].id, "GRID");
}

TEST_F(NavigatorTest, a_switch_before_loading_finished_sends_no_title) {
    send(SignalsManager::ON_NAVIGATION_REQUESTED, "LEVELS");
    // Nothing was current, so there is no unload either. The load is not in the list because no
    // frame has run.
    EXPECT_EQ(signals(), (std::vector<std::string>{"ON_RESOLVE_VIEW MENU_STATE_ALL"}));
}

TEST_F(NavigatorTest, overlays_open_above_the_current_section_and_close_with_the_cancel_sound) {
    loadingFinished();
    runFrames(1);
    for (const std::string overlay : {"SCORE", "SETTINGS", "SHOP"}) {
        sent.clear();
        send(SignalsManager::ON_OVERLAY_SECTION_REQUESTED, overlay);
        // Checked without running a frame: unlike a section switch, an overlay is shown within the
        // request.
        EXPECT_TRUE(view(overlay).visible());
        EXPECT_TRUE(homeView->visible());
        EXPECT_EQ(Navigator::getInstance().getCurrentSection(), "HOME");
        EXPECT_EQ(Navigator::getInstance().overlaySectionActive, overlay);
        // The section beneath is neither unloaded nor given a new title or menu state.
        EXPECT_EQ(signals(), (std::vector<std::string>{"ON_VIEW_LOAD " + overlay}));
        sent.clear();
        send(SignalsManager::ON_CLOSE_OVERLAY, overlay);
        EXPECT_FALSE(view(overlay).visible());
        EXPECT_EQ(Navigator::getInstance().overlaySectionActive, "");
        // The unload comes before the sound, and the section beneath needs no load because it was
        // never hidden.
        EXPECT_EQ(signals(),
                  (std::vector<std::string>{"ON_VIEW_UNLOAD " + overlay, "ON_SOUND_TRIGGEDED cancel_input_sound"}));
    }
}

TEST_F(NavigatorTest, an_unknown_section_id_is_logged_and_ignored) {
    loadingFinished();
    runFrames(1);
    sent.clear();
    send(SignalsManager::ON_NAVIGATION_REQUESTED, "ABOUT");
    send(SignalsManager::ON_OVERLAY_SECTION_REQUESTED, "EXTRAS");
    // Closing with no overlay open, and the request without an id that follows, must be just as
    // harmless as the unknown names.
    send(SignalsManager::ON_CLOSE_OVERLAY, "");
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, Payload{});
    // Gives a wrongly deferred show the chance to appear before the record is checked for being
    // empty.
    runFrames(1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Navigator::getInstance().getCurrentSection(), "HOME");
    EXPECT_EQ(Navigator::getInstance().overlaySectionActive, "");
    EXPECT_TRUE(homeView->visible());
    auto logged = [this](const std::string& text) {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("unknown section \"ABOUT\" ignored"));
    EXPECT_TRUE(logged("unknown section \"EXTRAS\" ignored"));
}

TEST_F(NavigatorTest, the_levels_title_follows_the_language_at_the_moment_of_the_switch) {
    loadingFinished();
    runFrames(1);
    send(SignalsManager::ON_NAVIGATION_REQUESTED, "LEVELS");
    // Changing the language does not send the title again by itself, which is why the list below
    // has four entries and not five.
    brellmoor::Lang::getInstance().setLang("es");
    send(SignalsManager::ON_NAVIGATION_REQUESTED, "HOME");
    send(SignalsManager::ON_NAVIGATION_REQUESTED, "LEVELS");
    std::vector<std::string> titles;
    for (const auto& s : sent)
        if (s.signal == SignalsManager::ON_NEW_SECTION_TITLE) titles.push_back(s.label);
    // The first HOME comes from the end of loading. The Spanish text appears only with the second
    // switch to the levels.
    EXPECT_EQ(titles, (std::vector<std::string>{"HOME", "UNLOCKED 0 / 9", "HOME", "DESBLOQUEADOS 0 / 9"}));
}

}  // namespace
