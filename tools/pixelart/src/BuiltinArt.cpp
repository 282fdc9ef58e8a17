// The four pictures start-up shows before any file loads: the night gradient, the publisher's and
// the studio's emblems and the flying hero of the loading screen.
#include "tools/pixelart/src/BuiltinArt.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/pixelart/src/Mask.hpp"
#include "tools/pixelart/src/Palette.hpp"
#include "tools/pixelart/src/Sheets.hpp"
#include "tools/pixelart/src/Tile.hpp"

namespace pixelart {

namespace {
Colour c(const char* n) { return *Palette::byName(n); }

engine::BitmapData fromTile(const Tile& t) { return Sheets::toBitmap(t); }

void thickOutline(Tile& t, int thickness) {
    for (int i = 0; i < thickness; ++i) t.outline();
}
}  // namespace

engine::BitmapData BuiltinArt::gradient(int width, int height) {
    // Night sky: flat bands, darkest at the top, from ink through navy, dusk and purple and a
    // violet to blue (dusk and violet are the halfway tones of their neighbours, so no step is
    // abrupt), each meeting the next in an ordered-dither seam (a 4 x 4 Bayer pattern over both
    // axes), with stars sprinkled over the dark part. The picture is drawn at a quarter of the
    // default stage (180 x 320 for 720 x 1280), so stretching it gives whole 4 x 4 blocks, the
    // size of every other art pixel.
    //
    // The play screen's grid covers rows 65-254 of the 320 at 480 x 800, 71-247 at 720 x 1280 and
    // 81-238 at 1080 x 1920. The seams above and below it are soft (4 rows); the two across it are
    // one row each, in the gaps between the second and third and the third and fourth tile rows,
    // which those three sizes put within two rows of each other, so that every tile row stands on
    // one band.
    const Colour dusk = 0xFF5A407F;    // halfway from navy to purple
    const Colour violet = 0xFF6858B6;  // halfway from purple to blue
    const Colour bands[] = {c("ink"), c("navy"), dusk, c("purple"), violet, c("blue")};
    constexpr int bandCount = 6;
    struct Seam {
        int top, rows;  // in rows of the 320-row picture
    };
    constexpr Seam seams[bandCount - 1] = {{56, 4}, {142, 1}, {176, 1}, {256, 4}, {284, 4}};
    constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    auto rowOf = [height](int rowOf320) { return rowOf320 * height / skyHeight; };
    engine::BitmapData out(width, height);
    for (int y = 0; y < height; ++y) {
        int band = 0;
        double mix = 0;
        for (int s = 0; s < bandCount - 1; ++s) {
            const int top = rowOf(seams[s].top), rows = std::max(1, rowOf(seams[s].top + seams[s].rows) - top);
            if (y >= top + rows) band = s + 1;
            else if (y >= top) {
                band = s;
                mix = (y - top + 0.5) / rows;
                break;
            } else break;
        }
        for (int x = 0; x < width; ++x) {
            double threshold = (bayer[y % 4][x % 4] + 0.5) / 16.0;
            out.setPixel(x, y, mix > threshold ? bands[band + 1] : bands[band]);
        }
    }
    // Stars from a fixed sequence (the same bytes every build), thinning out towards the horizon;
    // one in eight is a brighter cross of five pixels.
    std::uint32_t seed = 0x5eed5u;
    auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    const int starCount = width * height / 400;
    const int starBottom = rowOf(seams[1].top);
    for (int i = 0; i < starCount; ++i) {
        int x = static_cast<int>(next(static_cast<std::uint32_t>(width)));
        int y = static_cast<int>(next(static_cast<std::uint32_t>(starBottom)));
        // Fewer stars lower down: keep a star with the chance of its height's distance from the seam.
        if (static_cast<int>(next(static_cast<std::uint32_t>(starBottom))) < y) continue;
        bool bright = next(8) == 0;
        if (bright && x >= 1 && x + 1 < width && y >= 1 && y + 1 < height) {
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) out.setPixel(x + dx, y + dy, c("sky"));
            out.setPixel(x, y, c("white"));
        } else {
            out.setPixel(x, y, next(3) == 0 ? c("ice") : c("silver"));
        }
    }
    return out;
}

engine::BitmapData BuiltinArt::publisherEmblem(int size) {
    // A raven's head in profile inside a golden ring, with a star over its beak.
    int line = std::max(1, size / 128);
    int inner = size - 2 * line;
    Tile t(size, size);
    auto m = [&]() { return t.mask(); };
    double cx = size / 2.0, cy = size / 2.0, r = inner / 2.0 - 1;
    t.paint(m().ellipse(cx, cy, r, r), c("yellow"), Finish::shaded, false);
    t.paint(m().ellipse(cx, cy, r * 0.86, r * 0.86), c("ink"), Finish::flat, false);
    t.paint(m().ellipse(cx, cy, r * 0.84, r * 0.84), c("navy"), Finish::flat, false);
    t.paint(m().ellipse(cx, cy + r * 0.25, r * 0.84, r * 0.6).intersect(m().ellipse(cx, cy, r * 0.84, r * 0.84)),
            c("denim"), Finish::flat, false);
    double s = r;
    auto P = [&](double x, double y) { return std::pair<double, double>{cx + x * s, cy + y * s}; };
    Mask head = m().ellipse(cx - 0.08 * s, cy - 0.05 * s, 0.36 * s, 0.36 * s);
    head.polygon({P(-0.4, 0.05), P(-0.1, 0.2), P(-0.35, 0.75), P(-0.62, 0.55)});
    head.polygon({P(-0.3, -0.3), P(-0.62, -0.36), P(-0.4, -0.12)});
    t.paint(head, c("ink"), Finish::flat, false);
    t.paint(m().ellipse(cx - 0.14 * s, cy - 0.12 * s, 0.27 * s, 0.25 * s)
                .subtract(m().ellipse(cx + 0.05 * s, cy + 0.1 * s, 0.3 * s, 0.3 * s)),
            c("navy"), Finish::flat, false);
    Mask beak = m().polygon({P(0.2, -0.16), P(0.72, 0.08), P(0.22, 0.16)});
    t.paint(beak, c("silver"), Finish::shaded, false);
    t.paint(m().polygon({P(0.22, 0.02), P(0.72, 0.08), P(0.22, 0.16)}), c("grey"), Finish::flat, false);
    t.paint(m().ellipse(cx + 0.02 * s, cy - 0.12 * s, 0.09 * s, 0.09 * s), c("white"), Finish::flat, false);
    t.paint(m().ellipse(cx + 0.04 * s, cy - 0.11 * s, 0.045 * s, 0.045 * s), c("ink"), Finish::flat, false);
    Mask star = m();
    double sx = cx + 0.42 * s, sy = cy - 0.45 * s, sr = 0.16 * s;
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 8; ++i) {
        double a = -3.14159 / 2 + i * 3.14159 / 4;
        double rr = i % 2 ? sr * 0.35 : sr;
        pts.push_back({sx + std::cos(a) * rr, sy + std::sin(a) * rr});
    }
    star.polygon(pts);
    t.paint(star, c("yellow"), Finish::flat, false);
    thickOutline(t, line);
    return fromTile(t);
}

engine::BitmapData BuiltinArt::studioEmblem(int size) {
    // A faceted crystal inside a purple shield-shaped badge, with two small sparks.
    Tile t(size, size);
    auto m = [&]() { return t.mask(); };
    double s = size / 2.0 - 2, cx = size / 2.0, cy = size / 2.0;
    auto P = [&](double x, double y) { return std::pair<double, double>{cx + x * s, cy + y * s}; };
    t.paint(m().polygon({P(0, -0.95), P(0.82, -0.5), P(0.82, 0.4), P(0, 0.95), P(-0.82, 0.4), P(-0.82, -0.5)}),
            c("purple"), Finish::shaded, false);
    t.paint(m().polygon({P(0, -0.78), P(0.66, -0.42), P(0.66, 0.33), P(0, 0.78), P(-0.66, 0.33), P(-0.66, -0.42)}),
            c("plum"), Finish::flat, false);
    t.paint(m().polygon({P(0, -0.6), P(0.36, -0.12), P(0, 0.62), P(-0.36, -0.12)}), c("cyan"), Finish::flat, false);
    t.paint(m().polygon({P(0, -0.6), P(0, 0.62), P(-0.36, -0.12)}), c("sky"), Finish::flat, false);
    t.paint(m().polygon({P(0, -0.6), P(0.12, -0.12), P(0, 0.2), P(-0.12, -0.12)}), c("ice"), Finish::flat, false);
    t.paint(m().polygon({P(-0.36, -0.12), P(0.36, -0.12), P(0, 0.62)})
                .subtract(m().polygon({P(-0.36, -0.12), P(0, -0.12), P(0, 0.62)})),
            c("denim"), Finish::flat, false);
    for (auto [x, y] : {std::pair<double, double>{0.45, -0.5}, {-0.45, 0.35}}) {
        t.paint(m().rect(static_cast<int>(cx + x * s) - 1, static_cast<int>(cy + y * s) - 4,
                         static_cast<int>(cx + x * s), static_cast<int>(cy + y * s) + 3)
                    .rect(static_cast<int>(cx + x * s) - 4, static_cast<int>(cy + y * s) - 1,
                          static_cast<int>(cx + x * s) + 3, static_cast<int>(cy + y * s)),
                c("white"), Finish::flat, false);
    }
    thickOutline(t, std::max(1, size / 64));
    return fromTile(t);
}

engine::BitmapData BuiltinArt::heroFrame(int frame) {
    // A little caped hero flying to the right; the cape ripples and the body bobs over four frames.
    Tile t(32, 24);
    auto m = [&]() { return t.mask(); };
    int bob = (frame == 1 || frame == 2) ? 1 : 0;
    double wave = std::sin(frame * 3.14159 / 2);
    std::vector<std::pair<double, double>> cape = {
        {17, 9.0 + bob},       {12, 6.0 + bob}, {7, 4.0 + wave * 2 + bob}, {2, 5.0 - wave * 2 + bob},
        {4, 9.0 + wave + bob}, {9, 11.0 + bob}, {17, 12.0 + bob}};
    t.paint(m().polygon(cape), c("red"), Finish::shaded, false);
    int y = 10 + bob;
    t.paint(m().rect(4, y + 1, 11, y + 3), c("blue"), Finish::shaded, false);
    t.paint(m().rect(1, y + 1, 4, y + 3), c("red"), Finish::shaded, false);
    t.paint(m().rect(10, y, 20, y + 4), c("blue"), Finish::shaded, false);
    t.paint(m().rect(10, y, 11, y + 4), c("yellow"), Finish::flat, false);
    t.paint(m().rect(2, y + 2, 10, y + 2), c("navy"), Finish::flat, false);
    t.paint(m().rect(15, y + 1, 17, y + 3), c("yellow"), Finish::flat, false);
    t.dot(16, y + 2, c("red"));
    t.paint(m().rect(20, y - 1, 27, y + 0), c("blue"), Finish::flat, false);
    t.paint(m().ellipse(28.5, y - 0.5, 1.6, 1.6), c("skin"), Finish::flat, false);
    t.paint(m().ellipse(23.5, y - 2.5, 3.5, 3.2), c("skin"), Finish::shaded, false);
    t.paint(m().ellipse(22.5, y - 5, 3.4, 1.6).rect(20, y - 5, 21, y - 2), c("ink"), Finish::flat, false);
    t.dot(25, y - 3, c("ink"));
    t.dot(26, y - 1, c("tan"));
    t.outline();
    return fromTile(t);
}

void BuiltinArt::writeAll(const std::string& folder, const std::string& frameFolder) {
    engine::BitmapData sky = gradient(skyWidth, skyHeight);
    sky.savePng(folder + "/FondoDegradado.png");
    sky.savePng(frameFolder + "/fondo_degradado.png");
    nlohmann::ordered_json j;
    j["pictures"] = nlohmann::ordered_json::array();
    j["pictures"].push_back(
        {{"class", "FondoDegradado"}, {"file", "FondoDegradado.png"}, {"width", skyWidth}, {"height", skyHeight}});
    j["clips"] = nlohmann::ordered_json::array();
    struct Variant {
        const char* label;
        int size;
    };
    const Variant variants[] = {{"default960", 192}, {"default1024", 256}, {"default1136", 320}, {"default2048", 576}};
    nlohmann::ordered_json korvo{{"class", "KorvoLogo"}, {"frames", nlohmann::ordered_json::array()}};
    for (const auto& v : variants) {
        std::string file = std::string("KorvoLogo_") + v.label + ".png";
        publisherEmblem(v.size).savePng(folder + "/" + file);
        korvo["frames"].push_back({{"label", v.label}, {"image", file}, {"x", -v.size / 2}, {"y", -v.size / 2}});
    }
    j["clips"].push_back(korvo);
    studioEmblem(96).savePng(folder + "/QuendraLogo.png");
    nlohmann::ordered_json quendraFrame{{"image", "QuendraLogo.png"}, {"x", -48}, {"y", -48}};
    j["clips"].push_back({{"class", "QuendraLogo"}, {"frames", nlohmann::ordered_json::array({quendraFrame})}});
    nlohmann::ordered_json loop{{"class", "HeroLoading_flight"}, {"frames", nlohmann::ordered_json::array()}};
    for (int f = 0; f < heroFrames; ++f) {
        std::string file = "HeroLoading_0" + std::to_string(f + 1) + ".png";
        heroFrame(f).savePng(folder + "/" + file);
        loop["frames"].push_back({{"image", file}, {"x", -16}, {"y", -12}, {"hold", 8}});
    }
    j["clips"].push_back(loop);
    // Not loaded by the game: the flight frames side by side, magnified, for looking at.
    engine::BitmapData strip(heroFrames * 34 * 8, 24 * 8, 0xFF9BADB7);
    for (int f = 0; f < heroFrames; ++f) {
        engine::BitmapData big = heroFrame(f).scaledBy(8);
        strip.copyPixels(big, {0, 0, big.width(), big.height()}, f * 34 * 8, 0, true);
    }
    strip.savePng(folder + "/preview_HeroLoading.png");
    nlohmann::ordered_json child{{"name", "flight"}, {"class", "HeroLoading_flight"}, {"x", 0}, {"y", 0}};
    nlohmann::ordered_json movement{{"label", "movement"}, {"children", nlohmann::ordered_json::array({child})}};
    j["clips"].push_back({{"class", "HeroLoading"}, {"frames", nlohmann::ordered_json::array({movement})}});
    std::ofstream out(folder + "/builtin.json", std::ios::binary);
    out << j.dump(2) << "\n";
    if (!out) throw std::runtime_error(folder + "/builtin.json: cannot write");
}

}  // namespace pixelart
