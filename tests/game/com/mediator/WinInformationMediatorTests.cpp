// The win sequence on the real bundle: panel order and times, the skip, and the wins of a level
// booked through the real commands, each panel shown once; snapshots of the panels.
#include "src/com/mediator/WinInformationMediator.hpp"

#include <gtest/gtest.h>

#include "src/com/commands/WinCharacterCommand.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "src/com/views/sections/WinInformationView.hpp"
#include "tests/game/support/WinScreenFixture.hpp"

using brellmoor::Constants;
using brellmoor::SignalsManager;
using brellmoor::WinInformationMediator;

namespace {

// The view hangs in the fixture's scene and is handed to the mediator singleton, so the tests
// drive the mediator and read the result from the view's panels and from the signals gathered in
// heard_.
class WinInformationMediatorTest : public testsupport::WinScreenFixture {
protected:
    void SetUp() override {
        WinScreenFixture::SetUp();
        seededRandom(7);
        view_ = root_->addChild(std::make_unique<brellmoor::WinInformationView>());
        mediator().setView(view_);
        // Each signal the tests below look up with heardOf or timesOf is named in this list. A
        // test that looks for another signal needs it added here first.
        record({SignalsManager::ON_SOUND_TRIGGEDED, SignalsManager::ON_WIN_INFORMATION_FINISHED,
                SignalsManager::ON_WIN_PANEL_END_ANIMATION, SignalsManager::ON_LEVEL_UNLOCKED});
    }
    WinInformationMediator& mediator() { return WinInformationMediator::getInstance(); }

    // The points entry always comes first, then the level, then the badge. The tests rely on this
    // order for the start times, so win(true, true) is the three-panel case and win(false, false)
    // the shortest.
    brellmoor::WinInformationList win(bool level, bool badge) {
        brellmoor::WinInformationList list;
        list.emplace_back(brellmoor::WinPointsModel{57, 100, false, 1});
        if (level) list.emplace_back(brellmoor::WinLevelModel{0, 3, "level"});
        if (badge) list.emplace_back(brellmoor::WinBadgeModel{4, 5, "badge"});
        return list;
    }
    // Times come out in seconds relative to start, a now() taken before the sequence began. An
    // empty id accepts the signal whatever its id; otherwise only entries with that id count,
    // which is how the intro sound is told from other sounds.
    std::vector<double> timesOf(const std::string& signal, const std::string& id, double start) {
        std::vector<double> times;
        for (const auto& h : heardOf(signal)) {
            if (id.empty() || h.id == id) times.push_back(h.time - start);
        }
        return times;
    }
    // The press goes out as the button signal with the id skipWin, not as a call on the mediator,
    // so the mediator's own listening is tested too.
    void skip() {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED,
                                                     brellmoor::Payload{{"id", "skipWin"}});
    }

    // Not owned here: SetUp gives the view to root_ as a unique_ptr and keeps only the pointer
    // that addChild returns.
    brellmoor::WinInformationView* view_ = nullptr;
};

// The first panel starts at 1.0 s, the second at 4.0 and the third at 8.0. The end comes at 3.5 s
// for one panel and 4 s later for each further one: 3.5, 7.5, 11.5. A level alone and a badge
// alone therefore take the same time.
TEST_F(WinInformationMediatorTest, panels_play_in_order_and_the_sequence_ends_once_on_time) {
    struct Case {
        bool level, badge;
        std::vector<double> intros;
        double end;
    };
    const std::vector<Case> cases = {{false, false, {1.0}, 3.5},
                                     {true, false, {1.0, 4.0}, 7.5},
                                     {false, true, {1.0, 4.0}, 7.5},
                                     {true, true, {1.0, 4.0, 8.0}, 11.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + std::to_string(c.badge));
        // The cases share one mediator and one view, so what the previous case recorded must go,
        // or its end signal would be counted again.
        heard_.clear();
        double start = now();
        mediator().preparePanels();
        // preparePanels leaves the title scaled to nothing, and the check after the run expects it
        // back at full scale.
        EXPECT_EQ(view_->titleHolder->scaleX(), 0);
        mediator().showInformacion(win(c.level, c.badge));
        EXPECT_TRUE(mediator().isShowing());
        // 14 s is longer than the longest sequence of 11.5 s, so a second end signal would still
        // be heard and fail the count of one below.
        runSeconds(14);
        auto intros = timesOf(SignalsManager::ON_SOUND_TRIGGEDED, Constants::SOUND_INTRO_PANEL, start);
        // This must stop the test on a mismatch, because the loop below uses the index of intros
        // on c.intros as well.
        ASSERT_EQ(intros.size(), c.intros.size());
        for (std::size_t i = 0; i < intros.size(); ++i) EXPECT_NEAR(intros[i], c.intros[i], 0.04);
        auto ends = timesOf(SignalsManager::ON_WIN_INFORMATION_FINISHED, "", start);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0], c.end, 0.05);
        EXPECT_FALSE(mediator().isShowing());
        EXPECT_EQ(view_->titleHolder->scaleX(), 1);
    }
}

// The end is measured from the first press only. With presses at 2.0 and 2.3 s it is due at 2.6,
// not 2.9, so later presses neither restart the delay nor add a second end.
TEST_F(WinInformationMediatorTest, a_skip_ends_the_sequence_once_0_6_s_after_the_first_press) {
    struct Case {
        const char* what;
        std::vector<double> presses;  // seconds after the start
    };
    const std::vector<Case> cases = {
        {"during the count", {2.0}},
        {"twice", {2.0, 2.3}},
        {"before the first panel", {0.2}},
        {"in the last second of the points panel", {3.0}},
        {"in the level panel", {5.0, 5.1, 5.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard_.clear();
        double start = now();
        mediator().preparePanels();
        mediator().showInformacion(win(true, true));
        double at = 0;
        for (double press : c.presses) {
            // Presses are given from the start, but runSeconds advances from the present moment,
            // so only the difference is run: 5.0, 5.1 and 5.2 become steps of 5.0, 0.1 and 0.1.
            runSeconds(press - at);
            at = press;
            skip();
        }
        // Even after the earliest press at 0.2 s this runs past 11.5 s, where an unskipped
        // sequence of three panels would end, so a leftover timer would show up as a second end.
        runSeconds(13);
        auto ends = timesOf(SignalsManager::ON_WIN_INFORMATION_FINISHED, "", start);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0], c.presses.front() + 0.6, 0.05);
        // The casts to the common base give the braced list a single element type, which the loop
        // needs.
        for (auto* p : {static_cast<brellmoor::WinPanel*>(view_->pointsPanel),
                        static_cast<brellmoor::WinPanel*>(view_->levelPanel),
                        static_cast<brellmoor::WinPanel*>(view_->badgePanel)}) {
            EXPECT_FALSE(p->visible()) << p->name();
        }
        // A panel that started before the press is allowed. For the press at 0.2 s the bound is
        // 0.75, before the first panel's usual start at 1.0, so no intro sound may be heard at
        // all.
        for (double t : timesOf(SignalsManager::ON_SOUND_TRIGGEDED, Constants::SOUND_INTRO_PANEL, start)) {
            EXPECT_LT(t, c.presses.front() + 0.55) << "no panel starts after a skip";
        }
        // An end of animation is accepted only from before the press: with a press at 5.0 s the
        // points panel may have finished, but the level panel it interrupts must not report an
        // end.
        for (double t : timesOf(SignalsManager::ON_WIN_PANEL_END_ANIMATION, "", start)) {
            EXPECT_LT(t, c.presses.front()) << "the panel that played was stopped";
        }
    }
    heard_.clear();
    skip();
    runSeconds(1);
    EXPECT_TRUE(heardOf(SignalsManager::ON_WIN_INFORMATION_FINISHED).empty()) << "a skip after the end does nothing";
}

// The wins are booked one after another on the same user and database, so points and level build
// up from win to win. The panel lists are collected first and compared after the loop.
TEST_F(WinInformationMediatorTest, the_wins_of_a_level_unlock_the_next_at_20_and_show_every_panel_once) {
    auto& user = brellmoor::User::getInstance();
    initDatabase();
    std::map<int, std::vector<std::string>> panelsOfWin;
    for (int place = 1; place <= 20; ++place) {
        // Grid and place are set again before each win, so that the user stands on the character
        // about to be won.
        user.currentGridNum = 1;
        user.setCurrentCharacterNumber(place, 1);
        heard_.clear();
        double start = now();
        auto& levels = brellmoor::XMLDataModel::getInstance();
        // The label is dereferenced without a check, so the bundle must hold a character at each
        // of the 20 places of level 1.
        brellmoor::WinCharacterCommand(*levels.getCharacterLabelFromNum(1, place), 1000, 1, false,
                                       levels.getCharacterVersion(1, place));
        // Copied straight after the command, before time runs, so that it holds the panels chosen
        // for this win.
        panelsOfWin[place] = mediator().panelIDsArray;
        runSeconds(12);
        auto ends = timesOf(SignalsManager::ON_WIN_INFORMATION_FINISHED, "", start);
        ASSERT_EQ(ends.size(), 1u) << "win " << place;
        // Same timing as in the first test: one panel ends at 3.5 s, two at 7.5, and the three
        // panels of win 20 at 11.5, just inside the 12 s run.
        EXPECT_NEAR(ends[0], 3.5 + 4.0 * (panelsOfWin[place].size() - 1), 0.05) << "win " << place;
        EXPECT_EQ(heardOf(SignalsManager::ON_WIN_PANEL_END_ANIMATION).size(), panelsOfWin[place].size());
        EXPECT_EQ(heardOf(SignalsManager::ON_LEVEL_UNLOCKED).size(), place == 20 ? 1u : 0u);
    }
    const std::vector<std::string> points = {Constants::WIN_PANEL_POINTS};
    for (int place = 1; place <= 20; ++place) {
        std::vector<std::string> want = points;
        if (place == 20) want.push_back(Constants::WIN_PANEL_LEVEL);
        // 100 points a win: 300, 800, 1300 and 2000 points reach powers 1 to 4.
        if (place == 3 || place == 8 || place == 13 || place == 20) want.push_back(Constants::WIN_PANEL_BADGE);
        // The comparison covers order as well as content: win 20 must list points, level and badge
        // in that order.
        EXPECT_EQ(panelsOfWin[place], want) << "win " << place;
    }
    EXPECT_EQ(user.level, 2);
    EXPECT_EQ(user.punctuation, 2000);
    // The level is read from the database too, since a right value in memory alone would not show
    // that it was stored.
    EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->level, 2);
}

TEST_F(WinInformationMediatorTest, snapshots_of_the_points_level_and_power_panels) {
    mediator().preparePanels();
    brellmoor::WinInformationList list;
    list.emplace_back(brellmoor::WinPointsModel{57, 75, false, 2});
    list.emplace_back(brellmoor::WinLevelModel{0, 2, "level"});
    list.emplace_back(brellmoor::WinBadgeModel{2, 3, "badge"});
    mediator().showInformacion(list);
    runSeconds(2.0);
    snapshot("win_points_mid_count");
    auto mid = view_->pointsPanel->digits();
    EXPECT_TRUE(mid[2].lit);
    runSeconds(1.2);
    snapshot("win_points_end");
    EXPECT_EQ(view_->pointsPanel->digits()[1].text, "7");
    EXPECT_TRUE(view_->pointsPanel->badgeIcon->visible());
    runSeconds(2.8);
    snapshot("win_level_panel");
    EXPECT_EQ(view_->currentPanel, view_->levelPanel);
    runSeconds(4.0);
    snapshot("win_power_panel");
    EXPECT_EQ(view_->currentPanel, view_->badgePanel);
}

}  // namespace

namespace {

TEST_F(WinInformationMediatorTest, a_language_change_redraws_the_title_and_the_panel_texts_centred_again) {
    mediator().preparePanels();
    mediator().showInformacion(win(false, false));
    runSeconds(2);
    // The middle of the drawn text in the parent's coordinates: the label's x plus the offset of
    // its bounds plus half the width. With x at -50, no offset and a width of 100 this gives 0,
    // the holder's origin.
    auto centreOf = [](const brellmoor::Label& label) {
        return label.x() + label.opaqueBounds().x + label.width() / 2;
    };
    double widthBefore = view_->title->width();
    EXPECT_NEAR(centreOf(*view_->title), 0, 1.0);
    std::string before = view_->pointsPanel->hintPanel->sentence->getText();
    // Only the language is changed; nothing is called on the view, so it has to follow by itself
    // within the two frames that run next.
    brellmoor::Lang::getInstance().setLang("es");
    runFrames(2);
    // This works because the title differs in width between the two languages; a pair of equally
    // wide titles would fail here even when redrawn.
    EXPECT_NE(view_->title->width(), widthBefore) << "the title is drawn in the new language";
    EXPECT_NEAR(centreOf(*view_->title), 0, 1.0) << "and centred on its holder again";
    EXPECT_NEAR(centreOf(*view_->titleShadow), 0, 1.0);
    EXPECT_EQ(view_->pointsPanel->hintPanel->sentence->getText(), before)
        << "the tip keeps its text until the next win";
    snapshot("win_points_spanish");
}

}  // namespace
