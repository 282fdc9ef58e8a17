// The whole game on the real bundle with the score overlay in reach: a stored save to start
// from, the overlay opened by its real buttons above HOME or the play screen, and its parts.
#pragma once

#include <string>

#include "src/com/mediator/ScoreMediator.hpp"
#include "src/com/views/sections/ScoreView.hpp"
#include "tests/game/support/ScreensFixture.hpp"

namespace testsupport {

class ScoreOverlayFixture : public ScreensFixture {
protected:
    struct Save {
        double points = 0;
        double golds = 0;
        double silvers = 0;
        double bronzes = 0;
    };

    // A first run to HOME, the player's row stored with these totals, then a second start that
    // reads them back.
    void startWithSave(const Save& save);
    // The home screen's score button, then the overlay's close button.
    void openFromHome();
    void closeOverlay();
    // Opens level 1, then the overlay from the top bar's drop-down.
    void openAbovePlayScreen();
    // Steps the interface language forwards until it is `lang`.
    void switchLanguage(const std::string& lang);
    // A press and release at the centre of an object on the stage, then a frame.
    void tapOn(const engine::DisplayObject& object);

    // The id of the bundle's first character (level 1, tile 1), for a win booked directly.
    static std::string firstCharacterId();

    brellmoor::ScoreView& view() const;
    // The x of a child of the panel, in design pixels of the panel.
    double panelX(const engine::DisplayObject& object) const;
    double scale() const;
};

}  // namespace testsupport
