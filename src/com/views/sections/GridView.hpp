// The play screen: one level holder per level shown, the mask over them, the four zooms, the
// arrows, the background button, the share bar, the keyboard and letter slots, and the parts it
// places in the root view's other layers (the clue and thunderbolt buttons, the wrong-answer effect).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clip/Clip.hpp"
#include "engine/display/Shape.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/grid/Row.hpp"
#include "src/com/components/grid/share/ShareModule.hpp"
#include "src/com/components/hangletters/HangLetters.hpp"
#include "src/com/components/loose/LooseEffect.hpp"
#include "src/com/components/ui/keyboard/Keyboard.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/sections/CluesView.hpp"
#include "src/com/views/sections/StarsView.hpp"
#include "src/com/views/sections/WinInformationView.hpp"

namespace brellmoor {

class GridView : public View {
public:
    GridView() = default;
    ~GridView() override;

    void renderView();
    engine::DisplayObject* getMaskara() const { return maskara; }

    // Level grids.
    void showGrid(int gridNum);
    void hideGrid(int gridNum);
    std::vector<engine::DisplayObject*> getGridArray() const;
    engine::Sprite* getHolderGrid(int gridNum) const;
    void resetToGrid(engine::DisplayObject* levelHolder);
    void showRows(int gridNum);
    void hideRows(int currentRow, int gridNum);
    void optimizeCharacters(int prevPos, int nextPos = -1);
    void winCharacter(int gridNum, int col, int row, int prize);
    void winCharacterOnlyBackground(int gridNum, int col, int row, int prize);
    void winCharacterAnimateTrophy(int gridNum, int col, int row, int prize);

    // Zooms: each ends with ON_GRID_ZOOM_CHANGED {direction}; isTransitionCompleted is false
    // from its start until just after that signal.
    void zoomInGrid(int gridNum, int tileI, int tileJ);
    void zoomInCharacter(int gridNum, int currentCharacter);
    void zoomOutCharacter(int gridNum, double x, double y);
    void zoomOut(int gridNum, double speed = -1);

    // Typing mode.
    void showKeyboard();
    void hideKeyboard();
    void showHangLetters();
    void hideHangLetters(double speed = -1);
    void showPanelButtons();
    void hidePanelButtons();
    void setupLabel(const std::string& label, const WordCalculation& rows);
    void activateLetter(int num);
    void deactivateLetter(int num);
    void setLetter(int num, const std::string& letter);
    std::string getUserInput() const;
    HLetter* getCurrentHangLetter(int num) const;

    // Arrows.
    void showArrow(const std::string& which);
    void hideArrow(const std::string& which, double speed = -1);
    void hideArrowsDirect();

    // Win panels and sharing.
    void showInformationWin();
    void hideInformationWin();
    void onLoose();
    void prepareForShare(bool isSharing);
    void showShareModule();

    int xIni = 0;
    int yIni = 0;
    double yHolderInitial = 0;
    double xZoomIn = 0;
    double yZoomIn = 0;
    int xParent = 0;
    int yParent = 0;
    double zoomSpeed = 0.5;
    double alphaSpeed = 0.5;
    double zoomInScale = 5;
    int zoomInCharacterScale = 2;
    bool isTransitionCompleted = true;
    bool isInfoShowing = false;
    bool isKeyboardShow = false;

    engine::Sprite* holder = nullptr;
    engine::Shape* maskara = nullptr;
    AButton* bgButton = nullptr;
    AButton* prevButton = nullptr;
    AButton* nextButton = nullptr;
    AButton* cluesButton = nullptr;
    AButton* starsButton = nullptr;
    ShareModule* shareModule = nullptr;
    Keyboard* keyboard = nullptr;
    HangLetters* hangLetters = nullptr;
    // One stage width right of the play screen, so that it comes into sight when the screen steps aside.
    WinInformationView* winInformationView = nullptr;
    // In the root view's extras layer; built by its mediator.
    CluesView* cluesView = nullptr;
    // In the root view's extras layer; its mediator builds it.
    StarsView* starsView = nullptr;
    std::map<int, engine::Sprite*> gridArray;
    std::vector<Row*> gridLevelButtons;

private:
    void drawGrid(int gridNum);
    Row* rowOf(int gridNum, int row) const;
    // Tweens the level holder (and, when given, `holder` to the same place) and reports the end.
    void zoom(int gridNum, double scale, double x, double y, double seconds, const std::string& direction,
              const double* holderX = nullptr, const double* holderY = nullptr);
    AButton* arrowOf(const std::string& which) const;
    void buildPanelButtons();
    void parkPanelButtons();
    void onNewLanguage(const Payload*);

    // The keyboard and the letter slots.
    void buildTyping();
    double keyboardHeight() const;
    double letterVerticalSpacing() const;
    void resetKeyboard();
    void placeHangLetters();

    std::vector<engine::Clip*> panelClips_;
    std::unique_ptr<LooseEffect> looseEffectOwned_;
    LooseEffect* looseEffect = nullptr;
    // The arrows' hide once the win panels are in.
    engine::DelayedCalls later_;
};

}  // namespace brellmoor
