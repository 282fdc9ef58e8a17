// The share bar: its background and three share buttons whose taps carry the showing screen's id,
// each button with an icon clip that an idle loop replays now and then.
#pragma once

#include <string>

#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/components/time/RandomInterval.hpp"
#include "src/com/views/View.hpp"

namespace engine {
class Clip;
}

namespace brellmoor {

class ShareModule : public View {
public:
    // `senderID` goes into every button's payload: "GRID" on the play screen, "SCORE" in the score
    // overlay. The bar is built centred at the stage's bottom edge; a host may place `holder`
    // elsewhere itself.
    explicit ShareModule(std::string senderID);

    // The bar drops below the stage and slides up in `speed`, its buttons rising after it; the
    // first show's end starts the idle icon loop.
    void show() override;
    // Changes nothing.
    double hide() override { return 0; }

    const std::string& senderID() const { return senderID_; }
    // The icon of 1 (Facebook), 2 (Twitter) or 3 (Instagram).
    engine::Clip* icon(int animation) const;

    // The bar's container: the background and the three buttons.
    engine::Sprite* holder = nullptr;
    AButtonState* facebookButton = nullptr;
    AButton* twitterButton = nullptr;
    AButton* instagramButton = nullptr;

    double yShow = 0;
    double yHide = 0;
    double yButtonShow = 0;
    double yButtonHide = 0;
    static constexpr double speed = 0.5;
    // The icon last replayed (1 to 3); -1 before the first.
    int currentAnimation = -1;
    bool loopStarted = false;

private:
    void addIcon(AButton& button, const std::string& clipName, engine::Clip*& icon);
    void startIconLoop();
    void playNextIcon();

    std::string senderID_;
    engine::DisplayObject* background_ = nullptr;
    engine::Clip* facebookIcon_ = nullptr;
    engine::Clip* twitterIcon_ = nullptr;
    engine::Clip* instagramIcon_ = nullptr;
    RandomInterval iconLoop_;
};

}  // namespace brellmoor
