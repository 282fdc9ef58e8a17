// The shop overlay in the whole game on its own bundle: opened from HOME and from the play screen's
// drop-down, the clue count it reads (when it opens and when a reward adds clues, at no other time),
// the free-clues button with each answer of the publisher's stand-in, its layout, its languages.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/events/KeyCode.hpp"
#include "src/com/commands/RequestLevelCommand.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/LightboxView.hpp"
#include "src/com/views/sections/InventoryView.hpp"
#include "tests/game/support/ScreensFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::InventoryView;
using brellmoor::SignalsManager;

// Plays the shop through real touches and keys, then compares what its labels show with what the
// save holds and with the signals sent on the bus. A test first writes the publisher's answers to
// a file and starts the game, then opens the shop from HOME or from the play screen's drop-down.
// The signal log is emptied with forget() before a touch whose signals are counted. Tests that
// loop over answers, sizes or languages quit after each round, so the next one starts the game
// anew.
class InventoryViewTest : public testsupport::ScreensFixture {
protected:
    // The answers are written before the game starts. The stream is a temporary, closed at the end
    // of its statement, so the file is complete by then. With no argument it holds an empty
    // object.
    void toHome(const nlohmann::json& answers = nlohmann::json::object()) {
        std::ofstream(folder_ / "services.json") << answers.dump();
        startToHome();
    }
    // Looks the view up at each call, so it also finds the new one after a quit and a restart. The
    // cast to a reference throws if the named object is of another type.
    InventoryView& shop() const { return dynamic_cast<InventoryView&>(named("InventoryView")); }
    // Asks both the view and the navigator, so a shop that is hidden but still registered as the
    // overlay, or the reverse, counts as not open.
    bool open() const { return shop().visible() && brellmoor::Navigator::getInstance().overlaySectionActive == "SHOP"; }
    void openFromHome() {
        tap("home_menu_shop");
        frames(1);
    }
    void openFromTheDropDown() {
        tap("menuHomeImage");
        // The drop-down gets time to come out before its entry is touched.
        seconds(0.6);
        tap("inventory");
        frames(1);
    }
    // Asks for the level directly instead of touching its button, then steps frame by frame until
    // the grid is current, for at most 5 seconds of the driver's clock. It returns void because a
    // failing ASSERT leaves the function without a value.
    void toThePlayScreen() {
        brellmoor::RequestLevelCommand::getInstance().requestLevel("LEVEL1");
        const double until = driver_->now() + 5;
        while (section() != Constants::GRID && driver_->now() < until) frames(1);
        ASSERT_EQ(section(), Constants::GRID);
        seconds(1.5);
    }
    std::string shownCount() const { return shop().countLabel()->getText(); }
    // Reads the user from the database, not from the label or the User object, so a test can tell
    // a stored change from a shown one.
    double storedClues() const { return brellmoor::TWDataBase::getInstance().getUser()->clues; }
    // A clue spent as the clue panel spends one, on the first character of the first level.
    void spendAClue() {
        const auto id = brellmoor::XMLDataModel::getInstance().getCharacterLabelFromNum(1, 1).value_or("");
        // Takes one clue off the stored count, so two calls on a first run's 15 leave 13.
        ASSERT_TRUE(brellmoor::User::getInstance().consumeClue(id).succes);
    }
    // The stage centre of an object.
    engine::Point centreOf(const engine::DisplayObject& object) const {
        // Bounds taken against no parent are in stage coordinates, the ones a touch uses. An
        // object at x 10 that is 20 wide has its centre at 10 + 20 / 2 = 20.
        const engine::Rect r = object.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void touchFreeClues(engine::Point at) {
        // Empties the log first, so a later wait or count sees only what this touch sets off.
        forget();
        tapFreeClues(at.x, at.y);
    }
    // Judged by the fading layer, the part that covers the screen.
    bool lightboxUp() const { return brellmoor::MainView::getInstance().lightboxView->fadingLayer()->visible(); }
};

TEST_F(InventoryViewTest, opened_from_home_it_shows_the_count_and_closes_by_its_button_or_the_back_key) {
    toHome();
    // The view can be found by name before its first opening, hidden and with no count filled in.
    EXPECT_FALSE(shop().visible());
    EXPECT_EQ(shownCount(), "") << "empty until first shown";
    openFromHome();
    ASSERT_TRUE(open());
    EXPECT_EQ(shownCount(), "15") << "a first run's clues";
    EXPECT_EQ(shop().captionLabel()->getText(), "CLUES:");
    EXPECT_EQ(shop().freeCluesLabel()->getText(), "FREE CLUES");
    screenshot("shop_above_home_en");

    forget();
    tap("closeShop");
    EXPECT_FALSE(open());
    ASSERT_EQ(sent(SignalsManager::ON_CLOSE_OVERLAY).size(), 1u);
    // Copies the payload out of the log, so it does not depend on the list it came from.
    const auto closing = sent(SignalsManager::ON_CLOSE_OVERLAY).front().payload;
    EXPECT_EQ(closing.text("id"), "SHOP");
    // Compares the whole list: a second sound on closing would fail here as well.
    EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED), std::vector<std::string>{"cancel_input_sound"});
    EXPECT_EQ(section(), Constants::HOME);

    // Opening again also shows that closing by the button left the shop usable.
    openFromHome();
    ASSERT_TRUE(open());
    driver_->key(engine::KeyCode::BACK);
    frames(1);
    EXPECT_FALSE(open());
    EXPECT_EQ(section(), Constants::HOME) << "the back key closes the overlay and leaves HOME as it was";
}

TEST_F(InventoryViewTest, the_backdrop_takes_every_touch_so_nothing_beneath_the_shop_reacts) {
    toHome();
    openFromHome();
    // The centres of two HOME buttons that lie under the open shop. Touching bare stage points
    // lets whatever is on top take the touch.
    const auto settings = centreOf(named("home_menu_settings"));
    const auto play = centreOf(named("PlayHomeButton"));
    forget();
    for (const auto& at : {settings, play}) {
        driver_->tap(at.x, at.y);
        frames(1);
    }
    EXPECT_TRUE(sent(SignalsManager::ON_BUTTON_CLICKED).empty());
    EXPECT_TRUE(sent(SignalsManager::ON_OVERLAY_SECTION_REQUESTED).empty());
    EXPECT_TRUE(open());
    EXPECT_EQ(section(), Constants::HOME);
}

TEST_F(InventoryViewTest, the_count_is_read_when_the_shop_opens_and_not_while_it_stays_open) {
    toHome();
    spendAClue();
    openFromHome();
    EXPECT_EQ(shownCount(), "14") << "a clue spent before opening";
    spendAClue();
    // The save is at 13 while the label still reads 14, so the two signals below would have
    // something to show if the shop listened to them.
    ASSERT_EQ(storedClues(), 13);
    // What the panels send after a clue spent or a thunderbolt win.
    send(SignalsManager::ON_USER_CONSUME, brellmoor::Payload{});
    send(SignalsManager::ON_REDEEM_FINISHED, brellmoor::Payload{});
    frames(2);
    EXPECT_EQ(shownCount(), "14") << "a clue spent meanwhile shows at the next opening";
    tap("closeShop");
    openFromHome();
    EXPECT_EQ(shownCount(), "13");
    // The next start shows what the save holds.
    quit();
    // Starts on the same folder without writing the answers again; the save there holds the 13.
    startToHome();
    openFromHome();
    EXPECT_EQ(shownCount(), "13");

    // With none left the count shows 0, and the button still answers.
    brellmoor::User::getInstance().clues = 0;
    brellmoor::User::getInstance().getUserModel().clues = 0;
    // The model is what gets stored, so its clues have to be 0 before this call. The User object
    // is set as well, to keep the two in step.
    brellmoor::User::getInstance().updateUser(brellmoor::User::getInstance().getUserModel());
    // The shop is still open with 13 on its label, and only a new opening reads the count again.
    tap("closeShop");
    openFromHome();
    EXPECT_EQ(shownCount(), "0");
    forget();
    tap(InventoryView::VIDEO_BUTTON_ID);
    EXPECT_EQ(sent(SignalsManager::ON_VIDEO_AD_CLICKED).size(), 1u);
}

TEST_F(InventoryViewTest, every_touch_of_the_free_clues_button_even_on_its_text_sends_one_request) {
    toHome();
    openFromHome();
    const auto* button = shop().videoButton();
    // The text lies on top of the button, so this point shows that the label does not swallow the
    // touch. The corner point, 3 pixels in from the top left, tries the edge of the button's area.
    const auto text = centreOf(*shop().freeCluesLabel()->getBitmap());
    const engine::Rect r = button->getBounds(nullptr);
    const engine::Point corner{r.x + 3, r.y + 3};
    for (const auto& at : {centreOf(*button), text, corner}) {
        forget();
        driver_->tap(at.x, at.y);
        frames(1);
        const auto taps = sent(SignalsManager::ON_VIDEO_AD_CLICKED);
        ASSERT_EQ(taps.size(), 1u);
        EXPECT_EQ(taps[0].payload.text("id"), InventoryView::VIDEO_BUTTON_ID);
        // The signal carries whole pixels: a touch at 243.5 is reported as 243.
        EXPECT_EQ(taps[0].payload.number("x"), std::floor(at.x)) << "the stage position of the touch";
        EXPECT_EQ(taps[0].payload.number("y"), std::floor(at.y));
        EXPECT_EQ(button->getState(), 0) << "never the disabled picture";
        // The request raised the busy lightbox over everything: the next touch waits for its end.
        const double until = driver_->now() + 10;
        while (lightboxUp() && driver_->now() < until) frames(1);
        // A lightbox still up would take the next touch of the loop, and that round would then
        // count no request.
        ASSERT_FALSE(lightboxUp());
    }
}

TEST_F(InventoryViewTest, a_video_reward_while_the_shop_is_open_raises_the_count_at_once_and_stores_it) {
    toHome({{"videoSeconds", 1.0}});
    openFromHome();
    ASSERT_EQ(shownCount(), "15");
    touchFreeClues(centreOf(*shop().videoButton()));
    // The order is the point here: the video starts, the lightbox covers the screen, and the count
    // changes only when the database reports its update. The reward adds 15, so 15 becomes 30.
    ASSERT_TRUE(waitForSent(SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED, 2));
    EXPECT_TRUE(lightboxUp());
    ASSERT_TRUE(waitForSent(SignalsManager::ON_INAPP_PURCHASE_DATABASE_UPDATED, 3));
    EXPECT_EQ(shownCount(), "30") << "no reopening";
    EXPECT_EQ(storedClues(), 30);
    // The lightbox outlasts the change of the count, so some more frames run before it is checked.
    frames(66);
    EXPECT_FALSE(lightboxUp()) << "the clue panel's mediator takes it down after the reward";
    EXPECT_TRUE(open());
    tap("closeShop");
    openFromHome();
    // Reading the save again gives the same 30, so the label was not merely raised on screen.
    EXPECT_EQ(shownCount(), "30");
}

TEST_F(InventoryViewTest, a_video_that_brings_no_reward_leaves_the_count_and_takes_the_lightbox_down) {
    struct Case {
        const char* name;
        nlohmann::json answers;
    };
    // Each way a request can end without a reward: nothing to play, a video that runs without
    // paying out, one closed by the player, one that fails, and a publisher that is not supported.
    const std::vector<Case> cases = {
        {"no video", {{"videoAvailable", false}}},
        {"no reward", {{"videoResult", "noReward"}, {"videoSeconds", 1.0}}},
        {"dismissed", {{"videoResult", "dismissed"}, {"videoSeconds", 1.0}}},
        {"failed", {{"videoResult", "failed"}}},
        {"unsupported", {{"publisherSupported", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toHome(c.answers);
        openFromHome();
        touchFreeClues(centreOf(*shop().videoButton()));
        EXPECT_TRUE(lightboxUp());
        // The 3 seconds leave room for the videos that last 1 second. The further 1.5 seconds let
        // the fading end before the layer is checked.
        ASSERT_TRUE(waitForSent(SignalsManager::ON_LIGHTBOX_HIDE, 3));
        seconds(1.5);
        EXPECT_FALSE(lightboxUp()) << "the input is not left blocked";
        EXPECT_EQ(shownCount(), "15");
        EXPECT_EQ(storedClues(), 15);
        // The shop answers the player again.
        tap("closeShop");
        EXPECT_FALSE(open());
        // Ends the run so that the next case can start with its own answers.
        quit();
    }
}

TEST_F(InventoryViewTest, its_layout_follows_the_display_scale_and_each_language) {
    struct Stage {
        int width, height;
        const char* snapshot;
    };
    // Scales 4 and 3; the smaller stage has an odd half left over around the panel.
    for (const Stage& stage : {Stage{720, 1280, "shop_above_home_ru"}, Stage{487, 800, "shop_above_home_ru_scale3"}}) {
        SCOPED_TRACE(stage.snapshot);
        // Written here because toHome() takes no stage size.
        std::ofstream(folder_ / "services.json") << "{}";
        startToHome(stage.width, stage.height);
        openFromHome();
        const auto& utils = brellmoor::Utils::getInstance();
        const double s = utils.scale;
        InventoryView& view = shop();
        const engine::Rect panel = view.panel()->getBounds(nullptr);
        // Dividing by 2.0 keeps the half: a stage 487 wide has its middle at 243.5, and the panel
        // is expected there without rounding.
        EXPECT_DOUBLE_EQ(panel.x, utils.stageWidth / 2.0 - panel.width / 2);
        EXPECT_DOUBLE_EQ(panel.y, utils.stageHeight / 2.0 - panel.height / 2);
        const engine::Rect close = view.closeButton()->getBounds(nullptr);
        // Offsets are in design pixels times the scale: 125 gives 500 at scale 4 and 375 at scale
        // 3. The negative y puts the button's top edge above the panel's.
        EXPECT_DOUBLE_EQ(close.x - panel.x, 125 * s);
        EXPECT_DOUBLE_EQ(close.y - panel.y, -10 * s);
        const engine::Rect video = view.videoButton()->image->getBounds(nullptr);
        EXPECT_DOUBLE_EQ(video.x - panel.x, 7 * s);
        EXPECT_DOUBLE_EQ(video.y - panel.y, 143 * s);
        const engine::Rect icon = named("cluesIcon").getBounds(nullptr);
        // A negative scaleX draws the icon to the left of its own x, so its place is checked by
        // its bounds.
        EXPECT_DOUBLE_EQ(icon.x - panel.x, 5 * s) << "mirrored, in its own place";
        EXPECT_DOUBLE_EQ(icon.y - panel.y, -13 * s);
        EXPECT_LT(named("cluesIcon").scaleX(), 0);
        EXPECT_DOUBLE_EQ(icon.width, brellmoor::Assets::getInstance().getImage("cluesIcon")->width()) << "at full size";

        // The expected places are worked out from the measured widths of the texts, so the same
        // checks hold for any language.
        auto checkTexts = [&](const std::string& lang) {
            SCOPED_TRACE(lang);
            const auto* caption = view.captionLabel();
            const auto* count = view.countLabel();
            EXPECT_DOUBLE_EQ(count->x(), caption->width() + 3 * s);
            // The count's right edge is the width of caption and count together. With a plate 200
            // wide and a count at x 80 that is 20 wide, the group starts at (200 - 100) / 2 = 50.
            EXPECT_DOUBLE_EQ(view.countGroup()->x(), (view.countPlate()->width() - (count->x() + count->width())) / 2);
            // At scale 4 the count sits 5 pixels higher, before its own size adjustment.
            EXPECT_DOUBLE_EQ(count->y(), 6 * s + (s == 4 ? -5 : 0) + count->yAdjust);
            EXPECT_DOUBLE_EQ(caption->y(), 6 * s + caption->yAdjust);
            const auto* text = view.freeCluesLabel();
            // Centred on the button's picture, then moved 8 design pixels to the right.
            EXPECT_DOUBLE_EQ(text->x(), (view.videoButton()->image->width() - text->width()) / 2 + 8 * s);
            EXPECT_DOUBLE_EQ(view.freeCluesShadow()->x(), text->x());
            EXPECT_GT(text->width(), 0);
            EXPECT_LE(text->width(), view.videoButton()->image->width() - 8 * s) << "one line inside the button";
        };
        checkTexts("en");
        // Kept from the English layout, to compare with after the change of language.
        const double textY = view.freeCluesLabel()->y();
        brellmoor::Lang::getInstance().setLang("ru");
        frames(1);
        EXPECT_FALSE(view.captionLabel()->getText().empty());
        EXPECT_NE(view.captionLabel()->getText(), "CLUES:");
        EXPECT_NE(view.freeCluesLabel()->getText(), "FREE CLUES");
        checkTexts("ru");
        EXPECT_DOUBLE_EQ(view.freeCluesLabel()->y(), textY) << "a new language moves the caption only across";
        screenshot(stage.snapshot);
        // The next size begins with the English checks, so the language is put back before the run
        // ends.
        brellmoor::Lang::getInstance().setLang("en");
        quit();
    }
}

TEST_F(InventoryViewTest, it_opens_above_the_play_screen_which_stays_current) {
    for (const char* lang : {"en", "ru"}) {
        SCOPED_TRACE(lang);
        toHome();
        // Set before the level is opened, so the grid and the shop above it both come up in this
        // language.
        brellmoor::Lang::getInstance().setLang(lang);
        toThePlayScreen();
        openFromTheDropDown();
        ASSERT_TRUE(open());
        // The navigator keeps the overlay apart from the section, so opening the shop does not
        // change the section.
        EXPECT_EQ(section(), Constants::GRID);
        EXPECT_EQ(shownCount(), "15");
        screenshot(std::string("shop_above_the_play_screen_") + lang);
        driver_->key(engine::KeyCode::BACK);
        frames(1);
        EXPECT_FALSE(open());
        // One press of the back key closes the overlay only; the grid beneath does not take it as
        // its own.
        EXPECT_EQ(section(), Constants::GRID);
        quit();
    }
}

}  // namespace
