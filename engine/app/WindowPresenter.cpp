// Shows the stage in the window.
#include "engine/app/WindowPresenter.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {

namespace {
// Copies the stage picture to the window, either surface to surface or through a renderer, and
// turns mouse points back into stage points. shownIn() gives the placement that both present paths
// and windowToStage() use, so picture and pointer agree. A placement that differs from the last
// one forces a full redraw. When the window is smaller than the stage, prepareReduction() sets up
// the averaging pictures first, and if it fails the present falls back to SDL's own scaling.
SDL_Rect toSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

// The pitch is in bytes and may include padding after each row, so rows are stepped by pitch / 4
// and not by the width. This holds only for surfaces with 32 bits per pixel.
std::uint32_t* pixelAt(SDL_Surface* surface, int x, int y) {
    return static_cast<std::uint32_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4) + x;
}
}  // namespace

WindowPresenter::Shown WindowPresenter::shownIn(int windowWidth, int windowHeight, int stageWidth, int stageHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || stageWidth <= 0 || stageHeight <= 0) return {};
    // Whole division: a 640x480 stage in a 1300x1000 window gets min(2, 2) = 2, a 1280x960 area at
    // (10, 20). It gives 0 as soon as one side of the window is smaller than the stage.
    const int multiple = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
    int width = stageWidth * multiple, height = stageHeight * multiple;
    if (multiple == 0) {
        // The stage's shape, as large as fits: full width when the window is the narrower shape.
        const bool widthBound =
            static_cast<long long>(windowWidth) * stageHeight <= static_cast<long long>(windowHeight) * stageWidth;
        // The products are taken in long long before dividing so that they cannot overflow int. A
        // 640x480 stage in a 320x400 window is bound by width, as 320 * 480 <= 400 * 640, and
        // becomes 320x240 at (0, 80).
        width = widthBound ? windowWidth
                           : static_cast<int>(static_cast<long long>(stageWidth) * windowHeight / stageHeight);
        height = widthBound ? static_cast<int>(static_cast<long long>(stageHeight) * windowWidth / stageWidth)
                            : windowHeight;
        // In a very thin window the division can give 0 (480 * 1 / 640), and an empty area would
        // not be drawn at all.
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    return {{(windowWidth - width) / 2, (windowHeight - height) / 2, width, height}, multiple};
}

WindowPresenter::WindowPresenter(SDL_Window* window, SDL_Surface* stage)
    : window_(window), stageSurface_(stage), stageWidth_(stage->w), stageHeight_(stage->h) {}

WindowPresenter::WindowPresenter(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* stage, int stageWidth,
                                 int stageHeight)
    : window_(window), renderer_(renderer), stageTexture_(stage), stageWidth_(stageWidth), stageHeight_(stageHeight) {}

// Frees just what prepareReduction() made; the window, renderer and stage belong to the caller.
// The renderer must outlive the presenter, since SDL destroys a renderer's textures along with it.
WindowPresenter::~WindowPresenter() {
    if (reducedTexture_) SDL_DestroyTexture(reducedTexture_);
    if (reduced_) SDL_FreeSurface(reduced_);
    if (readBack_) SDL_FreeSurface(readBack_);
}

std::pair<int, int> WindowPresenter::outputSize() const {
    int w = 0, h = 0;
    // Not the renderer's output size: while the stage texture is the target, SDL gives the texture's.
    if (SDL_Surface* shown = renderer_ ? nullptr : SDL_GetWindowSurface(window_)) {
        w = shown->w;
        h = shown->h;
    } else {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    return {w, h};
}

std::pair<double, double> WindowPresenter::windowToStage(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const auto [ow, oh] = outputSize();
    const PixelRect area = shownIn(ow, oh, stageWidth_, stageHeight_).area;
    // Without a usable size there is nothing to scale by, so the point comes back unchanged, which
    // also avoids dividing by zero.
    if (w <= 0 || h <= 0 || area.isEmpty()) return {x, y};
    // The mouse counts in window units, which a high-density screen draws with several pixels each.
    const double px = x * static_cast<double>(ow) / w, py = y * static_cast<double>(oh) / h;
    // Points on the black border fall outside the stage: with the area starting at pixel 30 and
    // shown 1:1, pixel 10 maps to -20. Callers must expect negative and too large values.
    return {(px - area.x) * stageWidth_ / area.width, (py - area.y) * stageHeight_ / area.height};
}

void WindowPresenter::present(const std::vector<PixelRect>& changed, bool everything) {
    if (renderer_) presentAccelerated(changed, everything);
    else presentSoftware(changed, everything);
}

bool WindowPresenter::prepareReduction(const PixelRect& area) {
    // average_ is set last, after all the pictures exist, so its size vouches for them. After a
    // failure it stays empty and the next present tries again.
    if (average_ && average_->width() == area.width && average_->height() == area.height && reduced_) return true;
    average_.reset();
    if (reduced_) SDL_FreeSurface(reduced_);
    if (reducedTexture_) SDL_DestroyTexture(reducedTexture_);
    reducedTexture_ = nullptr;
    // The averaged picture shares the stage surface's pixel format; the accelerated path uses one
    // format for reading back, averaging and uploading.
    const Uint32 format = stageSurface_ ? stageSurface_->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888};
    reduced_ = SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, format);
    if (renderer_) {
        // Depends on the stage size alone, so it is kept when the shown area changes.
        if (!readBack_) readBack_ = SDL_CreateRGBSurfaceWithFormat(0, stageWidth_, stageHeight_, 32, format);
        reducedTexture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, area.width, area.height);
    }
    if (!reduced_ || (renderer_ && (!readBack_ || !reducedTexture_))) {
        Log::line(std::string("app: cannot reduce the stage to the window (") + SDL_GetError() +
                  "), drawing it sampled");
        return false;
    }
    average_.emplace(stageWidth_, stageHeight_, area.width, area.height);
    return true;
}

void WindowPresenter::presentSoftware(const std::vector<PixelRect>& changed, bool everything) {
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!window) return;
    const Shown now = shownIn(window->w, window->h, stageWidth_, stageHeight_);
    // After a resize the old picture lies in the wrong place, so the changed parts alone would not
    // be enough.
    everything = everything || now != shown_;
    shown_ = now;
    const PixelRect& area = shown_.area;
    if (area.isEmpty()) return;
    const std::vector<PixelRect> whole{{0, 0, stageWidth_, stageHeight_}};
    const std::vector<PixelRect>& parts = everything ? whole : changed;
    if (everything) SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    std::vector<SDL_Rect> updated;
    if (shown_.multiple == 0 && prepareReduction(area)) {
        for (const PixelRect& part : parts) {
            // `part` is in stage pixels and `done` in pixels of the reduced picture, so `done`
            // needs only the area's offset to land in the window.
            const PixelRect done = average_->reduce(pixelAt(stageSurface_, 0, 0), stageSurface_->pitch / 4, part,
                                                    pixelAt(reduced_, 0, 0), reduced_->pitch / 4);
            if (done.isEmpty()) continue;
            SDL_Rect from = toSdl(done), to{area.x + done.x, area.y + done.y, done.width, done.height};
            updated.push_back(to);
            SDL_BlitSurface(reduced_, &from, window, &to);
        }
    } else if (shown_.multiple == 0) {
        // Sampling always redraws the whole stage, whatever the changed parts are.
        SDL_Rect to = toSdl(area);
        updated.push_back(to);
        SDL_BlitScaled(stageSurface_, nullptr, window, &to);
    } else {
        const int k = shown_.multiple;
        for (const PixelRect& part : parts) {
            // With k = 2 and the area at (30, 10), the stage part (10, 20) of 5x4 lands at (50,
            // 50) as 10x8.
            SDL_Rect from = toSdl(part), to{area.x + part.x * k, area.y + part.y * k, part.width * k, part.height * k};
            updated.push_back(to);
            if (k == 1) SDL_BlitSurface(stageSurface_, &from, window, &to);
            else SDL_BlitScaled(stageSurface_, &from, window, &to);
        }
    }
    if (everything) SDL_UpdateWindowSurface(window_);
    else if (!updated.empty()) SDL_UpdateWindowSurfaceRects(window_, updated.data(), static_cast<int>(updated.size()));
}

void WindowPresenter::presentAccelerated(const std::vector<PixelRect>& changed, bool everything) {
    const auto [ow, oh] = outputSize();
    const Shown now = shownIn(ow, oh, stageWidth_, stageHeight_);
    everything = everything || now != shown_;
    shown_ = now;
    const PixelRect& area = shown_.area;
    // Stays the stage texture for whole multiples and when the reduction cannot be made;
    // SDL_RenderCopy then does the scaling.
    SDL_Texture* picture = stageTexture_;
    if (shown_.multiple == 0 && !area.isEmpty() && prepareReduction(area)) {
        const std::vector<PixelRect> whole{{0, 0, stageWidth_, stageHeight_}};
        const std::vector<PixelRect>& parts = everything ? whole : changed;
        // Every changed part is read back before any is averaged: a shown pixel at a part's edge also
        // covers stage pixels beside it.
        SDL_SetRenderTarget(renderer_, stageTexture_);
        for (const PixelRect& part : parts) {
            SDL_Rect from = toSdl(part);
            // Each part is stored at its own stage position, so readBack_ mirrors the stage and
            // keeps the pixels of parts read at earlier presents.
            SDL_RenderReadPixels(renderer_, &from, readBack_->format->format, pixelAt(readBack_, part.x, part.y),
                                 readBack_->pitch);
        }
        for (const PixelRect& part : parts) {
            const PixelRect done = average_->reduce(pixelAt(readBack_, 0, 0), readBack_->pitch / 4, part,
                                                    pixelAt(reduced_, 0, 0), reduced_->pitch / 4);
            if (done.isEmpty()) continue;
            SDL_Rect to = toSdl(done);
            SDL_UpdateTexture(reducedTexture_, &to, pixelAt(reduced_, done.x, done.y), reduced_->pitch);
        }
        picture = reducedTexture_;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    // The whole frame is drawn again on every present, because SDL does not keep the back buffer's
    // contents after SDL_RenderPresent.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to = toSdl(area);
    SDL_RenderCopy(renderer_, picture, nullptr, &to);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, stageTexture_);
}

}  // namespace engine
