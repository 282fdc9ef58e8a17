// Textures of one SDL renderer, one per BitmapData (by uniqueId), re-uploaded when the
// bitmap's revision changes; plus colour-transformed copies for transforms that texture
// colour/alpha modulation cannot express (offsets, such as a tint to a solid colour).
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/display/ColorTransform.hpp"
#include "engine/graphics/BitmapData.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        // The bitmap had no pixel below alpha 255 at upload: it can be drawn without blending.
        bool opaque = false;
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of `data` as it is now; null texture when it cannot be made (logged once).
    Texture get(const BitmapData& data);
    Texture getTransformed(const BitmapData& data, const ColorTransform& transform);
    // The texture of `data` enlarged by whole factors (nearest-neighbour). A software renderer
    // copies an unscaled texture several times faster than it stretches one.
    Texture getScaled(const BitmapData& data, int factorX, int factorY);
    // The `source` rectangle of `data` stretched to exactly `width` x `height` (nearest-neighbour),
    // for the same reason: a full-stage background drawn every frame is then a plain copy.
    Texture getStretched(const BitmapData& data, const PixelRect& source, int width, int height);
    // Ends a frame: textures unused for `keepFrames` frames are freed.
    void endFrame(std::uint64_t keepFrames = 600);
    // True when `data` is uploaded as it is now and has no pixel below alpha 255.
    bool knownOpaque(const BitmapData& data) const;
    std::size_t size() const { return plain_.size() + transformed_.size() + scaled_.size() + stretched_.size(); }
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
    };
    using TransformKey = std::tuple<std::uint64_t, double, double, double, double, double, double, double, double>;
    using ScaleKey = std::tuple<std::uint64_t, int, int>;
    using StretchKey = std::tuple<std::uint64_t, int, int, int, int, int, int>;

    bool upload(Entry& entry, const BitmapData& data, const ColorTransform* transform);
    bool uploadPixels(Entry& entry, int width, int height, const std::uint32_t* pixels);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> plain_;
    std::map<TransformKey, Entry> transformed_;
    std::map<ScaleKey, Entry> scaled_;
    std::map<StretchKey, Entry> stretched_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
    bool failureLogged_ = false;
};

}  // namespace engine
