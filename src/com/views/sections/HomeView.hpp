// The home screen: the logo's words and flying letters, the hero on its pipe, the play button and
// the row of menu buttons; its first appearance fades in and signals the end of start-up.
#pragma once

#include <array>

#include "engine/tween/DelayedCall.hpp"
#include "src/com/components/buttons/AButton.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class HomeView : public View, public ViewInterface {
public:
    ~HomeView() override;
    // Builds the screen at opacity 0.
    void renderView() override;
    // The section's entry: visible, and once built the entry animation.
    void show() override;
    // Invisible at once, the hero stopped on its first frame; no wait for the next section.
    double hide() override;
    // The first entry's 1 s fade-in; ON_HOME_SHOW_FINISHED {} follows it once, also when HOME
    // is left during the fade.
    void init();

    double speed = 0.5;

    engine::DisplayObject* heroClip() const { return heroClip_; }
    engine::Sprite* playButton() const { return playButton_; }
    const std::array<AButton*, 4>& menuButtons() const { return menuButtons_; }

private:
    struct Letter {
        engine::DisplayObject* image = nullptr;
        double x = 0;
        double delay = 0;
        bool fromLeft = true;
    };

    void entryAnimation();
    void sendPlay();

    bool isRendered_ = false;
    bool showFinishedSent_ = false;
    engine::DelayedCall showFinished_;
    engine::Sprite* heroHolder_ = nullptr;
    engine::DisplayObject* heroClip_ = nullptr;
    std::array<engine::DisplayObject*, 3> words_{};
    std::array<double, 3> wordX_{};
    std::array<Letter, 6> letters_{};
    std::array<AButton*, 4> menuButtons_{};
    engine::Sprite* playButton_ = nullptr;
};

}  // namespace brellmoor
