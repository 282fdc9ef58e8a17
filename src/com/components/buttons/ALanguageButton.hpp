// The language plate of the settings: a one-state button with a text label centred over it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/components/text/Label.hpp"

namespace brellmoor {

class ALanguageButton : public AButtonState {
public:
    ~ALanguageButton() override;

    // The plate image `imageID` with the id and signal passed (an empty signal keeps
    // ON_BUTTON_CLICKED), and a label of `label`, upper-cased, centred on the plate.
    void createLang(std::optional<std::string> id, const std::string& signal = "", const std::string& label = "",
                    const std::string& imageID = "");
    // Shows the text exactly as passed and centres it on the plate again.
    void changeLabel(const std::string& text);
    Label* label() const { return label_.get(); }

private:
    std::unique_ptr<Label> label_;
};

}  // namespace brellmoor
