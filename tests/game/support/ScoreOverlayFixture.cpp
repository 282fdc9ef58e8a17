// The whole game on the real bundle with the score overlay in reach.
#include "tests/game/support/ScoreOverlayFixture.hpp"

#include "src/com/commands/RequestLevelCommand.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/XMLDataModel.hpp"

namespace testsupport {

using brellmoor::Constants;
using brellmoor::SignalsManager;

// Stores chosen totals in the player's row, restarts the game so that it reads them back, and
// opens the score overlay by taps from HOME or above level 1. Most steps end in fatal assertions,
// which leave only the method they stand in, so a test that must stop there has to check for the
// failure itself.
void ScoreOverlayFixture::startWithSave(const Save& save) {
    startToHome();
    auto& db = brellmoor::TWDataBase::getInstance();
    auto row = db.getUser();
    ASSERT_TRUE(row.has_value());
    row->punctuation = save.points;
    row->golds = save.golds;
    row->silvers = save.silvers;
    row->bronzes = save.bronzes;
    db.updateUser(*row);
    quit();
    startToHome();
}

std::string ScoreOverlayFixture::firstCharacterId() {
    return brellmoor::XMLDataModel::getInstance().getCharacterLabelFromNum(1, 1).value_or("");
}

void ScoreOverlayFixture::openFromHome() {
    ASSERT_EQ(section(), Constants::HOME);
    tap("home_menu_score");
    frames(2);
    ASSERT_TRUE(view().visible());
}

void ScoreOverlayFixture::closeOverlay() {
    tapOn(*view().closeButton);
    // The one frame run by tapOn is all the overlay gets to hide.
    ASSERT_FALSE(view().visible());
}

void ScoreOverlayFixture::openAbovePlayScreen() {
    // The level is requested directly, without the LEVELS screen, so the section is polled for up
    // to 5 s of driver time.
    brellmoor::RequestLevelCommand::getInstance().requestLevel(Constants::LEVEL1);
    const double until = driver_->now() + 5;
    while (section() != Constants::GRID && driver_->now() < until) frames(1);
    ASSERT_EQ(section(), Constants::GRID);
    seconds(1.0);
    tap("menuHomeImage");
    seconds(0.6);
    tap("score");
    frames(2);
    ASSERT_TRUE(view().visible());
    // The overlay lies over the play screen and must not change the section.
    ASSERT_EQ(section(), Constants::GRID);
}

void ScoreOverlayFixture::switchLanguage(const std::string& lang) {
    // The language is compared before each step, so nothing is sent when it is already right; the
    // limit of eleven steps ends the loop for a language that never comes up.
    for (int step = 0; step < 11 && brellmoor::Lang::getInstance().getLang() != lang; ++step)
        send(SignalsManager::ON_NEXT_LANG, brellmoor::Payload{{"id", "nextLang"}});
    ASSERT_EQ(brellmoor::Lang::getInstance().getLang(), lang);
}

void ScoreOverlayFixture::tapOn(const engine::DisplayObject& object) {
    driver_->tapOn(object);
    frames(1);
}

brellmoor::ScoreView& ScoreOverlayFixture::view() const {
    // A cast to a reference throws std::bad_cast when the object of that name is of another type.
    return dynamic_cast<brellmoor::ScoreView&>(named("ScoreView"));
}

double ScoreOverlayFixture::panelX(const engine::DisplayObject& object) const {
    // Taking the difference drops the panel's own place on the stage: a child at 300 with the
    // holder at 120 gives 180.
    return object.localToGlobal({0, 0}).x - view().holder->localToGlobal({0, 0}).x;
}

double ScoreOverlayFixture::scale() const { return brellmoor::Utils::getInstance().scale; }

}  // namespace testsupport
