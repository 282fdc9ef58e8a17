// Draws the figures that do not stand like people: four-legged beasts, serpents, birds, sea monsters,
// spiders and lone heads.
#include "tools/pixelart/src/BeastPainter.hpp"

#include <cmath>

#include "tools/pixelart/src/EffectPainter.hpp"
#include "tools/pixelart/src/HeadPainter.hpp"
#include "tools/pixelart/src/Layout.hpp"

namespace pixelart {

namespace {
// Keeps the many default colours below short enough to sit inside the drawing calls.
Colour c(const char* n) { return Brush::named(n); }
}  // namespace

// (x, y) is the wing's root; the shape spreads up and back from there, to 13 px left and 15 px
// above it, as y grows downwards. The callers paint the wings before the body, so the body covers
// the root.
void BeastPainter::featherWings(double x, double y, Colour col, bool bat) {
    Mask m = b_.mask().polygon(
        {{x - 4, y + 2}, {x - 10, y - 7}, {x - 13, y - 15}, {x - 3, y - 14}, {x + 4, y - 6}, {x + 5, y + 1}});
    // Three bites along the lower rear edge give the bat outline, centred at (x-11, y-3), (x-7,
    // y-1) and (x-3, y+1). They must leave the mask before it is painted, because afterwards there
    // is no shape left to cut.
    if (bat)
        for (int i = 0; i < 3; ++i) m.subtract(b_.mask().ellipse(x - 11 + i * 4, y - 3 + i * 2, 2.5, 3));
    b_.paint(m, col);
    Colour line = Palette::shadeOf(col);
    b_.line(x - 2, y, x - 11, y - 13, 1, line);
    b_.line(x, y, x - 6, y - 12, 1, line);
    b_.line(x + 2, y, x, y - 8, 1, line);
}

// Paints one right-facing head whose skull is centred on (hx, hy), with every offset relative to
// that point, so paintBeast can call it several times for several heads. Animals are grouped by
// head shape, and details such as ears or horns are picked inside the group. A name in none of the
// groups paints nothing.
void BeastPainter::beastHead(const std::string& a, double hx, double hy, Colour coat, Colour belly) {
    const auto& d = b_.d;
    // The face colour reaches this eye only with the "glow" flag. Some branches below go their own
    // way: cats and the lizard group use the face colour without the flag, squirrels and rabbits
    // have ink eyes.
    Colour eye = d.flag("face", "glow") ? d.colour("face", 0, c("yellow")) : Palette::ink;
    // Dots and some rects sit on whole pixels while the masks take fractions, hence both forms of
    // the position. For a default standing dog the head is at (26, 21).
    int ix = static_cast<int>(hx), iy = static_cast<int>(hy);
    if (a == "horse" || a == "deer") {
        b_.paint(b_.mask().polygon({{hx - 4, hy - 3},
                                    {hx + 1, hy - 5},
                                    {hx + 8, hy + 3},
                                    {hx + 7, hy + 6},
                                    {hx + 3, hy + 5},
                                    {hx - 3, hy + 3}}),
                 coat);
        b_.paint(b_.mask().polygon({{hx - 2, hy - 4}, {hx - 1, hy - 9}, {hx + 1, hy - 4}}), coat);
        b_.dot(ix + 1, iy - 1, eye);
        b_.dot(ix + 6, iy + 4, Palette::ink);
        if (a == "deer") {
            Colour ant = d.colour("horns", 0, c("tan"));
            // The antler's main beam and its two tines go into one mask, so a single call paints
            // them as one shape. Each tine starts near the beam, which keeps the branches joined.
            b_.paint(b_.mask()
                         .line(hx - 1, hy - 5, hx - 4, hy - 12, 1.3)
                         .line(hx - 3, hy - 9, hx + 1, hy - 12, 1.2)
                         .line(hx - 4, hy - 10, hx - 8, hy - 11, 1.2),
                     ant, Finish::flat, false);
        }
    } else if (a == "dog" || a == "wolf" || a == "fox") {
        b_.paint(b_.mask()
                     .ellipse(hx, hy, 4.5, 4)
                     .polygon({{hx + 2, hy - 1}, {hx + 8, hy + 1}, {hx + 7, hy + 4}, {hx + 1, hy + 4}}),
                 coat);
        b_.paint(b_.mask().polygon({{hx - 3, hy - 2}, {hx - 3, hy - 8}, {hx + 1, hy - 3}}), coat);
        b_.dot(ix + 8, iy + 1, Palette::ink);
        b_.dot(ix + 1, iy - 1, eye);
        if (d.flag("face", "fangs")) {
            b_.dot(ix + 5, iy + 4, c("white"));
            b_.dot(ix + 3, iy + 4, c("white"));
        }
        if (a == "fox") b_.paint(b_.mask().rect(ix + 2, iy + 3, ix + 6, iy + 4), c("white"), Finish::flat, false);
    } else if (a == "lion" || a == "tiger" || a == "cat" || a == "bear" || a == "tanuki" || a == "monkey") {
        // The mane has to precede the head, which then covers its middle. It reaches back to hx-8
        // against the skull's hx-4.5, so a rim stays visible, while the muzzle, reaching hx+7,
        // pokes out past its front edge at hx+6.
        if (a == "lion") b_.paint(b_.mask().ellipse(hx - 1, hy, 7, 7.5), d.colour("mane", 0, c("orange")));
        b_.paint(b_.mask().ellipse(hx, hy, 4.5, 4.2).ellipse(hx + 4, hy + 1.5, 3, 2.5), coat);
        if (a == "cat" || a == "tiger")
            b_.paint(b_.mask()
                         .polygon({{hx - 4, hy - 2}, {hx - 3, hy - 7}, {hx, hy - 3}})
                         .polygon({{hx + 1, hy - 3}, {hx + 3, hy - 7}, {hx + 4, hy - 2}}),
                     coat);
        if (a == "bear" || a == "tanuki" || a == "monkey") b_.ellipse(hx - 2, hy - 4, 2, 2, coat);
        if (a == "tiger") {
            Colour s = d.colour("stripes", 0, Palette::ink);
            b_.line(hx - 2, hy - 4, hx - 1, hy - 2, 1, s);
            b_.line(hx + 1, hy - 4, hx + 1, hy - 2, 1, s);
        }
        // The dark eye patch comes before the eye dot further down; the other way round it would
        // cover the eye.
        if (a == "tanuki") b_.ellipse(hx + 1, hy, 2.5, 1.5, c("darkbrown"), Finish::flat, false);
        b_.paint(b_.mask().ellipse(hx + 4.5, hy + 2, 2, 1.5), belly, Finish::flat, false);
        b_.dot(ix + 6, iy + 1, Palette::ink);
        b_.dot(ix + 1, iy - 1, a == "cat" ? d.colour("face", 0, c("yellow")) : eye);
        if (d.flag("face", "grin")) {
            // The white strip is two rows high, and ink on every second pixel of its lower row
            // splits it into teeth. With ix = 26 the gaps fall at 26, 28, 30 and 32.
            b_.paint(b_.mask().rect(ix - 1, iy + 2, ix + 6, iy + 3), c("white"), Finish::flat, false);
            for (int x = ix; x <= ix + 6; x += 2) b_.dot(x, iy + 3, Palette::ink);
        }
    } else if (a == "bull" || a == "goat" || a == "boar" || a == "hippo" || a == "tapir") {
        b_.paint(b_.mask().ellipse(hx, hy, 5, 4.5).ellipse(hx + 5, hy + 2, 3.5, 3), coat);
        // A tapir gets a drooping trunk in coat colour where the rest of this group gets a
        // belly-coloured muzzle. The nostril dot follows, so that neither hides it.
        if (a == "tapir") b_.paint(b_.mask().line(hx + 6, hy + 2, hx + 9, hy + 6, 2.5), coat);
        else b_.paint(b_.mask().ellipse(hx + 6, hy + 2.5, 2.5, 2.3), belly, Finish::flat, false);
        b_.dot(ix + 7, iy + 2, Palette::ink);
        b_.dot(ix + 1, iy - 1, eye);
        // This colour serves the bull and the goat; the boar's tusk is white whatever the horns
        // say.
        Colour horn = d.colour("horns", 0, c("white"));
        // Each horn is two strokes that share an end point, which makes the bend without a gap.
        // The bull's go up and forward, the goat's back and then down.
        if (a == "bull")
            b_.paint(b_.mask().line(hx - 1, hy - 3, hx + 3, hy - 8, 1.6).line(hx + 3, hy - 8, hx + 6, hy - 8, 1.4),
                     horn, Finish::flat, true);
        if (a == "goat")
            b_.paint(b_.mask().line(hx - 1, hy - 3, hx - 5, hy - 7, 1.6).line(hx - 5, hy - 7, hx - 6, hy - 3, 1.4),
                     horn, Finish::flat, true);
        if (a == "boar") b_.paint(b_.mask().line(hx + 5, hy + 4, hx + 6, hy + 1, 1), c("white"), Finish::flat, false);
    } else if (a == "lizard" || a == "dragon" || a == "croc" || a == "turtle") {
        b_.paint(
            b_.mask().ellipse(hx, hy, 4.5, 3.5).polygon({{hx, hy - 2}, {hx + 10, hy}, {hx + 10, hy + 2}, {hx, hy + 4}}),
            coat);
        b_.line(hx + 2, hy + 1.5, hx + 9, hy + 1.5, 1, Palette::ink);
        // The teeth come after the mouth line, since both touch the same rows. They take every
        // second pixel, from ix+3 to ix+9.
        for (int x = ix + 3; x <= ix + 9; x += 2) b_.dot(x, iy + 2, c("white"));
        b_.dot(ix, iy - 1, d.colour("face", 0, c("yellow")));
        b_.dot(ix + 9, iy - 0, Palette::ink);
        if (a == "dragon") {
            Colour horn = d.colour("horns", 0, c("ice"));
            b_.paint(b_.mask()
                         .polygon({{hx - 3, hy - 2}, {hx - 7, hy - 7}, {hx - 1, hy - 3}})
                         .polygon({{hx, hy - 3}, {hx - 2, hy - 8}, {hx + 2, hy - 3}}),
                     horn, Finish::flat, true);
        }
    } else if (a == "squirrel" || a == "rabbit") {
        b_.paint(b_.mask().ellipse(hx, hy, 4, 3.5).ellipse(hx + 3, hy + 1, 2.5, 2), coat);
        // Long ears are the rabbit's only difference; a squirrel gets one pointed ear, and the
        // rest of the head is shared.
        if (a == "rabbit") b_.paint(b_.mask().ellipse(hx - 2, hy - 6, 1.5, 4).ellipse(hx, hy - 6, 1.5, 4), coat);
        else b_.paint(b_.mask().polygon({{hx - 2, hy - 2}, {hx - 1, hy - 6}, {hx + 1, hy - 2}}), coat);
        b_.dot(ix + 1, iy - 1, Palette::ink);
        b_.dot(ix + 5, iy + 1, Palette::ink);
        b_.dot(ix + 4, iy + 3, c("white"));
    }
}

// Paints from back to front: wings, tail, far legs, body, coat pattern, near legs, neck, head,
// then horns and hat. Whatever comes later covers what came before, so moving a step changes what
// is visible. The two early returns near the end leave out the generic horns and the hat.
void BeastPainter::paintBeast() {
    const auto& d = b_.d;
    std::string a = d.style("animal", "dog");
    Colour coat = d.colour("coat", 0, c("brown"));
    Colour belly = d.colour("coat", 1, Palette::lightOf(coat));
    bool sit = d.style("pose") == "sit";
    int legs = d.number("legs", 4);
    int heads = d.number("heads", 1);
    double bx = 16, by = 30, brx = 11, bry = 6;
    // The size rules run in order and a later one overrides an earlier one. A rabbit starts with
    // radii 8 x 5, and a "giant" build then makes it 13 x 7. A turtle or hippo ends at 13 x 7 with
    // by = 29 even if its build is "small".
    if (a == "squirrel" || a == "rabbit" || a == "cat") {
        brx = 8;
        bry = 5;
    }
    // The smaller body also sits 3 px lower, which shortens the legs, as the feet stay on the same
    // ground rows.
    if (d.style("build") == "small") {
        brx = 8;
        bry = 5;
        by = 33;
    }
    if (d.style("build") == "giant" || a == "turtle" || a == "hippo") {
        brx = 13;
        bry = 7;
        by = 29;
    }
    if (d.has("wings")) featherWings(bx + 1, by - 4, d.colour("wings", 0, c("white")), d.style("wings") == "bat");
    // A scorpion's tail arches forward over the back, the others trail behind.
    if (d.has("tail"))
        EffectPainter(b_).tail(d.style("tail", "cat"), bx - brx + 2, by - 2, d.style("tail") == "scorpion" ? 1 : -1,
                               d.colour("tail", 0, coat), d.colour("tail", 1, c("white")));
    else if (a == "horse" || a == "deer")
        EffectPainter(b_).tail("horse", bx - brx + 2, by - 3, -1, d.colour("mane", 0, Palette::shadeOf(coat)), coat);
    // far legs first, a shade darker
    int legTop = static_cast<int>(by + 2);
    // Both leg pairs hang from these columns, 4 px inside the body's ends. With the default body
    // back is 9 and front 23, so the far legs start at 11 and 25 and the near ones at 8 and 22.
    double front = bx + brx - 4, back = bx - brx + 4;
    Colour farCoat = Palette::shadeOf(coat);
    if (!sit) {
        const int lw = legs > 4 ? 1 : 2;
        // Each round adds one back and one front leg here, and the later loop adds their near
        // partners: four legs take one round, eight take two. Further legs are thinner and step 3
        // px from each end towards the middle.
        for (int i = 0; i < legs / 4; ++i) {
            int off = legs > 4 ? i * 3 : 0;
            b_.rect(static_cast<int>(back) + 2 + off, legTop, static_cast<int>(back) + 2 + off + lw, 43, farCoat);
            b_.rect(static_cast<int>(front) + 2 - off, legTop, static_cast<int>(front) + 2 - off + lw, 43, farCoat);
        }
    }
    Mask body = b_.mask().ellipse(bx, by, brx, bry);
    // Sitting turns the body upright: lower by 3, narrower by 2 and taller by 4. The default 11 x
    // 6 ellipse at y = 30 becomes 9 x 10 at y = 33. The mask is kept because the belly is clipped
    // against it later.
    if (sit) body = b_.mask().ellipse(bx, by + 3, brx - 2, bry + 4);
    b_.paint(body, coat);
    if (a == "turtle") {
        // Cutting everything from row by+2 down gives the shell a flat lower rim and leaves the
        // lower body showing beneath it.
        b_.paint(b_.mask()
                     .ellipse(bx - 1, by - 3, brx - 1, bry + 1)
                     .subtract(b_.mask().rect(0, static_cast<int>(by) + 2, 37, 45)),
                 d.colour("coat", 2, c("forest")));
        // The spikes stand 4 px apart and odd ones sit 2 px higher, following the dome. With bx =
        // 16 and by = 29 the left corners are at 7, 11, 15, 19 and 23, and the tips alternate
        // between rows 19 and 17.
        for (int i = 0; i < 5; ++i)
            b_.paint(b_.mask().polygon({{bx - 9.0 + i * 4, by - 5 - (i % 2) * 2},
                                        {bx - 6.0 + i * 4, by - 5 - (i % 2) * 2},
                                        {bx - 7.5 + i * 4, by - 10 - (i % 2) * 2}}),
                     c("ice"), Finish::flat, true);
    }
    // The intersection keeps the belly inside the body. The flat ellipse reaches the body's lowest
    // row while the body narrows there, so without the clip its ends would stick out below the
    // flanks.
    b_.paint(b_.mask().ellipse(bx + 1, by + bry - 2, brx - 3, 2).intersect(body), belly, Finish::flat, false);
    // Each stripe leans back by one pixel and covers only the upper flank. The default body gets
    // them at x = 8, 11, 14, 17, 20 and 23.
    if (d.has("stripes"))
        for (int x = static_cast<int>(bx - brx + 3); x < bx + brx - 2; x += 3)
            b_.line(x, by - bry + 1, x - 1, by + 1, 1, d.colour("stripes", 0, Palette::ink));
    // Spots zigzag between rows by-2 and by, 3 px apart, which makes five of them look scattered.
    if (d.has("spots"))
        for (int i = 0; i < 5; ++i)
            b_.ellipse(bx - 6 + i * 3, by - 2 + (i % 2) * 2, 1, 1, d.colour("spots", 0, Palette::ink), Finish::flat,
                       false);
    if (d.flag("feature", "saddle"))
        b_.rect(static_cast<int>(bx) - 3, static_cast<int>(by - bry), static_cast<int>(bx) + 3,
                static_cast<int>(by - bry) + 2, d.colour("feature", 0, c("red")));
    // The base of each spine lies one row inside the top of the body, so no gap opens under it.
    // Dragons have the crest without asking for it.
    if (a == "dragon" || d.flag("feature", "crest"))
        for (int i = 0; i < 4; ++i)
            b_.paint(b_.mask().polygon({{bx - 7.0 + i * 4, by - bry + 1},
                                        {bx - 4.0 + i * 4, by - bry + 1},
                                        {bx - 5.5 + i * 4, by - bry - 3}}),
                     d.colour("coat", 2, c("ice")), Finish::flat, true);
    // The near legs follow the body and its pattern so that they stand in front of both. They end
    // at row 44, one below the far legs, which brings them closer to the viewer.
    if (!sit) {
        const int lw = legs > 4 ? 1 : 2;
        for (int i = 0; i < legs / 4; ++i) {
            int off = legs > 4 ? i * 3 : 0;
            int bx0 = static_cast<int>(back) - 1 + off, fx0 = static_cast<int>(front) - 1 - off;
            b_.rect(bx0, legTop, bx0 + lw, 44, coat);
            b_.rect(fx0, legTop, fx0 + lw, 44, coat);
            Colour hoof = (a == "horse" || a == "bull" || a == "goat" || a == "deer" || a == "boar")
                              ? Palette::ink
                              : Palette::shadeOf(coat);
            // Hooves or paws recolour the last two rows of a leg already painted, so they must
            // come after it.
            b_.rect(bx0, 43, bx0 + lw, 44, hoof, Finish::flat, false);
            b_.rect(fx0, 43, fx0 + lw, 44, hoof, Finish::flat, false);
        }
    } else {
        b_.rect(static_cast<int>(bx + 2), 41, static_cast<int>(bx + 6), 44, coat);
        b_.rect(static_cast<int>(bx - 5), 41, static_cast<int>(bx - 1), 44, coat);
    }
    // neck and head(s)
    double hx = bx + brx - 1, hy = by - bry - 3;
    // A standing animal carries its head ahead of the chest, at (26, 21) for the default body; a
    // sitting one has it above the body, at (19, 22).
    if (sit) {
        hx = bx + 3;
        hy = by - bry - 2;
    }
    if (a == "horse" || a == "deer") {
        b_.paint(b_.mask().polygon({{hx - 7, by - 2}, {hx - 3, hy - 2}, {hx + 1, hy}, {hx + 1, by - 1}}), coat);
        if (d.has("mane") || a == "horse")
            b_.paint(b_.mask().line(hx - 6, by - 3, hx - 3, hy - 2, 2.5), d.colour("mane", 0, Palette::shadeOf(coat)),
                     Finish::flat, true);
        // The head moves up and forward to the end of the longer neck only now, because the neck
        // and mane above are laid out from the unshifted point. The default horse's head ends up
        // at (27, 18).
        hx += 1;
        hy -= 3;
    } else if (!sit) {
        b_.paint(b_.mask().ellipse(hx - 2, hy + 5, 4, 5), coat);
    }
    // A described head replaces the animal's own, as for a figure with a beast's body and a
    // person's head. For a head point of (26, 21) the box runs from (21, 15) to (32, 26). The
    // painter named heads hides the head count of the same name inside this block.
    if (d.has("head")) {
        Box box{static_cast<int>(hx) - 5, static_cast<int>(hy) - 6, static_cast<int>(hx) + 6, static_cast<int>(hy) + 5};
        HeadPainter heads(b_);
        heads.paintBehind(box);
        heads.paint(box);
        return;
    }
    // These animals face the viewer when they sit, so the face is placed from the body's centre
    // and not from hx, hy. Other sitting animals go on to the side view below.
    if (sit && (a == "cat" || a == "bear" || a == "lion" || a == "tiger" || a == "monkey" || a == "tanuki")) {
        Box box{static_cast<int>(bx) - 7, static_cast<int>(by - bry) - 10, static_cast<int>(bx) + 6,
                static_cast<int>(by - bry) + 2};
        HeadPainter(b_).animalFace(box, a, coat, belly);
        return;
    }
    // Three or more heads come out as the same group of three. The upper one is painted last and
    // so overlaps its neighbours.
    if (heads >= 3) {
        beastHead(a, hx - 7, hy + 1, coat, belly);
        beastHead(a, hx + 1, hy + 5, coat, belly);
        beastHead(a, hx - 2, hy - 4, coat, belly);
    } else {
        beastHead(a, hx, hy, coat, belly);
    }
    // The excluded animals are those whose horns or antlers beastHead has already drawn in their
    // own shape; without the test they would get a second set.
    if (d.has("horns") && a != "bull" && a != "goat" && a != "dragon" && a != "deer") {
        b_.paint(b_.mask()
                     .polygon({{hx - 3, hy - 2}, {hx - 4, hy - 9}, {hx, hy - 3}})
                     .polygon({{hx, hy - 3}, {hx + 2, hy - 9}, {hx + 3, hy - 2}}),
                 d.colour("horns", 0, c("white")), Finish::flat, true);
    }
    if (d.has("hat")) {
        Colour hc = d.colour("hat", 0, c("yellow"));
        // The crown is a band with three points, joined in one mask. It comes last, so it covers
        // any horns where they meet.
        b_.paint(b_.mask()
                     .rect(static_cast<int>(hx) - 3, static_cast<int>(hy) - 6, static_cast<int>(hx) + 3,
                           static_cast<int>(hy) - 4)
                     .polygon({{hx - 3.5, hy - 6}, {hx - 2.5, hy - 9}, {hx - 1.5, hy - 6}})
                     .polygon({{hx - 0.5, hy - 6}, {hx + 0.5, hy - 9}, {hx + 1.5, hy - 6}})
                     .polygon({{hx + 2.5, hy - 6}, {hx + 3.5, hy - 9}, {hx + 4.0, hy - 6}}),
                 hc, Finish::shiny, true);
    }
}

// dir is 1 for a head facing right and -1 for left. It multiplies the sideways offsets of snout,
// mouth, fang and tongue, so one set of numbers serves both. At x = 26 the snout ends at 32 or at
// 20.
void BeastPainter::serpentHead(double x, double y, Colour col, Colour belly, int dir) {
    const auto& d = b_.d;
    b_.paint(b_.mask()
                 .ellipse(x, y, 3.5, 3)
                 .polygon({{x, y - 2}, {x + dir * 6.0, y - 0.5}, {x + dir * 6.0, y + 2}, {x, y + 3}}),
             col);
    b_.line(x + dir * 2.0, y + 1.5, x + dir * 5.5, y + 1.5, 1, Palette::shadeOf(belly));
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    b_.dot(ix, iy - 1, d.flag("face", "glow") ? d.colour("face", 0, c("yellow")) : Palette::ink);
    if (d.flag("face", "fangs")) b_.dot(ix + dir * 4, iy + 2, c("white"));
    // The tongue is the default and gives way to fangs: no flags show a tongue, "fangs" alone
    // shows only the fang, and both flags together show both.
    if (d.flag("face", "tongue") || !d.flag("face", "fangs")) {
        b_.dot(ix + dir * 7, iy + 1, c("red"));
        b_.dot(ix + dir * 8, iy + 2, c("red"));
    }
}

// Three layouts share the colours and the optional wings. "ring" and "rise" paint a complete
// figure, head included, and return; any other pose falls through to the coil, which can carry
// several heads and the extras.
void BeastPainter::paintSerpent() {
    const auto& d = b_.d;
    Colour col = d.colour("coat", 0, c("green"));
    Colour belly = d.colour("coat", 1, Palette::lightOf(col));
    std::string pose = d.style("pose", "coil");
    int heads = d.number("heads", 1);
    if (d.has("wings")) featherWings(14, 24, d.colour("wings", 0, c("white")), d.style("wings") == "bat");
    if (pose == "ring") {
        // Outer radius 16 less inner radius 10 leaves a band 6 px wide. The scale dots below run
        // along its middle, at radius 13.
        Mask ring = b_.mask().ellipse(19, 25, 16, 16).subtract(b_.mask().ellipse(19, 25, 10, 10));
        b_.paint(ring, col);
        for (int i = 0; i < 12; ++i) {
            // Steps of 30 degrees, so twelve dots close the circle. The first falls at (32, 25).
            double a = i * 3.14159 / 6;
            b_.dot(static_cast<int>(19 + std::cos(a) * 13), static_cast<int>(25 + std::sin(a) * 13),
                   Palette::lightOf(col));
        }
        // The head goes over the finished ring and its dots, hiding the stretch it lies on, so
        // that the body seems to run into the jaws.
        b_.paint(b_.mask().ellipse(26, 12, 5, 4).polygon({{24, 10}, {33, 14}, {31, 18}, {24, 15}}), col);
        b_.dot(26, 11, d.colour("face", 0, c("yellow")));
        b_.paint(b_.mask().polygon({{29, 16}, {33, 19}, {30, 19}}), c("white"), Finish::flat, false);
        return;
    }
    if (pose == "rise") {
        // A stout snake lying along the ground, head raised at the front.
        b_.paint(b_.mask().line(3, 40, 10, 38, 2.5), col);
        // The body covers the thick end of the tail stroke painted just before it, and the raised
        // head follows on top at the front.
        b_.paint(b_.mask().ellipse(19, 35, 11, 7), col);
        b_.paint(b_.mask().ellipse(19, 39, 9, 2.5), belly, Finish::flat, false);
        for (int x = 12; x < 28; x += 4) b_.dot(x, 31, Palette::shadeOf(col));
        b_.paint(b_.mask().ellipse(29, 29, 5, 4.5), col);
        int ey = 27;
        b_.dot(30, ey, d.flag("face", "glow") ? d.colour("face", 0, c("yellow")) : Palette::ink);
        b_.line(31, 31, 34, 31, 1, Palette::ink);
        b_.dot(35, 31, c("red"));
        return;
    }
    // coils at the bottom
    Mask coils = b_.mask().ellipse(18, 40, 15, 4.5).ellipse(17, 35, 11, 4);
    b_.paint(coils, col);
    b_.paint(b_.mask().ellipse(18, 42, 13, 1.5), belly, Finish::flat, false);
    b_.line(8, 35, 26, 35, 1, Palette::shadeOf(col));
    if (d.has("tail"))
        EffectPainter(b_).tail(d.style("tail", "lizard"), 4, 39, -1, d.colour("tail", 0, col),
                               d.colour("tail", 1, c("white")));
    if (heads <= 1) {
        // The neck is an S of three strokes, each starting where the last ended and thinning from
        // 5 to 4.5 to 4. It ends at (22, 12), under the head at (24, 10); moving one means moving
        // the other, and the hat, horns and beard with them.
        b_.paint(b_.mask().line(17, 34, 13, 26, 5).line(13, 26, 17, 17, 4.5).line(17, 17, 22, 12, 4), col);
        b_.paint(b_.mask().line(18, 33, 15, 26, 1.6).line(15, 26, 19, 18, 1.6), belly, Finish::flat, false);
        if (d.flag("feature", "feathers")) {
            Colour f = d.colour("wings", 0, c("green"));
            Colour f2 = d.colour("wings", 1, c("red"));
            for (int i = 0; i < 5; ++i) {
                // The angles fan from -2.6 to -0.8 radians, and negative ones point upwards. The
                // first feather ends near (15, 6), the last near (29, 4). They are painted before
                // the head, which then hides their roots.
                double a = -2.6 + i * 0.45;
                b_.paint(b_.mask().line(23, 11, 23 + std::cos(a) * 9, 11 + std::sin(a) * 9, 2.5), i % 2 ? f : f2,
                         Finish::shaded, true);
            }
        }
        serpentHead(24, 10, col, belly, 1);
        // Hat, horns and beard use fixed pixels that fit only the head at (24, 10), which is why
        // the branch for several heads has none of them.
        if (d.has("hat"))
            b_.paint(b_.mask()
                         .rect(21, 4, 26, 6)
                         .polygon({{21, 5}, {21.5, 2}, {23, 5}})
                         .polygon({{23, 5}, {24, 1}, {25, 5}})
                         .polygon({{25, 5}, {26.5, 2}, {27, 5}}),
                     d.colour("hat", 0, c("yellow")), Finish::shiny, true);
        if (d.has("horns"))
            b_.paint(b_.mask().polygon({{21, 8}, {19, 3}, {23, 7}}).polygon({{24, 7}, {24, 2}, {26, 7}}),
                     d.colour("horns", 0, c("white")), Finish::flat, true);
        if (d.has("beard"))
            b_.paint(b_.mask().polygon({{25, 13}, {28, 13}, {26, 18}}), d.colour("beard", 0, c("white")));
    } else {
        for (int i = 0; i < heads; ++i) {
            // t spreads the heads evenly from left to right, with the outer ones lower. Three
            // heads give t = 0, 0.5 and 1, so x = 5, 17 and 29 and y = 14, 9 and 14. Heads left of
            // the middle look left, the middle one and the rest look right.
            double t = heads == 1 ? 0.5 : static_cast<double>(i) / (heads - 1);
            double ex = 5 + t * 24, ey = 9 + std::abs(t - 0.5) * 10;
            int dir = t < 0.5 ? -1 : 1;
            // Every neck leaves the coils at the same point and bends halfway across to its head.
            // Its head follows at once, so a later neck may cross an earlier head.
            b_.paint(b_.mask().line(18, 33, (18 + ex) / 2, 24, 3.5).line((18 + ex) / 2, 24, ex, ey, 3), col);
            serpentHead(ex, ey, col, belly, dir);
        }
    }
}

// Builds a right-facing bird at fixed positions, again from back to front. Kinds share the body
// and differ in neck, beak, eyes and a few added parts, so most shapes are placed relative to hx,
// hy.
void BeastPainter::paintBird() {
    const auto& d = b_.d;
    std::string a = d.style("animal", "raven");
    Colour col = d.colour("coat", 0, c("ink"));
    Colour two = d.colour("coat", 1, Palette::lightOf(col));
    Colour beak = d.colour("face", 0, a == "raven" ? c("stone") : c("orange"));
    bool fly = d.style("pose") == "fly";
    if (d.has("tail"))
        EffectPainter(b_).tail(d.style("tail", "bird"), 10, 30, -1, d.colour("tail", 0, col),
                               d.colour("tail", 1, c("yellow")));
    else b_.paint(b_.mask().polygon({{11, 28}, {2, 35}, {4, 37}, {13, 33}}), col);
    // A flying bird has raised wings behind the body; otherwise a folded wing is painted over the
    // body further down. The two tests exclude each other.
    if (fly) featherWings(18, 24, d.colour("wings", 0, col), false);
    if (a == "rooster")
        b_.paint(b_.mask().polygon({{11, 25}, {4, 18}, {3, 26}, {6, 33}, {12, 31}}), d.colour("coat", 2, c("forest")));
    // The legs precede the body, whose lower edge reaches row 37 and so covers their tops at row
    // 36.
    b_.rect(16, 36, 17, 43, c("orange"), Finish::flat, true);
    b_.rect(21, 36, 22, 43, c("orange"), Finish::flat, true);
    b_.rect(14, 43, 18, 44, c("orange"), Finish::flat, true);
    b_.rect(20, 43, 24, 44, c("orange"), Finish::flat, true);
    double neck = a == "swan" ? 8 : 0;
    b_.paint(b_.mask().ellipse(18, 29, 10, 8), col);
    b_.paint(b_.mask().ellipse(20, 32, 6, 4), two, Finish::flat, false);
    if (!fly) b_.paint(b_.mask().ellipse(15, 28, 7, 4.5), Palette::shadeOf(col), Finish::shaded, true);
    // A swan's head rises 8 px, from y = 17 to 9, and everything placed by hy rises with it. The
    // long neck stroke below bridges the added distance.
    double hx = 25, hy = 17 - neck;
    if (a == "swan") b_.paint(b_.mask().line(24, 25, 23, 14, 3.5), col);
    else b_.paint(b_.mask().ellipse(24, 22, 4.5, 5), col);
    b_.paint(b_.mask().ellipse(hx, hy, 5, 5), col);
    if (a == "duck" || a == "swan") b_.paint(b_.mask().ellipse(hx + 5.5, hy + 1.5, 3, 1.6), beak);
    else if (a == "owl") b_.paint(b_.mask().polygon({{hx - 1, hy + 1}, {hx + 2, hy + 1}, {hx + 0.5, hy + 4}}), beak);
    else b_.paint(b_.mask().polygon({{hx + 3, hy - 1}, {hx + 10, hy + 1.5}, {hx + 3, hy + 3}}), beak);
    if (a == "owl") {
        b_.ellipse(hx - 2, hy - 1, 1.8, 1.8, c("yellow"), Finish::flat, false);
        b_.ellipse(hx + 3, hy - 1, 1.8, 1.8, c("yellow"), Finish::flat, false);
        b_.dot(static_cast<int>(hx) - 2, static_cast<int>(hy) - 1, Palette::ink);
        b_.dot(static_cast<int>(hx) + 3, static_cast<int>(hy) - 1, Palette::ink);
    } else {
        // Colour 0 of "face" is already the beak, so a glowing eye takes colour 1.
        Colour eye = d.flag("face", "glow") ? d.colour("face", 1, c("yellow")) : Palette::ink;
        b_.dot(static_cast<int>(hx) + 1, static_cast<int>(hy) - 1, c("white"));
        b_.dot(static_cast<int>(hx) + 2, static_cast<int>(hy) - 1, eye);
    }
    if (a == "rooster") {
        b_.paint(b_.mask()
                     .ellipse(hx - 1, hy - 5, 1.5, 2)
                     .ellipse(hx + 1.5, hy - 6, 1.5, 2)
                     .ellipse(hx + 3.5, hy - 5, 1.3, 1.8),
                 c("red"));
        b_.paint(b_.mask().ellipse(hx + 4, hy + 4.5, 1.2, 1.8), c("red"));
    }
    // The phoenix has its crest by default. Colour 2 of the coat is also what the rooster's tail
    // feathers use.
    if (a == "phoenix" || d.flag("feature", "crest")) {
        Colour cr = d.colour("coat", 2, c("yellow"));
        b_.paint(b_.mask()
                     .line(hx - 2, hy - 4, hx - 6, hy - 9, 1.5)
                     .line(hx, hy - 4, hx - 2, hy - 10, 1.5)
                     .line(hx + 1, hy - 4, hx + 2, hy - 9, 1.5),
                 cr, Finish::flat, true);
    }
    if (d.has("hat"))
        b_.paint(b_.mask().rect(static_cast<int>(hx) - 3, static_cast<int>(hy) - 6, static_cast<int>(hx) + 3,
                                static_cast<int>(hy) - 4),
                 d.colour("hat", 0, c("yellow")), Finish::shiny, true);
}

// Each creature is a fixed scene, and the moment at which the water is painted sets the waterline:
// what comes before a waves call is hidden from that row down, what comes after stands in front. A
// name outside the five branches paints nothing.
void BeastPainter::paintSea() {
    const auto& d = b_.d;
    std::string a = d.style("animal", "whale");
    Colour col = d.colour("coat", 0, c("silver"));
    Colour two = d.colour("coat", 1, Palette::lightOf(col));
    Colour water = d.colour("coat", 2, c("blue"));
    auto waves = [&](int top) {
        // Fills from the waterline to row 44, then adds a bump every 5 px so the surface is not
        // straight. The foam strokes come after the water, which would otherwise cover them.
        Mask m = b_.mask().rect(1, top, 36, 44);
        for (int x = 1; x <= 36; x += 5) m.ellipse(x + 1.5, top, 2.5, 1.6);
        b_.paint(m, water);
        for (int x = 3; x < 36; x += 7) b_.line(x, top + 2, x + 2, top + 2, 1, c("white"));
        for (int x = 6; x < 36; x += 9) b_.line(x, top + 4, x + 1, top + 4, 1, c("sky"));
    };
    if (a == "whale") {
        b_.paint(b_.mask().polygon({{2, 16}, {6, 12}, {8, 19}}).polygon({{2, 22}, {6, 25}, {8, 19}}), col);
        b_.paint(b_.mask().ellipse(20, 27, 15, 11).rect(7, 20, 20, 30), col);
        b_.paint(b_.mask().ellipse(22, 33, 11, 4), two, Finish::flat, false);
        b_.line(25, 30, 35, 30, 1, Palette::ink);
        b_.dot(27, 25, Palette::ink);
        b_.line(16, 22, 20, 25, 1, Palette::shadeOf(col));
        b_.line(11, 25, 14, 23, 1, Palette::shadeOf(col));
        b_.paint(b_.mask().line(21, 17, 17, 9, 1).line(17, 9, 19, 6, 1), c("brown"), Finish::flat, false);
        b_.paint(b_.mask().line(31, 5, 31, 12, 1).line(29, 3, 31, 5, 1).line(33, 3, 31, 5, 1), c("cyan"), Finish::flat,
                 false);
        // Painted last to sink the whale: its body reaches row 38, so the water from row 37 covers
        // the underside.
        waves(37);
    } else if (a == "plesiosaur") {
        // Two layers of water put the animal between them: this one lies behind the humps and
        // neck, and the one at row 38 closes over their feet.
        waves(34);
        b_.paint(b_.mask().ellipse(8, 35, 4, 3).ellipse(17, 35, 4, 4).subtract(b_.mask().rect(0, 36, 37, 45)), col);
        b_.paint(
            b_.mask().line(25, 36, 27, 24, 4).line(27, 24, 25, 14, 3.5).line(25, 14, 28, 10, 3.5).ellipse(30, 10, 4, 3),
            col);
        b_.dot(31, 9, Palette::ink);
        b_.line(31, 12, 33, 12, 1, Palette::ink);
        waves(38);
    } else if (a == "kraken") {
        waves(38);
        const double arms[][4] = {
            {10, 30, 3, 12}, {14, 32, 7, 40}, {26, 30, 34, 14}, {24, 32, 31, 40}, {18, 33, 19, 42}};
        for (auto& t : arms) {
            // The elbow is the midpoint pushed 3 px towards the side the tip lies on, which bends
            // the arm. The first arm, from (10, 30) to (3, 12), bends at (3.5, 21). The second
            // stroke is thinner, so the arm tapers.
            double mx = (t[0] + t[2]) / 2 + (t[2] > t[0] ? 3 : -3), my = (t[1] + t[3]) / 2;
            b_.paint(b_.mask().line(t[0], t[1], mx, my, 3.6).line(mx, my, t[2], t[3], 2.4), col);
            b_.dot(static_cast<int>(mx), static_cast<int>(my), two);
        }
        b_.paint(b_.mask().ellipse(19, 20, 9, 12), col);
        b_.ellipse(15, 25, 2.2, 2.2, c("yellow"), Finish::flat, true);
        b_.ellipse(23, 25, 2.2, 2.2, c("yellow"), Finish::flat, true);
        b_.rect(15, 24, 15, 26, Palette::ink, Finish::flat, false);
        b_.rect(23, 24, 23, 26, Palette::ink, Finish::flat, false);
        for (int i = 0; i < 3; ++i) b_.dot(16 + i * 3, 14 + (i % 2) * 2, two);
    } else if (a == "whirlpool") {
        b_.paint(b_.mask().ellipse(19, 28, 18, 15), water);
        for (int i = 0; i < 40; ++i) {
            // Forty dots make two full turns while the radius grows from 3 to 16.65, reaching 10
            // after the first turn. The factor 0.8 flattens the spiral to suit the oval pool.
            double t = i / 40.0 * 4 * 3.14159, r = 3 + i * 0.35;
            b_.dot(static_cast<int>(19 + std::cos(t) * r), static_cast<int>(28 + std::sin(t) * r * 0.8), c("cyan"));
        }
        // Covers the start of the spiral, so the current seems to vanish into the hole. The white
        // dots after it mark the hole's rim and must stay on top.
        b_.paint(b_.mask().ellipse(19, 28, 6, 5), Palette::ink, Finish::flat, false);
        for (int x = 14; x <= 24; x += 2) {
            b_.dot(x, 24, c("white"));
            b_.dot(x, 32, c("white"));
        }
        b_.dot(13, 26, c("white"));
        b_.dot(25, 26, c("white"));
        b_.dot(13, 30, c("white"));
        b_.dot(25, 30, c("white"));
    } else if (a == "snake") {
        waves(36);
        // The humps lose everything from row 37 down and so end flat at the water. They stand 8 px
        // apart, at x = 7, 15 and 23, leading up to the neck at 30.
        for (int i = 0; i < 3; ++i)
            b_.paint(b_.mask().ellipse(7 + i * 8, 36, 3.5, 4).subtract(b_.mask().rect(0, 37, 37, 45)), col);
        b_.paint(b_.mask().line(30, 36, 31, 22, 4).line(31, 22, 27, 14, 4), col);
        serpentHead(26, 13, col, two, -1);
        waves(39);
    }
}

// Effects, legs, body, face and hat are laid over one another around the fixed column x = 19.
void BeastPainter::paintSpider() {
    const auto& d = b_.d;
    Colour col = d.colour("coat", 0, c("ink"));
    Colour two = d.colour("coat", 1, c("red"));
    if (d.has("extra")) {
        Layout l;
        EffectPainter(b_).behind(l);
    }
    const double legs[][4] = {{-5, -2, -15, -10}, {-6, 0, -17, -2}, {-6, 2, -16, 8}, {-5, 3, -13, 14}};
    for (auto& g : legs) {
        for (int s : {-1, 1}) {
            // Each table row gives one leg on either side, as s mirrors it about x = 19. The knee
            // lies at 70 percent of the reach and 12 px above the foot. The first row on the right
            // gives a knee at (29.5, 10) and a foot at (34, 22).
            double kx = 19 + s * (std::abs(g[2]) * 0.7), ky = 26 + g[3] - 6;
            double ex = 19 + s * std::abs(g[2]), ey = 26 + g[3] + 6;
            b_.paint(b_.mask().line(19 + s * 4, 26 + g[1], kx, ky, 2).line(kx, ky, ex, ey, 1.5), col, Finish::flat,
                     true);
        }
    }
    // The abdomen and the head follow the legs, so they lie in front of them where they overlap.
    b_.paint(b_.mask().ellipse(19, 33, 8, 7), col);
    b_.paint(b_.mask().ellipse(19, 34, 3, 3.5), two, Finish::flat, false);
    b_.paint(b_.mask().ellipse(19, 21, 6, 5), col);
    b_.rect(15, 19, 16, 20, c("white"), Finish::flat, false);
    b_.rect(21, 19, 22, 20, c("white"), Finish::flat, false);
    b_.dot(16, 20, Palette::ink);
    b_.dot(21, 20, Palette::ink);
    b_.dot(17, 17, c("white"));
    b_.dot(20, 17, c("white"));
    if (d.has("hat")) {
        Colour hc = d.colour("hat", 0, c("red"));
        // The brim ends at row 16, just above the small upper eyes at row 17, so the hat can be
        // painted after the face without hiding it.
        b_.paint(b_.mask().rect(12, 15, 25, 16).rect(14, 9, 23, 15), hc);
        b_.rect(14, 14, 23, 14, d.colour("hat", 1, c("yellow")), Finish::flat, false);
    }
    if (d.has("face") && d.flag("face", "grin")) b_.line(16, 23, 21, 23, 1, c("white"));
}

// The order matters: effects behind, then the parts of the head that lie at its back, the head
// itself, and the front effects over all of it. Both effect calls get the same Layout, so they
// work from the same positions.
void BeastPainter::paintHead() {
    Layout l;
    EffectPainter effects(b_);
    effects.behind(l);
    Box head{9, 7, 28, 27};
    HeadPainter heads(b_);
    heads.paintBehind(head);
    heads.paint(head);
    effects.front(l);
}

}  // namespace pixelart
