// Draws a display tree with an SDL renderer.
#include "render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/Bitmap.hpp"
#include "display/DisplayObjectContainer.hpp"
#include "display/Graphics.hpp"
#include "display/NineSliceBitmap.hpp"

namespace engine {

namespace {
int roundPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

SDL_Rect toPixels(const Rect& r) {
    int l = roundPixel(r.x), t = roundPixel(r.y);
    return {l, t, roundPixel(r.right()) - l, roundPixel(r.bottom()) - t};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    int r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
    if (r <= l || btm <= t) return {0, 0, 0, 0};
    return {l, t, r - l, btm - t};
}

Uint8 toByte(double v) { return static_cast<Uint8>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); }

const BitmapData* shownData(const DisplayObject& node) {
    if (auto* b = dynamic_cast<const Bitmap*>(&node)) return b->bitmapData().get();
    if (auto* n = dynamic_cast<const NineSliceBitmap*>(&node)) return n->bitmapData().get();
    return nullptr;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Renderer::anyStale(const DisplayObject& node) const {
    if (!node.visible() || node.isMask()) return false;
    if (const BitmapData* data = shownData(node)) {
        auto it = drawnRevisions_.find(data->uniqueId());
        if (it == drawnRevisions_.end() || it->second != data->revision()) return !data->isEmpty();
    }
    if (const auto* c = node.asContainer())
        for (int i = 0; i < c->numChildren(); ++i)
            if (anyStale(*c->getChildAt(i))) return true;
    return false;
}

bool Renderer::needsRender(const DisplayObject& root) const { return root.treeChanged() || anyStale(root); }

bool Renderer::firstDrawCoversTarget(const DisplayObject& root) const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    // With window scaling the borders outside the stage need clearing too.
    if (w != 0 || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    const DisplayObject* node = &root;
    Transform2D t;
    ColorTransform ct;
    while (node) {
        if (!node->visible() || node->isMask() || node->alpha() < 1.0 || node->mask() || node->clipRect())
            return false;
        if (const Graphics* g = node->graphicsOrNull(); g && !g->empty()) return false;
        t = t.combine(node->localTransform());
        ct = ct.concat(node->colorTransform());
        if (auto* b = dynamic_cast<const Bitmap*>(node)) {
            const BitmapData* d = b->bitmapData().get();
            // Only art already uploaded and known to be opaque at its current revision counts.
            if (!d || !textures_.knownOpaque(*d) || !ct.isIdentity()) return false;
            SDL_Rect dst = toPixels(t.apply(b->contentBounds()));
            return dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= w && dst.y + dst.h >= h;
        }
        const DisplayObjectContainer* c = node->asContainer();
        node = c && c->numChildren() > 0 ? c->getChildAt(0) : nullptr;
    }
    return false;
}

void Renderer::render(DisplayObject& root, std::uint32_t background) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    currentClipped_ = false;
    // An opaque picture under everything (the usual background) makes the clear redundant.
    if (!firstDrawCoversTarget(root)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, (background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF,
                               background >> 24);
        SDL_RenderClear(renderer_);
    }
    drawCalls_ = 0;
    drawnRevisions_.clear();
    rootToTarget_ = {};
    State top;
    drawNode(root, top, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    currentClipped_ = false;
    textures_.endFrame();
    root.consumeTreeChanged();
}

void Renderer::drawSubtree(const DisplayObject& object, const Transform2D& transform) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    currentClipped_ = false;
    // Masks are placed by their bounds in the tree's root space; map those into the target.
    rootToTarget_ = transform.combine(object.globalTransform().inverse());
    State top;
    drawNode(object, top, &transform);
    SDL_RenderSetClipRect(renderer_, nullptr);
    currentClipped_ = false;
}

void Renderer::applyClip(const State& state) {
    if (state.clipped == currentClipped_ &&
        (!state.clipped || (state.clip.x == currentClip_.x && state.clip.y == currentClip_.y &&
                            state.clip.w == currentClip_.w && state.clip.h == currentClip_.h)))
        return;
    SDL_RenderSetClipRect(renderer_, state.clipped ? &state.clip : nullptr);
    currentClip_ = state.clip;
    currentClipped_ = state.clipped;
}

void Renderer::drawNode(const DisplayObject& node, const State& parent, const Transform2D* replaceLocal) {
    if (!node.visible() || node.isMask()) return;
    State state;
    state.transform = parent.transform.combine(replaceLocal ? *replaceLocal : node.localTransform());
    ColorTransform own = node.colorTransform();
    own.alphaMultiplier *= node.alpha();
    state.colour = parent.colour.concat(own);
    if (state.colour.alphaMultiplier <= 0.0 && state.colour.alphaOffset <= 0.0) return;
    state.clip = parent.clip;
    state.clipped = parent.clipped;
    auto clipTo = [&](const SDL_Rect& r) {
        state.clip = state.clipped ? intersect(state.clip, r) : r;
        state.clipped = true;
    };
    if (node.clipRect()) clipTo(toPixels(state.transform.apply(*node.clipRect())));
    if (const DisplayObject* mask = node.mask()) {
        clipTo(toPixels(rootToTarget_.apply(mask->getBounds(nullptr))));
    }
    if (state.clipped && (state.clip.w <= 0 || state.clip.h <= 0)) return;

    if (const Graphics* g = node.graphicsOrNull()) {
        if (!g->empty()) drawGraphics(*g, state);
    }
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        if (bitmap->bitmapData()) {
            PixelRect src = bitmap->shownRect();
            if (!src.isEmpty()) {
                drawImage(*bitmap->bitmapData(), {src.x, src.y, src.width, src.height},
                          {0.0, 0.0, static_cast<double>(src.width), static_cast<double>(src.height)}, state);
            }
        }
    } else if (auto* nine = dynamic_cast<const NineSliceBitmap*>(&node)) {
        for (const auto& slice : nine->slices())
            drawImage(*nine->bitmapData(), {slice.source.x, slice.source.y, slice.source.width, slice.source.height},
                      slice.dest, state);
    }
    if (const auto* c = node.asContainer()) {
        for (int i = 0; i < c->numChildren(); ++i) drawNode(*c->getChildAt(i), state, nullptr);
    }
}

void Renderer::drawImage(const BitmapData& data, const SDL_Rect& source, const Rect& dest, const State& state) {
    drawnRevisions_[data.uniqueId()] = data.revision();
    SDL_Rect dst = toPixels(state.transform.apply(dest));
    if (dst.w <= 0 || dst.h <= 0) return;
    const ColorTransform& ct = state.colour;
    TextureCache::Texture tex;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_Rect src = source;
    // Whole-number enlargements in software: copy from a pre-enlarged texture, no stretching.
    int fx = source.w > 0 ? dst.w / source.w : 0, fy = source.h > 0 ? dst.h / source.h : 0;
    bool prescale = software_ && !ct.hasOffsets() && fx >= 1 && fy >= 1 && (fx > 1 || fy > 1) &&
                    dst.w == source.w * fx && dst.h == source.h * fy &&
                    static_cast<long long>(data.width()) * fx * data.height() * fy <= kMaxPrescaledPixels;
    if (ct.hasOffsets()) {
        tex = textures_.getTransformed(data, ct);
    } else {
        bool stretch = !prescale && software_ && (dst.w != source.w || dst.h != source.h) &&
                       static_cast<long long>(dst.w) * dst.h <= kMaxPrescaledPixels;
        if (prescale) {
            tex = textures_.getScaled(data, fx, fy);
            src = {source.x * fx, source.y * fy, dst.w, dst.h};
        } else if (stretch && (tex = textures_.getStretched(data, {source.x, source.y, source.w, source.h}, dst.w, dst.h)).texture) {
            src = {0, 0, dst.w, dst.h};
        } else {
            tex = textures_.get(data);
        }
        r = toByte(ct.redMultiplier);
        g = toByte(ct.greenMultiplier);
        b = toByte(ct.blueMultiplier);
        a = toByte(ct.alphaMultiplier);
    }
    if (!tex.texture) return;
    applyClip(state);
    SDL_SetTextureColorMod(tex.texture, r, g, b);
    SDL_SetTextureAlphaMod(tex.texture, a);
    SDL_SetTextureBlendMode(tex.texture, tex.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int flip = SDL_FLIP_NONE;
    if (state.transform.scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (state.transform.scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer_, tex.texture, &src, &dst);
    else SDL_RenderCopyEx(renderer_, tex.texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++drawCalls_;
}

void Renderer::drawGraphics(const Graphics& graphics, const State& state) {
    applyClip(state);
    const Transform2D& t = state.transform;
    std::vector<SDL_Rect> rows;
    for (const auto& fill : graphics.fills()) {
        std::uint32_t argb = (static_cast<std::uint32_t>(toByte(fill.alpha)) << 24) | fill.colour;
        argb = state.colour.apply(argb);
        Uint8 a = argb >> 24;
        if (a == 0) continue;
        SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, a);
        SDL_Rect box = toPixels(t.apply(fill.rect));
        if (box.w <= 0 || box.h <= 0) continue;
        if (fill.cornerRadius <= 0.0) {
            SDL_RenderFillRect(renderer_, &box);
            ++drawCalls_;
            continue;
        }
        rows.clear();
        for (int py = box.y; py < box.y + box.h; ++py) {
            double localY = t.applyInverse({0.0, py + 0.5}).y - fill.rect.y;
            double inset = Graphics::cornerInset(fill, localY) * std::abs(t.scaleX);
            int l = roundPixel(box.x + inset), r = roundPixel(box.x + box.w - inset);
            if (r <= l) continue;
            if (!rows.empty() && rows.back().x == l && rows.back().w == r - l && rows.back().y + rows.back().h == py)
                ++rows.back().h;
            else
                rows.push_back({l, py, r - l, 1});
        }
        SDL_RenderFillRects(renderer_, rows.data(), static_cast<int>(rows.size()));
        ++drawCalls_;
    }
}

}  // namespace engine
