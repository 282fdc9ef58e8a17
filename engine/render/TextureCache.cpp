// Textures of one SDL renderer, one per BitmapData.
#include "engine/render/TextureCache.hpp"

#include <SDL.h>

#include <vector>

#include "engine/core/Log.hpp"

namespace engine {

// Destroying an SDL renderer also frees its textures, so the cache has to be destroyed before its
// renderer.
TextureCache::~TextureCache() {
    for (auto& [id, e] : plain_) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : transformed_) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : scaled_) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : stretched_) SDL_DestroyTexture(e.texture);
}

bool TextureCache::uploadPixels(Entry& entry, int width, int height, const std::uint32_t* pixels) {
    // The size of an SDL texture is fixed at creation. New pixels of the same size reuse the
    // texture; another size needs a new one.
    if (entry.texture && (entry.width != width || entry.height != height)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!entry.texture) {
            // The callers try again on each draw, so only the first failure is logged to keep a
            // lasting one from filling the log.
            if (!failureLogged_) Log::line(std::string("renderer: cannot create a texture: ") + SDL_GetError());
            failureLogged_ = true;
            return false;
        }
        entry.width = width;
        entry.height = height;
    }
    // The last argument is the length of a row in bytes, four per pixel, so the rows must be
    // packed without padding.
    SDL_UpdateTexture(entry.texture, nullptr, pixels, width * 4);
    ++uploads_;
    return true;
}

bool TextureCache::upload(Entry& entry, const BitmapData& data, const ColorTransform* transform) {
    const std::uint32_t* pixels = data.pixels().data();
    // Declared outside the branch because `pixels` may point into it until the upload is done.
    std::vector<std::uint32_t> changed;
    if (transform) {
        changed.reserve(data.pixels().size());
        for (std::uint32_t c : data.pixels()) changed.push_back(transform->apply(c));
        pixels = changed.data();
    }
    if (!uploadPixels(entry, data.width(), data.height(), pixels)) return false;
    // Recorded only after a successful upload, so an entry never claims a revision its texture
    // does not hold.
    entry.revision = data.revision();
    // A transform can lower alpha, so a transformed copy is not called opaque; it is merely
    // blended.
    entry.opaque = !transform && data.isFullyOpaque();
    return true;
}

TextureCache::Texture TextureCache::get(const BitmapData& data) {
    if (data.isEmpty()) return {};
    Entry& e = plain_[data.uniqueId()];
    // The texture is reused only while the revision and size match. After a failed creation the
    // entry remains without a texture, and the next call tries again.
    if (!e.texture || e.revision != data.revision() || e.width != data.width() || e.height != data.height())
        if (!upload(e, data, nullptr)) return {};
    e.lastUsed = frame_;
    return {e.texture, e.opaque};
}

TextureCache::Texture TextureCache::getTransformed(const BitmapData& data, const ColorTransform& t) {
    if (data.isEmpty()) return {};
    // All eight values are part of the key, so each step of a tween gets an entry of its own;
    // endFrame soon removes those no longer drawn.
    TransformKey key{data.uniqueId(), t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier,
                     t.redOffset,     t.greenOffset,   t.blueOffset,      t.alphaOffset};
    Entry& e = transformed_[key];
    if (!e.texture || e.revision != data.revision() || e.width != data.width() || e.height != data.height())
        if (!upload(e, data, &t)) return {};
    e.lastUsed = frame_;
    return {e.texture, false};
}

TextureCache::Texture TextureCache::getScaled(const BitmapData& data, int fx, int fy) {
    if (data.isEmpty() || fx < 1 || fy < 1) return {};
    Entry& e = scaled_[ScaleKey{data.uniqueId(), fx, fy}];
    if (!e.texture || e.revision != data.revision()) {
        const int w = data.width() * fx, h = data.height() * fy;
        std::vector<std::uint32_t> big(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        const auto& src = data.pixels();
        for (int y = 0; y < h; ++y) {
            // Integer division repeats each source pixel: at factor 3, target columns 0 to 5 read
            // source columns 0, 0, 0, 1, 1, 1.
            const std::uint32_t* row = src.data() + static_cast<std::size_t>(y / fy) * data.width();
            std::uint32_t* out = big.data() + static_cast<std::size_t>(y) * w;
            for (int x = 0; x < w; ++x) out[x] = row[x / fx];
        }
        if (!uploadPixels(e, w, h, big.data())) return {};
        e.revision = data.revision();
        // Repeating pixels changes no alpha, so the answer for the image holds for its
        // enlargement.
        e.opaque = data.isFullyOpaque();
    }
    e.lastUsed = frame_;
    return {e.texture, e.opaque};
}

TextureCache::Texture TextureCache::getStretched(const BitmapData& data, const PixelRect& source, int w, int h) {
    // The sampling loop has no bounds checks of its own and relies on the source lying inside the
    // image.
    if (data.isEmpty() || w < 1 || h < 1 || source.width < 1 || source.height < 1 || source.x < 0 || source.y < 0 ||
        source.x + source.width > data.width() || source.y + source.height > data.height())
        return {};
    Entry& e = stretched_[StretchKey{data.uniqueId(), source.x, source.y, source.width, source.height, w, h}];
    if (!e.texture || e.revision != data.revision()) {
        std::vector<std::uint32_t> big(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        std::vector<int> columns(static_cast<std::size_t>(w));
        // The same pixel-centre rule as SoftwareCanvas::drawImage: three source columns over four
        // give 0, 1, 1, 2. They are worked out once and used for every row.
        for (int x = 0; x < w; ++x)
            columns[static_cast<std::size_t>(x)] =
                source.x + static_cast<int>((2LL * x + 1) * source.width / (2LL * w));
        const auto& src = data.pixels();
        // Judged from the copied pixels alone, so an opaque part of a partly transparent image can
        // still be drawn without blending.
        bool opaque = true;
        for (int y = 0; y < h; ++y) {
            int sy = source.y + static_cast<int>((2LL * y + 1) * source.height / (2LL * h));
            const std::uint32_t* row = src.data() + static_cast<std::size_t>(sy) * data.width();
            std::uint32_t* out = big.data() + static_cast<std::size_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                out[x] = row[columns[static_cast<std::size_t>(x)]];
                opaque = opaque && (out[x] >> 24) == 255;
            }
        }
        if (!uploadPixels(e, w, h, big.data())) return {};
        e.revision = data.revision();
        e.opaque = opaque;
    }
    e.lastUsed = frame_;
    return {e.texture, e.opaque};
}

// Answers from textures already made and scans no pixels. False can also mean that no current copy
// is known, so it must not be read as proof of transparency.
bool TextureCache::knownOpaque(const BitmapData& data) const {
    auto it = plain_.find(data.uniqueId());
    if (it != plain_.end() && it->second.texture && it->second.revision == data.revision() &&
        it->second.width == data.width() && it->second.height == data.height())
        return it->second.opaque;
    // Keys sort by id first and getScaled admits only factors from 1 up, so this finds the first
    // enlargement of the image if there is one. The id is compared because the search may land on
    // the next image's entry.
    auto scaled = scaled_.lower_bound(ScaleKey{data.uniqueId(), 0, 0});
    return scaled != scaled_.end() && std::get<0>(scaled->first) == data.uniqueId() && scaled->second.texture &&
           scaled->second.revision == data.revision() && scaled->second.opaque;
}

void TextureCache::endFrame(std::uint64_t keepFrames) {
    // Counting first makes a texture drawn in the pass just ended one frame old. With the limit of
    // 2 below, it goes at the end of the second pass in a row that did not draw it.
    ++frame_;
    // Transformed copies follow tweened transforms, so they go as soon as they are not drawn.
    for (auto it = transformed_.begin(); it != transformed_.end();) {
        if (frame_ - it->second.lastUsed > 2) {
            SDL_DestroyTexture(it->second.texture);
            it = transformed_.erase(it);
        } else {
            ++it;
        }
    }
    // Enlarged and stretched copies follow the same limit, since a scale that changes leaves one
    // behind at each size.
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (frame_ - it->second.lastUsed > 2) {
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        if (frame_ - it->second.lastUsed > 2) {
            SDL_DestroyTexture(it->second.texture);
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
    // Plain textures are looked at only every 60th frame, so one may stay up to 59 frames longer
    // than `keepFrames` asks.
    if (frame_ % 60 != 0) return;
    for (auto it = plain_.begin(); it != plain_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            // erase returns the entry that follows, and the texture is destroyed first because the
            // entry holds the pointer to it.
            it = plain_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
