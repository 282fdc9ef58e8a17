// The score overlay's mediator: fills the overlay from the player at start and after each win,
// opens the game service's boards and achievements (asking for a sign-in first while signed
// out) and shares the score from the overlay's own share bar.
#pragma once

#include <memory>
#include <string>

#include "engine/tween/DelayedCalls.hpp"
#include "src/com/mediator/SectionMediator.hpp"
#include "src/com/views/sections/ScoreView.hpp"

namespace engine {
class BitmapData;
}

namespace brellmoor {

class Navigator;
class SocialMediaController;
class User;

class ScoreMediator : public SectionMediator<ScoreView> {
public:
    explicit ScoreMediator(ScoreView* view);

    // The counts, the points and the power, from the player's row.
    void updateScore(const Payload* = nullptr);

private:
    void onButtonClicked(const Payload* o);
    // A sign-in that succeeded hands back the action asked for before it; replayed here alone.
    void onDelayedGameCenterAction(const Payload* o);
    void handleButton(const std::string& id, const std::string& senderID);
    void showLeaderboard(const std::string& boardId);
    void showAchievements();
    void share(const std::string& id);
    // The whole overlay, backdrop included, over the game's background.
    std::unique_ptr<engine::BitmapData> capture() const;

    Navigator& navigator_;
    SocialMediaController& social_;
    User& user_;
    // The tweets that wait for the share sheet.
    engine::DelayedCalls later_;
};

}  // namespace brellmoor
