// RGBA pixels in memory. Colours are 0xAARRGGBB, not premultiplied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Geometry.hpp"

namespace engine {

class BitmapData {
public:
    BitmapData() = default;
    BitmapData(int width, int height, std::uint32_t fillColour = 0x00000000);

    // Loads a PNG; throws AssetError naming the file when it is missing or does not decode.
    static BitmapData loadPng(const std::string& path);
    // Decodes PNG bytes held in memory; `name` is used in the error.
    static BitmapData decodePng(const void* bytes, std::size_t size, const std::string& name);
    // Writes a PNG; throws AssetError when any part of the write fails (also on flush or close).
    void savePng(const std::string& path) const;
    // loadPng and decodePng refuse a picture that declares more, before decoding it.
    static constexpr std::uint64_t maxPngSide = 8192;  // also what a renderer's texture allows
    static constexpr std::uint64_t maxPngPixels = 4096ull * 4096ull;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }

    std::uint32_t getPixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t colour);
    // Source-over blend of one pixel.
    void blendPixel(int x, int y, std::uint32_t colour);

    void fill(std::uint32_t colour);
    void fillRect(const PixelRect& rect, std::uint32_t colour);
    // Copies `source`'s sub-rectangle to (destX, destY); with `blend` alpha is composited.
    void copyPixels(const BitmapData& source, const PixelRect& sourceRect, int destX, int destY, bool blend = false);
    BitmapData subImage(const PixelRect& rect) const;
    // Smallest rectangle holding every pixel with alpha above 0; empty when none.
    PixelRect opaqueBounds() const;
    // Nearest-neighbour scaling by a whole factor (>= 1); pixel art is never smoothed.
    BitmapData scaledBy(int factor) const;
    // True when no pixel has alpha below 255.
    bool isFullyOpaque() const;

    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::vector<std::uint32_t>& mutablePixels() {
        ++revision_;
        return pixels_;
    }
    // Grows on every change, so a renderer knows when its texture is stale.
    std::uint64_t revision() const { return revision_; }
    // Every bitmap ever made gets a distinct id; a renderer keys its texture cache on it.
    std::uint64_t uniqueId() const { return id_; }

    BitmapData(const BitmapData& other);
    BitmapData& operator=(const BitmapData& other);
    BitmapData(BitmapData&& other) noexcept = default;
    BitmapData& operator=(BitmapData&& other) noexcept = default;

private:
    static std::uint64_t nextId();
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t revision_ = 0;
    std::uint64_t id_ = nextId();
};

}  // namespace engine
