// Draws what a figure wears on its head: helmets, crowns, hoods, hats and headdresses.
#include "tools/pixelart/src/HatPainter.hpp"

#include <algorithm>
#include <cmath>

namespace pixelart {

namespace {
// Turns the style word of the description's "hat" entry into shapes placed by offsets from the
// head's box, and paints them through the shared Brush. The paint method reads the style and two
// colours, then walks a run of style groups that each end in a return, so at most one hat is drawn
// and an unmatched style draws nothing. A branch usually gathers one mask, paints it, then lays
// trims over it, so the order of paint calls decides what stays visible. The small helper here
// just shortens the lookup of a named colour.
Colour c(const char* n) { return Brush::named(n); }
}  // namespace

// Offsets count from y0, the top row of the head, so negative ones rise above it. The knight's
// slit and the hood's opening work by leaving pixels unpainted, so the head has to be drawn before
// this runs.
void HatPainter::paint(const Box& h) {
    const auto& d = b_.d;
    if (!d.has("hat")) return;
    std::string s = d.style("hat");
    // Fallbacks for the styles that have none of their own. Branches such as the crown, the halo
    // and the kasa ask for the same slot again with another fallback, so changing the value here
    // does not reach them.
    Colour col = d.colour("hat", 0, c("red"));
    Colour two = d.colour("hat", 1, c("yellow"));
    double cx = h.cx();
    // When cx is a whole number, x is the column just right of the middle, so mirrored pairs look
    // uneven in the code: x - 4 pairs with x + 3. With cx at 18 those are columns 14 and 21, each
    // the fourth column out from the middle.
    int x = static_cast<int>(std::floor(cx));
    Mask m = b_.mask();
    // A cap over the skull that stops above the eyes unless `depth` reaches lower.
    auto dome = [&](int depth) {
        // The ellipse is clipped at row y0 + 3 or higher, which drops its rounded lower part, and
        // the rects give straight sides instead. Depth 3 ends on row y0 + 3; depth 4 adds row y0 +
        // 4 through the second rect. The lambda adds to m without painting, so the caller still
        // has to paint it.
        m.unite(b_.mask().ellipse(cx, h.y0 + 3, h.w() / 2.0 + 1, 4.5).keepInside(0, 0, 37, h.y0 + std::min(depth, 3)));
        m.rect(h.x0 - 1, h.y0 + 2, h.x1 + 1, h.y0 + std::min(depth, 3));
        if (depth > 3) m.rect(h.x0 - 1, h.y0 + 3, h.x1 + 1, h.y0 + depth);
    };
    if (s == "helmet" || s == "winged" || s == "horned" || s == "crested" || s == "knight" || s == "spangenhelm") {
        // A knight's helmet covers nearly the whole face: with h() at 14 its depth is 12, against
        // 4 for the other helmets.
        dome(s == "knight" ? h.h() - 2 : 4);
        // HeadPainter draws the eyes on row y0 + h() / 2 - 1 and the row below. For h() of 14 or
        // 15 those are y0 + 6 and y0 + 7, the two rows cut here, so a change in head height
        // affects what shows through the slit.
        if (s == "knight") m.subtract(b_.mask().rect(h.x0 + 2, h.y0 + 6, h.x1 - 2, h.y0 + 7));
        if (s == "crested") m.subtract(b_.mask().rect(h.x0 + 2, h.y0 + 5, h.x1 - 2, h.y0 + 5));
        if (s == "spangenhelm")
            m.polygon({{cx - 5, h.y0 + 1.0}, {cx, h.y0 - 4.0}, {cx + 5, h.y0 + 1.0}})
                .rect(x - 1, h.y0 + 4, x, h.y0 + 8);
        b_.paint(m, col, Finish::shiny);
        if (s == "winged") {
            Colour w = d.colour("hat", 1, c("white"));
            b_.paint(b_.mask().polygon({{h.x0 + 0.0, h.y0 + 4.0},
                                        {h.x0 - 5.0, h.y0 - 4.0},
                                        {h.x0 - 2.0, h.y0 - 2.0},
                                        {h.x0 - 1.0, h.y0 - 5.0},
                                        {h.x0 + 2.0, h.y0 + 1.0}}),
                     w);
            // Mirror image of the left wing: a corner at x0 + a moves to x1 + 1 - a, so x0 - 5
            // pairs with x1 + 6. The extra 1 is there because x1 names the last pixel column,
            // while polygon corners lie on pixel edges. The same rule links the other left and
            // right polygon pairs.
            b_.paint(b_.mask().polygon({{h.x1 + 1.0, h.y0 + 4.0},
                                        {h.x1 + 6.0, h.y0 - 4.0},
                                        {h.x1 + 3.0, h.y0 - 2.0},
                                        {h.x1 + 2.0, h.y0 - 5.0},
                                        {h.x1 - 1.0, h.y0 + 1.0}}),
                     w);
        } else if (s == "horned") {
            Colour w = d.colour("hat", 1, c("ice"));
            b_.paint(b_.mask().polygon({{h.x0 + 1.0, h.y0 + 3.0},
                                        {h.x0 - 3.0, h.y0 - 1.0},
                                        {h.x0 - 3.0, h.y0 - 6.0},
                                        {h.x0 + 2.0, h.y0 + 0.0}}),
                     w);
            b_.paint(b_.mask().polygon({{h.x1 + 0.0, h.y0 + 3.0},
                                        {h.x1 + 4.0, h.y0 - 1.0},
                                        {h.x1 + 4.0, h.y0 - 6.0},
                                        {h.x1 - 1.0, h.y0 + 0.0}}),
                     w);
        } else if (s == "crested") {
            b_.paint(b_.mask()
                         .ellipse(cx, h.y0 - 2, 2.5, 4)
                         .polygon({{cx, h.y0 - 5.0}, {cx + 8, h.y0 - 3.0}, {cx + 8, h.y0 + 4.0}, {cx + 1, h.y0 + 1.0}}),
                     two);
        } else if (s == "knight") {
            b_.paint(b_.mask().ellipse(cx + 3, h.y0 - 2, 3, 2.5), two);
        }
        return;
    }
    if (s == "crown" || s == "crownlet") {
        int top = s == "crown" ? h.y0 - 5 : h.y0 - 3;
        m.rect(h.x0 + 1, h.y0 - 1, h.x1 - 1, h.y0 + 1);
        for (int i = 0; i < 3; ++i) {
            // Spreads three spikes evenly, with the middle one on the centre line. For w() of 12
            // they stand at x0 + 1.5, x0 + 6 and x0 + 10.5. The bases start at y0 - 0.5, inside
            // the band, so the mask becomes one joined shape.
            double px = h.x0 + 1.5 + i * (h.w() - 3) / 2.0;
            m.polygon({{px - 2, h.y0 - 0.5}, {px + 2, h.y0 - 0.5}, {px, top + 0.0}});
        }
        b_.paint(m, d.colour("hat", 0, c("yellow")), Finish::shiny);
        b_.dot(x, h.y0, d.colour("hat", 1, c("red")));
        return;
    }
    if (s == "tiara" || s == "band" || s == "laurel" || s == "flowers" || s == "kokoshnik" || s == "halo") {
        if (s == "halo") {
            // Subtracting the smaller ellipse leaves a ring, so whatever lies behind its middle
            // stays visible.
            b_.paint(b_.mask().ellipse(cx, h.y0 - 3, 6, 2).subtract(b_.mask().ellipse(cx, h.y0 - 3, 4, 1)),
                     d.colour("hat", 0, c("yellow")), Finish::flat, false);
            return;
        }
        if (s == "kokoshnik") {
            // Cutting away everything from row y0 + 2 down leaves just the upper fan of the
            // ellipse and keeps it off the face.
            b_.paint(b_.mask().ellipse(cx, h.y0 + 1, h.w() / 2.0 + 2, 6).subtract(b_.mask().rect(0, h.y0 + 2, 37, 45)),
                     col, Finish::shiny);
            b_.dot(x, h.y0 - 2, two);
            b_.dot(x - 4, h.y0, two);
            b_.dot(x + 3, h.y0, two);
            return;
        }
        m.rect(h.x0, h.y0 + 2, h.x1, h.y0 + 3);
        if (s == "tiara") m.polygon({{cx - 2, h.y0 + 2.0}, {cx + 2, h.y0 + 2.0}, {cx, h.y0 - 2.0}});
        b_.paint(m, col, s == "tiara" ? Finish::shiny : Finish::shaded);
        // The leaves sit on row y0 + 1, one row above the band, in every second column, which
        // gives a notched upper edge.
        if (s == "laurel")
            for (int xx = h.x0; xx <= h.x1; xx += 2) b_.dot(xx, h.y0 + 1, Palette::lightOf(col));
        if (s == "flowers")
            for (int xx = h.x0 + 1; xx <= h.x1; xx += 3) {
                b_.dot(xx, h.y0 + 2, two);
                b_.dot(xx, h.y0 + 1, Palette::lightOf(two));
            }
        if (s == "tiara") b_.dot(x, h.y0, two);
        return;
    }
    if (s == "hood" || s == "veil" || s == "scarf" || s == "nemes") {
        if (s == "nemes") {
            m.ellipse(cx, h.y0 + 3, h.w() / 2.0 + 1.5, 4.5)
                .rect(h.x0 - 2, h.y0 + 3, h.x0, h.y1)
                .rect(h.x1, h.y0 + 3, h.x1 + 2, h.y1);
            b_.paint(m, col);
            Colour st = d.colour("hat", 1, c("navy"));
            // Stripes go on after the cloth and stay within the two side flaps. paintBehind in
            // HeadPainter stripes the part that hangs lower and uses the same navy fallback, so
            // both places need the same colour rule.
            for (int y = h.y0 + 1; y <= h.y1; y += 2) b_.line(h.x0 - 2, y, h.x0, y, 1, st);
            for (int y = h.y0 + 1; y <= h.y1; y += 2) b_.line(h.x1, y, h.x1 + 2, y, 1, st);
            b_.line(h.x0 + 1, h.y0 + 1, h.x1 - 1, h.y0 + 1, 1, st);
            b_.rect(x - 1, h.y0 - 1, x, h.y0 + 1, c("yellow"), Finish::flat, true);
            return;
        }
        m.ellipse(cx, h.y0 + 3, h.w() / 2.0 + 2, 5)
            .rect(h.x0 - 2, h.y0 + 3, h.x0 + 1, h.y1 + 1)
            .rect(h.x1 - 1, h.y0 + 3, h.x1 + 2, h.y1 + 1);
        // The peak leans right, from a base around the centre to a tip at cx + 6. It joins the
        // mask before painting, so hood and peak are painted as one shape.
        if (s == "hood") m.polygon({{cx - 3, h.y0 - 1.0}, {cx + 3, h.y0 - 1.0}, {cx + 6, h.y0 - 5.0}});
        // The face shows through the opening.
        m.subtract(b_.mask().ellipse(cx, h.y0 + h.h() * 0.64, h.w() / 2.0 - 1.6, h.h() * 0.44));
        // The opening must be cut by now, because the hat is painted after the face and solid
        // cloth would hide it. With h() at 14 the cut spans about y0 + 2.8 to y0 + 15.1, from the
        // brow to past the chin.
        b_.paint(m, col);
        return;
    }
    if (s == "witch" || s == "wizard" || s == "pointed" || s == "nightcap" || s == "jester" || s == "conical" ||
        s == "qing" || s == "kasa") {
        if (s == "kasa" || s == "conical") {
            m.polygon({{h.x0 - 5.0, h.y0 + 3.0}, {h.x1 + 6.0, h.y0 + 3.0}, {cx, h.y0 - 4.0}});
            b_.paint(m, d.colour("hat", 0, c("tan")));
            return;
        }
        if (s == "qing") {
            m.ellipse(cx, h.y0 + 1.5, h.w() / 2.0 + 1, 3.5).rect(h.x0 - 1, h.y0 + 1, h.x1 + 1, h.y0 + 3);
            b_.paint(m, col);
            b_.ellipse(cx, h.y0 - 2, 1.8, 1.8, d.colour("hat", 1, c("red")));
            return;
        }
        double tall = s == "wizard" ? 11 : s == "witch" ? 11 : 9;
        // Sideways shift of the tip. Wizard and jester fall through to 2 and stand nearly upright,
        // while the witch gets 6 and the nightcap and pointed hat get 7.
        double lean = s == "witch" ? 6 : s == "nightcap" || s == "pointed" ? 7 : 2;
        // The two middle corners sit at about half the height, which bends the cone towards the
        // tip. For a witch they are (cx + 2, y0 - 5.5) and (cx - 2, y0 - 4.4), with the tip at (cx
        // + 6, y0 - 11).
        m.polygon({{h.x0 + 0.0, h.y0 + 3.0},
                   {h.x1 + 1.0, h.y0 + 3.0},
                   {cx + 2, h.y0 - tall * 0.5},
                   {cx + lean, h.y0 - tall},
                   {cx - 2, h.y0 - tall * 0.4}});
        if (s == "jester") m.polygon({{h.x0 + 0.0, h.y0 + 3.0}, {cx, h.y0 + 0.0}, {h.x0 - 4.0, h.y0 + 5.0}});
        if (s == "witch" || s == "wizard") m.rect(h.x0 - 3, h.y0 + 2, h.x1 + 3, h.y0 + 3);
        b_.paint(m, col);
        if (s == "wizard") {
            b_.dot(x - 1, h.y0 - 2, two);
            b_.dot(x + 2, h.y0 - 5, two);
        }
        if (s == "witch") b_.line(h.x0, h.y0 + 1, h.x1 + 1, h.y0 + 1, 1, two);
        // The bobble is placed from lean and tall, so it follows the tip if either changes. For a
        // nightcap it lands at (cx + 7.5, y0 - 8.5).
        if (s == "nightcap" || s == "pointed" || s == "jester")
            b_.ellipse(cx + lean + 0.5, h.y0 - tall + 0.5, 1.6, 1.6, two);
        if (s == "jester") b_.ellipse(h.x0 - 3.5, h.y0 + 5.5, 1.5, 1.5, two);
        return;
    }
    if (s == "tophat" || s == "hatter" || s == "bowler" || s == "fez" || s == "cap" || s == "deerstalker" ||
        s == "beret" || s == "ushanka" || s == "bonnet") {
        if (s == "tophat" || s == "hatter") {
            int top = s == "hatter" ? h.y0 - 9 : h.y0 - 7;
            m.rect(h.x0 - 2, h.y0 + 2, h.x1 + 2, h.y0 + 3).rect(h.x0 + 1, top, h.x1 - 1, h.y0 + 2);
            // Widens the top two rows by one column on either side, so the hatter's crown flares
            // where the plain top hat stays straight.
            if (s == "hatter") m.rect(h.x0, top, h.x1, top + 1);
            b_.paint(m, col);
            b_.rect(h.x0 + 1, h.y0, h.x1 - 1, h.y0 + 1, two, Finish::flat, false);
            if (s == "hatter") b_.rect(h.x1 - 3, h.y0 - 3, h.x1 - 1, h.y0 - 1, c("white"), Finish::flat, true);
        } else if (s == "bowler") {
            m.ellipse(cx, h.y0 + 1, h.w() / 2.0 - 1, 4).rect(h.x0 - 1, h.y0 + 2, h.x1 + 1, h.y0 + 3);
            b_.paint(m, col);
        } else if (s == "fez") {
            m.polygon({{h.x0 + 2.0, h.y0 + 3.0},
                       {h.x1 - 1.0, h.y0 + 3.0},
                       {h.x1 - 2.0, h.y0 - 3.0},
                       {h.x0 + 3.0, h.y0 - 3.0}});
            b_.paint(m, col);
            b_.line(cx, h.y0 - 3, cx - 3, h.y0 + 2, 1, two);
        } else if (s == "cap" || s == "deerstalker" || s == "beret" || s == "bonnet") {
            // Depth 3 ends the cap at row y0 + 3, above the eyes on a head of the usual
            // proportions; the branches below then add a peak, flaps or a floppy top to the same
            // mask.
            dome(3);
            if (s == "cap") m.rect(h.x1 - 4, h.y0 + 3, h.x1 + 3, h.y0 + 4);
            if (s == "deerstalker")
                m.rect(h.x0 - 2, h.y0 + 3, h.x0, h.y0 + 7)
                    .rect(h.x1, h.y0 + 3, h.x1 + 2, h.y0 + 7)
                    .rect(h.x1, h.y0 + 2, h.x1 + 3, h.y0 + 3);
            if (s == "beret") m.ellipse(cx - 2, h.y0 + 1, h.w() / 2.0 + 1, 3);
            if (s == "bonnet") m.rect(h.x0 - 2, h.y0 + 2, h.x0, h.y1 - 3).rect(h.x1, h.y0 + 2, h.x1 + 2, h.y1 - 3);
            b_.paint(m, col);
            if (s == "deerstalker")
                for (int xx = h.x0; xx <= h.x1; xx += 3) b_.dot(xx, h.y0 + 1, Palette::shadeOf(col));
            if (s == "bonnet") b_.line(h.x0, h.y1 - 2, x - 1, h.y1 + 1, 1, two);
        } else if (s == "ushanka") {
            dome(3);
            m.rect(h.x0 - 2, h.y0 + 2, h.x0, h.y0 + 9).rect(h.x1, h.y0 + 2, h.x1 + 2, h.y0 + 9);
            b_.paint(m, col);
            // Painted after the cap and flaps, so the fur band runs across the tops of both flaps.
            b_.rect(h.x0 - 1, h.y0 + 2, h.x1 + 1, h.y0 + 3, two);
        }
        return;
    }
    if (s == "tricorn" || s == "bicorne" || s == "plumed") {
        if (s == "tricorn")
            m.polygon({{h.x0 - 3.0, h.y0 + 2.0},
                       {h.x1 + 4.0, h.y0 + 2.0},
                       {h.x1 + 1.0, h.y0 - 3.0},
                       {cx, h.y0 - 1.0},
                       {h.x0 + 0.0, h.y0 - 3.0}});
        else if (s == "bicorne") m.polygon({{h.x0 - 4.0, h.y0 + 3.0}, {h.x1 + 5.0, h.y0 + 3.0}, {cx, h.y0 - 5.0}});
        else m.ellipse(cx, h.y0 + 1, h.w() / 2.0, 3).rect(h.x0 - 4, h.y0 + 2, h.x1 + 4, h.y0 + 3);
        // The shared paint call serves the three shapes. The trim must follow it: a plume for the
        // plumed hat, and a line along the brim for the other two.
        b_.paint(m, col);
        // The plume sweeps to the picture's right, keeping the top-left corner clear for the bolt mark.
        if (s == "plumed")
            b_.paint(
                b_.mask().line(cx + 1, h.y0 - 1, cx + 8, h.y0 - 6, 2.5).line(cx + 8, h.y0 - 6, cx + 11, h.y0 - 3, 2),
                two, Finish::shaded, true);
        else b_.line(h.x0 - 2, h.y0 + 2, h.x1 + 3, h.y0 + 2, 1, two);
        return;
    }
    if (s == "turban") {
        m.ellipse(cx, h.y0 + 1, h.w() / 2.0 + 2, 4.5).rect(h.x0 - 1, h.y0 + 1, h.x1 + 1, h.y0 + 3);
        b_.paint(m, col);
        b_.line(h.x0, h.y0, h.x1, h.y0 + 2, 1, Palette::shadeOf(col));
        b_.rect(x - 1, h.y0 + 1, x, h.y0 + 2, two, Finish::flat, false);
        b_.dot(x, h.y0 - 2, two);
        return;
    }
    if (s == "bandana") {
        dome(3);
        // The knot's loose end hangs to the right of the head and is part of the same mask as the
        // cap.
        m.polygon({{h.x1 - 1.0, h.y0 + 3.0}, {h.x1 + 4.0, h.y0 + 7.0}, {h.x1 + 1.0, h.y0 + 1.0}});
        b_.paint(m, col);
        for (int xx = h.x0 + 1; xx < h.x1; xx += 3) b_.dot(xx, h.y0 + 2, two);
        return;
    }
    if (s == "dish") {
        b_.paint(b_.mask().ellipse(cx, h.y0 + 1, h.w() / 2.0 - 2, 2), col);
        return;
    }
    if (s == "atef" || s == "pschent" || s == "sundisk" || s == "headdress" || s == "horns" || s == "feathers" ||
        s == "leafy") {
        if (s == "atef") {
            m.polygon({{cx - 3.5, h.y0 + 2.0},
                       {cx + 3.5, h.y0 + 2.0},
                       {cx + 2, h.y0 - 8.0},
                       {cx, h.y0 - 10.0},
                       {cx - 2, h.y0 - 8.0}});
            b_.paint(m, col);
            // The side plumes go on after the tall crown, so they overlap its lower edges.
            b_.paint(b_.mask()
                         .polygon({{cx - 3.5, h.y0 + 1.0}, {cx - 6, h.y0 - 7.0}, {cx - 4, h.y0 - 7.0}})
                         .polygon({{cx + 3.5, h.y0 + 1.0}, {cx + 6, h.y0 - 7.0}, {cx + 4, h.y0 - 7.0}}),
                     two);
        } else if (s == "pschent") {
            m.polygon({{cx - 3, h.y0 + 2.0},
                       {cx + 3, h.y0 + 2.0},
                       {cx + 2, h.y0 - 6.0},
                       {cx, h.y0 - 7.0},
                       {cx - 2, h.y0 - 6.0}});
            // The low base in the second colour is painted first and the tall middle part after
            // it, although that mask was built earlier. Swapping the two calls would hide the foot
            // of the tall part behind the base.
            b_.paint(
                b_.mask().rect(h.x0 + 1, h.y0 - 3, h.x1 - 1, h.y0 + 2).rect(h.x1 - 2, h.y0 - 7, h.x1 - 1, h.y0 - 3),
                two);
            b_.paint(m, col);
        } else if (s == "sundisk") {
            b_.ellipse(cx, h.y0 - 3, 4.5, 4, d.colour("hat", 0, c("red")), Finish::shiny);
            b_.line(cx - 5, h.y0 + 1, cx + 4, h.y0 + 1, 1, two);
        } else if (s == "horns") {
            b_.paint(b_.mask()
                         .polygon({{h.x0 + 1.0, h.y0 + 3.0}, {h.x0 - 4.0, h.y0 - 4.0}, {h.x0 + 3.0, h.y0 + 0.0}})
                         .polygon({{h.x1 + 0.0, h.y0 + 3.0}, {h.x1 + 5.0, h.y0 - 4.0}, {h.x1 - 2.0, h.y0 + 0.0}}),
                     col);
            // The band comes last and covers the roots of both horns.
            b_.rect(h.x0, h.y0 + 1, h.x1, h.y0 + 2, two);
        } else {
            Colour three = d.colour("hat", 2, c("red"));
            int n = 7;
            for (int i = 0; i < n; ++i) {
                // Fans seven feathers from -1.2 to 1.2 radians in steps of 0.4. Because 2.4 * i is
                // evaluated first, the division is done in floating point. The divisor is n - 1,
                // so n has to stay above 1.
                double a = -1.2 + 2.4 * i / (n - 1);
                // An angle of 0 points straight up: feather 3 ends at (cx, y0 - 8), while feather
                // 0 ends near (cx - 10.3, y0 - 1.6).
                double tx = cx + std::sin(a) * 11, ty = h.y0 + 2 - std::cos(a) * 10;
                b_.paint(b_.mask().line(cx, h.y0 + 3, tx, ty, s == "leafy" ? 3.5 : 2.5), i % 2 ? col : two,
                         Finish::shaded, true);
            }
            // Drawn after the feathers to hide the spot at y0 + 3 where they all meet.
            b_.rect(h.x0, h.y0 + 1, h.x1, h.y0 + 3, three);
        }
        return;
    }
}

}  // namespace pixelart
