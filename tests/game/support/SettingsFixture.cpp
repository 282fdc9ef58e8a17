// The whole game on the real bundle with the settings overlay at hand.
#include "tests/game/support/SettingsFixture.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/views/MainView.hpp"

namespace testsupport {

using brellmoor::Navigator;

// Looks the settings view up by its display name, opens it through the button that suits the
// current section, and reads the player's two stored switches. openSettings() ends by asserting
// settingsOpen(), which asks both the navigator and the view. pressNamed() finds an object and
// hands it to press(), which works in stage coordinates.
brellmoor::SettingsView& SettingsFixture::settings() const {
    auto* view = dynamic_cast<brellmoor::SettingsView*>(driver_->find("SettingsView"));
    if (!view) throw std::runtime_error("no SettingsView in the display tree");
    return *view;
}

// The navigator is asked first, so settings(), which throws when the view is not in the tree, runs
// only once the overlay is the active one.
bool SettingsFixture::settingsOpen() const {
    return Navigator::getInstance().overlaySectionActive == brellmoor::Constants::SETTINGS && settings().visible();
}

void SettingsFixture::openSettings() {
    if (Navigator::getInstance().getCurrentSection() == brellmoor::Constants::HOME) {
        ASSERT_TRUE(driver_->tapNamed("home_menu_settings"));
    } else {
        pressNamed("menuHomeImage");
        driver_->advance(0.6);
        ASSERT_TRUE(driver_->tapNamed("settings_link")) << "no settings item in the drop-down";
    }
    driver_->advance(0.6);
    ASSERT_TRUE(settingsOpen());
}

void SettingsFixture::press(const engine::DisplayObject& object) {
    ASSERT_NE(object.stage(), nullptr);
    // Measured once, before the press, so the release lands on the same stage point even if the
    // object moves or changes size in the frame between.
    const engine::Rect b = object.getBounds(&driver_->stage());
    driver_->press(b.x + b.width / 2, b.y + b.height / 2);
    driver_->advanceFrames(1);
    driver_->release(b.x + b.width / 2, b.y + b.height / 2);
    driver_->advanceFrames(1);
}

void SettingsFixture::pressNamed(const std::string& name) {
    engine::DisplayObject* object = driver_->find(name);
    ASSERT_NE(object, nullptr) << "no \"" << name << "\" in the display tree";
    press(*object);
}

bool SettingsFixture::storedSoundOn() const { return brellmoor::TWDataBase::getInstance().getUser().value().soundOn; }

bool SettingsFixture::storedMusicOn() const { return brellmoor::TWDataBase::getInstance().getUser().value().musicOn; }

}  // namespace testsupport
