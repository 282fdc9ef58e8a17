// Which stage sizes an app lays out on (portrait, no smaller than a given size), and which of them a
// window takes on a screen: the largest of the app's window stages that fits.
#pragma once

#include <string>
#include <vector>

namespace engine {

class StageFit {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // A window's stage in pixels, and the window's own size in its units (the mouse's).
    struct Window {
        Size stage;
        Size window;
        bool operator==(const Window&) const = default;
    };

    // Left free around a window for its frame and title bar: this share of each side of the screen.
    static constexpr double frameMargin = 0.05;

    // `smallest`: the smallest stage accepted. `windowStages`, smallest first: the stages a window
    // takes from a screen.
    StageFit(Size smallest, std::vector<Size> windowStages);

    // Taller than wide and at least `smallest` on each side.
    bool accepts(Size stage) const;
    // What accepts() asks, for a message: "taller than wide and at least 320x480".
    std::string acceptedRange() const;

    // The stage for a screen whose usable area is `screen` (in the pixels the window will draw): the
    // largest window stage inside the screen less the frame margin; the first when none fits (the
    // window then shows it reduced).
    Size forScreen(Size screen) const;
    // The window size that shows `stage` whole on `screen`: the stage itself when it fits inside the
    // frame margin, else the stage scaled down to fit, keeping its shape.
    static Size windowFor(Size stage, Size screen);

    // On a screen whose usable area is `usable` window units, `density` pixels each (above 1 on a
    // high-density screen): the stage from the screen's pixels, the window drawing it pixel for pixel.
    Window onScreen(Size usable, double density) const;
    // A stage given in window units (--size): as it always was, shrunk to fit a smaller screen.
    static Window given(Size stage, Size usable);

    const Size& smallest() const { return smallest_; }

private:
    Size smallest_;
    std::vector<Size> windowStages_;
};

}  // namespace engine
