// Textures of one SDL renderer, one per BitmapData.
#include "render/TextureCache.hpp"

#include <SDL.h>

#include <vector>

#include "core/Log.hpp"

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [id, e] : plain_) SDL_DestroyTexture(e.texture);
    for (auto& [key, e] : transformed_) SDL_DestroyTexture(e.texture);
}

bool TextureCache::upload(Entry& entry, const BitmapData& data, const ColorTransform* transform) {
    if (entry.texture && (entry.width != data.width() || entry.height != data.height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, data.width(),
                                          data.height());
        if (!entry.texture) {
            if (!failureLogged_) Log::line(std::string("renderer: cannot create a texture: ") + SDL_GetError());
            failureLogged_ = true;
            return false;
        }
        entry.width = data.width();
        entry.height = data.height();
    }
    const void* pixels = data.pixels().data();
    std::vector<std::uint32_t> changed;
    if (transform) {
        changed.reserve(data.pixels().size());
        for (std::uint32_t c : data.pixels()) changed.push_back(transform->apply(c));
        pixels = changed.data();
    }
    SDL_UpdateTexture(entry.texture, nullptr, pixels, data.width() * 4);
    entry.revision = data.revision();
    entry.opaque = !transform && data.isFullyOpaque();
    ++uploads_;
    return true;
}

TextureCache::Texture TextureCache::get(const BitmapData& data) {
    if (data.isEmpty()) return {};
    Entry& e = plain_[data.uniqueId()];
    if (!e.texture || e.revision != data.revision() || e.width != data.width() || e.height != data.height())
        if (!upload(e, data, nullptr)) return {};
    e.lastUsed = frame_;
    return {e.texture, e.opaque};
}

TextureCache::Texture TextureCache::getTransformed(const BitmapData& data, const ColorTransform& t) {
    if (data.isEmpty()) return {};
    TransformKey key{data.uniqueId(),  t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier,
                     t.redOffset,      t.greenOffset,   t.blueOffset,      t.alphaOffset};
    Entry& e = transformed_[key];
    if (!e.texture || e.revision != data.revision() || e.width != data.width() || e.height != data.height())
        if (!upload(e, data, &t)) return {};
    e.lastUsed = frame_;
    return {e.texture, false};
}

bool TextureCache::knownOpaque(const BitmapData& data) const {
    auto it = plain_.find(data.uniqueId());
    return it != plain_.end() && it->second.opaque && it->second.revision == data.revision() &&
           it->second.width == data.width() && it->second.height == data.height();
}

void TextureCache::endFrame(std::uint64_t keepFrames) {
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
    if (frame_ % 60 != 0) return;
    for (auto it = plain_.begin(); it != plain_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = plain_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
