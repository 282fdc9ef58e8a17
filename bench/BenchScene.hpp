// The stage the rendering benchmarks draw: a gradient background stretched to 720x1280,
// 25 pixel-art tiles of 38x46 at twice their size, 40 UI bitmaps with transparent edges.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/Stage.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/graphics/BitmapData.hpp"

namespace bench {

// A picture and the stage rectangle it fills; the rectangle may be larger than the picture's own
// size.
struct Placement {
    std::shared_ptr<engine::BitmapData> data;
    int x, y, w, h;
};

struct SceneArt {
    std::vector<Placement> placements;

    SceneArt() {
        auto background = std::make_shared<engine::BitmapData>(360, 640);
        // Red grows downwards and green to the right. Integer division keeps both within a byte:
        // row 639 gives 639 * 255 / 640 = 254.
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 360; ++x)
                background->setPixel(x, y, 0xFF000000u | ((y * 255 / 640) << 16) | ((x * 255 / 360) << 8) | 0x40);
        placements.push_back({background, 0, 0, 720, 1280});
        // Tiles have 4-pixel blocks in three shades, shifted by i, and stand five to a row: tile 7
        // lands at x 300, y 350.
        for (int i = 0; i < 25; ++i) {
            auto tile = std::make_shared<engine::BitmapData>(38, 46);
            for (int y = 0; y < 46; ++y)
                for (int x = 0; x < 38; ++x)
                    tile->setPixel(x, y, 0xFF000000u | (((x / 4 + y / 4 + i) % 3) * 0x405060u));
            placements.push_back({tile, 20 + (i % 5) * 140, 200 + (i / 5) * 150, 76, 92});
        }
        // A clear 4-pixel border surrounds a translucent centre, so these pictures need blending.
        // Adding i changes only the blue byte, at most 0x40 + 39 = 0x67.
        for (int i = 0; i < 40; ++i) {
            auto ui = std::make_shared<engine::BitmapData>(48, 48, 0);
            for (int y = 4; y < 44; ++y)
                for (int x = 4; x < 44; ++x) ui->setPixel(x, y, 0xE0C08040u + static_cast<std::uint32_t>(i));
            placements.push_back({ui, 10 + (i % 10) * 70, 1000 + (i / 10) * 60, 48, 48});
        }
    }

    // Adds in list order, so the background is child 0 and lies lowest; the idle benchmark moves
    // it by that index. A tile's scale is 76 / 38 = 2.
    void build(engine::Stage& stage) const {
        for (const auto& p : placements) {
            auto* b = stage.addChild(std::make_unique<engine::Bitmap>(p.data));
            b->setPosition(p.x, p.y);
            b->setScaleX(static_cast<double>(p.w) / p.data->width());
            b->setScaleY(static_cast<double>(p.h) / p.data->height());
        }
    }
};

}  // namespace bench
