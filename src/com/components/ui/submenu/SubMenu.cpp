// The top menu's drop-down: animated items that slide in from the right edge over a dim
#include "src/com/components/ui/submenu/SubMenu.hpp"

#include "engine/tween/Tween.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace brellmoor {

// Opens on a click signal carrying its own menuID and closes on one carrying an item's id; other
// ids are ignored. open() shows the view and leaves the items to a delayed slideIn(), while
// close() cancels that call and the tweens and resets everything at once. Both work from the shown
// and hidden x that addElement() stores with each item.
SubMenu::SubMenu(std::string menuID) : menuID(std::move(menuID)) {
    yOffset = 4 * utils.scale;
    yInit = 31 * utils.scale;
    auto backdrop = std::make_unique<engine::Sprite>();
    backdrop->setName("submenuBackdrop");
    backdrop->addChild(Utils::getLighboxImage());
    backdrop_ = addChild(std::move(backdrop));
    backdrop_->addEventListener(engine::EventType::PointerDown, [this](engine::Event&) { close(); });
    setVisible(false);
    hearings_ += _sm.connect(SignalsManager::ON_BUTTON_CLICKED, this, &SubMenu::onButtonClicked);
    hearings_ += _sm.connect(SignalsManager::ON_SUBMENU_FORCED_HIDE, this, &SubMenu::onForcedHide);
}

SubMenu::~SubMenu() = default;

void SubMenu::addElement(const std::string& id, const std::string& imageID) {
    auto button = std::make_unique<AButton>();
    button->createMC({imageID}, id);
    button->setName(id);
    // The step uses this button's own height, so the spacing is even only for items equally tall.
    // At scale 2 and height 40, the third item lies at 62 + 2 * (8 + 40) = 158.
    double y = yInit + static_cast<double>(items_.size()) * (yOffset + button->height());
    double shown = utils.stageWidth - button->width() - 4 * utils.scale;
    // With x at the stage width, the button starts just past the right edge.
    double hidden = utils.stageWidth;
    button->setPosition(hidden, y);
    AButton* raw = addChild(std::move(button));
    items_.push_back({id, raw, shown, hidden});
    buttons_.push_back(raw);
}

void SubMenu::startTimedAnimation(int minTime, int maxTime) {
    // Runs at once, as isActive defaults to true. A second call destroys the earlier action, whose
    // interval then removes its frame hook.
    idle_ = std::make_unique<TimedAction>(minTime, maxTime, [this] { replayOne(); });
}

void SubMenu::replayOne() {
    if (items_.empty()) return;
    int last = static_cast<int>(items_.size()) - 1;
    // A single item leaves no other index to draw, so it is taken directly.
    int index = last == 0 ? 0 : randomIntegerWithinRangeWithException(0, last, lastReplayed_);
    lastReplayed_ = index;
    items_[static_cast<std::size_t>(index)].button->playFromFrame(1);
}

void SubMenu::onButtonClicked(const Payload* o) {
    const std::string id = o ? o->text("id") : std::string();
    if (id == menuID) {
        open();
        return;
    }
    for (const Item& item : items_) {
        if (item.id == id) {
            close();
            return;
        }
    }
}

void SubMenu::open() {
    open_ = true;
    setVisible(true);
    engine::Tween::to(*this, FADE_SPEED, {{"autoAlpha", 1.0}}, {.overwrite = true});
    _sm.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "effect_6"}});
    _sm.dispatchSignal(SignalsManager::ON_SUBMENU_SHOW, nullptr);
    // Kept in a member so that close() can cancel it; otherwise the items would slide in after the
    // menu had closed.
    slideCall_ = engine::DelayedCall(0.1, [this] { slideIn(); });
}

void SubMenu::slideIn() {
    const double count = static_cast<double>(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        item.button->setX(item.hiddenX);
        // Later items wait less: of four, the first starts after 0.2 seconds and the last after
        // 0.05, so the lowest leads.
        engine::Tween::to(
            *item.button, SLIDE_SPEED, {{"x", item.shownX}},
            {.ease = engine::Ease::strongOut, .delay = 0.05 * (count - static_cast<double>(i)), .overwrite = true});
    }
}

// Does not test open_, so a forced hide of a closed menu sends ON_SUBMENU_HIDE as well.
void SubMenu::close() {
    open_ = false;
    _sm.dispatchSignal(SignalsManager::ON_SUBMENU_HIDE, nullptr);
    for (Item& item : items_) {
        // The slide has to end first, or it would go on moving the button away from its hidden
        // place.
        engine::Tween::killTweensOf(item.button);
        item.button->setX(item.hiddenX);
    }
    slideCall_.reset();
    engine::Tween::killTweensOf(this);
    // The fade was stopped wherever it stood; starting from 0 lets the next open() fade in fully.
    setAlpha(0);
    setVisible(false);
}

}  // namespace brellmoor
