// The top menu's drop-down: animated items that slide in from the right edge over a dim
// backdrop, opened by the menu button and closed by an item, the backdrop or the back key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/DelayedCall.hpp"
#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/time/TimedAction.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class SubMenu : public View {
public:
    static constexpr double FADE_SPEED = 0.25;
    static constexpr double SLIDE_SPEED = 0.25;

    explicit SubMenu(std::string menuID);
    ~SubMenu() override;

    // Appends an item made from the library clip `imageID`, below the earlier ones, out of sight.
    void addElement(const std::string& id, const std::string& imageID);
    // From now on one item (never the same twice running) replays its clip every few seconds.
    void startTimedAnimation(int minTime, int maxTime);

    bool isOpen() const { return open_; }
    const std::vector<AButton*>& elements() const { return buttons_; }
    double shownX(std::size_t index) const { return items_.at(index).shownX; }
    double hiddenX(std::size_t index) const { return items_.at(index).hiddenX; }

    std::string menuID;
    double yOffset = 0;
    double yInit = 0;

private:
    struct Item {
        std::string id;
        AButton* button;
        double shownX;
        double hiddenX;
    };

    void onButtonClicked(const Payload* o);
    void onForcedHide(const Payload*) { close(); }
    void open();
    void slideIn();
    void close();
    void replayOne();

    engine::Sprite* backdrop_ = nullptr;
    std::vector<Item> items_;
    std::vector<AButton*> buttons_;
    std::unique_ptr<TimedAction> idle_;
    int lastReplayed_ = -1;
    bool open_ = false;
    engine::DelayedCall slideCall_;
};

}  // namespace brellmoor
