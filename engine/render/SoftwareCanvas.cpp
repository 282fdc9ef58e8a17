// Draws bitmaps and fills straight into 32-bit pixels.
#include "engine/render/SoftwareCanvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// SDL's BLEND: rgb = src * a + dst * (1 - a), alpha = a + dstAlpha * (1 - a), each / 255 rounded.
// Two channels per multiply; the source's alpha lane is taken as 255, which gives the alpha rule.
inline std::uint32_t blend(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    const std::uint32_t ia = 255 - a;
    std::uint32_t rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia + 0x800080u;
    // Divides both lanes by 255 with shifts. For s = 200, d = 100, a = 128 a lane holds 25600 +
    // 12700 + 128 = 38428; adding its own high byte, 150, and shifting by 8 gives 150. A lane
    // reaches at most 65407 here, so nothing carries into its neighbour.
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    // Alpha and green are shifted down into the lanes red and blue had above. The 0xFF0000 puts
    // 255 in the alpha lane, whatever alpha `s` carries.
    std::uint32_t ag = (((s >> 8) & 0xFFu) | 0xFF0000u) * a + ((d >> 8) & 0xFF00FFu) * ia + 0x800080u;
    ag = ((ag + ((ag >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    return rb | (ag << 8);
}

// A row of opaque pixels blended over `out` at one alpha (a fade): the same sums as blend(),
// four pixels at a time where the processor allows.
void blendRow(const std::uint32_t* in, std::uint32_t* out, int count, std::uint32_t a) {
    int i = 0;
#if defined(__SSE2__)
    // Each channel is widened to 16 bits. The largest sum, 255 * 255 + 128 = 65153, fits unsigned,
    // so the low half of each product is enough, provided the shifts are logical ones.
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(a));
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(255 - a));
    const __m128i half = _mm_set1_epi16(128);
    const __m128i opaqueLane = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    auto mix = [&](__m128i s, __m128i d) {
        __m128i r = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, alpha), _mm_mullo_epi16(d, inverse)), half);
        return _mm_srli_epi16(_mm_add_epi16(r, _mm_srli_epi16(r, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        // Rows can start at any pixel, hence the unaligned loads and stores. Alpha is forced to
        // 255 as blend() does.
        __m128i s = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), opaqueLane);
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    // Finishes what the groups of four left over, such as the last two of ten pixels, or does the
    // whole row without SSE2.
    for (; i < count; ++i) out[i] = blend(in[i], out[i], a);
}

// Pixels of any alpha blended over `out`, each by its own alpha: the same sums as blend().
void blendPixelsRow(const std::uint32_t* in, std::uint32_t* out, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i opaqueLane = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    // Each pixel's alpha in all four of its lanes.
    auto alphas = [](__m128i v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); };
    auto mix = [&](__m128i s, __m128i d, __m128i a) {
        __m128i r =
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))), half);
        return _mm_srli_epi16(_mm_add_epi16(r, _mm_srli_epi16(r, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        __m128i s = _mm_or_si128(raw, opaqueLane);
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        // The alphas come from `raw`, because `s` has had its alpha overwritten with 255.
        __m128i rawLo = _mm_unpacklo_epi8(raw, zero), rawHi = _mm_unpackhi_epi8(raw, zero);
        __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphas(rawLo));
        __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphas(rawHi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) {
        // The two shortcuts give what blend() would: alpha 255 yields the source pixel and alpha 0
        // leaves the target as it was. The loop above needs no such cases, as its sums come to the
        // same.
        std::uint32_t v = in[i], a = v >> 24;
        if (a == 255) out[i] = v;
        else if (a != 0) out[i] = blend(v, out[i], a);
    }
}

// The colour transform as four 256-entry tables, exact to ColorTransform::apply.
struct ChannelTables {
    std::array<std::array<std::uint8_t, 256>, 4> table{};
    explicit ChannelTables(const ColorTransform& t) {
        // Blue, green, red, alpha is the order of the bytes from the lowest bits up, which apply()
        // relies on when it indexes the tables.
        const double m[4] = {t.blueMultiplier, t.greenMultiplier, t.redMultiplier, t.alphaMultiplier};
        const double o[4] = {t.blueOffset, t.greenOffset, t.redOffset, t.alphaOffset};
        // The 0.5 makes the truncating cast round to nearest: 100 * 1.5 + 20 gives 170.5 and is
        // stored as 170. Clamping comes before the cast, since converting a double outside the
        // byte range is undefined.
        for (int c = 0; c < 4; ++c)
            for (int v = 0; v < 256; ++v)
                table[c][v] = static_cast<std::uint8_t>(std::clamp(v * m[c] + o[c] + 0.5, 0.0, 255.0));
    }
    std::uint32_t apply(std::uint32_t v) const {
        // The alpha byte is widened to unsigned before its shift, as 255 << 24 does not fit a
        // signed int.
        return table[0][v & 0xFF] | (table[1][(v >> 8) & 0xFF] << 8) | (table[2][(v >> 16) & 0xFF] << 16) |
               (static_cast<std::uint32_t>(table[3][v >> 24]) << 24);
    }
};

// When this holds for an opaque image, every pixel ends up with the same alpha, so drawImage can
// use blendRow instead of tables.
bool onlyAlpha(const ColorTransform& t) {
    return !t.hasOffsets() && t.redMultiplier == 1.0 && t.greenMultiplier == 1.0 && t.blueMultiplier == 1.0;
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(std::uint32_t* pixels, int width, int height, int pitch)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitch) {}

// Rectangles that merely touch share no pixel and give the default rectangle. For (0, 0, 10, 10)
// and (6, 4, 10, 10) the result is (6, 4, 4, 6).
PixelRect SoftwareCanvas::intersect(const PixelRect& a, const PixelRect& b) {
    int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    int r = std::min(a.x + a.width, b.x + b.width), btm = std::min(a.y + a.height, b.y + b.height);
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

void SoftwareCanvas::drawImage(const BitmapData& image, bool opaque, const PixelRect& source, const PixelRect& dest,
                               bool flipX, bool flipY, const ColorTransform& colour, const PixelRect& clip) {
    // The loops below index the image without further checks, so a source reaching outside it
    // draws nothing at all.
    if (source.isEmpty() || dest.isEmpty() || source.x < 0 || source.y < 0 || source.x + source.width > image.width() ||
        source.y + source.height > image.height())
        return;
    // Every write below stays inside `area`, which is what keeps it within both the clip and the
    // canvas.
    const PixelRect area = intersect(intersect(dest, clip), {0, 0, width_, height_});
    if (area.isEmpty()) return;
    // Pixel centres map to the source pixel they fall in.
    columns_.resize(static_cast<std::size_t>(area.width));
    for (int i = 0; i < area.width; ++i) {
        // Measured from `dest`, not from `area`, so a redraw through a small clip picks the same
        // source pixels as a full draw.
        long long dx = area.x + i - dest.x;
        // Two source columns over five target columns give 0, 0, 1, 1, 1. The result stays below
        // source.width, and the 64-bit products leave room for large sizes.
        int sx = static_cast<int>((2 * dx + 1) * source.width / (2LL * dest.width));
        columns_[static_cast<std::size_t>(i)] = source.x + (flipX ? source.width - 1 - sx : sx);
    }
    const bool identity = colour.isIdentity();
    // The columns are then consecutive, so a row can be read directly from cols[0]; a vertical
    // flip or stretch does not matter to this.
    const bool straight = !flipX && dest.width == source.width;
    const bool fade = opaque && !identity && onlyAlpha(colour);
    const std::uint32_t fadeAlpha =
        static_cast<std::uint32_t>(std::clamp(255.0 * colour.alphaMultiplier + 0.5, 0.0, 255.0));
    if (fade && fadeAlpha == 0) return;
    std::optional<ChannelTables> tables;
    // Building the tables costs 1024 evaluations per call, so it is left out where no table would
    // be read.
    if (!identity && !fade) tables.emplace(colour);
    const std::uint32_t* pixels = image.pixels().data();
    const int* cols = columns_.data();
    rowBuffer_.resize(static_cast<std::size_t>(area.width));
    // No source row is -1, so the first row is never taken for a repeat.
    int previousSourceRow = -1;
    const std::uint32_t* previousRow = nullptr;
    for (int y = area.y; y < area.y + area.height; ++y) {
        long long dy = y - dest.y;
        int sy = static_cast<int>((2 * dy + 1) * source.height / (2LL * dest.height));
        sy = source.y + (flipY ? source.height - 1 - sy : sy);
        const std::uint32_t* in = pixels + static_cast<std::ptrdiff_t>(sy) * image.width();
        std::uint32_t* out = row(y) + area.x;
        if (identity && opaque) {
            // When enlarging, neighbouring target rows often share a source row. The finished
            // target row is copied then, which also saves applying the column map again; at three
            // times the height, two rows in three are such copies.
            if (sy == previousSourceRow) std::memcpy(out, previousRow, static_cast<std::size_t>(area.width) * 4);
            else if (straight) std::memcpy(out, in + cols[0], static_cast<std::size_t>(area.width) * 4);
            else
                for (int i = 0; i < area.width; ++i) out[i] = in[cols[i]];
            previousSourceRow = sy;
            previousRow = out;
        } else {
            // The row as drawn, then blended over the target.
            const std::uint32_t* line = in + cols[0];
            std::uint32_t* buffer = rowBuffer_.data();
            if (tables) {
                // The transformed pixels go to the buffer because the image itself is const and
                // shared by other draws.
                for (int i = 0; i < area.width; ++i) buffer[i] = tables->apply(in[cols[i]]);
                line = buffer;
            } else if (!straight) {
                for (int i = 0; i < area.width; ++i) buffer[i] = in[cols[i]];
                line = buffer;
            }
            // A fade has built no tables, so `line` still holds untouched opaque pixels and the
            // alpha comes from `fadeAlpha`. In the other cases each pixel carries its own alpha.
            if (fade) blendRow(line, out, area.width, fadeAlpha);
            else blendPixelsRow(line, out, area.width);
        }
    }
}

// There is no clip here, only the canvas bounds; fillRect therefore passes an area it has already
// clipped.
void SoftwareCanvas::replace(const PixelRect& rect, std::uint32_t argb) {
    const PixelRect area = intersect(rect, {0, 0, width_, height_});
    if (area.isEmpty()) return;
    // One row by hand, the others copied from it (a copy moves many pixels at a time).
    std::uint32_t* first = row(area.y) + area.x;
    std::fill(first, first + area.width, argb);
    for (int y = area.y + 1; y < area.y + area.height; ++y)
        std::memcpy(row(y) + area.x, first, static_cast<std::size_t>(area.width) * 4);
}

void SoftwareCanvas::fillRect(const PixelRect& rect, std::uint32_t argb, const PixelRect& clip) {
    const PixelRect area = intersect(intersect(rect, clip), {0, 0, width_, height_});
    const std::uint32_t a = argb >> 24;
    if (area.isEmpty() || a == 0) return;
    if (a == 255) {
        replace(area, argb);
        return;
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::uint32_t* out = row(y) + area.x;
        // blend() takes its alpha from `a` and ignores the top byte of `argb`.
        for (int i = 0; i < area.width; ++i) out[i] = blend(argb, out[i], a);
    }
}

}  // namespace engine
