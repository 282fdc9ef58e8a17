// One row of a level's grid: the row picture as a button over the prize backgrounds and bolt
// marks of its solved cells.
#pragma once

#include <string>

#include "engine/display/Bitmap.hpp"
#include "src/com/components/buttons/AButton.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class Row : public View {
public:
    // `row_id` names the row picture and the button; a click sends `signal_id`, a press
    // ON_GRID_PRESSED, both with the stage position.
    Row(const std::string& row_id, const std::string& signal_id);

    // The background of a solved cell, then its mark without animation.
    void setWin(int prize, int col);
    void setBackground(int prize, int col);
    // The bolt of a thunderbolt win (prize Constants::THUNDERBOLT_TRIES), faded in when animated; else null.
    engine::Bitmap* setTrophyStatic(int prize, int col, bool isAnimated = false);

    // The row picture's bounds alone: backgrounds and marks never change the row's size.
    engine::Rect contentBounds() const override;

    engine::Sprite* prizesHolder = nullptr;
    engine::Sprite* trophiesHolder = nullptr;
    AButton* gridButton = nullptr;

    static std::string backgroundOf(int prize);
};

}  // namespace brellmoor
