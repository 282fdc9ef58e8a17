// Draws tails and the "extra" touches around a figure: flames, snow, chains, tentacles and the like.
#include "tools/pixelart/src/EffectPainter.hpp"

#include <cmath>

namespace pixelart {

namespace {
// Draws onto the brush's tile from fixed offsets and the figure's layout. The tail method picks
// one shape by its style word and hangs it from a root point, while the behind and front methods
// read the words of the "extra" part. Those words are tested one after another, so several effects
// can be combined, and the ones that take a colour share the part's first colour. Nothing is
// random, and many coordinates are absolute, so they suit only a 38 x 46 tile.
Colour c(const char* n) { return Brush::named(n); }

// Fixed scatter positions, so the same description always gives the same pixels.
constexpr int scatter[][2] = {{3, 14},  {34, 9}, {5, 27}, {33, 22}, {2, 38}, {35, 35},
                              {10, 42}, {30, 3}, {6, 20}, {32, 29}, {4, 33}, {34, 16}};

void sparkle(Brush& b, int x, int y, Colour col) {
    b.dot(x, y, col);
    b.dot(x - 1, y, col);
    b.dot(x + 1, y, col);
    b.dot(x, y - 1, col);
    b.dot(x, y + 1, col);
}
}  // namespace

// The root is (x, y), and dir is 1 for a tail going right or -1 for one going left. Rows grow
// downwards, so y - 8 lies above the root. A style word that matches no branch draws nothing.
void EffectPainter::tail(const std::string& s, double x, double y, int dir, Colour col, Colour tip) {
    Brush& b = b_;
    // Mirrors horizontal offsets: with x = 20 and dir = -1, X(5) is 15. Offsets must go through
    // it, or the shape breaks when the tail faces the other way.
    auto X = [&](double dx) { return x + dx * dir; };
    if (s == "fox" || s == "bushy" || s == "squirrel") {
        // The squirrel's tail is three stacked ellipses without a tip colour, so it returns before
        // the fox shape and its tip are drawn.
        if (s == "squirrel") {
            b.paint(b.mask().ellipse(X(3), y - 2, 4, 6).ellipse(X(5), y - 10, 4.5, 5).ellipse(X(2), y - 15, 3.5, 3),
                    col);
            return;
        }
        b.paint(
            b.mask().polygon({{x, y - 1}, {X(5), y - 6}, {X(11), y - 8}, {X(14), y - 4}, {X(9), y + 3}, {X(2), y + 3}}),
            col);
        b.paint(b.mask().ellipse(X(12.5), y - 6, 2.5, 2.5), tip, Finish::flat, false);
    } else if (s == "nine") {
        for (int i = 0; i < 5; ++i) {
            // The angles run from -0.3 to -2.1 radians. The first tail ends about 13 across and 4
            // up from the root, while the last has passed the vertical and ends about 7 back and
            // 11 up.
            double a = -0.3 - i * 0.45;
            double ex = X(std::cos(a) * 14), ey = y + std::sin(a) * 13;
            b.paint(b.mask().line(x, y, ex, ey, 3.5).ellipse(ex + 0.5, ey + 0.5, 2.2, 2.2), col, Finish::shaded, true);
            b.dot(static_cast<int>(ex), static_cast<int>(ey), tip);
        }
    } else if (s == "cat" || s == "lion" || s == "rat" || s == "devil") {
        // The four styles share one bent line of three strokes ending at X(8), y - 8. The rat's is
        // thinner, and the lion's tuft and the devil's point are added at that end.
        double t = s == "rat" ? 1 : 1.5;
        b.paint(b.mask().line(x, y, X(6), y + 2, t).line(X(6), y + 2, X(9), y - 4, t).line(X(9), y - 4, X(8), y - 8, t),
                col, Finish::flat, true);
        if (s == "lion") b.ellipse(X(8) + 0.5, y - 9, 1.8, 2, tip);
        if (s == "devil")
            b.paint(b.mask().polygon({{X(6), y - 8}, {X(10), y - 8}, {X(8), y - 12}}), col, Finish::flat, true);
    } else if (s == "lizard" || s == "dragon" || s == "spiked") {
        b.paint(b.mask().polygon({{x, y - 3}, {X(8), y + 2}, {X(15), y + 9}, {X(9), y + 6}, {x, y + 4}}), col);
        // The three spikes move 4 across and 2 down at a time, to follow the slope of the tail's
        // upper edge.
        if (s != "lizard")
            for (int i = 0; i < 3; ++i)
                b.paint(b.mask().polygon({{X(2 + i * 4), y - 2.0 + i * 2},
                                          {X(5 + i * 4), y - 0.5 + i * 2},
                                          {X(4 + i * 4), y - 5.0 + i * 2}}),
                        tip);
    } else if (s == "horse") {
        b.paint(b.mask().polygon({{x, y - 1}, {X(4), y}, {X(6), y + 9}, {X(3), y + 12}, {X(1), y + 4}}), col);
    } else if (s == "fish") {
        b.paint(b.mask().polygon({{x, y - 2}, {X(5), y}, {X(9), y - 4}, {X(9), y + 5}, {X(5), y + 2}, {x, y + 2}}),
                col);
    } else if (s == "scorpion") {
        Mask m = b.mask();
        // px and py hold the previous joint, so each line joins it to the next one. The joints
        // climb to 20 rows above the root and curl back to X(2).
        double px = x, py = y;
        const double pts[][2] = {{4, -2}, {7, -7}, {8, -13}, {6, -18}, {2, -20}};
        for (auto& p : pts) {
            m.ellipse(X(p[0]), y + p[1], 2, 2);
            m.line(px, py, X(p[0]), y + p[1], 2.5);
            px = X(p[0]);
            py = y + p[1];
        }
        b.paint(m, col, Finish::shaded, true);
        // After the loop px and py are the last joint. Subtracting multiples of dir turns the
        // sting back towards the body on either side.
        b.paint(b.mask().polygon({{px, py - 1}, {px - 3.0 * dir, py + 1}, {px - 1.0 * dir, py + 3}}), tip, Finish::flat,
                true);
    } else if (s == "snake") {
        b.paint(b.mask()
                    .line(x, y, X(5), y + 3, 2.5)
                    .line(X(5), y + 3, X(9), y - 2, 2.5)
                    .line(X(9), y - 2, X(11), y - 7, 2.5)
                    .ellipse(X(11.5), y - 8, 2.3, 1.8),
                col, Finish::shaded, true);
        b.dot(static_cast<int>(X(12)), static_cast<int>(y - 9), Palette::ink);
        b.dot(static_cast<int>(X(14)), static_cast<int>(y - 8), c("red"));
    } else if (s == "bird" || s == "peacock") {
        // The peacock's fan is centred on the root and ignores dir, unlike the plain bird tail.
        if (s == "peacock") {
            b.paint(b.mask().ellipse(x, y - 8, 15, 12), col);
            for (int i = 0; i < 7; ++i) {
                // Spreads seven spots from 18 to 162 degrees in steps of 24. The middle one, i =
                // 3, sits straight above the root at y - 15.
                double a = 3.14159 * (0.1 + i * 0.8 / 6);
                b.ellipse(x - std::cos(a) * 11, y - 6 - std::sin(a) * 9, 1.5, 1.5, tip, Finish::flat, false);
            }
        } else {
            b.paint(b.mask().polygon({{x, y - 2}, {X(9), y - 4}, {X(10), y + 2}, {x, y + 3}}), col);
        }
    } else if (s == "fire") {
        b.paint(
            b.mask().polygon(
                {{x, y - 3}, {X(6), y - 1}, {X(11), y - 8}, {X(10), y + 1}, {X(15), y + 2}, {X(8), y + 6}, {x, y + 4}}),
            col, Finish::flat, true);
        // A smaller flame in the tip colour, without an edge so that it reads as the glowing core
        // of the larger one.
        b.paint(b.mask().polygon({{X(2), y}, {X(7), y + 1}, {X(9), y - 3}, {X(8), y + 3}, {X(3), y + 3}}), tip,
                Finish::flat, false);
    } else if (s == "rabbit") {
        b.ellipse(X(1), y, 2.5, 2.5, c("white"));
    }
}

// Draws a left, a right and a middle head on necks that all start at the body's centre, 4 rows
// below the waist. The middle head hangs 6 rows lower and is painted last, so it lies over the
// necks of the others.
void EffectPainter::dogHeads(const Layout& l) {
    Colour col = b_.d.colour("extra", 0, c("grey"));
    int y = l.waist + 4;
    for (int i = 0; i < 3; ++i) {
        double x = (i == 0 ? 7 : i == 1 ? 31 : 19);
        double yy = i == 2 ? y + 6 : y;
        // Snout and teeth point away from the body; the middle head, at x = 19, counts as facing
        // right.
        double dir = x < 19 ? -1 : 1;
        b_.paint(b_.mask().line(l.cx(), y, x, yy, 3), col, Finish::shaded, true);
        b_.paint(b_.mask()
                     .ellipse(x + 0.5, yy, 3, 2.5)
                     .polygon({{x + dir * 1.0, yy - 1}, {x + dir * 5.0, yy}, {x + dir * 1.0, yy + 2}})
                     .polygon({{x - 1, yy - 1}, {x + 1, yy - 1}, {x, yy - 4}}),
                 col, Finish::shaded, true);
        b_.dot(static_cast<int>(x), static_cast<int>(yy) - 1, c("red"));
        b_.dot(static_cast<int>(x + dir * 3), static_cast<int>(yy) + 1, c("white"));
    }
}

// The order of the tests is the painting order, so where two effects overlap the later one lies on
// top, such as flames over a pillar.
void EffectPainter::behind(const Layout& l) {
    const auto& d = b_.d;
    if (!d.has("extra")) return;
    double cx = l.cx();
    // Cutting a smaller disc, shifted right and up, out of the moon's disc leaves a crescent that
    // is thick at the lower left.
    if (d.flag("extra", "moon"))
        b_.paint(b_.mask().ellipse(30, 8, 6, 6).subtract(b_.mask().ellipse(33, 6, 5, 5)),
                 d.colour("extra", 0, c("yellow")), Finish::flat, true);
    // Centred on the head rather than at a fixed place, so it follows the layout like a halo.
    if (d.flag("extra", "sun"))
        b_.ellipse(cx, l.head.cy(), 9, 9, d.colour("extra", 0, c("yellow")), Finish::flat, true);
    if (d.flag("extra", "web")) {
        Colour w = d.colour("extra", 0, c("ice"));
        // Eight spokes, 45 degrees apart and 15 long.
        for (int i = 0; i < 8; ++i) {
            double a = i * 3.14159 / 4;
            b_.line(cx, 21, cx + std::cos(a) * 15, 21 + std::sin(a) * 15, 1, w);
        }
        // Each ring is a disc minus one a pixel smaller in radius, which leaves a thread one pixel
        // wide.
        for (double r : {5.0, 10.0, 14.0})
            b_.paint(b_.mask().ellipse(cx, 20.5, r, r).subtract(b_.mask().ellipse(cx, 20.5, r - 1, r - 1)), w,
                     Finish::flat, false);
    }
    if (d.flag("extra", "pillar")) {
        b_.rect(1, 8, 6, 44, c("ice"));
        b_.rect(0, 6, 7, 8, c("ice"));
    }
    if (d.flag("extra", "well")) {
        b_.paint(b_.mask().rect(5, 34, 32, 44), c("stone"));
        // Upright joints at x = 7, 12, 17, 22 and 27, crossed by one level joint, make the wall
        // look like blocks.
        for (int x = 7; x < 32; x += 5) b_.line(x, 35, x, 44, 1, c("slate"));
        b_.line(5, 39, 32, 39, 1, c("slate"));
        b_.rect(8, 33, 29, 34, c("cyan"), Finish::flat, false);
    }
    if (d.flag("extra", "rock")) b_.paint(b_.mask().ellipse(cx, 44, 16, 4), c("stone"));
    if (d.flag("extra", "cloud"))
        b_.paint(b_.mask().ellipse(cx - 6, 42, 8, 3.5).ellipse(cx + 7, 42, 8, 3.5).ellipse(cx, 40, 7, 4),
                 d.colour("extra", 0, c("white")));
    if (d.flag("extra", "tentacles")) {
        Colour t = d.colour("extra", 0, c("purple"));
        // Each row holds an arm's start and end: x relative to the centre, y absolute. The two
        // strokes meet 3 rows below the midpoint, so the arm sags; the first goes from (-6, 34)
        // through (-11, 35) to (-16, 30). The outer stroke is thinner, for a taper.
        const double arms[][4] = {{-6, 34, -16, 30}, {6, 34, 16, 29}, {-4, 38, -14, 43}, {4, 38, 15, 43}};
        for (auto& a : arms)
            b_.paint(b_.mask()
                         .line(cx + a[0], a[1], cx + (a[0] + a[2]) / 2, (a[1] + a[3]) / 2 + 3, 3)
                         .line(cx + (a[0] + a[2]) / 2, (a[1] + a[3]) / 2 + 3, cx + a[2], a[3], 2),
                     t, Finish::shaded, true);
    }
    if (d.flag("extra", "flames")) {
        Colour f = d.colour("extra", 0, c("orange"));
        for (int i = 0; i < 6; ++i) {
            // Six flames spread from x = 3 to 34, their tips alternating between rows 31 and 35 so
            // the top edge looks ragged.
            double x = 3 + i * 6.2;
            b_.paint(
                b_.mask().polygon({{x - 3, 45}, {x + 3, 45}, {x + 2, 38}, {x + 0.5, 31.0 + (i % 2) * 4}, {x - 1, 38}}),
                f, Finish::flat, true);
            b_.paint(b_.mask().polygon({{x - 1.5, 45}, {x + 1.5, 45}, {x + 0.5, 39}}), c("yellow"), Finish::flat,
                     false);
        }
    }
    if (d.flag("extra", "water") || d.flag("extra", "waves")) {
        Colour w = d.colour("extra", 0, c("blue"));
        Mask m = b_.mask().rect(1, 40, 36, 44);
        // Small ellipses every 4 columns along row 40 turn the flat top of the water into wave
        // crests. They join the same mask, so water and crests are painted as one shape.
        for (int x = 1; x <= 36; x += 4) m.ellipse(x + 1, 40, 2, 1.5);
        b_.paint(m, w);
        for (int x = 3; x < 36; x += 6) b_.line(x, 42, x + 2, 42, 1, c("white"));
    }
    if (d.flag("extra", "ghosts")) {
        for (int i = 0; i < 2; ++i) {
            int x = i ? 32 : 5, y = i ? 10 : 14;
            b_.paint(b_.mask().ellipse(x + 0.5, y, 3, 3).rect(x - 2, y, x + 3, y + 5), c("ice"));
            b_.dot(x - 1, y, Palette::ink);
            b_.dot(x + 1, y, Palette::ink);
        }
    }
    if (d.flag("extra", "smoke") || d.flag("extra", "mist")) {
        Colour s = d.colour("extra", 0, c("silver"));
        b_.paint(b_.mask().ellipse(5, 40, 5, 3).ellipse(32, 41, 5, 3).ellipse(9, 43, 6, 2.5).ellipse(28, 43, 6, 2.5), s,
                 Finish::shaded, true);
    }
    if (d.flag("extra", "ice")) {
        b_.paint(b_.mask().polygon({{1, 44}, {4, 30}, {7, 44}}).polygon({{30, 44}, {33, 28}, {36, 44}}), c("ice"),
                 Finish::shiny, true);
    }
    if (d.flag("extra", "roots")) {
        // Four roots fan out from the centre to x = 2, 13, 24 and 35 on row 44.
        for (int i = 0; i < 4; ++i) b_.line(cx - 1, 40, 2 + i * 11, 44, 2, c("brown"));
    }
}

void EffectPainter::front(const Layout& l) {
    const auto& d = b_.d;
    if (!d.has("extra")) return;
    double cx = l.cx();
    // Calls f with the first count places of the scatter table, plus the index. The limit of 12 is
    // the table's length and must change with it. Effects start from the same first places, so
    // combined ones such as snow and rain share pixels.
    auto each = [&](int count, auto&& f) {
        for (int i = 0; i < count && i < 12; ++i) f(scatter[i][0], scatter[i][1], i);
    };
    if (d.flag("extra", "sparkles") || d.flag("extra", "stars") || d.flag("extra", "fireflies"))
        each(5, [&](int x, int y, int) { sparkle(b_, x, y, d.colour("extra", 0, c("yellow"))); });
    if (d.flag("extra", "snow"))
        each(8, [&](int x, int y, int i) {
            b_.dot(x, y, c("white"));
            // Every second flake gets a paler pixel diagonally below it, so that the flakes differ
            // in size.
            if (i % 2) b_.dot(x + 1, y + 1, c("ice"));
        });
    if (d.flag("extra", "rain"))
        each(8, [&](int x, int y, int) {
            b_.dot(x, y, c("cyan"));
            b_.dot(x, y + 1, c("cyan"));
        });
    // Dust settles 6 rows below its scatter place, unless that place is already below row 34: 27
    // becomes 33, but 38 stays.
    if (d.flag("extra", "dust")) each(8, [&](int x, int y, int) { b_.dot(x, y + 10 > 44 ? y : y + 6, c("tan")); });
    if (d.flag("extra", "bubbles"))
        each(5, [&](int x, int y, int) {
            // Removing the middle pixel leaves a hollow ring, so whatever was painted there shows
            // through the bubble.
            b_.paint(b_.mask().ellipse(x + 0.5, y + 0.5, 1.6, 1.6).subtract(b_.mask().rect(x, y, x, y)), c("cyan"),
                     Finish::flat, false);
        });
    if (d.flag("extra", "coins"))
        each(5, [&](int x, int y, int) {
            b_.paint(b_.mask().ellipse(x + 0.5, y + 0.5, 1.6, 1.6), c("yellow"), Finish::shaded, true);
        });
    if (d.flag("extra", "hearts"))
        each(4, [&](int x, int y, int) {
            b_.dot(x, y, c("rose"));
            b_.dot(x + 2, y, c("rose"));
            b_.rect(x, y + 1, x + 2, y + 1, c("rose"), Finish::flat, false);
            b_.dot(x + 1, y + 2, c("rose"));
        });
    if (d.flag("extra", "petals") || d.flag("extra", "leaves"))
        each(6, [&](int x, int y, int) {
            // With both words present, petals win and the leaves are not drawn.
            Colour p = d.flag("extra", "petals") ? c("pink") : c("green");
            b_.dot(x, y, p);
            b_.dot(x + 1, y, p);
            b_.dot(x + 1, y - 1, Palette::shadeOf(p));
        });
    if (d.flag("extra", "notes"))
        each(3, [&](int x, int y, int) {
            b_.rect(x, y, x + 1, y + 1, Palette::ink, Finish::flat, false);
            b_.line(x + 1, y - 4, x + 1, y, 1, Palette::ink);
            b_.dot(x + 2, y - 4, Palette::ink);
        });
    if (d.flag("extra", "flies") || d.flag("extra", "crows") || d.flag("extra", "bats"))
        each(4, [&](int x, int y, int) {
            Colour f = d.flag("extra", "flies") ? Palette::ink : c("ink");
            b_.dot(x, y, f);
            b_.dot(x - 1, y - 1, f);
            b_.dot(x + 1, y - 1, f);
            // Flies are three pixels in a V; crows and bats get two more for a wider wingspan.
            if (!d.flag("extra", "flies")) {
                b_.dot(x - 2, y - 1, f);
                b_.dot(x + 2, y - 1, f);
            }
        });
    if (d.flag("extra", "lightning")) {
        Colour z = d.colour("extra", 0, c("yellow"));
        b_.paint(b_.mask().line(4, 13, 7, 18, 1).line(7, 18, 3, 20, 1).line(3, 20, 6, 26, 1), z, Finish::flat, false);
        b_.paint(b_.mask().line(33, 10, 31, 15, 1).line(31, 15, 34, 16, 1).line(34, 16, 31, 22, 1), z, Finish::flat,
                 false);
    }
    if (d.flag("extra", "gears"))
        each(2, [&](int x, int y, int) {
            b_.paint(b_.mask().ellipse(x + 0.5, y + 0.5, 3, 3).subtract(b_.mask().rect(x, y, x, y)), c("ochre"),
                     Finish::shaded, true);
        });
    if (d.flag("extra", "shards"))
        each(4, [&](int x, int y, int) {
            b_.paint(b_.mask().polygon({{x + 0.0, y + 0.0}, {x + 3.0, y + 1.0}, {x + 1.0, y + 4.0}}), c("ice"),
                     Finish::shiny, true);
        });
    if (d.flag("extra", "eyes")) {
        // Eyes all over the body: torso, arms and legs.
        const int spots[][2] = {{-4, 4}, {3, 6}, {-1, 10}, {-7, 8}, {6, 10}, {-3, 17}, {2, 20}, {4, 15}};
        // Offsets are from the body's centre and the top of the torso, so the eyes follow the
        // layout. The white is painted first, because the iris and the pupil are dots set on top
        // of it.
        for (auto& p : spots) {
            int x = static_cast<int>(cx) + p[0], y = l.torsoTop + p[1];
            b_.paint(b_.mask().rect(x - 1, y, x + 1, y + 1), c("white"), Finish::flat, true);
            b_.dot(x, y, c("blue"));
            b_.dot(x, y + 1, Palette::ink);
        }
    }
    if (d.flag("extra", "chains")) {
        Colour ch = d.colour("extra", 0, c("silver"));
        for (int i = 0; i < 8; ++i) {
            // Links step 3 right and 2 down, so the chain crosses the body diagonally from the
            // upper left. Each is 3 x 2 with the middle pixel of its top row cut out as the hole.
            int x = static_cast<int>(cx) - 10 + i * 3, y = l.torsoTop + 2 + i * 2;
            b_.paint(b_.mask().rect(x, y, x + 2, y + 1).subtract(b_.mask().rect(x + 1, y, x + 1, y)), ch, Finish::flat,
                     true);
        }
    }
    if (d.flag("extra", "parrot")) {
        // A parrot perched on the left shoulder (the picture's left), facing out.
        int px = l.left(l.shoulder) - 1, py = l.torsoTop - 3;
        Colour bird = d.colour("extra", 0, c("green"));
        b_.paint(b_.mask().ellipse(px + 0.5, py + 1, 2.2, 3).ellipse(px - 0.5, py - 2, 2, 2), bird, Finish::shaded,
                 true);
        b_.paint(b_.mask().line(px + 1, py + 3, px + 2, py + 7, 1.6), c("red"), Finish::flat, true);
        b_.dot(px - 3, py - 2, c("yellow"));
        b_.dot(px - 1, py - 3, Palette::ink);
    }
    // Two snakes rise from row 40 on either side of the centre, bending outwards and then back in;
    // the eyes are dotted last so that the heads do not cover them.
    if (d.flag("extra", "snakes")) {
        Colour sn = d.colour("extra", 0, c("green"));
        b_.paint(b_.mask()
                     .line(cx - 8, 40, cx - 13, 35, 2.5)
                     .line(cx - 13, 35, cx - 12, 30, 2.5)
                     .ellipse(cx - 12, 29, 2, 1.6),
                 sn, Finish::shaded, true);
        b_.paint(b_.mask()
                     .line(cx + 8, 40, cx + 13, 35, 2.5)
                     .line(cx + 13, 35, cx + 12, 30, 2.5)
                     .ellipse(cx + 12.5, 29, 2, 1.6),
                 sn, Finish::shaded, true);
        b_.dot(static_cast<int>(cx) - 12, 28, Palette::ink);
        b_.dot(static_cast<int>(cx) + 12, 28, Palette::ink);
    }
}

}  // namespace pixelart
