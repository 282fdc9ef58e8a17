// Reduces a picture by averaging.
#include "engine/render/AreaAverage.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Shown pixel i covers the source from i x size / shown to (i + 1) x size / shown; counted in units
// of 1 / shown of a source pixel, every bound is a whole number. The shares are then kept in parts of
// shareUnit, adding up to exactly shareUnit, so that a flat colour stays exactly itself.
AreaAverage::Axis::Axis(int sourceSize, int shownSize) : size(sourceSize), shown(shownSize) {
    if (shown < 1 || size < shown) throw std::invalid_argument("AreaAverage: a reduction needs 1 <= shown <= source");
    first.resize(static_cast<std::size_t>(shown));
    offset.resize(static_cast<std::size_t>(shown) + 1);
    for (int i = 0; i < shown; ++i) {
        const long long from = static_cast<long long>(i) * size, to = from + size;
        const int s0 = static_cast<int>(from / shown), s1 = static_cast<int>((to - 1) / shown);
        first[static_cast<std::size_t>(i)] = s0;
        offset[static_cast<std::size_t>(i)] = static_cast<int>(weights.size());
        std::uint32_t given = 0;
        for (int s = s0; s <= s1; ++s) {
            const long long lo = std::max(from, static_cast<long long>(s) * shown);
            const long long hi = std::min(to, static_cast<long long>(s + 1) * shown);
            weights.push_back(static_cast<std::uint32_t>((hi - lo) * shareUnit / size));
            given += weights.back();
        }
        // What rounding down left over goes to the source pixel covered most.
        *std::max_element(weights.begin() + offset[static_cast<std::size_t>(i)], weights.end()) += shareUnit - given;
    }
    offset[static_cast<std::size_t>(shown)] = static_cast<int>(weights.size());
    for (int i = 0; i < shown; ++i)
        mostPerPixel =
            std::max(mostPerPixel, offset[static_cast<std::size_t>(i) + 1] - offset[static_cast<std::size_t>(i)]);
}

std::pair<int, int> AreaAverage::Axis::shownRange(int from, int count) const {
    const long long start = static_cast<long long>(std::clamp(from, 0, size)) * shown;
    const long long end = static_cast<long long>(std::clamp(from + count, 0, size)) * shown;
    if (end <= start) return {0, 0};
    return {static_cast<int>(start / size), static_cast<int>((end - 1) / size) + 1};
}

AreaAverage::AreaAverage(int sourceWidth, int sourceHeight, int width, int height)
    : across_(sourceWidth, width), down_(sourceHeight, height) {}

PixelRect AreaAverage::shownArea(const PixelRect& changed) const {
    if (changed.isEmpty()) return {};
    const auto [x0, x1] = across_.shownRange(changed.x, changed.width);
    const auto [y0, y1] = down_.shownRange(changed.y, changed.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect AreaAverage::reduce(const std::uint32_t* source, int sourcePitch, const PixelRect& changed,
                              std::uint32_t* target, int targetPitch) const {
    const PixelRect area = shownArea(changed);
    if (area.isEmpty()) return area;
    // Two channels at a time, 16 bits apart: blue and red, then green and alpha. Across a row each sum
    // is at most 255 x shareUnit (16 bits); it is then spread to 32-bit lanes, as down the rows each
    // grows to 255 x shareUnit squared (24 bits).
    struct ReducedRow {
        int row = -1;
        std::vector<std::uint64_t> blueRed, greenAlpha;
    };
    auto lanes = [](std::uint32_t pair) {
        return static_cast<std::uint64_t>(pair & 0xFFFFu) | static_cast<std::uint64_t>(pair >> 16) << 32;
    };
    // The source rows one shown row covers, each reduced across once: the next shown row often needs
    // the same last row again.
    std::vector<ReducedRow> rows(static_cast<std::size_t>(down_.mostPerPixel + 1));
    auto reducedRow = [&](int sourceRow) -> const ReducedRow& {
        ReducedRow& slot = rows[static_cast<std::size_t>(sourceRow) % rows.size()];
        if (slot.row == sourceRow) return slot;
        slot.row = sourceRow;
        slot.blueRed.resize(static_cast<std::size_t>(area.width));
        slot.greenAlpha.resize(static_cast<std::size_t>(area.width));
        const std::uint32_t* line = source + static_cast<std::ptrdiff_t>(sourceRow) * sourcePitch;
        for (int tx = area.x; tx < area.x + area.width; ++tx) {
            const auto column = static_cast<std::size_t>(tx);
            const std::uint32_t* pixel = line + across_.first[column];
            std::uint32_t blueRed = 0, greenAlpha = 0;
            for (int j = across_.offset[column]; j < across_.offset[column + 1]; ++j, ++pixel) {
                const std::uint32_t weight = across_.weights[static_cast<std::size_t>(j)];
                blueRed += weight * (*pixel & 0x00FF00FFu);
                greenAlpha += weight * ((*pixel >> 8) & 0x00FF00FFu);
            }
            slot.blueRed[static_cast<std::size_t>(tx - area.x)] = lanes(blueRed);
            slot.greenAlpha[static_cast<std::size_t>(tx - area.x)] = lanes(greenAlpha);
        }
        return slot;
    };
    std::vector<std::uint64_t> blueRed(static_cast<std::size_t>(area.width)), greenAlpha(blueRed.size());
    for (int ty = area.y; ty < area.y + area.height; ++ty) {
        std::fill(blueRed.begin(), blueRed.end(), 0u);
        std::fill(greenAlpha.begin(), greenAlpha.end(), 0u);
        const auto shownRow = static_cast<std::size_t>(ty);
        for (int k = down_.offset[shownRow]; k < down_.offset[shownRow + 1]; ++k) {
            const std::uint64_t weight = down_.weights[static_cast<std::size_t>(k)];
            const ReducedRow& row = reducedRow(down_.first[shownRow] + k - down_.offset[shownRow]);
            for (std::size_t i = 0; i < blueRed.size(); ++i) {
                blueRed[i] += weight * row.blueRed[i];
                greenAlpha[i] += weight * row.greenAlpha[i];
            }
        }
        std::uint32_t* out = target + static_cast<std::ptrdiff_t>(ty) * targetPitch + area.x;
        auto channel = [](std::uint64_t sums, int lane) {
            return static_cast<std::uint32_t>((((sums >> (32 * lane)) & 0xFFFFFFFFu) + sumHalf) >> sumShift);
        };
        for (std::size_t i = 0; i < blueRed.size(); ++i)
            out[i] = channel(blueRed[i], 0) | channel(greenAlpha[i], 0) << 8 | channel(blueRed[i], 1) << 16 |
                     channel(greenAlpha[i], 1) << 24;
    }
    return area;
}

}  // namespace engine
