// Colour transform of a display object: per-channel multipliers and offsets, concatenated down the tree.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// The default values change nothing, so the builders below set only the fields they need. Values
// are not limited here; only apply() clamps.
struct ColorTransform {
    double redMultiplier = 1.0;
    double greenMultiplier = 1.0;
    double blueMultiplier = 1.0;
    double alphaMultiplier = 1.0;
    // Offsets in 0..255 units, added after the multipliers.
    double redOffset = 0.0;
    double greenOffset = 0.0;
    double blueOffset = 0.0;
    double alphaOffset = 0.0;

    // Every pixel drawn in `colour` (0xRRGGBB), keeping its own alpha.
    static ColorTransform tint(std::uint32_t colour) {
        // With the colour multipliers at 0 the offsets alone decide the colour: 0x336699 gives
        // offsets 51, 102 and 153. The alpha multiplier stays 1, which keeps each pixel's own
        // alpha.
        ColorTransform t;
        t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0.0;
        t.redOffset = static_cast<double>((colour >> 16) & 0xFF);
        t.greenOffset = static_cast<double>((colour >> 8) & 0xFF);
        t.blueOffset = static_cast<double>(colour & 0xFF);
        return t;
    }
    static ColorTransform multiply(double red, double green, double blue, double alpha = 1.0) {
        ColorTransform t;
        t.redMultiplier = red;
        t.greenMultiplier = green;
        t.blueMultiplier = blue;
        t.alphaMultiplier = alpha;
        return t;
    }

    // An exact comparison: a multiplier that is off by a rounding error is no longer the identity.
    bool isIdentity() const { return *this == ColorTransform{}; }
    bool hasOffsets() const {
        return redOffset != 0.0 || greenOffset != 0.0 || blueOffset != 0.0 || alphaOffset != 0.0;
    }

    // This transform applied after `inner` (a parent's transform concatenated with its child's).
    ColorTransform concat(const ColorTransform& inner) const {
        // Works out outer(inner(v)) as M * (m * v + o) + O, so the inner offset is scaled by the
        // outer multiplier and the order matters. With M = 0.5, O = 10, m = 2 and o = 20, the
        // result is multiplier 1 and offset 20: 100 becomes 120, the same as 220 * 0.5 + 10.
        // Nothing is clamped between the two steps, so a value that passes 255 halfway can come
        // back into range.
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        r.redOffset = redMultiplier * inner.redOffset + redOffset;
        r.greenOffset = greenMultiplier * inner.greenOffset + greenOffset;
        r.blueOffset = blueMultiplier * inner.blueOffset + blueOffset;
        r.alphaOffset = alphaMultiplier * inner.alphaOffset + alphaOffset;
        return r;
    }

    // Applies to one 0xAARRGGBB colour.
    std::uint32_t apply(std::uint32_t argb) const {
        auto channel = [](std::uint32_t v, double m, double o) {
            // Adding 0.5 before the cast rounds to nearest: 101 * 0.5 is 50.5 and gives 51. The
            // clamp must come before the cast, because converting a negative double to an unsigned
            // integer is undefined.
            double r = static_cast<double>(v) * m + o;
            return static_cast<std::uint32_t>(std::clamp(r + 0.5, 0.0, 255.0));
        };
        std::uint32_t a = channel(argb >> 24, alphaMultiplier, alphaOffset);
        std::uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
        std::uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
        std::uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
        return (a << 24) | (r << 16) | (g << 8) | b;
    }

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace engine
