// The settings overlay on the real bundle: its layout, the two language steppers and their
// plates, the captions in each language, and snapshots above HOME and the play screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/events/KeyCode.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/game/support/SettingsFixture.hpp"

using namespace brellmoor;

namespace {

// Drives the settings overlay through a launched game and checks that its plates, title and
// captions agree with the two languages held by Lang, one for the interface and one for the
// characters' names. A test launches to HOME, opens the overlay, presses arrows by name and then
// compares the labels with the texts Assets gives at that moment. The device language in
// languageTag_ has to be set before the launch that should use it, and a test that launches
// several times quits after each round. Positions are turned into design pixels, or compared on
// the stage where mirrored arrows are involved.
class SettingsViewTest : public testsupport::SettingsFixture {
protected:
    // Where an object of the panel stands in the panel's frame, in design pixels.
    engine::Point designPlace(const std::string& name) const {
        // Read anew on each call, since the scale belongs to the screen size of the current
        // launch.
        const double s = Utils::getInstance().scale;
        engine::DisplayObject* object = settings().panel()->getChildByName(name);
        // Throwing makes the test fail with the missing name in its message, where a null pointer
        // would crash the whole run on the next line.
        if (!object) throw std::runtime_error("no \"" + name + "\" on the panel");
        return {object->x() / s, object->y() / s};
    }
    // The left and right stage edges of an object's drawn rectangle.
    std::pair<double, double> edges(const std::string& name) const {
        // The bounds are taken in the stage's frame because the left arrows are mirrored. With a
        // scaleX of -1 an object is drawn to the other side of its x, so x alone would give the
        // wrong edge.
        const engine::Rect b = driver_->find(name)->getBounds(&driver_->stage());
        return {b.x, b.x + b.width};
    }
    // Works on whole Unicode letters, which the Cyrillic and accented language names need;
    // changing case byte by byte would leave them as they are.
    static std::string upper(const std::string& text) { return engine::UnicodeCase::toUpper(text); }
    // Centred on the panel and inside it.
    void expectCentredOnPanel(const Label& label) const {
        const double panelWidth = settings().panel()->getChildByName("settings_bg")->width();
        // Both sides are in the panel's own frame, so this holds wherever the panel stands on the
        // stage. The one pixel allowed covers rounding.
        EXPECT_NEAR(label.x() + label.width() / 2, panelWidth / 2, 1.0) << label.getText();
        EXPECT_GT(label.width(), 0) << label.getText();
        // A centred label narrower than nine tenths of the panel keeps at least a twentieth of the
        // width free on either side.
        EXPECT_LT(label.width(), panelWidth * 0.9) << label.getText();
    }
};

TEST_F(SettingsViewTest, the_panel_is_centred_and_its_parts_stand_at_their_design_places) {
    ASSERT_TRUE(launchToHome());
    openSettings();
    const auto& u = Utils::getInstance();
    const engine::Sprite& panel = *settings().panel();
    const engine::DisplayObject& background = *panel.getChildByName("settings_bg");
    // The panel has to stand on whole pixels, hence the floor. On a stage 720 wide, a background
    // 151 wide would go to 284 and not to 284.5.
    EXPECT_EQ(panel.x(), std::floor(u.stageWidth / 2.0 - background.width() / 2));
    EXPECT_EQ(panel.y(), std::floor(u.stageHeight / 2.0 - background.height() / 2));

    struct Place {
        const char* name;
        double x, y;
    };
    // A negative y puts the close button and the icon partly above the panel's top edge, so they
    // stick out of it on purpose of the layout and are not misplaced.
    for (const Place& p :
         {Place{"settingsClose", 125, -10}, Place{"settingsIcon", 7, -16}, Place{"soundButton", 81, 122},
          Place{"musicButton", 40, 122}, Place{"interfacePlate", 40, 46}, Place{"namesPlate", 40, 86}}) {
        const engine::Point at = designPlace(p.name);
        EXPECT_DOUBLE_EQ(at.x, p.x) << p.name;
        EXPECT_DOUBLE_EQ(at.y, p.y) << p.name;
    }
    // Each pair of arrows stands 4 design pixels clear of its plate on both sides, the left one mirrored.
    for (const auto& [plate, arrows] : {std::pair{"interfacePlate", "Lang"}, std::pair{"namesPlate", "HeroLang"}}) {
        const auto* button = dynamic_cast<const ALanguageButton*>(panel.getChildByName(plate));
        ASSERT_NE(button, nullptr);
        // Measures the plate's image alone, so that the label or anything else inside the button
        // cannot widen the rectangle the gaps are counted from.
        const engine::Rect image = button->image->getBounds(&driver_->stage());
        const auto [prevLeft, prevRight] = edges(std::string("prev") + arrows);
        const auto [nextLeft, nextRight] = edges(std::string("next") + arrows);
        // The gap runs from the right edge of the left arrow to the image, and below from the
        // image to the left edge of the right arrow. At a scale of 4 both are 16 screen pixels.
        EXPECT_DOUBLE_EQ(image.x - prevRight, 4 * u.scale) << plate;
        EXPECT_DOUBLE_EQ(nextLeft - (image.x + image.width), 4 * u.scale) << plate;
        EXPECT_EQ(driver_->find(std::string("prev") + arrows)->scaleX(), -1);
        EXPECT_EQ(driver_->find(std::string("next") + arrows)->scaleX(), 1);
        EXPECT_DOUBLE_EQ(driver_->find(std::string("prev") + arrows)->y(), button->y()) << plate;
    }
    for (const Label* label : {settings().title(), settings().languageCaption(), settings().namesCaption()})
        expectCentredOnPanel(*label);
    EXPECT_EQ(settings().title()->getText(), upper(Assets::getInstance().getText("menu_settings")));
    EXPECT_EQ(settings().languageCaption()->getText(), Assets::getInstance().getText("language"));
    EXPECT_EQ(settings().interfacePlate()->label()->getText(), "ENGLISH");
    EXPECT_EQ(settings().namesPlate()->label()->getText(), "ENGLISH");

    // An arrow held shows its pressed image until the release.
    auto* next = dynamic_cast<AButtonExtended*>(driver_->find("nextLang"));
    ASSERT_NE(next, nullptr);
    const engine::Rect b = next->getBounds(&driver_->stage());
    driver_->press(b.x + b.width / 2, b.y + b.height / 2);
    // A frame must pass after the press, and again after the release, before the button's state is
    // read.
    driver_->advanceFrames(1);
    EXPECT_EQ(next->getState(), 1);
    screenshot("settings_arrow_held");
    driver_->release(b.x + b.width / 2, b.y + b.height / 2);
    driver_->advanceFrames(1);
    EXPECT_EQ(next->getState(), 0);
    // The press and release together count as one step, from "en" to its neighbour in the list.
    EXPECT_EQ(Lang::getInstance().getLang(), "pt");
}

TEST_F(SettingsViewTest, eleven_interface_steps_and_four_names_steps_come_back_to_the_start_and_leave_the_other) {
    struct Stepper {
        bool interface;  // else the names language
        const std::vector<std::string>& langs;
        const char *next, *prev;
    };
    ASSERT_TRUE(launchToHome());
    openSettings();
    // The sizes are fixed here because the loops take as many steps as the list is long. A
    // language added to either list shows up at this point first.
    ASSERT_EQ(Lang::langs.size(), 11u);
    ASSERT_EQ(Lang::namesLangs.size(), 4u);
    for (const Stepper& stepper : {Stepper{true, Lang::langs, "nextLang", "prevLang"},
                                   Stepper{false, Lang::namesLangs, "nextHeroLang", "prevHeroLang"}}) {
        const int count = static_cast<int>(stepper.langs.size());
        ALanguageButton& plate = stepper.interface ? *settings().interfacePlate() : *settings().namesPlate();
        // The stepper not being pressed serves as the control: its language and its plate must
        // stay English through all the steps.
        ALanguageButton& other = stepper.interface ? *settings().namesPlate() : *settings().interfacePlate();
        auto current = [&] {
            return stepper.interface ? Lang::getInstance().getLang() : Lang::getInstance().getRurureLang();
        };
        auto otherLang = [&] {
            return stepper.interface ? Lang::getInstance().getRurureLang() : Lang::getInstance().getLang();
        };
        for (const auto& [arrow, step] : {std::pair{stepper.next, 1}, std::pair{stepper.prev, -1}}) {
            SCOPED_TRACE(arrow);
            // English has index 1 in both lists, so one starting value serves both steppers. The
            // full circle of each arrow ends there again, which is what the next arrow starts
            // from.
            int at = 1;  // "en"
            ASSERT_EQ(current(), "en");
            for (int i = 0; i < count; ++i) {
                pressNamed(arrow);
                // Adding count keeps the left operand from going below zero, where % would give a
                // negative index. In the list of eleven, a step back from 0 gives (0 - 1 + 11) %
                // 11 = 10, and a step on from 10 gives 22 % 11 = 0.
                at = (at + step + count) % count;
                const std::string& code = stepper.langs[static_cast<std::size_t>(at)];
                EXPECT_EQ(current(), code);
                EXPECT_EQ(plate.label()->getText(), upper(Constants::langLabel(code)));
                // The label's x is compared with half the image's width, so the text must be
                // centred again after each change, as names differ in length.
                EXPECT_NEAR(plate.label()->x() + plate.label()->width() / 2, plate.image->width() / 2, 1.0) << code;
                EXPECT_LT(plate.label()->width(), plate.image->width() * 0.9) << code;
                // The title and captions follow the interface language and stay centred on the panel.
                EXPECT_EQ(settings().title()->getText(), upper(Assets::getInstance().getText("menu_settings"))) << code;
                EXPECT_EQ(settings().namesCaption()->getText(), Assets::getInstance().getText("characters_name_in"));
                for (const Label* label : {settings().title(), settings().languageCaption(), settings().namesCaption()})
                    expectCentredOnPanel(*label);
                if (stepper.interface && code == "pt") screenshot("settings_home_pt");
                // The other language and its plate stay.
                EXPECT_EQ(otherLang(), "en");
                EXPECT_EQ(other.label()->getText(), "ENGLISH");
            }
            EXPECT_EQ(current(), "en");
        }
    }
    EXPECT_EQ(settings().title()->getText(), "SETTINGS");
}

TEST_F(SettingsViewTest, every_plate_shows_russian_in_capitals_however_it_was_reached) {
    struct Case {
        const char* name;
        const char* device;
        std::vector<const char*> arrows;
    };
    const std::vector<Case> cases = {
        {"a start in Russian", "ru-RU", {}},
        {"stepped to Russian", "en-GB", {"nextLang", "nextLang", "nextHeroLang", "nextHeroLang"}},
        {"stepped away and back", "ru-RU", {"nextLang", "prevLang", "prevHeroLang", "nextHeroLang"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the launch, which picks the starting languages from it. With "ru-RU"
        // both the interface and the names begin in Russian, so the first case needs no arrows.
        languageTag_ = c.device;
        ASSERT_TRUE(launchToHome());
        openSettings();
        for (const char* arrow : c.arrows) pressNamed(arrow);
        ASSERT_EQ(Lang::getInstance().getLang(), "ru");
        ASSERT_EQ(Lang::getInstance().getRurureLang(), "ru");
        // Spelled out instead of built with upper(), so that a mistake in the case conversion
        // cannot hide by being on both sides.
        EXPECT_EQ(settings().interfacePlate()->label()->getText(), "РУССКИЙ");
        EXPECT_EQ(settings().namesPlate()->label()->getText(), "РУССКИЙ");
        // Ends this game so that the next case starts with its own device language.
        quit();
    }
}

TEST_F(SettingsViewTest, a_language_chosen_on_the_keyboard_relabels_the_interface_plate_only) {
    ASSERT_TRUE(launchToHome());
    openSettings();
    struct Key {
        int code;
        const char* lang;
    };
    // The second key goes back to English, so the plate is seen to change in both directions and
    // not just once.
    for (const Key& key : {Key{engine::KeyCode::W, "es"}, Key{engine::KeyCode::A, "en"}}) {
        driver_->key(key.code);
        driver_->advanceFrames(1);
        EXPECT_EQ(Lang::getInstance().getLang(), key.lang);
        EXPECT_EQ(settings().interfacePlate()->label()->getText(), upper(Constants::langLabel(key.lang)));
        EXPECT_EQ(settings().title()->getText(), upper(Assets::getInstance().getText("menu_settings")));
        EXPECT_EQ(settings().namesPlate()->label()->getText(), "ENGLISH");
    }
}

TEST_F(SettingsViewTest, a_touch_on_either_plate_changes_nothing) {
    ASSERT_TRUE(launchToHome());
    openSettings();
    for (ALanguageButton* plate : {settings().interfacePlate(), settings().namesPlate()}) {
        const std::string shown = plate->label()->getText();
        press(*plate->image);
        // Has to stop the test when nothing was heard, since back() on an empty list is undefined.
        ASSERT_FALSE(heardOf(SignalsManager::ON_BUTTON_CLICKED).empty());
        EXPECT_EQ(heardOf(SignalsManager::ON_BUTTON_CLICKED).back().payloadId, "en") << "its id goes out unheeded";
        EXPECT_EQ(plate->label()->getText(), shown);
        EXPECT_EQ(Lang::getInstance().getLang(), "en");
        EXPECT_EQ(Lang::getInstance().getRurureLang(), "en");
        EXPECT_EQ(settings().soundButton()->getState(), 0);
        EXPECT_EQ(settings().musicButton()->getState(), 0);
        EXPECT_TRUE(settingsOpen());
    }
    // Both carry the interface language they were made in.
    EXPECT_EQ(settings().interfacePlate()->getID(), "en");
    // The names plate carries the same id as the interface plate, so an id cannot tell which of
    // the two was touched.
    EXPECT_EQ(settings().namesPlate()->getID(), "en");
}

TEST_F(SettingsViewTest, a_names_language_chosen_on_the_overlay_reaches_the_slots_and_the_keyboard) {
    ASSERT_TRUE(launchToHome());
    openLevel("LEVEL1");
    openTypingOn(0, 0);
    // Fixes the starting layout, so that the Russian one found later is known to come from the
    // change of language.
    ASSERT_EQ(view().keyboard->getCurrentLayout(), Constants::KEYBOARD_STANDARD);
    // The id is kept and not the name, because the id stays valid across the change of language
    // while the name must be looked up again.
    const std::string id = XMLDataModel::getInstance().getCharacterLabelFromNum(1, 1).value_or("");
    openSettings();
    pressNamed("nextHeroLang");
    pressNamed("nextHeroLang");
    ASSERT_EQ(Lang::getInstance().getRurureLang(), "ru");
    screenshot("settings_grid_names_ru");
    ASSERT_TRUE(driver_->tapNamed("settingsClose"));
    driver_->advance(0.6);

    // Looked up after the change, so this is the Russian name, which the slots must show and which
    // is typed below.
    const std::string label = XMLDataModel::getInstance().getLabel(id);
    EXPECT_EQ(view().keyboard->getCurrentLayout(), Constants::KEYBOARD_RUSSIAN) << "Cyrillic keys for Russian names";
    EXPECT_EQ(view().hangLetters->getCurrentLabel(), label);
    EXPECT_EQ(Lang::getInstance().getLang(), "en") << "the interface stays English";
    screenshot("play_names_ru_after_settings");
    // The Russian name can be typed on the keys now shown, and it is judged right.
    typeName(label, true);
    pressCheck();
    driver_->advance(1.0);
    // Read from the database after a second's wait, so the answer must have been judged right and
    // stored, not merely shown as right.
    EXPECT_EQ(TWDataBase::getInstance().getPersonajeInfo(id, 0).state, Constants::COMPLETED);
}

TEST_F(SettingsViewTest, snapshots_above_home_and_the_play_screen_in_english_and_russian) {
    struct Shot {
        const char* device;
        std::string name;
        int width, height;
    };
    // The Portuguese case also runs on a smaller screen, which tries the centring at another
    // scale.
    for (const Shot& shot :
         {Shot{"en-GB", "en", 720, 1280}, Shot{"ru-RU", "ru", 720, 1280}, Shot{"pt-PT", "pt_480x800", 480, 800}}) {
        SCOPED_TRACE(shot.name);
        languageTag_ = shot.device;
        ASSERT_TRUE(launchToHome(shot.width, shot.height));
        openSettings();
        EXPECT_EQ(settings().title()->getText(), upper(Assets::getInstance().getText("menu_settings")));
        for (const Label* label : {settings().title(), settings().languageCaption(), settings().namesCaption()})
            expectCentredOnPanel(*label);
        screenshot("settings_home_" + shot.name);
        ASSERT_TRUE(driver_->tapNamed("settingsClose"));
        driver_->advance(0.6);
        openLevel("LEVEL1");
        openTypingOn(1, 0);
        openSettings();
        screenshot("settings_grid_" + shot.name);
        quit();
    }
}

}  // namespace
