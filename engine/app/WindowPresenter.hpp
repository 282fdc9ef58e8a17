// Shows the stage in the window. A window of the stage's size shows it pixel for pixel; a larger one at
// the largest whole multiple that fits; a smaller one reduced by averaging (AreaAverage), so that no
// stroke of the pixel font is lost; centred, the rest black. Maps the mouse back onto the stage.
// Without a GPU the stage is a surface and only what changed is copied to the window surface; with
// one it is a target texture, shown once per frame.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/Geometry.hpp"
#include "engine/render/AreaAverage.hpp"

namespace engine {

class WindowPresenter {
public:
    // Where the stage shows in a window: `multiple` times its size, or reduced when `multiple` is 0.
    struct Shown {
        PixelRect area;
        int multiple = 0;
        bool operator==(const Shown&) const = default;
    };
    static Shown shownIn(int windowWidth, int windowHeight, int stageWidth, int stageHeight);

    // The software window: `stage` is the stage surface (RGB888).
    WindowPresenter(SDL_Window* window, SDL_Surface* stage);
    // The accelerated window: `stage` is the stage-size target texture of `renderer`.
    WindowPresenter(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* stage, int stageWidth, int stageHeight);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Shows the stage's `changed` rectangles, or all of it when `everything`. The accelerated path leaves
    // the stage texture as the render target.
    void present(const std::vector<PixelRect>& changed, bool everything);
    // A point of the window, in the mouse's units, on the stage.
    std::pair<double, double> windowToStage(int x, int y) const;
    // How the stage showed at the last present.
    const Shown& shown() const { return shown_; }

private:
    std::pair<int, int> outputSize() const;
    void presentSoftware(const std::vector<PixelRect>& changed, bool everything);
    void presentAccelerated(const std::vector<PixelRect>& changed, bool everything);
    // The reduction's own pictures for a shown area of this size (made again when it changes); false
    // when SDL cannot make them (the stage is then shown sampled).
    bool prepareReduction(const PixelRect& area);

    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* stageSurface_ = nullptr;
    SDL_Texture* stageTexture_ = nullptr;
    int stageWidth_;
    int stageHeight_;
    Shown shown_;
    // The reduction: the averaged picture, and on the accelerated path the stage read back and the
    // texture the averaged picture is shown from.
    std::optional<AreaAverage> average_;
    SDL_Surface* reduced_ = nullptr;
    SDL_Surface* readBack_ = nullptr;
    SDL_Texture* reducedTexture_ = nullptr;
};

}  // namespace engine
