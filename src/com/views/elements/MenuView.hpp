// The top menu bar: back button, title plate and menu button, slid in and out by the menu states,
// with the drop-down it opens.
#pragma once

#include <memory>
#include <string>

#include "engine/display/NineSliceBitmap.hpp"
#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/components/ui/submenu/SubMenu.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class MenuView : public View, public ViewInterface {
public:
    // Builds the bar and the drop-down, then applies the home state.
    void renderView() override;
    // The menu states: each element slides to its shown or hidden y.
    void setHome();
    void setAll();
    void setCharacter();
    void setNone();
    // Writes the title as sent and centres it on the plate.
    void setTitle(const std::string& label);
    // Keeps the open level's numbers and writes the level title from them.
    void setCharactersLeft(int completed, int total, int level);

    double speed = 0.5;
    double elementsYShow = 0;
    double elementsYHide = 0;
    bool isRendered = false;
    int level = 0;
    int completed = 0;
    int total = 0;

    AButton* backButton() const { return back_; }
    engine::Sprite* titleHolder() const { return titleHolder_; }
    engine::NineSliceBitmap* plate() const { return plate_; }
    const Label* title() const { return title_.get(); }
    engine::Sprite* menuButtonHolder() const { return menuHolder_; }
    AButtonState* menuButton() const { return menuButton_; }
    SubMenu* subMenu() const { return subMenu_; }

private:
    void place(engine::DisplayObject& element, bool shown);
    void writeLevelTitle();
    void onNewLanguage(const Payload*);

    AButton* back_ = nullptr;
    engine::Sprite* titleHolder_ = nullptr;
    engine::NineSliceBitmap* plate_ = nullptr;
    std::unique_ptr<Label> title_;
    engine::Sprite* menuHolder_ = nullptr;
    AButtonState* menuButton_ = nullptr;
    SubMenu* subMenu_ = nullptr;
    std::unique_ptr<SubMenu> unplacedSubMenu_;
};

}  // namespace brellmoor
