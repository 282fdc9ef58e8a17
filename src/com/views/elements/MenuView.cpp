// The top menu bar: back button, title plate and menu button, slid in and out by the menu states,
#include "src/com/views/elements/MenuView.hpp"

#include <cmath>

#include "engine/text/UnicodeCase.hpp"
#include "engine/tween/Tween.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "src/com/views/MainView.hpp"

namespace brellmoor {

// Builds the bar once; a second call returns before anything is added or connected again. The back
// button is created first because its width and height size the title plate, but it joins the
// display list after the title holder.
void MenuView::renderView() {
    if (isRendered) return;
    const double s = utils.scale;
    const double W = utils.stageWidth;
    // Both positions follow the scale: at scale 4 an element rests at y 16 when shown and at y
    // -100 when hidden.
    elementsYShow = 4 * s;
    elementsYHide = -25 * s;

    auto back = std::make_unique<AButton>();
    back->create({"back"}, "back_button");
    back->setName("back_button");
    auto holder = std::make_unique<engine::Sprite>();
    holder->setName("titleHolder");
    // The title takes no mouse input, neither the holder nor its children, so it cannot catch a
    // tap.
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);

    const double plateWidth = W - 4 * s * s - 2 * back->width();
    // The border bitmap is scaled by a whole factor and its slice rectangle uses the same one, so
    // both agree in pixels: scale 2.5 gives 2 and a rectangle of 8, 8, 106, 24.
    const int si = static_cast<int>(s);
    auto plate = std::make_unique<engine::NineSliceBitmap>(Assets::getInstance().getScaledBitmapData("border", si),
                                                           engine::PixelRect{4 * si, 4 * si, 53 * si, 12 * si});
    plate->setSize(plateWidth, back->height());
    plate_ = holder->addChild(std::move(plate));
    LabelOptions options("", "", static_cast<int>(6 * s), 0xFFFFFF, true,
                         FontManager::getInstance().getFontName(Constants::STANDARD_0756), "left", true,
                         static_cast<int>(plateWidth));
    // Created after the plate was added to the holder, so that the text is drawn over it.
    title_ = std::make_unique<Label>(options, *holder);
    holder->setPosition(std::floor(W / 2 - plateWidth / 2), elementsYShow);
    titleHolder_ = addChild(std::move(holder));

    back->setPosition(4 * s, elementsYShow);
    back_ = addChild(std::move(back));

    auto menuButton = std::make_unique<AButtonState>();
    menuButton->create({"menuHomeImage"}, "menuHomeImage");
    menuButton->setName("menuHomeImage");
    auto menuHolder = std::make_unique<engine::Sprite>();
    menuHolder->setName("menuButtonHolder");
    menuButton_ = menuHolder->addChild(std::move(menuButton));
    // The right margin needs the button's width, so the holder is placed only once the button
    // exists.
    menuHolder->setPosition(W - menuButton_->width() - 4 * s, elementsYShow);
    menuHolder_ = addChild(std::move(menuHolder));

    auto subMenu = std::make_unique<SubMenu>("menuHomeImage");
    subMenu->setName("SubMenu");
    subMenu->addElement("settings_link", "SettingsItemAnimation");
    subMenu->addElement("score", "ScoreItemAnimation");
    subMenu->addElement("inventory", "ShopItemAnimation");
    subMenu->addElement("moreApps", "MoreAppsItemAnimation");
    subMenu->startTimedAnimation(3, 6);
    // The drop-down belongs to the lateral menu when there is one. Otherwise this view owns it
    // through unplacedSubMenu_, off the display list, and subMenu_ points to a live object in both
    // cases.
    if (MainView::exists() && MainView::getInstance().lateralMenu) {
        subMenu_ = MainView::getInstance().lateralMenu->addChild(std::move(subMenu));
    } else {
        subMenu_ = subMenu.get();
        unplacedSubMenu_ = std::move(subMenu);
    }

    // Set before setHome, because the menu states return early while this is false.
    isRendered = true;
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &MenuView::onNewLanguage);
    setHome();
}

// Slides one element vertically and leaves its x alone. The speed and both y values are read when
// the call is made, so a later change to them affects only later slides.
void MenuView::place(engine::DisplayObject& element, bool shown) {
    engine::Tween::to(element, speed, {{"y", shown ? elementsYShow : elementsYHide}},
                      {.ease = engine::Ease::strongOut});
}

// The home state shows no part of the bar. After renderView, which places the elements at their
// shown y, this slides them out.
void MenuView::setHome() { setNone(); }

void MenuView::setAll() {
    if (!isRendered) return;
    place(*back_, true);
    place(*titleHolder_, true);
    place(*menuHolder_, true);
}

// Only the title plate leaves; both buttons stay within reach.
void MenuView::setCharacter() {
    if (!isRendered) return;
    place(*back_, true);
    place(*titleHolder_, false);
    place(*menuHolder_, true);
}

void MenuView::setNone() {
    if (!isRendered) return;
    place(*back_, false);
    place(*titleHolder_, false);
    place(*menuHolder_, false);
}

// A title sent before the bar is built is dropped, not kept for later.
void MenuView::setTitle(const std::string& label) {
    if (!isRendered) return;
    title_->set(label);
    // Centres the drawn text, not the text field, on the plate.
    engine::Bitmap* bitmap = title_->getBitmap();
    // Without a drawn bitmap there is nothing to centre.
    if (!bitmap) return;
    const engine::PixelRect& ink = title_->opaqueBounds();
    // ink.x is where the drawn pixels begin inside the bitmap, so it is taken off. With a plate
    // 400 wide, a title 100 wide and ink.x 6, the bitmap goes to 144 and the visible text starts
    // at 150.
    bitmap->setX(std::floor(plate_->width() / 2 - title_->width() / 2 - ink.x));
    bitmap->setY(std::floor(plate_->height() / 2 - title_->height() / 2 - ink.y));
}

// The numbers are stored even when the bar is not built and setTitle drops the text, so that
// onNewLanguage can write the title again from them.
void MenuView::setCharactersLeft(int completedCount, int totalCount, int levelNumber) {
    completed = completedCount;
    total = totalCount;
    level = levelNumber;
    writeLevelTitle();
}

void MenuView::writeLevelTitle() {
    // With the text "Level", level 5 and 3 of 12 completed, the title reads "LEVEL 5: 3/12".
    setTitle(engine::UnicodeCase::toUpper(assets.getText("gameplay_level")) + " " + std::to_string(level) + ": " +
             std::to_string(completed) + "/" + std::to_string(total));
}

// Titles are plain strings, so a language change has to write them again. The current section
// decides the source: the navigator's title or the stored level numbers. In other sections the
// title is left as it is.
void MenuView::onNewLanguage(const Payload*) {
    const std::string section = Navigator::getInstance().getCurrentSection();
    if (section == Constants::LEVELS) setTitle(Navigator::getInstance().titleOf(Constants::LEVELS));
    else if (section == Constants::GRID) writeLevelTitle();
}

}  // namespace brellmoor
