// Runs the clue panel: its opening for the current character, the clues bought in order and shown
// again for free, the out-of-clues plate, the free clues by rewarded video, and its closing.
#pragma once

#include <optional>
#include <string>

#include "engine/core/WeakRef.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "src/com/mediator/Mediator.hpp"
#include "src/com/models/CharacterModel.hpp"

namespace brellmoor {

class CluesView;

class CluesMediator : public Mediator {
    class Token {
        friend class CluesMediator;
        Token() = default;
    };

public:
    explicit CluesMediator(Token);
    static CluesMediator& getInstance();

    // Keeps the view and has it built.
    void setView(CluesView* cluesView);
    // The buttons and texts of the three clues for `currentClue` clues taken on `row`.
    void resetClues(const CharacterModel& row);

    // The view while it exists (it belongs to the display tree, which may go first).
    CluesView* view() const { return view_.get(); }
    int currentClue = 0;

private:
    void onButtonClicked(const Payload* payload);
    void onCluePanelOpen(const Payload* payload);
    void onRedeem(const Payload* payload);
    void onVideoAdClicked(const Payload* payload);
    void onRewardVideoFinished(const Payload* payload);
    void onRewardVideoSuccess(const Payload* payload);
    void onRewardVideoFail(const Payload* payload);
    void onInterstitialFinished(const Payload* payload);

    void getClue(int n);
    void closeClues();
    void showClueText(int n, const CharacterModel& row);
    // The current character's stored row; none when the save cannot be read.
    std::optional<CharacterModel> currentRow() const;
    void send(const std::string& id, const Payload& payload) const;
    void hideLightbox() const;

    engine::WeakRef<CluesView> view_;
    // The closes that answer a refused opening.
    engine::DelayedCalls refusedCloses_;
};

}  // namespace brellmoor
