// The clue panel: a dim layer and a card with the character's number, the clue count, three clue
// rows (a button until the clue is taken, then its text), two separators, the free-clues video
// button, and the out-of-clues plate over all of it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/DelayedCalls.hpp"
#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/components/buttons/ClueButton.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/components/time/ClipTimedAnimator.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class CluesView : public View, public ViewInterface {
public:
    static constexpr double SPEED = 0.5;
    static constexpr int CLUES = 3;
    static inline const std::string VIDEO_BUTTON_ID = "cluesVideoReward";

    CluesView();
    ~CluesView() override;

    // Builds the panel; it ends hidden.
    void renderView() override;
    // Fades the panel in.
    void showClues();
    // Hides the panel at once.
    void hideClues();
    bool isShowing() const { return visible(); }

    // The clue count.
    void setTashText(const std::string& text);
    // "#" and the text.
    void setNumCharText(const std::string& text);
    // The separators for `cluesUsed` clues taken; fading in when animated.
    void showLines(int cluesUsed, bool animated);
    // Button n (1 to 3): active with the attract clip, inactive, or hidden.
    void activateClueButton(int n);
    void deactivateClueButton(int n);
    void removeClueButton(int n);
    // The text of clue index + 1 (index 0 to 2), centred in its row; "" leaves the row empty.
    void setClueText(int index, const std::string& text);
    // Clue 2: the fixed text when there is one, else the name's pattern.
    void setSpecialClue(const std::vector<std::string>& words, int word, const std::string& text);
    void showOutOfCluesPanel();
    void closeOutOfCluesPanel();
    bool isOutOfCluesShowing() const;
    void showVideoRewardButton();
    void hideVideoRewardButton();
    // 1 s later a tinted copy of the count grows and fades away.
    void animateClues();

    // Each word in turn, then a blank: special characters as they are, every other character "_",
    // except the first non-special one of word number `word` (from 1), shown upper-cased.
    static std::string cluePattern(const std::vector<std::string>& words, int word);

    ClueButton* clueButton(int n) const { return buttons_.at(static_cast<std::size_t>(n - 1)); }
    const Label& clueText(int index) const { return *texts_.at(static_cast<std::size_t>(index)); }
    const Label& countLabel() const { return *count_; }
    const Label& numberLabel() const { return *number_; }
    engine::DisplayObject* separator(int i) const { return separators_.at(static_cast<std::size_t>(i)); }
    AButtonState* videoButton() const { return videoButton_; }
    const Label& videoCaption() const { return *videoCaption_; }
    engine::Sprite* outOfCluesPanel() const { return outOfClues_; }
    engine::Sprite* card() const { return card_; }
    engine::Clip* attractClip() const { return attract_; }
    // The tinted copies of the count still growing.
    int countCopies() const { return static_cast<int>(copies_.size()); }

private:
    void buildRows();
    void buildVideoButton();
    void buildOutOfClues();
    void placeCount();
    void placeClueText(int index);
    void centreOutOfCluesTexts();
    void onCluesChanged(const Payload*);
    void onCloseNoClues(const Payload*);
    void onNewLanguage(const Payload*);
    std::unique_ptr<Label> label(engine::DisplayObjectContainer& holder, const std::string& id, int size, int colour,
                                 const std::string& font, bool upper, int width = -1,
                                 const std::string& align = "left");

    engine::Sprite* card_ = nullptr;
    engine::DisplayObject* background_ = nullptr;
    std::array<ClueButton*, CLUES> buttons_{};
    std::array<std::unique_ptr<Label>, CLUES> texts_;
    std::array<engine::DisplayObject*, 2> separators_{};
    std::unique_ptr<Label> number_, caption_, count_;
    AButtonState* videoButton_ = nullptr;
    std::unique_ptr<Label> videoShadow_, videoCaption_;
    engine::Sprite* outOfClues_ = nullptr;
    engine::DisplayObject* plateImage_ = nullptr;
    AButton* okButton_ = nullptr;
    std::unique_ptr<Label> hey_, outOf_, options_, ok_;
    engine::Clip* attract_ = nullptr;
    std::unique_ptr<ClipTimedAnimator> attractTimer_;
    std::vector<engine::DisplayObject*> copies_;
    engine::DelayedCalls pending_;
};

}  // namespace brellmoor
