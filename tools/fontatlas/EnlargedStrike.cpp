// Enlarging a strike block by block.
#include "tools/fontatlas/EnlargedStrike.hpp"

namespace fontatlas {

Strike EnlargedStrike::make(const Strike& from, const Enlargement& e) {
    const int k = e.times;
    Strike out;
    out.size = e.size;
    out.ascent = from.ascent * k;
    out.descent = from.descent * k;
    out.lineHeight = from.lineHeight * k;
    for (const GlyphImage& g : from.glyphs) {
        GlyphImage big;
        big.code = g.code;
        big.width = g.width * k;
        big.height = g.height * k;
        big.bearingX = g.bearingX * k;
        big.bearingY = g.bearingY * k;
        // Digits take the requested step instead of the scaled one.
        big.advance = g.code >= U'0' && g.code <= U'9' ? e.digitAdvance : g.advance * k;
        big.lit.resize(static_cast<std::size_t>(big.width * big.height));
        // Integer division finds the source pixel: at 5 times, columns 5 to 9 all read source
        // column 1.
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x)
                big.lit[static_cast<std::size_t>(y * big.width + x)] =
                    g.lit[static_cast<std::size_t>((y / k) * g.width + x / k)];
        out.glyphs.push_back(std::move(big));
    }
    return out;
}

}  // namespace fontatlas
