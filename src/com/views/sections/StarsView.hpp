// The thunderbolt panel over the play screen: a veil that takes every tap, the card with its
// close button, icon, title and explanation, and the ready and recharging sub-panels.
#pragma once

#include <string>

#include "engine/clip/Clip.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/components/thunderbolt/ThunderboltReady.hpp"
#include "src/com/components/thunderbolt/TimeRecharging.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class StarsView : public View, public ViewInterface {
public:
    // The time left as the countdown shows it, two digits each.
    struct Counter {
        std::string hours, minutes, seconds;
    };

    ~StarsView() override;

    // Builds the panel hidden, with neither sub-panel shown.
    void renderView() override;
    // The ready sub-panel shows the current character's number; the panel fades in over 0.5 s.
    void showStars();
    void hideStars();
    bool isShown() const;
    // The ready state: the ready sub-panel and the icon's "charged" frames.
    void activateThunderbolt();
    // The recharging state: the recharging sub-panel and the icon's "charging" frames.
    void deactivateThunderbolt();
    // Joins the fields: "05h:07m:09s".
    void updateCounter(const Counter& o);
    void showVideoRewardButton() { timeRecharging->showVideoRewardButton(); }
    void hideVideoRewardButton() { timeRecharging->hideVideoRewardButton(); }

    engine::Sprite* holder = nullptr;
    engine::Sprite* elementsHolder = nullptr;
    engine::DisplayObject* starsBackground = nullptr;
    engine::Clip* thunderboltIcon = nullptr;
    ThunderboltReady* thunderboltReady = nullptr;
    TimeRecharging* timeRecharging = nullptr;
    std::unique_ptr<Label> thunderboltLabel, explanationLabel;

private:
    void placeExplanation();
    void onNewLanguage(const Payload*);
};

}  // namespace brellmoor
