// Draws a standing figure: what hangs behind it, lower body, torso, arms with held items, head, cape.
#include "tools/pixelart/src/HumanoidPainter.hpp"

#include <cmath>

#include "tools/pixelart/src/EffectPainter.hpp"
#include "tools/pixelart/src/HeadPainter.hpp"
#include "tools/pixelart/src/PropPainter.hpp"

namespace pixelart {

namespace {
// Shorthand that keeps the fallback colours in the calls below readable.
Colour c(const char* n) { return Brush::named(n); }
using Pts = std::vector<std::pair<double, double>>;
}  // namespace

// Picks the colour arm() uses, so that sleeves agree with what torso() paints. Tops that leave the
// arms uncovered use slot 2 of "top" if it is given and the skin colour otherwise. Other garments
// try slot 2, then the main colour in slot 0, then red, the same default torso() has. A new
// sleeveless style must be added to this list as well as to torso(), or its arms come out in the
// garment colour.
Colour HumanoidPainter::sleeveColour() const {
    const auto& d = b_.d;
    std::string top = d.style("top", "tunic");
    Colour skin = d.colour("skin", 0, c("skin"));
    if (top == "bare" || top == "vest" || top == "toga" || top == "overalls" || top == "apron" || top == "icing" ||
        top == "leaves")
        return d.colour("top", 2, skin);
    // Bandages need their own fallback because torso() also defaults them to white; the general
    // rule below would give red arms on a white body.
    if (top == "bandages") return d.colour("top", 0, c("white"));
    if (top == "bones") return c("white");
    return d.colour("top", 2, d.colour("top", 0, c("red")));
}

// Paints wings behind the figure, measured from a root two rows below the top of the torso. The
// small and insect styles return early. Feather, bat, fire and unrecognised styles share one large
// outline, and differ only in notches, finish and line colour.
void HumanoidPainter::wings(const Layout& l) {
    const auto& d = b_.d;
    if (!d.has("wings")) return;
    std::string s = d.style("wings", "feather");
    Colour col = d.colour("wings", 0, s == "bat" ? c("plum") : c("white"));
    double cx = l.cx();
    double sy = l.torsoTop + 2;
    if (s == "small") {
        b_.paint(b_.mask()
                     .polygon({{cx - 3, sy}, {cx - 11, sy - 6}, {cx - 9, sy + 2}, {cx - 4, sy + 5}})
                     .polygon({{cx + 3, sy}, {cx + 11, sy - 6}, {cx + 9, sy + 2}, {cx + 4, sy + 5}}),
                 col);
        return;
    }
    if (s == "insect" || s == "butterfly") {
        Colour two = d.colour("wings", 1, s == "butterfly" ? c("yellow") : c("white"));
        Mask m = b_.mask()
                     .ellipse(cx - 8, sy - 2, 6, 7)
                     .ellipse(cx + 8, sy - 2, 6, 7)
                     .ellipse(cx - 7, sy + 8, 4, 4)
                     .ellipse(cx + 7, sy + 8, 4, 4);
        b_.paint(m, col, Finish::shaded, true);
        // The second colour is a smaller spot laid inside each upper wing, so it has to be painted
        // after the wing shape itself.
        b_.paint(b_.mask().ellipse(cx - 9, sy - 3, 2.5, 3).ellipse(cx + 9, sy - 3, 2.5, 3), two, Finish::flat, false);
        return;
    }
    // Wing tips stay below the tile's top-left corner, where the bolt mark goes.
    Pts left = {{cx - 2, sy},      {cx - 8, sy - 8},   {cx - 17, sy - 9}, {cx - 18, sy - 3},
                {cx - 16, sy + 4}, {cx - 13, sy + 10}, {cx - 4, sy + 8}};
    Mask m = b_.mask().polygon(left);
    Pts right;
    // Reflects each point about the centre line: x becomes 2 * cx - x, so cx - 17 turns into cx +
    // 17. Only the left outline needs editing to reshape both wings.
    for (auto [x, y] : left) right.push_back({2 * cx - x, y});
    m.polygon(right);
    // Bites three ellipses out of each lower edge to give the scalloped membrane. On the left they
    // sit at cx - 15, cx - 11 and cx - 7, each one row higher than the last. This must happen
    // before the mask is painted.
    if (s == "bat") {
        for (int i = 0; i < 3; ++i) {
            m.subtract(b_.mask().ellipse(cx - 15 + i * 4, sy + 11 - i, 2.5, 3));
            m.subtract(b_.mask().ellipse(cx + 15 - i * 4, sy + 11 - i, 2.5, 3));
        }
    }
    Finish f = s == "fire" ? Finish::flat : Finish::shaded;
    b_.paint(m, col, f, true);
    Colour line = s == "fire" ? c("yellow") : Palette::shadeOf(col);
    for (int i = 0; i < 3; ++i) {
        // Fans three lines out from the wing root. tx runs 14, 10.5, 7 while ty runs -6, -1, 4, so
        // the first line is the longest and points up, and the last is short and points down.
        double tx = 14 - i * 3.5, ty = -6 + i * 5;
        b_.line(cx - 4, sy + 1, cx - tx, sy + ty, 1, line);
        b_.line(cx + 3, sy + 1, cx + tx - 1, sy + ty, 1, line);
    }
}

// Paints the part of the cape that hangs behind the body; capeFront() adds the part over the
// shoulders once the head is done. Both read the same style and the same slot 0 with the same red
// default, so a change to one default must be made in the other too.
void HumanoidPainter::capeBack(const Layout& l) {
    const auto& d = b_.d;
    if (!d.has("cape")) return;
    std::string s = d.style("cape", "long");
    Colour col = d.colour("cape", 0, c("red"));
    double cx = l.cx();
    double top = l.torsoTop;
    // Short and shawl lengths follow the layout, while the other styles hang to the fixed row 43
    // whatever the build of the figure.
    double bottom = s == "short" ? l.waist + 3 : s == "shawl" ? l.torsoTop + 6 : 43;
    double spread = s == "cloak" ? 14 : s == "short" ? 10 : 12;
    Pts p = {{cx - l.shoulder - 1, top}, {cx + l.shoulder + 1, top}, {cx + spread, bottom}, {cx - spread, bottom}};
    Mask m = b_.mask().polygon(p);
    // Cuts a row of triangles out of the hem, each three wide. With the hem at row 43, each has
    // its base at row 44 and its point at row 40. Starting the base one row below the hem makes
    // the cut go right through the edge.
    if (s == "tattered")
        for (int x = static_cast<int>(cx - spread); x < cx + spread; x += 3)
            m.subtract(b_.mask().polygon({{x + 0.0, bottom + 1}, {x + 3.0, bottom + 1}, {x + 1.5, bottom - 3}}));
    b_.paint(m, col);
    // The fallback 0 serves as a "not given" marker, so the lining appears only when slot 1 holds
    // a non-zero colour. The same test is used for trims in lowerBody() and torso().
    if (d.colour("cape", 1, 0) != 0) {
        Colour lining = d.colour("cape", 1, 0);
        Pts q = {{cx - l.shoulder + 1, top + 2},
                 {cx + l.shoulder - 1, top + 2},
                 {cx + spread - 3, bottom - 1},
                 {cx - spread + 3, bottom - 1}};
        // Clipping to the cape's own mask keeps the lining out of the notches cut into a tattered
        // hem.
        Mask inner = b_.mask().polygon(q).intersect(m);
        b_.paint(inner, lining, Finish::shaded, false);
    }
}

// Adds the shoulder part of the cape. It runs after the torso, arms and head, and before the
// hands, so the cloth lies over the shoulders while held items stay in front of it. Cloak and
// shawl get a full band that is shallower in the middle; other styles get only a patch on each
// shoulder. The clasp is drawn last, with slot 2 or yellow.
void HumanoidPainter::capeFront(const Layout& l) {
    const auto& d = b_.d;
    if (!d.has("cape")) return;
    Colour col = d.colour("cape", 0, c("red"));
    std::string s = d.style("cape", "long");
    int y = l.torsoTop;
    if (s == "cloak" || s == "shawl") {
        b_.paint(b_.mask().polygon({{l.left(l.shoulder) - 2.0, y + 0.0},
                                    {l.right(l.shoulder) + 3.0, y + 0.0},
                                    {l.right(l.shoulder) + 3.0, y + 5.0},
                                    {l.cx(), y + 3.0},
                                    {l.left(l.shoulder) - 2.0, y + 5.0}}),
                 col);
    } else {
        b_.rect(l.left(l.shoulder) - 1, y, l.left(l.shoulder) + 1, y + 2, col);
        b_.rect(l.right(l.shoulder) - 1, y, l.right(l.shoulder) + 1, y + 2, col);
    }
    b_.rect(static_cast<int>(l.cx()) - 1, y + 1, static_cast<int>(l.cx()), y + 2, d.colour("cape", 2, c("yellow")),
            Finish::flat, true);
}

// Hands the work to EffectPainter, with the root slightly right of centre and two rows below the
// waist. paint() calls this before lowerBody(), so the legs or skirt cover the place where the
// tail joins.
void HumanoidPainter::tail(const Layout& l) {
    const auto& d = b_.d;
    if (!d.has("tail")) return;
    EffectPainter(b_).tail(d.style("tail", "cat"), l.cx() + 4, l.waist + 2, 1, d.colour("tail", 0, c("brown")),
                           d.colour("tail", 1, c("white")));
}

// Paints one item carried on the back. The torso is painted later and hides the middle, so each
// shape has to reach past the shoulders or above the torso top to be seen. A style that matches no
// branch draws nothing.
void HumanoidPainter::backItem(const Layout& l) {
    const auto& d = b_.d;
    if (!d.has("back")) return;
    std::string s = d.style("back", "quiver");
    Colour col = d.colour("back", 0, c("brown"));
    double cx = l.cx();
    int y = l.torsoTop;
    if (s == "quiver") {
        b_.paint(b_.mask().line(cx - 7, y + 10, cx - 3, y - 3, 3.5), col);
        for (int i = 0; i < 3; ++i) b_.line(cx - 4 + i, y - 3, cx - 5 + i, y - 6, 1, c("white"));
    } else if (s == "shell") {
        b_.paint(b_.mask().ellipse(cx, y + 8, l.shoulder + 3, 9), col);
    } else if (s == "sack" || s == "bundle" || s == "pack" || s == "basket") {
        b_.paint(b_.mask().ellipse(cx + 6, y + 2, 6, 6), col);
    } else if (s == "scabbard") {
        b_.paint(b_.mask().line(cx - 9, y + 12, cx + 4, y - 2, 2), col, Finish::flat, true);
    } else if (s == "bow") {
        b_.paint(b_.mask().line(cx - 9, y + 8, cx - 3, y - 4, 1.5), col, Finish::flat, true);
    } else if (s == "drum") {
        // Subtracting the smaller ellipse leaves a ring two units thick around the figure.
        b_.paint(b_.mask().ellipse(cx, y + 2, 13, 10).subtract(b_.mask().ellipse(cx, y + 2, 11, 8)), col, Finish::flat,
                 true);
        for (int i = 0; i < 8; ++i) {
            // Places eight beads at 45 degree steps on a 12 by 9 ellipse, which runs midway
            // between the ring's outer radii of 13 by 10 and inner radii of 11 by 8. For i = 2 the
            // angle is about 90 degrees, so the bead lands at the bottom, at (cx, y + 11).
            double a = i * 3.14159 / 4;
            b_.ellipse(cx + std::cos(a) * 12, y + 2 + std::sin(a) * 9, 1.8, 1.8, d.colour("back", 1, c("yellow")));
        }
    } else if (s == "spikes") {
        for (int i = 0; i < 4; ++i)
            b_.paint(b_.mask().polygon(
                         {{cx - 7.0 + i * 4, y + 2.0}, {cx - 3.0 + i * 4, y + 2.0}, {cx - 5.0 + i * 4, y - 4.0}}),
                     col);
    }
}

// Paints everything from the waist to the ground. Each family of styles has its own block that
// returns when done, and an unknown style falls through and draws nothing. Slot 0 is the main
// colour; slot 1 means shoes, hem, fin, underside, horse's tail or cloud puffs depending on the
// block, and several blocks read it again with a default of their own. torso() is painted
// afterwards and covers the waist edge.
void HumanoidPainter::lowerBody(const Layout& l) {
    const auto& d = b_.d;
    std::string s = d.style("lower", "legs");
    Colour col = d.colour("lower", 0, c("brown"));
    Colour two = d.colour("lower", 1, c("darkbrown"));
    Colour skin = d.colour("skin", 0, c("skin"));
    double cx = l.cx();
    int w = l.waist;
    int f = l.foot;
    // Wide hips get thicker legs. With cx = 19 and legW = 4, the left leg spans columns 14 to 18
    // and the right one 20 to 24, which leaves column 19 as the gap between them.
    int legW = l.hip >= 6 ? 4 : 3;
    int lx0 = static_cast<int>(cx) - legW - 1, rx0 = static_cast<int>(cx) + 1;
    if (s == "legs" || s == "shorts" || s == "kilt" || s == "pegleg" || s == "goat" || s == "bones" || s == "bird") {
        // Shorts and kilts show bare skin here because their cloth is painted over the legs
        // further down. Bird legs are yellow and bones white, whatever slot 0 says.
        Colour leg = (s == "shorts" || s == "kilt" || s == "bird") ? (s == "bird" ? c("yellow") : skin) : col;
        if (s == "bones") leg = c("white");
        if (s == "goat") leg = col;
        bool barefoot = d.flag("feature", "barefoot");
        // Thin legs with feet wider than the leg. These two styles are also left out of the shoe
        // step below, since their feet are already complete.
        if (s == "bird" || s == "bones") {
            b_.rect(lx0 + 1, w, lx0 + legW - 1, f, leg);
            b_.rect(rx0, w, rx0 + legW - 2, f, leg);
            b_.rect(lx0 - 1, f - 1, lx0 + legW, f, leg, Finish::flat, true);
            b_.rect(rx0 - 1, f - 1, rx0 + legW, f, leg, Finish::flat, true);
        } else {
            b_.rect(lx0, w, lx0 + legW, f, leg);
            // Only the right leg is cut short, at w + 7; a narrow brown peg carries on from w + 8
            // to the ground. The shoe step skips that side for the same reason.
            if (s == "pegleg") {
                b_.rect(rx0, w, rx0 + legW, w + 7, leg);
                b_.rect(rx0 + 1, w + 8, rx0 + 2, f, c("brown"), Finish::shaded, true);
            } else {
                b_.rect(rx0, w, rx0 + legW, f, leg);
            }
        }
        if (s == "shorts") {
            b_.rect(lx0, w, lx0 + legW, w + 5, col);
            b_.rect(rx0, w, rx0 + legW, w + 5, col);
        }
        if (s == "kilt")
            b_.paint(b_.mask().polygon({{cx - l.hip - 1.0, w + 0.0},
                                        {cx + l.hip + 1.0, w + 0.0},
                                        {cx + l.hip + 2.0, w + 8.0},
                                        {cx - l.hip - 2.0, w + 8.0}}),
                     col);
        // The fur is a wider block over the upper legs, and the hooves are two dark rows at the
        // bottom. Taking this branch skips the shoes, so "boots" and "barefoot" have no effect on
        // goat legs.
        if (s == "goat") {
            b_.paint(b_.mask().rect(lx0 - 1, w, lx0 + legW + 1, w + 8).rect(rx0 - 1, w, rx0 + legW + 1, w + 8), col);
            b_.rect(lx0, f - 1, lx0 + legW, f, c("ink"), Finish::flat, false);
            b_.rect(rx0, f - 1, rx0 + legW, f, c("ink"), Finish::flat, false);
        } else if (!barefoot && s != "bird" && s != "bones") {
            // Boots start five rows above the ground line and shoes two. Both stick out one column
            // on the outer side of each leg, so the feet point away from each other.
            int by = d.flag("feature", "boots") ? f - 5 : f - 2;
            b_.rect(lx0 - 1, by, lx0 + legW, f, two);
            if (s != "pegleg") b_.rect(rx0, by, rx0 + legW + 1, f, two);
        }
        return;
    }
    if (s == "robe" || s == "dress" || s == "gown") {
        // Half the width of the hem, measured from the centre. A robe is the narrowest but reaches
        // the ground line; a dress or gown stops one row above it.
        double flare = s == "gown" ? 12 : s == "dress" ? 10 : 8;
        int bottom = s == "robe" ? f : f - 1;
        Mask m = b_.mask().polygon({{cx - l.hip - 0.0, w - 1.0},
                                    {cx + l.hip, w - 1.0},
                                    {cx + flare, bottom + 1.0},
                                    {cx - flare, bottom + 1.0}});
        b_.paint(m, col);
        // The hem band shows only when slot 1 is given, because the dark brown default held in two
        // is meant for shoes. Intersecting with the skirt mask trims the band's square ends to the
        // sloping sides.
        if (two != c("darkbrown") || d.colour("lower", 1, 0) != 0) {
            Colour trim = d.colour("lower", 1, c("darkbrown"));
            if (d.colour("lower", 1, 0) != 0)
                b_.paint(b_.mask()
                             .rect(static_cast<int>(cx - flare), bottom - 1, static_cast<int>(cx + flare), bottom)
                             .intersect(m),
                         trim, Finish::flat, false);
        }
        // Two toe tips peep out on the lowest row. They go on after the skirt and its hem band,
        // which would otherwise cover them.
        if (s == "robe") {
            b_.rect(static_cast<int>(cx) - 3, f, static_cast<int>(cx) - 1, f, c("darkbrown"), Finish::flat, false);
            b_.rect(static_cast<int>(cx), f, static_cast<int>(cx) + 2, f, c("darkbrown"), Finish::flat, false);
        }
        return;
    }
    // The body narrows and bends to the right, and the fin in the second colour overlaps its end.
    // The scales go on last as single darker dots near the centre line.
    if (s == "mermaid") {
        Mask m = b_.mask().polygon({{cx - l.hip, w - 1.0},
                                    {cx + l.hip, w - 1.0},
                                    {cx + 4, w + 8.0},
                                    {cx + 6, w + 11.0},
                                    {cx + 3, w + 12.0},
                                    {cx - 2, w + 9.0}});
        b_.paint(m, col);
        b_.paint(b_.mask().polygon({{cx + 3, w + 10.0},
                                    {cx + 12, w + 9.0},
                                    {cx + 10, w + 15.0},
                                    {cx + 6, w + 13.0},
                                    {cx + 1, f + 0.0},
                                    {cx - 1, f - 2.0}}),
                 two);
        for (int y = w + 1; y < w + 9; y += 2)
            b_.dot(static_cast<int>(cx) - 1 + (y % 4 == 0), y, Palette::shadeOf(col));
        return;
    }
    if (s == "serpent") {
        b_.paint(
            b_.mask().polygon({{cx - l.hip, w - 1.0}, {cx + l.hip, w - 1.0}, {cx + 4, w + 7.0}, {cx - 4, w + 7.0}}),
            col);
        // The coil is a flat ring: a wide ellipse with a slimmer one removed slightly above its
        // centre, which leaves the front thicker than the back. The added line is the tail tip
        // rising on the left. A pale underside is then laid along the front.
        Mask coil = b_.mask().ellipse(cx, f - 3, 13, 4).subtract(b_.mask().ellipse(cx, f - 4, 8, 1.5));
        coil.unite(b_.mask().line(cx - 11, f - 3, cx - 16, f - 10, 3));
        b_.paint(coil, col);
        b_.paint(b_.mask().ellipse(cx, f - 2, 11, 1.5), d.colour("lower", 1, Palette::lightOf(col)), Finish::flat,
                 false);
        return;
    }
    // The horse stands on fixed rows, 31 to 44, and ignores the waist and foot rows of the layout;
    // only its horizontal position follows the figure. Its body extends to the left, centred
    // around cx - 10, so that the rider's torso rises from the front end.
    if (s == "horse") {
        Colour coat = col;
        double bx = cx - 10;
        b_.paint(b_.mask().polygon({{bx + 2, 33.0}, {bx - 3, 40.0}, {bx - 5, 44.0}, {bx - 2, 42.0}}),
                 d.colour("lower", 1, c("darkbrown")));
        for (double lx : {bx - 3, bx + 0.0, cx - 1, cx + 2})
            b_.rect(static_cast<int>(lx), 33, static_cast<int>(lx) + 2, 44, coat);
        // The barrel is painted after the legs to hide their square tops. The hooves come later
        // still, over the bottom two rows of each leg.
        b_.paint(b_.mask().ellipse(bx + 4, 31, 8, 5).ellipse(cx - 1, 31, 6, 5.5), coat);
        for (double lx : {bx - 3, bx + 0.0, cx - 1, cx + 2})
            b_.rect(static_cast<int>(lx), 43, static_cast<int>(lx) + 2, 44, c("ink"), Finish::flat, false);
        return;
    }
    // A cloud is a tapering column with three puffs painted over its narrow end. A ghost is a
    // single outline whose lower corners alternate between higher and lower rows to give a ragged
    // hem.
    if (s == "ghost" || s == "cloud") {
        if (s == "cloud") {
            b_.paint(
                b_.mask().polygon({{cx - l.hip, w - 1.0}, {cx + l.hip, w - 1.0}, {cx + 2, w + 8.0}, {cx - 2, w + 8.0}}),
                col);
            b_.paint(b_.mask().ellipse(cx - 5, f - 3, 5, 3.5).ellipse(cx + 4, f - 3, 6, 3.5).ellipse(cx, f - 6, 5, 3.5),
                     d.colour("lower", 1, c("white")));
        } else {
            b_.paint(b_.mask().polygon({{cx - l.hip - 1.0, w - 1.0},
                                        {cx + l.hip + 1.0, w - 1.0},
                                        {cx + 6, f - 4.0},
                                        {cx + 1, f - 1.0},
                                        {cx - 2, f + 1.0},
                                        {cx - 4, f - 3.0},
                                        {cx - 7, f - 1.0}}),
                     col);
        }
        return;
    }
    if (s == "oneleg") {
        // Reads slot 0 again with skin as the fallback, since the brown default in col is meant
        // for trousers.
        b_.rect(static_cast<int>(cx) - 2, w, static_cast<int>(cx) + 1, f, d.colour("lower", 0, skin));
        b_.rect(static_cast<int>(cx) - 3, f - 1, static_cast<int>(cx) + 3, f, two);
        return;
    }
}

// Paints the upper body in layers: a base silhouette, the garment details for the style, then
// belt, emblem and body features on top. The silhouette is kept in body so that apron and overalls
// can repaint exactly the same shape, belly and hump included. Fringes and coat skirts hang below
// the waist, which works because lowerBody() has already run.
void HumanoidPainter::torso(const Layout& l) {
    const auto& d = b_.d;
    std::string s = d.style("top", "tunic");
    Colour col = d.colour("top", 0, c("red"));
    // The trim falls back to a darker shade of the main colour. It therefore never shows whether
    // slot 1 was given, and the steps that care ask for slot 1 again.
    Colour trim = d.colour("top", 1, Palette::shadeOf(col));
    Colour skin = d.colour("skin", 0, c("skin"));
    double cx = l.cx();
    int t = l.torsoTop, w = l.waist;
    int x0 = l.left(l.shoulder), x1 = l.right(l.shoulder);
    int h0 = l.left(l.hip), h1 = l.right(l.hip);
    Mask body = b_.mask().polygon({{x0 + 0.0, t + 0.0}, {x1 + 1.0, t + 0.0}, {h1 + 1.0, w + 1.0}, {h0 + 0.0, w + 1.0}});
    body.rect(x0 + 1, t - 1, x1 - 1, t);
    // Belly and hump are merged into the mask before painting, so they share one shading with the
    // trunk instead of looking like separate shapes.
    if (d.style("build") == "fat" || d.flag("feature", "bigbelly")) body.ellipse(cx, w - 3, l.hip + 3, 6);
    if (d.style("build") == "hunch" || d.flag("feature", "hunch")) body.ellipse(cx - 3, t + 2, 7, 5);
    bool bareTorso = s == "bare" || s == "vest" || s == "toga";
    // For bare, vest, toga and icing the base is skin, and the cloth or decoration goes over it.
    // Bones get a dark base so that the white ribs stand out.
    Colour base = bareTorso ? skin : (s == "bandages" ? d.colour("top", 0, c("white")) : s == "bones" ? c("ink") : col);
    if (s == "icing") base = skin;
    Finish f = (s == "armor" || s == "plate") ? Finish::shiny : Finish::shaded;
    b_.paint(body, base, f);
    int mid = static_cast<int>(cx);
    if (s == "coat" || s == "robe" || s == "kimono" || s == "suit" || s == "jacket") {
        // The length of the skirt below the waist: nine rows for a coat, three for a suit or
        // jacket, none for a robe or kimono, whose lower part comes from lowerBody(). The centre
        // seam further down uses the same value to run on to the hem.
        int len = s == "coat" ? 9 : s == "robe" || s == "kimono" ? 0 : 3;
        if (len)
            b_.paint(
                b_.mask().polygon(
                    {{h0 + 0.0, w + 0.0}, {h1 + 1.0, w + 0.0}, {h1 + 2.0, w + len + 0.0}, {h0 - 1.0, w + len + 0.0}}),
                col);
        // The first stroke crosses from the left shoulder to the waist, while the second stops at
        // t + 5. That makes one front panel look folded over the other.
        if (s == "kimono")
            b_.paint(b_.mask().line(x0 + 2, t, mid + 2, w - 2, 1.6).line(x1 - 1, t, mid - 1, t + 5, 1.4), trim,
                     Finish::flat, false);
        else if (s == "suit" || s == "coat" || s == "jacket") {
            // The shirt front uses slot 1 with white as the default, not trim, which would give a
            // darker shade of the jacket.
            Colour shirt = d.colour("top", 1, c("white"));
            b_.paint(b_.mask().polygon({{mid - 2.0, t + 0.0}, {mid + 2.0, t + 0.0}, {mid + 0.5, t + 7.0}}), shirt,
                     Finish::flat, true);
            b_.line(mid - 0.5, t + 7, mid - 0.5, w + len, 1, Palette::shadeOf(col));
            if (s == "coat") {
                b_.dot(mid - 2, t + 9, c("yellow"));
                b_.dot(mid - 2, t + 12, c("yellow"));
            }
        } else {
            b_.line(mid - 3, t, mid, t + 3, 1, trim);
            b_.line(mid + 3, t, mid + 1, t + 3, 1, trim);
        }
    } else if (s == "armor" || s == "plate") {
        b_.line(x0 + 1, t + 5, x1 - 1, t + 5, 1, Palette::shadeOf(col));
        b_.rect(x0 - 1, t - 1, x0 + 2, t + 2, trim, Finish::shiny, true);
        b_.rect(x1 - 2, t - 1, x1 + 1, t + 2, trim, Finish::shiny, true);
    } else if (s == "mail") {
        // Draws rings as dots on every second row, shifting some rows by one column to stagger
        // them. With t = 18, row 19 starts at x0 + 1 and row 21 at x0 + 2, because 21 % 4 is 1.
        // The stagger relies on t being even; scales below work the same way.
        for (int y = t + 1; y <= w; y += 2)
            for (int x = x0 + 1 + (y % 4 == 1); x < x1; x += 2) b_.dot(x, y, Palette::shadeOf(col));
    } else if (s == "fur" || s == "rags" || s == "leaves" || s == "feathers") {
        Mask fringe = b_.mask();
        // Triangles three wide are set every two columns, so neighbours overlap and form a
        // continuous jagged edge that hangs three rows below the waist.
        for (int x = h0 - 1; x <= h1 + 1; x += 2)
            fringe.polygon({{x - 1.0, w + 0.0}, {x + 2.0, w + 0.0}, {x + 0.5, w + 3.0}});
        b_.paint(fringe, col);
        if (s == "rags") {
            b_.rect(x0 + 2, t + 4, x0 + 4, t + 6, trim, Finish::flat, true);
        }
        if (s == "leaves" || s == "feathers")
            for (int y = t + 2; y < w; y += 3)
                for (int x = x0 + 1 + (y % 2); x < x1; x += 3) b_.dot(x, y, Palette::lightOf(col));
    } else if (s == "vest") {
        // The two panels leave a strip of skin open in the middle, three units wide at the
        // shoulders and five at the waist.
        b_.paint(b_.mask()
                     .polygon({{x0 + 0.0, t + 0.0}, {mid - 1.0, t + 0.0}, {mid - 2.0, w + 1.0}, {h0 + 0.0, w + 1.0}})
                     .polygon({{x1 + 1.0, t + 0.0}, {mid + 2.0, t + 0.0}, {mid + 3.0, w + 1.0}, {h1 + 1.0, w + 1.0}}),
                 col);
    } else if (s == "bare") {
        b_.line(mid - 3, t + 5, mid - 1, t + 5, 1, Palette::shadeOf(skin));
        b_.line(mid + 1, t + 5, mid + 3, t + 5, 1, Palette::shadeOf(skin));
    } else if (s == "toga") {
        b_.paint(b_.mask().polygon({{x0 + 0.0, t + 0.0},
                                    {x0 + 5.0, t + 0.0},
                                    {h1 + 1.0, w - 2.0},
                                    {h1 + 1.0, w + 1.0},
                                    {h0 + 0.0, w + 1.0}}),
                 col);
        b_.line(x0 + 3, t + 1, h1, w - 1, 1, trim);
    } else if (s == "apron" || s == "overalls") {
        // The slots swap roles here. An apron takes slot 1 for the bib and slot 2, or else slot 0,
        // for the garment beneath. Overalls take slot 0 for the bib and slot 1 for the shirt.
        // Either way the whole body is repainted first, then the bib and its two straps.
        Colour apron = s == "apron" ? d.colour("top", 1, c("white")) : col;
        if (s == "apron") {
            b_.paint(body, d.colour("top", 2, col), Finish::shaded, false);
        } else b_.paint(body, d.colour("top", 1, c("white")), Finish::shaded, false);
        b_.paint(b_.mask().rect(mid - 3, t + 4, mid + 3, w + 1), apron);
        b_.line(mid - 3, t, mid - 3, t + 4, 1, apron);
        b_.line(mid + 3, t, mid + 3, t + 4, 1, apron);
    } else if (s == "sailor") {
        b_.paint(b_.mask().polygon({{x0 + 0.0, t + 0.0}, {x1 + 1.0, t + 0.0}, {mid + 0.5, t + 6.0}}), trim);
    } else if (s == "icing") {
        for (int x = x0 + 1; x < x1; x += 2) b_.dot(x, t + 1 + (x % 2), c("white"));
        for (int y = t + 4; y < w; y += 3) b_.dot(mid, y, d.colour("top", 0, c("red")));
    } else if (s == "bandages") {
        for (int y = t + 1; y <= w; y += 2) b_.line(x0, y, x1, y + 1, 1, Palette::shadeOf(base));
    } else if (s == "bones") {
        b_.line(mid - 0.5, t, mid - 0.5, w, 1, c("white"));
        // The ribs stop above w - 2 so that only the spine reaches the waist.
        for (int y = t + 2; y < w - 2; y += 2) b_.line(x0 + 1, y, x1 - 1, y, 1, c("white"));
    } else if (s == "scales") {
        for (int y = t + 1; y <= w; y += 2)
            for (int x = x0 + (y % 4 == 1); x < x1; x += 2) b_.dot(x, y, Palette::lightOf(col));
    } else if (s == "dress" || s == "gown" || s == "shirt" || s == "tunic") {
        // The neckline is drawn only if slot 1 was given, so plain shirts and tunics have no
        // collar by default.
        if (d.colour("top", 1, 0) != 0)
            b_.paint(b_.mask()
                         .rect(x0 + 1, t - 1, x1 - 1, t)
                         .unite(b_.mask().polygon({{mid - 2.0, t + 0.0}, {mid + 2.0, t + 0.0}, {mid + 0.5, t + 3.0}})),
                     trim, Finish::flat, false);
    }
    // The belt goes on after the garment so that it stays visible. Any style gets the strap;
    // "belt" adds a buckle, and sash and rope add a hanging end.
    if (d.has("belt")) {
        Colour bc = d.colour("belt", 0, c("darkbrown"));
        std::string bs = d.style("belt", "belt");
        b_.paint(b_.mask().rect(h0, w - 1, h1, w), bc, Finish::flat, true);
        if (bs == "belt") b_.rect(mid - 1, w - 1, mid, w, d.colour("belt", 1, c("yellow")), Finish::flat, false);
        if (bs == "sash")
            b_.paint(b_.mask().polygon(
                         {{mid + 1.0, w + 0.0}, {mid + 4.0, w + 0.0}, {mid + 4.0, w + 6.0}, {mid + 2.0, w + 5.0}}),
                     bc);
        if (bs == "rope") b_.line(mid + 1, w, mid + 1, w + 5, 1, bc);
    }
    if (d.has("emblem")) {
        PropPainter(b_).emblem(d.style("emblem", "star"), mid, t + 5, d.colour("emblem", 0, c("yellow")));
    }
    if (d.flag("feature", "cracks")) {
        // Shading twice gives a darker tone than the single shade used for other details. It
        // starts from base, so on a vest or toga the cracks are matched to the skin, not to the
        // cloth.
        Colour crack = Palette::shadeOf(Palette::shadeOf(base));
        b_.paint(b_.mask()
                     .line(x0 + 2, t + 2, x0 + 4, t + 5, 1)
                     .line(x0 + 4, t + 5, x0 + 3, t + 8, 1)
                     .line(x1 - 2, t + 6, x1 - 4, t + 9, 1)
                     .line(x1 - 4, t + 9, x1 - 2, t + 11, 1),
                 crack, Finish::flat, false);
    }
    if (d.flag("feature", "muscles")) {
        b_.line(mid - 3, t + 4, mid - 1, t + 5, 1, Palette::shadeOf(base));
        b_.line(mid + 3, t + 4, mid + 1, t + 5, 1, Palette::shadeOf(base));
        b_.line(mid - 0.5, t + 7, mid - 0.5, w - 2, 1, Palette::shadeOf(base));
    }
}

// Paints neckwear after the arms and before the head, so that the head covers whatever reaches up
// behind the chin. The high collar depends on this: its two points rise beside the head to six
// rows above the head box's bottom. The bow tie lists its corners in crossing order, which gives
// two triangles meeting in the middle.
void HumanoidPainter::collar(const Layout& l) {
    const auto& d = b_.d;
    if (!d.has("collar")) return;
    std::string s = d.style("collar", "high");
    Colour col = d.colour("collar", 0, c("white"));
    int t = l.torsoTop;
    int mid = static_cast<int>(l.cx());
    if (s == "ruff") b_.paint(b_.mask().ellipse(l.cx(), t, l.shoulder + 1, 2.5), col, Finish::shaded, true);
    else if (s == "fur") b_.paint(b_.mask().ellipse(l.cx(), t + 1, l.shoulder + 2, 3), col, Finish::shaded, true);
    else if (s == "scarf") {
        b_.paint(b_.mask()
                     .rect(l.left(l.shoulder) + 1, t - 1, l.right(l.shoulder) - 1, t + 1)
                     .rect(mid + 2, t + 1, mid + 4, t + 8),
                 col, Finish::shaded, true);
    } else if (s == "necklace") {
        // Draws a shallow curve of seven beads: the middle three, from mid - 1 to mid + 1, sit one
        // row lower than the rest. The pendant hangs directly below and takes the bead colour
        // unless slot 1 is given.
        for (int x = mid - 3; x <= mid + 3; ++x) b_.dot(x, t + 1 + (std::abs(x - mid) < 2), col);
        b_.dot(mid, t + 3, d.colour("collar", 1, col));
    } else if (s == "collar") b_.paint(b_.mask().rect(mid - 4, t - 1, mid + 3, t + 1), col, Finish::shaded, true);
    else if (s == "bowtie")
        b_.paint(
            b_.mask().polygon({{mid - 3.0, t - 1.0}, {mid + 4.0, t + 2.0}, {mid + 4.0, t - 1.0}, {mid - 3.0, t + 2.0}}),
            col, Finish::flat, true);
    else if (s == "tie" || s == "cravat")
        b_.paint(
            b_.mask()
                .rect(mid - 1, t, mid, t + 1)
                .polygon({{mid - 1.5, t + 2.0}, {mid + 1.5, t + 2.0}, {mid + 0.5, s == "tie" ? t + 8.0 : t + 5.0}}),
            col, Finish::flat, true);
    else if (s == "high") {
        b_.paint(
            b_.mask().polygon(
                {{l.left(l.shoulder) - 1.0, t + 1.0}, {l.head.x0 - 1.0, l.head.y1 - 6.0}, {l.head.x0 + 2.0, t + 0.0}}),
            col, Finish::shaded, true);
        b_.paint(
            b_.mask().polygon(
                {{l.right(l.shoulder) + 2.0, t + 1.0}, {l.head.x1 + 2.0, l.head.y1 - 6.0}, {l.head.x1 - 1.0, t + 0.0}}),
            col, Finish::shaded, true);
    }
}

// Draws one arm as two thick strokes, shoulder to elbow and elbow to hand, joined in a single mask
// so that the elbow shows no seam. It stops one row above the hand, which hand() paints later. The
// flag means the right side of the picture.
void HumanoidPainter::arm(const Layout& l, bool right) {
    int sx = right ? l.right(l.shoulder) : l.left(l.shoulder);
    int sy = l.torsoTop + 1;
    int ex = right ? l.rightElbowX : l.leftElbowX, ey = right ? l.rightElbowY : l.leftElbowY;
    int hx = right ? l.rightHandX : l.leftHandX, hy = right ? l.rightHandY : l.leftHandY;
    double t = l.armWidth + 0.2;
    Mask m = b_.mask().line(sx + (right ? 1 : 0), sy, ex, ey, t).line(ex, ey, hx, hy - 1, t);
    // Kimono and robe sleeves widen below the elbow through an extra, thicker stroke pushed one
    // column outwards.
    if (b_.d.style("top") == "kimono" || b_.d.style("top") == "robe")
        m.line(ex, ey + 1, hx + (right ? 1 : -1), hy - 2, t + 1.4);
    b_.paint(m, sleeveColour());
}

// Paints a hand and what it holds. The key "right" or "left" names both the item's style and its
// colours. Gloves take slot 0 of "feature" in place of the skin colour, and a "bones" top
// overrides both with white.
void HumanoidPainter::hand(const Layout& l, bool right) {
    const auto& d = b_.d;
    int hx = right ? l.rightHandX : l.leftHandX, hy = right ? l.rightHandY : l.leftHandY;
    std::string key = right ? "right" : "left";
    std::string item = d.style(key);
    Colour skin = d.flag("feature", "gloves") ? d.colour("feature", 0, c("white")) : d.colour("skin", 0, c("skin"));
    if (d.style("top") == "bones") skin = c("white");
    PropPainter props(b_);
    Colour main = d.colour(key, 0, PropPainter::defaultColour(item));
    Colour two = d.colour(key, 1, item == "sword" || item == "greatsword" || item == "dagger" ? c("yellow") : main);
    // An item that is gripped is painted first, so the hand closes over it. One that covers the
    // hand is painted at the end of the method instead, two rows lower, over the hand and any
    // claws.
    if (!item.empty() && !PropPainter::coversHand(item)) props.item(item, hx, hy, right ? 1 : -1, main, two);
    Mask h = b_.mask().ellipse(hx + 0.5, hy + 0.5, 1.7, 1.7);
    b_.paint(h, skin, Finish::shaded, true);
    if (d.flag("feature", "claws")) {
        b_.dot(hx - 1, hy + 2, c("white"));
        b_.dot(hx + 1, hy + 2, c("white"));
    }
    if (!item.empty() && PropPainter::coversHand(item)) props.item(item, hx, hy + 2, right ? 1 : -1, main, two);
}

// Replaces the whole figure for this head style. Apart from lowerBody(), it uses fixed coordinates
// around columns 18 and 19, so a change to the layout moves the legs but not the canopy.
void HumanoidPainter::umbrellaSpirit(const Layout& l) {
    // A paper umbrella come alive: the canopy is the body, with one eye, a tongue and one leg.
    const auto& d = b_.d;
    Colour paper = d.colour("head", 0, c("red"));
    Colour rib = d.colour("head", 1, c("purple"));
    lowerBody(l);
    // The shaft goes on before the canopy, which hides its upper end.
    b_.rect(18, 26, 19, 34, c("darkbrown"), Finish::flat, true);
    // The lower corners alternate between rows 26 and 28 to give the scalloped rim, and the ribs
    // drawn next run from near the tip down to that rim.
    Mask canopy = b_.mask().polygon({{19, 2}, {34, 26}, {29, 28}, {24, 26}, {19, 28}, {14, 26}, {9, 28}, {4, 26}});
    b_.paint(canopy, paper);
    for (double x : {9.0, 14.0, 24.0, 29.0}) b_.line(18.5, 3, x, 27, 1, rib);
    b_.paint(b_.mask().ellipse(19, 14, 4, 3.5), c("white"), Finish::flat, true);
    b_.rect(18, 13, 19, 15, Palette::ink, Finish::flat, false);
    b_.paint(b_.mask().rect(17, 20, 20, 25).ellipse(18.5, 25, 2, 2), c("rose"), Finish::flat, true);
    b_.line(18.5, 21, 18.5, 24, 1, c("red"));
    b_.rect(18, 1, 19, 3, c("darkbrown"), Finish::flat, true);
}

// Runs the painters from back to front, since later paint covers earlier paint. What hangs behind
// comes first, then legs, torso, arms, collar and head, then cape front, hands and front effects.
// Moving a call changes what hides what. The umbrella figure returns before all this, so wings,
// capes, held items and effects do not apply to it.
void HumanoidPainter::paint() {
    const auto& d = b_.d;
    Layout l = Layout::forDescription(d);
    if (d.style("head") == "umbrella") {
        umbrellaSpirit(l);
        return;
    }
    EffectPainter effects(b_);
    effects.behind(l);
    wings(l);
    capeBack(l);
    backItem(l);
    HeadPainter heads(b_);
    heads.paintBehind(l.head);
    tail(l);
    if (d.flag("extra", "dogheads")) effects.dogHeads(l);
    lowerBody(l);
    torso(l);
    arm(l, false);
    arm(l, true);
    collar(l);
    // The neck bends through three thick strokes from the torso to the bottom of the head box. It
    // has to come before the heads, which cover its upper end.
    if (d.flag("feature", "longneck")) {
        Colour skin = d.colour("skin", 0, c("skin"));
        b_.paint(b_.mask()
                     .line(l.cx() - 1, l.torsoTop, l.cx() + 2, l.torsoTop - 5, 3)
                     .line(l.cx() + 2, l.torsoTop - 5, l.head.cx() - 6, l.head.y1 + 6, 3)
                     .line(l.head.cx() - 6, l.head.y1 + 6, l.head.cx(), l.head.y1, 3),
                 skin);
    }
    int heads2 = d.number("heads", 1);
    // Side heads appear from a count of three upwards, and there are two of them however high the
    // count is; a count of two still gives a single head. Each side box is four units smaller in
    // both directions and sits lower: a head from x 10 to 28 gives side boxes from 2 to 16 and
    // from 22 to 36.
    if (heads2 >= 3) {
        Box lh{l.head.x0 - 8, l.head.y0 + 7, l.head.x1 - 12, l.head.y1 + 3};
        Box rh{l.head.x0 + 12, l.head.y0 + 7, l.head.x1 + 8, l.head.y1 + 3};
        heads.paint(lh);
        heads.paint(rh);
    }
    // The main head comes after the side heads so that it overlaps their inner edges.
    heads.paint(l.head);
    capeFront(l);
    hand(l, false);
    hand(l, true);
    effects.front(l);
}

}  // namespace pixelart
