// The settings overlay: the sound and music switches and the two language steppers on a panel
// centred over a dim backdrop that takes every touch, with its close button.
#pragma once

#include <memory>
#include <string>

#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/buttons/AButtonExtended.hpp"
#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/components/buttons/ALanguageButton.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class SettingsView : public View, public ViewInterface {
public:
    // Hears the language changes before any of its labels exists, so its handlers run before
    // the labels redraw.
    SettingsView();
    ~SettingsView() override;

    void renderView() override;
    // Each switch shows the setting and carries the action of its next press:
    // on is state 0 with "soundOff" ("musicOff"), off is state 1 with "soundOn" ("musicOn").
    void setSound(bool isOn);
    void setMusic(bool isOn);

    // What a plate shows for a language code: its name in capitals, whatever language was
    // current when the plate was made.
    static std::string plateText(const std::string& code);

    engine::Sprite* panel() const { return panel_; }
    AButtonState* soundButton() const { return soundButton_; }
    AButtonState* musicButton() const { return musicButton_; }
    ALanguageButton* interfacePlate() const { return interfacePlate_; }
    ALanguageButton* namesPlate() const { return namesPlate_; }
    Label* title() const { return title_.get(); }
    Label* languageCaption() const { return languageCaption_.get(); }
    Label* namesCaption() const { return namesCaption_.get(); }

private:
    void onNewLanguage(const Payload* o);
    void onNewHeroLanguage(const Payload* o);

    // An image of the panel at a design position.
    void addPicture(const std::string& imageId, double x, double y);
    std::unique_ptr<Label> addCaption(const std::string& textId, int size, int color, bool upperCase, double y);
    // A plate at the plates' x carrying `id` and showing the name of the language `shown`.
    ALanguageButton* addPlate(const std::string& imageId, const std::string& id, const std::string& shown, double y,
                              const std::string& name);
    // The two arrows beside a plate, 4 design pixels clear of it on both sides.
    void addArrows(const ALanguageButton& plate, const std::string& prevSignal, const std::string& nextSignal,
                   const std::string& name);

    engine::Sprite* panel_ = nullptr;
    engine::DisplayObject* panelImage_ = nullptr;
    AButtonState* soundButton_ = nullptr;
    AButtonState* musicButton_ = nullptr;
    ALanguageButton* interfacePlate_ = nullptr;
    ALanguageButton* namesPlate_ = nullptr;
    std::unique_ptr<Label> title_;
    std::unique_ptr<Label> languageCaption_;
    std::unique_ptr<Label> namesCaption_;
};

}  // namespace brellmoor
