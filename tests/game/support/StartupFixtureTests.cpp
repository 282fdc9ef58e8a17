// The in-process game runs on the real built bundle: real sheet pictures at their real sizes, so
// taps land on real buttons; real interface texts in each language; the build's character names.
#include "tests/game/support/StartupFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/display/Sprite.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/game/support/RealBundle.hpp"

namespace {

using brellmoor::SignalsManager;

// A frame's size as the built sheet's description gives it.
std::pair<int, int> sheetFrameSize(const std::string& name) {
    // Read straight from the built file and not through the game's asset store, so the expected
    // sizes do not come from the code being tested.
    std::ifstream in(testsupport::realBundleFolder() + "/spritesheets/spritesheet1-1.json");
    auto description = nlohmann::json::parse(in);
    for (const auto& f : description.at("frames"))
        if (f.at("filename") == name) return {f.at("frame").at("w").get<int>(), f.at("frame").at("h").get<int>()};
    // A zero size marks a name that the sheet does not list. The button test asserts a width above
    // 0 before it uses the result, so a missing frame cannot pass as an empty button.
    return {0, 0};
}

class OnTheRealBundle : public testsupport::StartupFixture {};

TEST_F(OnTheRealBundle, a_button_of_the_real_sheet_has_its_real_size_and_takes_a_tap_at_its_real_place) {
    ASSERT_TRUE(launchToHome());
    auto button = std::make_unique<brellmoor::AButton>();
    button->create({"home_menu_score"}, std::string("SCORE"));
    button->setName("score_button");
    button->setPosition(100, 300);
    // The stage takes the button over here, so from now on it is reached through the pointer that
    // addChild() returns.
    auto* placed = driver_->stage().addChild(std::move(button));

    const auto [w, h] = sheetFrameSize("home_menu_score");
    ASSERT_GT(w, 0);
    const double scale = brellmoor::Utils::getInstance().scale;
    // Sheet sizes are design pixels and widths on the stage are scaled: at scale 4, a frame of 30
    // x 20 would have to measure 120 x 80.
    EXPECT_EQ(placed->width(), w * scale);
    EXPECT_EQ(placed->height(), h * scale);

    // Counted first, because the record runs from the launch; the checks below look at the
    // difference and not at the total.
    const auto before = heardOf(SignalsManager::ON_BUTTON_CLICKED).size();
    // With a frame 30 wide at scale 4 the button would span x 100 to 220, and this tap would fall
    // at 222. It shows that the touch area ends with the picture.
    driver_->tap(100 + w * scale + 2, 300 + h * scale / 2);  // just right of it: nothing
    EXPECT_EQ(heardOf(SignalsManager::ON_BUTTON_CLICKED).size(), before);
    ASSERT_TRUE(driver_->tapNamed("score_button"));
    auto clicks = heardOf(SignalsManager::ON_BUTTON_CLICKED);
    ASSERT_EQ(clicks.size(), before + 1);
    EXPECT_EQ(clicks.back().payloadId, "SCORE");
}

TEST_F(OnTheRealBundle, labels_read_the_real_interface_texts_in_each_language) {
    ASSERT_TRUE(launchToHome());
    EXPECT_EQ(brellmoor::Assets::getInstance().getText("gameplay_unlocked_plural"), "Unlocked");
    auto* holder = driver_->stage().addChild(std::make_unique<engine::Sprite>());
    brellmoor::Label label(brellmoor::LabelOptions("gameplay_unlocked_plural", "Unlocked"), *holder);
    // The store gives the text as written, "Unlocked", while the label shows it in capitals.
    EXPECT_EQ(label.getText(), "UNLOCKED");
    // Nothing is called on the label between the two checks: the change of language alone has to
    // reach a label that already exists.
    brellmoor::Lang::getInstance().setLang("es");
    EXPECT_EQ(label.getText(), "DESBLOQUEADOS");
    EXPECT_GT(label.getBitmapData().width(), 0);
}

TEST_F(OnTheRealBundle, characters_are_the_builds_own_and_the_start_up_art_is_the_real_art) {
    ASSERT_TRUE(launchToHome());
    // The expected name comes from the roster in the source tree, so new content does not call for
    // a change here. The first line holds the column names and the second the first character.
    std::ifstream roster(std::string(BRELLMOOR_SOURCE_DIR) + "/content/roster.tsv");
    std::string header, first;
    std::getline(roster, header);
    std::getline(roster, first);
    std::istringstream fields(first);
    std::string level, place, id, label;
    std::getline(fields, level, '\t');
    std::getline(fields, place, '\t');
    // The id is read only to move past its column; level and place choose the character, and the
    // label is what is compared.
    std::getline(fields, id, '\t');
    std::getline(fields, label, '\t');
    EXPECT_EQ(brellmoor::XMLDataModel::getInstance().getCharacterLabel(std::stoi(level), std::stoi(place)), label);

    auto* back = driver_->find("back_button");
    ASSERT_NE(back, nullptr);
    const auto [w, h] = sheetFrameSize("back");
    EXPECT_EQ(back->width(), w * brellmoor::Utils::getInstance().scale);
    EXPECT_EQ(back->height(), h * brellmoor::Utils::getInstance().scale);
    // The log is captured from the construction of the fixture, so this covers the launch as well
    // as the home screen.
    EXPECT_FALSE(logHas("No se encontró bitmap")) << "a picture the screens asked for is not in the sheet";
}

}  // namespace
