// A small engine demo shown until the game's start-up exists: a night sky, sprites, shapes,
// a nine-slice panel, a mirrored and a tinted figure, a lantern that drifts every frame, and
// a star that twinkles when tapped. Header-only so the app builds from main.cpp alone.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "app/Stage.hpp"
#include "display/Bitmap.hpp"
#include "display/NineSliceBitmap.hpp"
#include "display/Shape.hpp"
#include "display/Sprite.hpp"
#include "graphics/BitmapData.hpp"

namespace demo {

// Builds a sky one pixel wide, which is enough because colour changes only with y; build()
// stretches it to the stage's width.
inline std::shared_ptr<engine::BitmapData> nightSky(int height) {
    auto sky = std::make_shared<engine::BitmapData>(1, height);
    for (int y = 0; y < height; ++y) {
        // t runs from 0 in the top row to 1 in the bottom row. The max keeps a one-row sky from
        // dividing by zero.
        double t = static_cast<double>(y) / std::max(1, height - 1);
        // Blends one colour channel and drops the fraction: with 256 rows, row 51 has t = 0.2, so
        // red is 6 + (42 - 6) * 0.2 = 13.2, stored as 13.
        auto mix = [t](int top, int bottom) { return static_cast<std::uint32_t>(top + (bottom - top) * t); };
        sky->setPixel(0, y, 0xFF000000u | (mix(0x06, 0x2A) << 16) | (mix(0x08, 0x1C) << 8) | mix(0x1E, 0x4A));
    }
    return sky;
}

// A 12x14 wanderer in a hood, drawn pixel by pixel.
inline std::shared_ptr<engine::BitmapData> wanderer() {
    // One string per pixel row and one letter per pixel. The loops below use fixed bounds, so
    // there must be 14 strings of 12 letters.
    static const char* rows[] = {
        "....hhhh....", "...hhhhhh...", "..hhsssshh..", "..hsessesh..", "..hssssssh..", "...hssssh...",
        "..cccccccc..", ".cccyccyccc.", ".cc.cccc.cc.", ".s..cccc..s.", "....cccc....", "....b..b....",
        "....b..b....", "...bb..bb...",
    };
    auto art = std::make_shared<engine::BitmapData>(12, 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 12; ++x) {
            // A letter without a case, such as the dot, keeps 0, a fully transparent pixel, so the
            // scene shows through around the figure.
            std::uint32_t c = 0;
            switch (rows[y][x]) {
                case 'h': c = 0xFF3B5A2E; break;
                case 's': c = 0xFFE8B48A; break;
                case 'e': c = 0xFF1A1A2A; break;
                case 'c': c = 0xFF7A2E3B; break;
                case 'y': c = 0xFFE8C840; break;
                case 'b': c = 0xFF4A3020; break;
                default: break;
            }
            art->setPixel(x, y, c);
        }
    return art;
}

// A 12x12 panel frame with 4-pixel corners for nine-slice drawing.
inline std::shared_ptr<engine::BitmapData> panelFrame() {
    // The fill's alpha is 0xE0, so what lies behind the panel shines through slightly, while the
    // border pixels set below are opaque.
    auto art = std::make_shared<engine::BitmapData>(12, 12, 0xE0182030);
    for (int i = 0; i < 12; ++i) {
        art->setPixel(i, 0, 0xFFC8A060);
        art->setPixel(i, 11, 0xFFC8A060);
        art->setPixel(0, i, 0xFFC8A060);
        art->setPixel(11, i, 0xFFC8A060);
    }
    // Puts one bright pixel just inside each corner, at 1 or 10 on both axes. All four lie within
    // the 4-pixel corners, which nine-slice drawing does not stretch.
    for (int c : {1, 10})
        for (int d : {1, 10}) art->setPixel(c, d, 0xFFF0D890);
    return art;
}

// Later children are drawn over earlier ones, so the order of the blocks is the order of depth,
// from the sky up to the star. The stage size is read once, and every position follows from it.
inline void build(engine::Stage& stage) {
    const double w = stage.stageWidth(), h = stage.stageHeight();
    // The size of one art pixel in whole stage pixels, at least 1: a stage 720 wide gives 6, one
    // 200 wide gives 1.
    const double unit = std::max(1.0, std::floor(w / 120.0));

    auto sky = stage.addChild(std::make_unique<engine::Bitmap>(nightSky(256)));
    sky->setName("sky");
    sky->setWidth(w);
    sky->setHeight(h);

    auto stars = stage.addChild(std::make_unique<engine::Shape>());
    stars->setName("stars");
    // A fixed seed gives the same stars on every run.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The shift drops the lowest bits, which repeat quickly in a generator of this kind.
        double sx = (seed >> 8) % static_cast<std::uint32_t>(w);
        seed = seed * 1103515245u + 12345u;
        double sy = (seed >> 8) % static_cast<std::uint32_t>(h * 0.6);
        // Opacity cycles through five steps from 0.5 to 0.9, so the stars differ in brightness.
        stars->graphics().fillRect(sx, sy, unit, unit, 0xFFF4D0, 0.5 + (i % 5) * 0.1);
    }

    auto moon = stage.addChild(std::make_unique<engine::Shape>());
    moon->setName("moon");
    // The corner radius is half the side, which turns the square into a disc.
    moon->graphics().fillRoundRect(w * 0.7, h * 0.08, unit * 16, unit * 16, unit * 8, 0xF0E8C8);

    auto ground = stage.addChild(std::make_unique<engine::Shape>());
    ground->setName("ground");
    ground->graphics().fillRect(0, h * 0.8, w, h * 0.2, 0x14202A);

    auto panel = stage.addChild(std::make_unique<engine::NineSliceBitmap>(panelFrame(), engine::PixelRect{4, 4, 4, 4}));
    panel->setName("panel");
    panel->setScale(1.0);
    panel->setSize(w * 0.8, h * 0.12);
    panel->setPosition(w * 0.1, h * 0.84);

    auto figures = stage.addChild(std::make_unique<engine::Sprite>());
    figures->setName("figures");
    auto art = wanderer();
    for (int i = 0; i < 3; ++i) {
        auto figure = figures->addChild(std::make_unique<engine::Bitmap>(art));
        figure->setName("figure" + std::to_string(i));
        figure->setScale(unit * 3);
        // Stands the feet on the ground's top edge: at 720x1280 the art is 14 * 18 = 252 high, so
        // y is 1024 - 252 = 772.
        figure->setPosition(w * (0.15 + 0.28 * i), h * 0.8 - 14 * unit * 3);
        if (i == 1) {
            // Mirrored: faces the other way; its x is its right edge.
            figure->setScaleX(-unit * 3);
            // Moves x by the drawn width, so the mirrored figure covers the same place as an
            // unmirrored one: at 720 wide, 309.6 becomes 525.6.
            figure->setX(figure->x() + 12 * unit * 3);
        }
        // The tint belongs to this figure alone; the pixels are shared by all three.
        if (i == 2) figure->setColorTransform(engine::ColorTransform::tint(0x203040));
    }

    auto lantern = stage.addChild(std::make_unique<engine::Sprite>());
    lantern->setName("lantern");
    lantern->graphics().fillRoundRect(0, 0, unit * 6, unit * 8, unit * 2, 0xFFB040);
    lantern->graphics().fillRect(unit * 2, unit * 2, unit * 2, unit * 4, 0xFFF0A0);
    lantern->setPosition(w * 0.1, h * 0.4);
    // w and h are captured by value because the listener runs long after build() has returned.
    lantern->addEventListener(engine::EventType::EnterFrame, [lantern, w, h](engine::Event&) {
        double nx = lantern->x() + 2.0;
        if (nx > w) nx = -20.0;
        // The bob depends on x, not on time: one wave takes about 251 pixels, or some 126 frames
        // at 2 pixels each, and reaches 3% of the stage height either way.
        lantern->setPosition(nx, h * 0.4 + std::sin(nx / 40.0) * h * 0.03);
    });

    auto star = stage.addChild(std::make_unique<engine::Sprite>());
    star->setName("star");
    star->graphics().fillRect(0, unit * 4, unit * 12, unit * 4, 0xFFFFFF);
    star->graphics().fillRect(unit * 4, 0, unit * 4, unit * 12, 0xFFFFFF);
    star->setPosition(w * 0.45, h * 0.2);
    star->addEventListener(engine::EventType::Click, [star](engine::Event&) {
        star->setAlpha(star->alpha() > 0.5 ? 0.4 : 1.0);
    });
}

}  // namespace demo
