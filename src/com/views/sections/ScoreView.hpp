// The score overlay: over a dimmed screen, a panel with the trophy counts, the points on a
// five-digit display, the strip of powers with the current one's name, the game-service buttons
// and a share bar.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/components/grid/share/ShareModule.hpp"
#include "src/com/components/punctuation/BadgeImage.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class ScoreView : public View, public ViewInterface {
public:
    // Hears sign-in successes from the start, before the overlay is built.
    ScoreView();

    void renderView() override;
    // The label under `key` (GOLD_TEXT, SILVER_TEXT, BRONZE_TEXT, POINTS_TEXT) shows `text`; the
    // points are also placed on their digits.
    void updateText(const std::string& key, const std::string& text);
    // Centres the three trophy counts on their trophies.
    void centerTexts();
    // Moves the strip to power `n` (0 to 11), sets each power's look and shows the power's name.
    void updateBadge(int n);

    // The leaderboards the two board buttons carry: the Android console's ids, Game Center's
    // board names in the iOS build.
    static const std::string& pointsLeaderboardId();
    static const std::string& charactersLeaderboardId();

    std::map<std::string, std::unique_ptr<Label>> textsObject;
    engine::Sprite* holder = nullptr;
    engine::DisplayObject* scoreBackground = nullptr;
    std::unique_ptr<Label> pointsLabel;
    std::unique_ptr<Label> nextBadgeText;
    AButtonState* gameCenterButton = nullptr;
    AButton* leaderboard1Button = nullptr;
    AButton* leaderboard2Button = nullptr;
    AButton* closeButton = nullptr;
    ShareModule* shareModule = nullptr;
    engine::Sprite* badgesHolder = nullptr;
    double badgesHolderXIni = 0;
    double badgeMargin = 0;
    std::vector<BadgeImage*> badgesArray;
    engine::DisplayObject* badge0Image = nullptr;
    engine::DisplayObject* badgesMask = nullptr;
    bool isRendered = false;
    bool isAuthenticated = false;

    const Label& faintDigits() const { return *faintDigits_; }
    int shownBadge() const { return badge_; }

private:
    void onAuthSucceeded(const Payload*);
    void onNewLanguage(const Payload*);
    void takeSignedInLook();
    void placePointsCaption();
    void showBadgeName(int n);
    std::unique_ptr<Label> addLabel(const LabelOptions& options, double x, double y);

    std::unique_ptr<Label> faintDigits_;
    std::unique_ptr<Label> pointsUnit_;
    int badge_ = 0;
};

}  // namespace brellmoor
