// The play screen's mediator: the four play states, the level opening, the tile pick, the
// character strip's moves, the typing mode's opening and letter entry, and the back steps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/BitmapData.hpp"
#include "engine/signal/Registration.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "src/com/components/clipping/GridClipper.hpp"
#include "src/com/components/grid/CharacterController.hpp"
#include "src/com/components/grid/GridZapper.hpp"
#include "src/com/mediator/SectionMediator.hpp"
#include "src/com/models/CharacterModel.hpp"
#include "src/com/models/HangmanPlayModel.hpp"
#include "src/com/views/sections/GridView.hpp"

namespace brellmoor {

class GridMediator : public SectionMediator<GridView> {
public:
    static constexpr std::int64_t MAX_TIME_ARROW_CLICKED = 250;

    explicit GridMediator(GridView* view);
    ~GridMediator() override;

    // Renders the view and hands the mask to the clipper.
    void onAssetsLoaded(const Payload*) override;
    const std::string& getState() const { return state; }
    void reset() override {}

    // The play, as the tests and the neighbouring screens read it.
    int getCurrentGrid() const { return currentGrid; }
    int getCurrentCharacter() const { return currentCharacter; }
    const std::string& getCurrentCharacterID() const { return currentCharacterID; }
    int getCursor() const { return hangmanPlayModel.getCurrentPosition(); }
    int getMinSpeed() const { return minSpeed; }
    const GridZapper& zapper() const { return gridZapper; }
    const GridClipper& clipper() const { return gridClipper; }
    const CharacterController& controller() const { return characterController; }

    // The mask boxes (stage pixels).
    MaskBox gridBox, loweredGridBox, startBox, typingBox, winBox;

private:
    void onGridClicked(const Payload* payload);
    void onGridPressed(const Payload* payload);
    void onButtonClicked(const Payload* payload);
    void onLevelClicked(const Payload* payload);
    void onGridZoomChanged(const Payload* payload);
    void onCharacterArrowClicked(const Payload* payload);
    void onGridMoved(const Payload* payload);
    void onKeyboardPressed(const Payload* payload);
    void onShowGridFirstTime(const Payload* payload);
    void onFacebookActionCompleted(const Payload* payload);
    void onAndroidBackButton(const Payload* payload);
    void onBgGridClick(const Payload* payload);
    void onViewLoad(const Payload* payload);
    void onNewLanguage(const Payload* payload);
    void onWinInformationShowFinished(const Payload* payload);
    void onWinInformationFinished(const Payload* payload);
    void onRedeem(const Payload* payload);

    // Every change of the play state goes through here.
    void setState(const std::string& next) { state = next; }
    void pickTile(const Payload& payload);
    void tapOrSwipe();
    void openTyping();
    void onClickBackButton();
    void goTo(const std::string& target);
    void zooomOutCharacter(double speed);
    void checkArrows();
    void setCurrentCharacter(int number);
    void sendTitle();
    void sendCharactersLeft();
    void sound(const std::string& id);
    bool onGridSection() const;
    engine::DisplayObject* levelHolder() const;

    void startSampling(double pointerX);
    void stopSampling();
    void sample();

    // The name's slots and the cursor over them.
    void layOutName(const std::string& label);
    void moveCursor(int step);
    void startCursor();
    // Whether slot i holds a special character, which the cursor passes over.
    std::function<bool(int)> isBlocked() const;

    // The answer: judged once per opening of the typing mode, then won or lost.
    void judge();
    void onWin(const std::string& id, int tries, bool thunderbolt);
    // Opens or closes the answer; the player object tells the thunderbolt panel.
    void setTyping(bool typing);
    void showCharacterFromHidden();
    std::string timerKey() const { return currentCharacterID + std::to_string(currentCharacterVersion); }

    // The share bar's buttons and the Facebook posts they lead to.
    void share(const std::string& id, const std::string& senderID);
    // The view as shared: without the share bar and the arrows, over the background.
    std::unique_ptr<engine::BitmapData> capture();
    bool isCurrentSolved() const;
    // The current character's stored row; none when the save cannot be read.
    std::optional<CharacterModel> storedCurrent() const;

    std::string state;
    int currentGrid = -1;
    int currentCharacter = 0;
    std::string currentCharacterID;
    int currentCharacterVersion = 0;
    int tileI = 0;
    int tileJ = 0;
    double zooomedInGridX = 0;
    double zooomedInGridY = 0;
    bool isCharacterVisible = true;
    std::int64_t lastTimeArrowClicked = -1;
    int minSpeed = 0;
    double xSpeed = 0;
    double newX = 0;
    double oldX = 0;

    GridZapper gridZapper;
    CharacterController characterController;
    GridClipper gridClipper;
    HangmanPlayModel hangmanPlayModel;

    std::string label_;
    // True from the opening of the typing mode until its answer is judged or it closes: the check
    // button, the keys and a thunderbolt act only then, so no answer is judged or booked twice.
    bool typing_ = false;
    // From a win's judgement until the play screen stands behind the win panels.
    bool winPending_ = false;
    engine::Registration sampler_;
    engine::Registration pointerTracker_;
    double pointerX_ = 0;
    // The win's booking, the trophy and arrows after the win panels, and the tweets.
    engine::DelayedCalls later_;
};

}  // namespace brellmoor
