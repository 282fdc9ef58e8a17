// The first win panel and the card all three play on: the character's number, the points
// counted up, the trophy of the attempt and a tip.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "src/com/components/win/HintPanel.hpp"
#include "src/com/components/win/WinPanel.hpp"
#include "src/com/models/win/WinPointsModel.hpp"

namespace brellmoor {

class PointsWinPanel : public WinPanel {
public:
    struct Tip {
        std::string text_id;
        std::string id;  // the picture
        int color;
    };
    static const std::array<Tip, 5>& hintPanels();
    // The count's length for an amount: 0.25 s below 4 points, 0.5 s below 10, else 1 s.
    static double countSeconds(int points);
    // The count's sound for an amount.
    static const std::string& countSound(int points);

    PointsWinPanel();
    ~PointsWinPanel() override;

    void setup(const WinPointsModel& model);
    void begin() override;
    void reset() override;

    // The digits' texts and whether each is lit, as last drawn (hundreds, tens, units).
    struct Digit {
        std::string text;
        bool lit;
        double x;  // design pixels
    };
    std::array<Digit, 3> digits() const { return digits_; }
    // The tip of the last set-up (0 to 4).
    int tipIndex() const { return tipIndex_; }

    engine::Sprite* holder = nullptr;
    engine::Bitmap* bg = nullptr;
    engine::Bitmap* badgeIcon = nullptr;
    HintPanel* hintPanel = nullptr;

private:
    struct Counter {
        double points = 0;
    };

    void drawDigits();
    void drawDigit(int index, Label& digit, const std::string& text, bool lit, double x);
    void onCountDone();
    void placeLabels();
    void onNewLanguage(const Payload*);

    std::unique_ptr<Label> characterNumber, withLabel, pointsLabel, proTipsLabel;
    std::unique_ptr<Label> centenasText, decenasText, unidadesText;
    Counter metanimationObject;
    int pointsEarned = 0;
    bool badgeToShow = false;
    int tipIndex_ = 0;
    std::array<Digit, 3> digits_{};
};

}  // namespace brellmoor
