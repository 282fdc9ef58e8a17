// Draws a head into a box: its shape (human or animal), face, hair, beard, hat, mask, horns and ears.
#include "tools/pixelart/src/HeadPainter.hpp"

#include <cmath>

#include "tools/pixelart/src/HatPainter.hpp"

namespace pixelart {

namespace {
// Builds a head from layers painted one over another, with positions worked out from the head's
// box and choices read from the description. It takes two passes: paintBehind lays down the hair
// and cloth that hang at the back, and paint later adds the head, face, hair, mask, horns and hat
// on top, so the first has to run before the second. Human heads are composed from separate steps
// for shape, face, beard and hair, while animal heads get shape and features from one long choice
// by kind. The steps share no state except the brush and its description, so they agree by
// repeating the same formulas for the eye row and centre column.
Colour c(const char* n) { return Brush::named(n); }
}  // namespace

// Styles without a part at the back match no branch and draw nothing here. Front and back halves
// ask for the same colour slots with the same fallbacks, which keeps the two halves of one
// hairstyle or hood in one colour.
void HeadPainter::paintBehind(const Box& h) {
    const auto& d = b_.d;
    Colour hair = d.colour("hair", 0, c("brown"));
    std::string style = d.style("hair");
    if (style == "long" || style == "wild" || style == "braids") {
        // Long hair falls to nine rows below the chin row y1; wild hair and braids stop four rows
        // below it, and for braids hairFront adds the hanging plaits.
        int bottom = style == "long" ? h.y1 + 9 : h.y1 + 4;
        b_.paint(b_.mask().rect(h.x0 - 1, h.y0 + 3, h.x1 + 1, bottom).ellipse(h.cx(), h.y0 + 4, h.w() / 2.0 + 1, 5),
                 hair);
    } else if (style == "verylong") {
        // The lower part sweeps to the left and ends at the fixed height 45 instead of an offset
        // from the head, so a head placed higher gets a longer train.
        b_.paint(
            b_.mask()
                .rect(h.x0 - 1, h.y0 + 3, h.x1 + 1, h.y1 + 6)
                .polygon({{h.x0 - 1.0, h.y1 + 6.0}, {h.x0 + 4.0, h.y1 + 6.0}, {h.x0 - 2.0, 45.0}, {h.x0 - 7.0, 45.0}}),
            hair);
    } else if (style == "ponytail") {
        b_.paint(b_.mask().line(h.x1 - 2, h.y0 + 2, h.x1 + 3, h.y1 + 5, 3.5), hair);
    } else if (style == "mane") {
        b_.paint(b_.mask().ellipse(h.cx(), h.cy() + 1, h.w() / 2.0 + 4, h.h() / 2.0 + 4), hair);
    } else if (style == "pigtails") {
        b_.paint(b_.mask().ellipse(h.x0 - 1, h.y0 + 6, 2.5, 4).ellipse(h.x1 + 2, h.y0 + 6, 2.5, 4), hair);
    }
    std::string hatStyle = d.style("hat");
    Colour hatColour = d.colour("hat", 0, c("red"));
    // The same four styles form the cloth group in HatPainter. A new hanging headcloth needs an
    // entry in both places, or it will lack either its back or its front.
    if (hatStyle == "hood" || hatStyle == "veil" || hatStyle == "nemes" || hatStyle == "scarf") {
        int bottom = hatStyle == "nemes" ? h.y1 + 5 : h.y1 + 3;
        b_.paint(b_.mask().rect(h.x0 - 2, h.y0 + 2, h.x1 + 2, bottom).ellipse(h.cx(), h.y0 + 3, h.w() / 2.0 + 2, 4),
                 hatColour);
        if (hatStyle == "nemes") {
            Colour stripe = d.colour("hat", 1, c("navy"));
            // Starts below the rounded top and marks the two outer columns on either side in every
            // second row, down to the hem.
            for (int y = h.y0 + 4; y <= bottom; y += 2) {
                b_.dot(h.x0 - 2, y, stripe);
                b_.dot(h.x0 - 1, y, stripe);
                b_.dot(h.x1 + 2, y, stripe);
                b_.dot(h.x1 + 1, y, stripe);
            }
        }
    }
}

// Builds the head row by row and trims the corners. For a box 12 columns wide the rows measure 8,
// 10, 12, and so on, then 10 and 8 at the chin. The tests run from the top down, so in a very
// short box the top row's rule wins.
void HeadPainter::humanShape(const Box& h, Colour skin) {
    Mask m = b_.mask();
    for (int y = h.y0; y <= h.y1; ++y) {
        int inset = 0;
        if (y == h.y0) inset = 2;
        else if (y == h.y0 + 1 || y == h.y1 - 1) inset = 1;
        else if (y == h.y1) inset = 2;
        m.rect(h.x0 + inset, y, h.x1 - inset, y);
    }
    Finish f = b_.d.style("skin") == "metal" ? Finish::shiny : Finish::shaded;
    // Adds a high domed forehead reaching about six rows above the box. It joins the mask before
    // the paint call, so skull and dome get one continuous shading.
    if (b_.d.flag("head", "oldman")) m.ellipse(h.cx(), h.y0 - 1, h.w() / 2.0 - 1, 5);
    b_.paint(m, skin, f);
}

// Here ey is the upper of the two eye rows. Later blocks draw over earlier ones, so the order of
// patches, glasses and brows matters.
void HeadPainter::eyes(const Box& h, int ey, Colour pupil) {
    const auto& d = b_.d;
    // The pupils are mirrored around the middle for a whole cx: with cx at 18 they stand in
    // columns 15 and 20. The mask's eye slits use the same columns.
    int lx = static_cast<int>(std::floor(h.cx())) - 3, rx = static_cast<int>(std::floor(h.cx())) + 2;
    if (d.flag("face", "oneeye")) {
        int x = static_cast<int>(std::floor(h.cx()));
        b_.paint(b_.mask().ellipse(x + 0.5, ey + 0.5, 3.2, 2.4), c("white"), Finish::flat, true);
        b_.rect(x - 1, ey - 1, x + 1, ey + 1, d.colour("face", 0, c("red")), Finish::flat, false);
        b_.rect(x, ey, x, ey, Palette::ink, Finish::flat, false);
        b_.line(x - 3, ey - 3, x + 3, ey - 3, 1, Palette::ink);
        // A one-eyed face ends here, so brows, patch, glasses, tears and the extra eyes are not
        // drawn for it.
        return;
    }
    bool glow = d.flag("face", "glow") || d.flag("face", "hollow");
    // Glowing and hollow eyes take their colour from the first "face" slot; otherwise the caller's
    // pupil colour is used.
    Colour eye = glow ? d.colour("face", 0, c("yellow")) : pupil;
    // The eye kinds exclude one another in this order: closed wins over hollow, and hollow over
    // plain or glowing.
    if (d.flag("face", "closed")) {
        b_.line(lx - 1, ey + 1, lx, ey + 1, 1, Palette::ink);
        b_.line(rx, ey + 1, rx + 1, ey + 1, 1, Palette::ink);
    } else if (d.flag("face", "hollow")) {
        b_.rect(lx - 1, ey - 1, lx + 1, ey + 1, Palette::ink, Finish::flat, false);
        b_.rect(rx - 1, ey - 1, rx + 1, ey + 1, Palette::ink, Finish::flat, false);
        b_.dot(lx, ey, eye);
        b_.dot(rx, ey, eye);
    } else {
        // The whites sit on the outer side of each pupil, which makes both eyes look towards the
        // middle. Glowing eyes go without them.
        if (!glow) {
            b_.dot(lx - 1, ey, c("white"));
            b_.dot(lx - 1, ey + 1, c("white"));
            b_.dot(rx + 1, ey, c("white"));
            b_.dot(rx + 1, ey + 1, c("white"));
        }
        b_.rect(lx, ey, lx, ey + 1, eye, Finish::flat, false);
        b_.rect(rx, ey, rx, ey + 1, eye, Finish::flat, false);
        if (d.flag("face", "wide")) {
            b_.dot(lx - 1, ey - 1, c("white"));
            b_.dot(rx + 1, ey - 1, c("white"));
        }
    }
    // Angry brows drop towards the nose, from ey - 2 outside to ey - 1 inside, and sad ones do the
    // reverse. When both flags are set, angry wins.
    if (d.flag("face", "angry")) {
        b_.line(lx - 1, ey - 2, lx + 1, ey - 1, 1, Palette::ink);
        b_.line(rx - 1, ey - 1, rx + 1, ey - 2, 1, Palette::ink);
    } else if (d.flag("face", "sad")) {
        b_.line(lx - 1, ey - 1, lx + 1, ey - 2, 1, Palette::ink);
        b_.line(rx - 1, ey - 2, rx + 1, ey - 1, 1, Palette::ink);
    }
    if (d.flag("face", "threeeyes")) {
        int x = static_cast<int>(std::floor(h.cx()));
        b_.rect(x - 1, ey - 3, x, ey - 2, eye, Finish::flat, false);
    }
    // The table holds column and row offsets from the centre column and eye row. With the centre
    // at 18 and ey at 12, the first entry puts white at (13, 9) and ink beside it at (14, 9).
    if (d.flag("face", "manyeyes")) {
        const int spots[][2] = {{-5, -3}, {4, -3}, {-2, -5}, {1, 3}};
        for (auto& s : spots) {
            int x = static_cast<int>(h.cx()) + s[0], y = ey + s[1];
            b_.dot(x, y, c("white"));
            b_.dot(x + 1, y, Palette::ink);
        }
    }
    // Painted over the finished right eye and its brow; the strap slopes from the left edge down
    // to the right one.
    if (d.flag("face", "eyepatch")) {
        b_.rect(rx - 1, ey - 1, rx + 1, ey + 1, Palette::ink, Finish::flat, false);
        b_.line(h.x0, ey - 3, h.x1, ey - 1, 1, Palette::ink);
    }
    if (d.flag("face", "glasses")) {
        // A frame of four by four pixels with a two by two hole. The hole matches the white and
        // the pupil, so the eye underneath stays visible; without the subtraction the lens would
        // be solid ink.
        b_.paint(b_.mask().rect(lx - 2, ey - 1, lx + 1, ey + 2).subtract(b_.mask().rect(lx - 1, ey, lx, ey + 1)),
                 Palette::ink, Finish::flat, false);
        b_.paint(b_.mask().rect(rx - 1, ey - 1, rx + 2, ey + 2).subtract(b_.mask().rect(rx, ey, rx + 1, ey + 1)),
                 Palette::ink, Finish::flat, false);
        b_.line(lx + 1, ey, rx - 1, ey, 1, Palette::ink);
    }
    // Reuses the shape of the right lens, so with glasses also set the yellow ring replaces that
    // lens. The chain hangs from its lower corner.
    if (d.flag("face", "monocle")) {
        b_.paint(b_.mask().rect(rx - 1, ey - 1, rx + 2, ey + 2).subtract(b_.mask().rect(rx, ey, rx + 1, ey + 1)),
                 c("yellow"), Finish::flat, false);
        b_.line(rx + 2, ey + 2, rx + 3, ey + 6, 1, c("yellow"));
    }
    if (d.flag("face", "tears")) {
        b_.dot(lx, ey + 2, c("cyan"));
        b_.dot(lx, ey + 3, c("cyan"));
        b_.dot(rx, ey + 2, c("cyan"));
        b_.dot(rx, ey + 4, c("cyan"));
    }
}

// Draws the parts in overlapping order: face paint, eyes, nose, mouth, then marks. The flags after
// the mouth are independent, so several can be combined.
void HeadPainter::face(const Box& h, bool human) {
    const auto& d = b_.d;
    // Integer division: h() of 14 gives y0 + 6 and so does 15. The same formula is repeated in
    // animalShape, mask and ears, and has to change in all of them together.
    int ey = h.y0 + h.h() / 2 - 1;
    int x = static_cast<int>(std::floor(h.cx()));
    Colour skin = d.colour("skin", 0, c("skin"));
    if (d.flag("face", "paint") || d.flag("face", "stripes")) {
        // With glowing eyes the first "face" slot already holds the eye colour, so the paint moves
        // to the second slot.
        Colour p = d.colour("face", d.flag("face", "glow") ? 1 : 0, c("white"));
        // Stripes take precedence over plain paint and fall on rows ey - 1, ey + 1 and ey + 3.
        // Both go on before the eyes, which would otherwise be covered.
        if (d.flag("face", "stripes")) {
            for (int y = ey - 1; y <= ey + 3; y += 2) b_.line(h.x0 + 1, y, h.x1 - 1, y, 1, p);
        } else {
            b_.paint(b_.mask().rect(h.x0 + 2, ey - 1, h.x1 - 2, ey + 2), p, Finish::flat, false);
        }
    }
    // Returns before the nose as well, so a mouthless face also gets no scars, blush, fangs or
    // other later marks.
    if (d.flag("face", "mouthless")) {
        eyes(h, ey, Palette::ink);
        return;
    }
    eyes(h, ey, Palette::ink);
    if (!human) return;
    int my = ey + 4;
    if (d.flag("face", "longnose")) {
        b_.paint(b_.mask().rect(x, ey + 2, x + 8, ey + 3).rect(x, ey + 1, x + 2, ey + 1), skin, Finish::shaded, true);
        b_.dot(x + 8, ey + 3, Palette::shadeOf(skin));
    } else if (d.flag("face", "bignose")) {
        b_.rect(x - 1, ey + 1, x + 1, ey + 3, Palette::shadeOf(skin), Finish::flat, false);
        // The big nose reaches down to row ey + 3, so the mouth moves from ey + 4 to ey + 5 to
        // leave a free row.
        my += 1;
    } else {
        b_.dot(x, ey + 2, Palette::shadeOf(skin));
    }
    Colour mouth = d.flag("face", "lipstick") ? c("red") : c("darkbrown");
    // The first match decides the mouth: open, grin, happy, smirk, sad or angry, tongue, then a
    // plain line. A face flagged both happy and angry therefore smiles under angry brows. The grin
    // is excluded here because "wide" also widens the eyes, and the two can be wanted together.
    if (d.flag("face", "wide") && !d.flag("face", "grin")) {
        b_.paint(b_.mask().rect(x - 1, my, x + 1, my + 1), Palette::ink, Finish::flat, false);
        b_.dot(x, my + 1, c("red"));
    } else if (d.flag("face", "grin")) {
        b_.paint(b_.mask().rect(x - 3, my, x + 3, my).rect(x - 2, my + 1, x + 2, my + 1), Palette::ink, Finish::flat,
                 false);
        // Three white teeth on the upper row, at x - 2, x and x + 2, with ink left between them.
        for (int i = -2; i <= 2; i += 2) b_.dot(x + i, my, c("white"));
    } else if (d.flag("face", "happy")) {
        // The corners are one row above the middle part, so the mouth curves up; the sad mouth
        // further down puts its corners one row lower instead.
        b_.dot(x - 2, my, mouth);
        b_.dot(x + 2, my, mouth);
        b_.line(x - 1, my + 1, x + 1, my + 1, 1, mouth);
    } else if (d.flag("face", "smirk")) {
        b_.line(x - 1, my, x + 1, my, 1, mouth);
        b_.dot(x + 2, my - 1, mouth);
    } else if (d.flag("face", "sad") || d.flag("face", "angry")) {
        b_.line(x - 1, my, x + 1, my, 1, mouth);
        b_.dot(x - 2, my + 1, mouth);
        b_.dot(x + 2, my + 1, mouth);
    } else if (d.flag("face", "tongue")) {
        b_.line(x - 1, my, x + 1, my, 1, Palette::ink);
        b_.rect(x - 1, my + 1, x, my + 3, c("rose"), Finish::flat, false);
    } else {
        b_.line(x - 1, my, x + 1, my, 1, mouth);
    }
    // Not part of the mouth choice, so it is painted over whichever mouth was drawn.
    if (d.flag("face", "beak"))
        b_.paint(b_.mask().polygon({{x - 2.5, my - 1.0}, {x + 3.5, my - 1.0}, {x + 0.5, my + 2.0}}), c("yellow"),
                 Finish::flat, true);
    if (d.flag("face", "fangs")) {
        b_.dot(x - 1, my + 1, c("white"));
        b_.dot(x + 1, my + 1, c("white"));
    }
    if (d.flag("face", "tusks")) {
        b_.rect(x - 3, my - 1, x - 3, my, c("white"), Finish::flat, false);
        b_.rect(x + 3, my - 1, x + 3, my, c("white"), Finish::flat, false);
    }
    if (d.flag("face", "blush")) {
        b_.dot(h.x0 + 2, ey + 2, c("rose"));
        b_.dot(h.x1 - 2, ey + 2, c("rose"));
    }
    if (d.flag("face", "freckles")) {
        b_.dot(h.x0 + 2, ey + 2, c("brown"));
        b_.dot(h.x1 - 3, ey + 2, c("brown"));
        b_.dot(h.x0 + 3, ey + 3, c("brown"));
    }
    // Runs downwards across the area of the left eye and is drawn after the eyes, so it cuts over
    // them.
    if (d.flag("face", "scar")) b_.line(h.x0 + 2, ey - 2, h.x0 + 5, ey + 3, 1, c("red"));
    if (d.flag("face", "stitches")) {
        b_.line(h.x0 + 1, h.y0 + 3, h.x1 - 1, h.y0 + 3, 1, Palette::ink);
        for (int xx = h.x0 + 2; xx < h.x1; xx += 2) b_.dot(xx, h.y0 + 2, Palette::ink);
    }
    if (d.flag("face", "bolts")) {
        b_.rect(h.x0 - 2, ey + 2, h.x0 - 1, ey + 3, c("silver"), Finish::flat, false);
        b_.rect(h.x1 + 1, ey + 2, h.x1 + 2, ey + 3, c("silver"), Finish::flat, false);
    }
    if (d.flag("face", "wrinkles")) {
        b_.dot(h.x0 + 1, ey + 3, Palette::shadeOf(skin));
        b_.dot(h.x1 - 1, ey + 3, Palette::shadeOf(skin));
        b_.line(x - 2, h.y0 + 3, x + 1, h.y0 + 3, 1, Palette::shadeOf(skin));
    }
    // The last layer of the face. The paper strip is four columns wide, x - 2 to x + 1, which just
    // fits between the pupils at x - 3 and x + 2, but it covers the nose and the middle of the
    // mouth.
    if (d.flag("face", "talisman")) {
        b_.rect(x - 2, h.y0 + 1, x + 1, ey + 4, c("yellow"), Finish::flat, true);
        b_.line(x - 1, h.y0 + 3, x, ey + 2, 1, c("red"));
    }
}

// Passes its arguments on unchanged, since animalShape draws the features along with the outline.
void HeadPainter::animalFace(const Box& h, const std::string& kind, Colour fur, Colour muzzle) {
    animalShape(h, kind, fur, muzzle);
}

// Picks one branch by kind and paints from back to front within it. A kind that matches no branch
// leaves the head undrawn, while the later steps in paint still add hair, horns and hat at the
// same place.
void HeadPainter::animalShape(const Box& h, const std::string& kind, Colour fur, Colour muzzle) {
    const auto& d = b_.d;
    double cx = h.cx();
    int x = static_cast<int>(std::floor(cx));
    int ey = h.y0 + h.h() / 2 - 1;
    Colour eye = d.flag("face", "glow") ? d.colour("face", 0, c("yellow")) : Palette::ink;
    // Mirrors two eyes, one column wide and two rows tall. With x at 18 and a spread of 4 they
    // stand in columns 14 and 21; the -1 on the right side is needed because x itself is already
    // right of the middle.
    auto twoEyes = [&](int y, int spread, Colour col) {
        b_.rect(x - spread, y, x - spread, y + 1, col, Finish::flat, false);
        b_.rect(x + spread - 1, y, x + spread - 1, y + 1, col, Finish::flat, false);
    };
    if (kind == "skull") {
        // Reads the colour again to get white as the fallback, since the fur passed in by paint
        // falls back to brown. The pumpkin does the same with orange.
        Colour bone = d.colour("head", 0, c("white"));
        b_.paint(b_.mask().ellipse(cx, h.y0 + 5.5, h.w() / 2.0, 6).rect(h.x0 + 2, h.y0 + 7, h.x1 - 2, h.y1), bone);
        b_.rect(x - 4, ey, x - 2, ey + 2, Palette::ink, Finish::flat, false);
        b_.rect(x + 1, ey, x + 3, ey + 2, Palette::ink, Finish::flat, false);
        // The sockets are three by three pixels, and the glow fills just the centre one of each.
        if (d.flag("face", "glow")) {
            b_.dot(x - 3, ey + 1, eye);
            b_.dot(x + 2, ey + 1, eye);
        }
        b_.dot(x - 1, ey + 3, Palette::ink);
        b_.dot(x, ey + 3, Palette::ink);
        for (int xx = h.x0 + 3; xx <= h.x1 - 3; xx += 2) b_.dot(xx, h.y1 - 1, Palette::ink);
    } else if (kind == "bull" || kind == "goat" || kind == "horse") {
        b_.paint(b_.mask().ellipse(cx, h.y0 + 5, h.w() / 2.0, 5.5).rect(h.x0 + 2, h.y0 + 5, h.x1 - 2, h.y1 - 1), fur);
        // The muzzle covers the lower end of the head, so the nostrils have to come after it.
        b_.paint(b_.mask().ellipse(cx, h.y1 - 1.5, h.w() / 2.0 - 1, 3), muzzle);
        b_.dot(x - 2, h.y1 - 2, Palette::ink);
        b_.dot(x + 1, h.y1 - 2, Palette::ink);
        twoEyes(ey - 1, 4, eye);
        // Bulls and goats get ears pointing sideways, horses upright ones. No horns are drawn
        // here; they come from the "horns" entry in a later step.
        if (kind != "horse") {
            b_.paint(b_.mask().polygon({{h.x0 - 3.0, h.y0 + 3.0}, {h.x0 + 1.0, h.y0 + 4.0}, {h.x0 + 1.0, h.y0 + 6.0}}),
                     fur);
            b_.paint(b_.mask().polygon({{h.x1 + 4.0, h.y0 + 3.0}, {h.x1 + 0.0, h.y0 + 4.0}, {h.x1 + 0.0, h.y0 + 6.0}}),
                     fur);
        } else {
            b_.paint(b_.mask().polygon({{h.x0 + 1.0, h.y0 - 3.0}, {h.x0 + 4.0, h.y0 + 1.0}, {h.x0 + 1.0, h.y0 + 2.0}}),
                     fur);
            b_.paint(b_.mask().polygon({{h.x1 + 0.0, h.y0 - 3.0}, {h.x1 - 3.0, h.y0 + 1.0}, {h.x1 + 0.0, h.y0 + 2.0}}),
                     fur);
        }
        if (kind == "goat")
            b_.paint(b_.mask().polygon({{x - 2.0, h.y1 + 0.0}, {x + 2.0, h.y1 + 0.0}, {x + 0.0, h.y1 + 5.0}}),
                     c("white"));
    } else if (kind == "jackal" || kind == "wolf" || kind == "fox" || kind == "dog") {
        double earH = kind == "jackal" ? 9 : 5;
        // The ears go on before the skull, which then covers their inner edges and makes them look
        // attached.
        b_.paint(b_.mask().polygon({{h.x0 + 0.0, h.y0 + 4.0}, {h.x0 + 1.0, h.y0 - earH}, {h.x0 + 6.0, h.y0 + 2.0}}),
                 fur);
        b_.paint(b_.mask().polygon({{h.x1 + 1.0, h.y0 + 4.0}, {h.x1 + 0.0, h.y0 - earH}, {h.x1 - 5.0, h.y0 + 2.0}}),
                 fur);
        b_.paint(b_.mask().ellipse(cx, h.y0 + 5.5, h.w() / 2.0, 5.5), fur);
        // The snout extends two rows below the box, where the nose is placed. For a jackal it
        // keeps the fur colour, so the muzzle colour has no effect on that kind.
        b_.paint(b_.mask().polygon(
                     {{cx - 4, h.y0 + 6.0}, {cx + 4, h.y0 + 6.0}, {cx + 1.5, h.y1 + 2.0}, {cx - 1.5, h.y1 + 2.0}}),
                 kind == "jackal" ? fur : muzzle);
        if (kind == "fox") {
            b_.paint(b_.mask().ellipse(h.x0 + 2.5, h.y0 + 8.5, 2.5, 2).ellipse(h.x1 - 1.5, h.y0 + 8.5, 2.5, 2),
                     c("white"), Finish::flat);
        }
        b_.rect(x - 1, h.y1 + 1, x, h.y1 + 2, Palette::ink, Finish::flat, false);
        // A jackal uses the "face" colour even without the glow flag; the other three kinds need
        // the flag to get anything but ink.
        Colour ec = kind == "jackal" ? d.colour("face", 0, c("yellow")) : eye;
        twoEyes(ey - 1, 4, ec);
        if (kind == "jackal") {
            b_.dot(x - 5, ey, c("yellow"));
            b_.dot(x + 4, ey, c("yellow"));
        }
        if (d.flag("face", "fangs")) {
            b_.dot(x - 2, h.y1 + 1, c("white"));
            b_.dot(x + 1, h.y1 + 1, c("white"));
        }
    } else if (kind == "falcon" || kind == "raven" || kind == "duck") {
        b_.paint(b_.mask().ellipse(cx, h.cy(), h.w() / 2.0, h.h() / 2.0), fur);
        if (kind == "falcon") {
            b_.paint(b_.mask().ellipse(cx, h.cy() + 2, h.w() / 2.0 - 2, h.h() / 2.0 - 3), muzzle, Finish::flat);
            b_.line(x - 4, ey + 1, x - 4, ey + 4, 1, Palette::ink);
            b_.line(x + 3, ey + 1, x + 3, ey + 4, 1, Palette::ink);
        }
        // For these birds the first "face" slot colours the beak, so the glow flag has no
        // influence on their eyes.
        Colour beak = d.colour("face", 0, c("yellow"));
        if (kind == "duck") b_.paint(b_.mask().ellipse(cx, ey + 4, 3.5, 1.8), beak);
        else
            b_.paint(b_.mask().polygon({{cx - 2, ey + 1.0}, {cx + 2, ey + 1.0}, {cx + 1, ey + 5.0}, {cx, ey + 6.0}}),
                     beak);
        twoEyes(ey - 1, 4, kind == "falcon" ? Palette::ink : c("white"));
    } else if (kind == "ibis") {
        b_.paint(b_.mask().ellipse(cx, h.y0 + 5.5, h.w() / 2.0 - 1, 5.5), fur);
        // Asks for the second "head" slot itself to fall back to ink, whereas the muzzle argument
        // would fall back to a light shade of the fur.
        Colour beak = d.colour("head", 1, c("ink"));
        b_.paint(b_.mask().line(cx + 1, ey + 2, cx + 6, ey + 5, 2).line(cx + 6, ey + 5, cx + 9, ey + 11, 1.6), beak);
        twoEyes(ey, 3, c("white"));
        // Covers the upper pixel of each white eye, which leaves white just in the row below.
        b_.dot(x - 3, ey, Palette::ink);
        b_.dot(x + 2, ey, Palette::ink);
    } else if (kind == "cat" || kind == "lion" || kind == "tiger" || kind == "tanuki" || kind == "bear" ||
               kind == "mouse" || kind == "monkey" || kind == "rabbit" || kind == "boar") {
        // This group is layered from back to front: mane, ears, head, markings, muzzle, eyes,
        // nose. The mane has its own "mane" entry for its colour.
        if (kind == "lion")
            b_.paint(b_.mask().ellipse(cx, h.cy(), h.w() / 2.0 + 3.5, h.h() / 2.0 + 3),
                     d.colour("mane", 0, c("orange")));
        if (kind == "cat" || kind == "tiger")
            b_.paint(b_.mask()
                         .polygon({{h.x0 + 0.0, h.y0 + 5.0}, {h.x0 + 1.0, h.y0 - 3.0}, {h.x0 + 6.0, h.y0 + 2.0}})
                         .polygon({{h.x1 + 1.0, h.y0 + 5.0}, {h.x1 + 0.0, h.y0 - 3.0}, {h.x1 - 5.0, h.y0 + 2.0}}),
                     fur);
        if (kind == "bear" || kind == "tanuki" || kind == "mouse" || kind == "monkey") {
            // A mouse gets larger ears, with radius 3.5 instead of 2.5. A monkey's sit five rows
            // lower and one column further out than the others, at the sides of the head instead
            // of on top.
            double r = kind == "mouse" ? 3.5 : 2.5;
            double side = kind == "monkey" ? h.y0 + 6.0 : h.y0 + 1.0;
            double dx = kind == "monkey" ? 1.0 : 0.0;
            b_.paint(b_.mask().ellipse(h.x0 + 1.5 - dx, side, r, r).ellipse(h.x1 - 0.5 + dx, side, r, r), fur);
        }
        if (kind == "rabbit") b_.paint(b_.mask().ellipse(cx - 3, h.y0 - 4, 2, 6).ellipse(cx + 3, h.y0 - 4, 2, 6), fur);
        b_.paint(b_.mask().ellipse(cx, h.cy(), h.w() / 2.0, h.h() / 2.0), fur);
        if (kind == "tiger") {
            Colour s = d.colour("stripes", 0, Palette::ink);
            b_.line(h.x0, ey - 2, h.x0 + 2, ey - 1, 1, s);
            b_.line(h.x1, ey - 2, h.x1 - 2, ey - 1, 1, s);
            b_.line(x - 1, h.y0 + 1, x - 1, h.y0 + 3, 1, s);
            b_.line(x + 1, h.y0 + 1, x + 1, h.y0 + 3, 1, s);
        }
        // The dark patches must precede the eyes, which for a tanuki are single white dots placed
        // inside them.
        if (kind == "tanuki")
            b_.paint(b_.mask().ellipse(cx - 3, ey + 1, 2.5, 2).ellipse(cx + 3, ey + 1, 2.5, 2), c("darkbrown"),
                     Finish::flat, false);
        if (kind == "monkey" || kind == "lion" || kind == "bear" || kind == "tiger" || kind == "boar")
            b_.paint(b_.mask().ellipse(cx, ey + 4, 3.5, 2.5), muzzle, Finish::flat, false);
        // Cats and tigers use the "face" colour with or without the glow flag, falling back to
        // lime.
        Colour ec = (kind == "cat" || kind == "tiger") ? d.colour("face", 0, c("lime")) : eye;
        if (kind == "tanuki") {
            b_.dot(x - 3, ey + 1, c("white"));
            b_.dot(x + 2, ey + 1, c("white"));
        } else twoEyes(ey, 3, ec);
        b_.dot(x - 1, ey + 3, kind == "cat" ? c("pink") : Palette::ink);
        b_.dot(x, ey + 3, kind == "cat" ? c("pink") : Palette::ink);
        if (kind == "cat" || kind == "tiger") {
            b_.line(h.x0 - 2, ey + 3, h.x0 + 1, ey + 4, 1, c("white"));
            b_.line(h.x1 + 2, ey + 3, h.x1 - 1, ey + 4, 1, c("white"));
        }
        if (kind == "rabbit") {
            b_.rect(x - 1, ey + 4, x, ey + 5, c("white"), Finish::flat, false);
        }
        if (kind == "boar") {
            // The snout is painted over the two nose dots on row ey + 3, and the tusks then rise
            // beside it from ey + 5 to ey + 2.
            b_.rect(x - 1, ey + 3, x, ey + 4, c("darkbrown"), Finish::flat, false);
            b_.line(x - 4, ey + 5, x - 4, ey + 2, 1, c("white"));
            b_.line(x + 3, ey + 5, x + 3, ey + 2, 1, c("white"));
        }
        // The wide grin covers the lower muzzle, and ink on every second column splits its bottom
        // row into teeth. Fangs follow it because they use the same row.
        if (d.flag("face", "grin")) {
            b_.paint(b_.mask().rect(h.x0 + 1, ey + 4, h.x1 - 1, ey + 5), c("white"), Finish::flat, false);
            for (int xx = h.x0 + 2; xx < h.x1; xx += 2) b_.dot(xx, ey + 5, Palette::ink);
        }
        if (d.flag("face", "fangs")) {
            b_.dot(x - 2, ey + 5, c("white"));
            b_.dot(x + 1, ey + 5, c("white"));
        }
    } else if (kind == "croc" || kind == "lizard") {
        // The snout runs four rows past the bottom of the box, so anything placed under the head
        // will meet it.
        b_.paint(b_.mask().ellipse(cx, h.y0 + 4, h.w() / 2.0 - 1, 4.5).rect(h.x0 + 3, h.y0 + 4, h.x1 - 3, h.y1 + 4),
                 fur);
        b_.paint(b_.mask().rect(h.x0 + 4, h.y1 - 1, h.x1 - 4, h.y1 + 4), muzzle, Finish::flat, false);
        // Teeth line both edges of the snout, in every second row from y0 + 7 to at most y1 + 3.
        for (int y = h.y0 + 7; y <= h.y1 + 3; y += 2) {
            b_.dot(h.x0 + 3, y, c("white"));
            b_.dot(h.x1 - 3, y, c("white"));
        }
        b_.dot(x - 1, h.y1 + 3, Palette::ink);
        b_.dot(x, h.y1 + 3, Palette::ink);
        // The raised eye sockets are painted after the snout and teeth, and the pupils sit in
        // their centres.
        b_.rect(h.x0 + 1, h.y0 + 1, h.x0 + 3, h.y0 + 3, fur);
        b_.rect(h.x1 - 3, h.y0 + 1, h.x1 - 1, h.y0 + 3, fur);
        b_.dot(h.x0 + 2, h.y0 + 2, d.colour("face", 0, c("yellow")));
        b_.dot(h.x1 - 2, h.y0 + 2, d.colour("face", 0, c("yellow")));
    } else if (kind == "scarab") {
        b_.paint(b_.mask().ellipse(cx, h.cy(), h.w() / 2.0 - 1, h.h() / 2.0 + 1), fur, Finish::shiny);
        // Divides the shell into two wing cases. The head plate comes after the line and may cover
        // its upper end.
        b_.line(cx - 0.5, h.y0 + 3, cx - 0.5, h.y1 + 1, 1, Palette::ink);
        b_.paint(b_.mask().ellipse(cx, h.y0 + 1.5, 3.5, 2), muzzle);
        b_.line(h.x0 - 1, h.y0 + 3, h.x0 + 1, h.y0 + 5, 1, Palette::ink);
        b_.line(h.x1 + 1, h.y0 + 3, h.x1 - 1, h.y0 + 5, 1, Palette::ink);
        b_.line(h.x0 - 1, h.y1 - 1, h.x0 + 1, h.y1 - 3, 1, Palette::ink);
        b_.line(h.x1 + 1, h.y1 - 1, h.x1 - 1, h.y1 - 3, 1, Palette::ink);
    } else if (kind == "pumpkin") {
        Colour p = d.colour("head", 0, c("orange"));
        b_.paint(b_.mask().ellipse(cx, h.cy() + 1, h.w() / 2.0 + 1, h.h() / 2.0), p);
        b_.line(cx - 3, h.y0 + 3, cx - 3, h.y1 - 1, 1, Palette::shadeOf(p));
        b_.line(cx + 2, h.y0 + 3, cx + 2, h.y1 - 1, 1, Palette::shadeOf(p));
        b_.rect(x - 1, h.y0 - 1, x, h.y0 + 1, c("forest"));
        b_.paint(b_.mask()
                     .polygon({{cx - 5, ey + 2.0}, {cx - 2, ey + 2.0}, {cx - 3.5, ey - 1.0}})
                     .polygon({{cx + 5, ey + 2.0}, {cx + 2, ey + 2.0}, {cx + 3.5, ey - 1.0}}),
                 c("yellow"), Finish::flat, false);
        // Two single pixels are cut out of the glowing mouth, one in the upper row on the left and
        // one in the lower row on the right, and the pumpkin's own colour shows there as teeth.
        b_.paint(b_.mask()
                     .rect(x - 4, ey + 4, x + 4, ey + 5)
                     .subtract(b_.mask().rect(x - 2, ey + 4, x - 2, ey + 4))
                     .subtract(b_.mask().rect(x + 2, ey + 5, x + 2, ey + 5)),
                 c("yellow"), Finish::flat, false);
    } else if (kind == "frog") {
        // Body and eye bumps share one mask, so they are painted as a single outline without seams
        // between them.
        b_.paint(b_.mask()
                     .ellipse(cx, h.cy() + 1, h.w() / 2.0 + 1, h.h() / 2.0 - 1)
                     .ellipse(cx - 4, h.y0 + 2, 2.5, 2.5)
                     .ellipse(cx + 4, h.y0 + 2, 2.5, 2.5),
                 fur);
        b_.dot(x - 4, h.y0 + 2, Palette::ink);
        b_.dot(x + 3, h.y0 + 2, Palette::ink);
        b_.line(x - 4, ey + 4, x + 4, ey + 4, 1, Palette::ink);
    } else if (kind == "hippo") {
        // The lower ellipse is wider than the upper one, which gives the heavy jaw. The ears are
        // single dots on the top row.
        b_.paint(b_.mask().ellipse(cx, h.y0 + 5, h.w() / 2.0 - 1, 5).ellipse(cx, h.y1 - 1, h.w() / 2.0 + 1, 4), fur);
        b_.dot(h.x0 + 2, h.y0, fur);
        b_.dot(h.x1 - 2, h.y0, fur);
        twoEyes(ey - 2, 3, eye);
        b_.dot(x - 3, h.y1 - 2, Palette::ink);
        b_.dot(x + 2, h.y1 - 2, Palette::ink);
        b_.dot(x - 4, h.y1 + 1, c("white"));
        b_.dot(x + 3, h.y1 + 1, c("white"));
    }
}

// Runs after face, so a beard covers the mouth area unless its mask leaves room there. Without a
// style word the full beard is used.
void HeadPainter::beard(const Box& h) {
    const auto& d = b_.d;
    if (!d.has("beard")) return;
    Colour col = d.colour("beard", 0, c("brown"));
    std::string s = d.style("beard", "full");
    int x = static_cast<int>(std::floor(h.cx()));
    // Equals ey + 4, the usual mouth row in face: with h() at 14 both give y0 + 10. The shift for
    // a big nose is not repeated here.
    int my = h.y0 + h.h() / 2 + 3;
    if (s == "moustache") {
        b_.paint(b_.mask().rect(x - 3, my - 1, x + 2, my - 1).rect(x - 4, my, x - 3, my).rect(x + 2, my, x + 3, my),
                 col, Finish::flat, false);
    } else if (s == "whiskers") {
        b_.paint(b_.mask().line(x - 1, my - 1, x - 6, my + 2, 1).line(x, my - 1, x + 5, my + 2, 1), col, Finish::flat,
                 false);
    } else if (s == "goatee" || s == "pointed") {
        b_.paint(b_.mask()
                     .rect(x - 3, my - 1, x + 2, my - 1)
                     .polygon({{x - 2.0, my + 1.0}, {x + 2.0, my + 1.0}, {x + 0.5, my + (s == "pointed" ? 6.0 : 3.5)}}),
                 col, Finish::shaded, false);
    } else if (s == "stubble") {
        // Uses a darker shade of the skin instead of the beard colour, one dot in every second
        // column.
        for (int xx = h.x0 + 2; xx <= h.x1 - 2; xx += 2)
            b_.dot(xx, h.y1 - 1, Palette::shadeOf(d.colour("skin", 0, c("skin"))));
    } else {
        // Rows the beard hangs below the chin row. A style not named here also ends up with the
        // short length of 3.
        int len = s == "long" ? 10 : s == "forked" ? 9 : s == "full" ? 5 : 3;
        Mask m = b_.mask();
        // Sideburns up to three rows above the mouth join the beard to the sides of the head.
        m.rect(h.x0, my - 3, h.x0 + 1, my).rect(h.x1 - 1, my - 3, h.x1, my);
        // The sides taper inwards at 0.6 of the length: a full beard bends at y1 + 3 and ends at
        // y1 + 5.
        m.polygon({{h.x0 + 0.0, my + 0.0},
                   {h.x1 + 1.0, my + 0.0},
                   {h.x1 - 1.0, h.y1 + len * 0.6},
                   {x + 3.0, h.y1 + len + 0.0},
                   {x - 2.0, h.y1 + len + 0.0},
                   {h.x0 + 1.0, h.y1 + len * 0.6}});
        // The wedge starts at y1 + 3 and ends one row past the tip of the beard, so the cut is
        // open at the bottom and leaves two points.
        if (s == "forked")
            m.subtract(
                b_.mask().polygon({{x - 0.5, h.y1 + 3.0}, {x + 2.0, h.y1 + len + 1.0}, {x - 2.0, h.y1 + len + 1.0}}));
        // Keeps the mouth drawn by face visible. The cut has to precede the paint call, and the
        // line below it then marks the lower lip.
        m.subtract(b_.mask().rect(x - 2, my, x + 1, my + 1));
        b_.paint(m, col);
        b_.line(x - 1, my + 1, x, my + 1, 1, c("darkbrown"));
    }
}

// Most styles just add to m and share the paint call near the end. Snakes and flames need several
// paint calls of their own, so they paint directly and return.
void HeadPainter::hairFront(const Box& h) {
    const auto& d = b_.d;
    if (!d.has("hair")) return;
    Colour col = d.colour("hair", 0, c("brown"));
    std::string s = d.style("hair", "short");
    double cx = h.cx();
    Mask m = b_.mask();
    // Covers the top of the head and adds sideburns three rows longer than the fringe. With a
    // depth of 2, the fringe's rect is row y0 + 2 and the sideburns end at y0 + 5.
    auto cap = [&](int depth) {
        m.ellipse(cx, h.y0 + 2.5, h.w() / 2.0 + 0.6, 3.6).rect(h.x0, h.y0 + 2, h.x1, h.y0 + depth);
        m.rect(h.x0, h.y0 + 2, h.x0 + 1, h.y0 + depth + 3).rect(h.x1 - 1, h.y0 + 2, h.x1, h.y0 + depth + 3);
    };
    if (s == "bald") {
        // Leaves the crown bare and keeps a tuft of four rows on either side.
        m.rect(h.x0, h.y0 + 4, h.x0 + 1, h.y0 + 7).rect(h.x1 - 1, h.y0 + 4, h.x1, h.y0 + 7);
    } else if (s == "snakes") {
        b_.paint(b_.mask().ellipse(cx, h.y0 + 2.5, h.w() / 2.0 + 0.6, 3.6).rect(h.x0, h.y0 + 2, h.x1, h.y0 + 3), col);
        // Entries hold the root and then the tip, as offsets from the centre and the top row.
        const double snakes[][4] = {{-6, 2, -10, -3}, {-3, 0, -5, -5}, {1, -1, 1, -6}, {4, 0, 7, -5},
                                    {6, 2, 11, -2},   {-7, 5, -11, 5}, {7, 5, 11, 6}};
        for (auto& sn : snakes) {
            double x0 = cx + sn[0], y0 = h.y0 + sn[1], x1 = cx + sn[2], y1 = h.y0 + sn[3];
            // Bends a rising snake by moving its midpoint 1.5 to the right; level and drooping
            // ones stay straight. The first entry runs from (-6, 2) through (-6.5, -0.5) to (-10,
            // -3).
            double mx = (x0 + x1) / 2 + (sn[1] > sn[3] ? 1.5 : 0), my = (y0 + y1) / 2;
            b_.paint(b_.mask().line(x0, y0, mx, my, 2).line(mx, my, x1, y1, 2).ellipse(x1 + 0.5, y1 + 0.5, 1.6, 1.6),
                     col, Finish::shaded, true);
            b_.dot(static_cast<int>(x1), static_cast<int>(y1), Palette::ink);
        }
        return;
    } else if (s == "flame") {
        Colour tip = d.colour("hair", 1, c("cyan"));
        Mask f = b_.mask();
        f.polygon({{h.x0 - 1.0, h.y0 + 5.0},
                   {h.x0 - 2.0, h.y0 - 5.0},
                   {cx - 3, h.y0 - 1.0},
                   {cx - 1, h.y0 - 8.0},
                   {cx + 1.5, h.y0 - 2.0},
                   {cx + 4, h.y0 - 7.0},
                   {h.x1 + 1.0, h.y0 - 1.0},
                   {h.x1 + 3.0, h.y0 - 4.0},
                   {h.x1 + 2.0, h.y0 + 5.0}});
        b_.paint(f, col, Finish::shaded, false);
        // A smaller inner flame over the outer one, so it has to be painted second.
        b_.paint(b_.mask().polygon({{cx - 4, h.y0 + 0.0},
                                    {cx - 1, h.y0 - 5.0},
                                    {cx + 1, h.y0 + 0.0},
                                    {cx + 3.5, h.y0 - 4.0},
                                    {cx + 4.5, h.y0 + 1.0}}),
                 tip, Finish::flat, false);
        return;
    } else if (s == "spiky") {
        cap(2);
        for (int i = 0; i < 5; ++i) {
            // Five spikes spread over the head: for w() of 12 their bases centre on x0 + 1, 3.5,
            // 6, 8.5 and 11. The tips shift by -1.6 to 1.6, so the outer spikes lean away from the
            // middle.
            double bx = h.x0 + 1 + i * (h.w() - 2) / 4.0;
            m.polygon({{bx - 2, h.y0 + 2.0}, {bx + 2, h.y0 + 2.0}, {bx + (i - 2) * 0.8, h.y0 - 4.0}});
        }
    } else if (s == "mohawk") {
        m.rect(static_cast<int>(cx) - 1, h.y0 - 4, static_cast<int>(cx), h.y0 + 3);
    } else if (s == "curly" || s == "wild") {
        double grow = s == "wild" ? 2.5 : 1.5;
        // Six overlapping curls; every second one sits a row higher, which makes the upper edge
        // bumpy.
        for (int i = 0; i < 6; ++i)
            m.ellipse(h.x0 + 1 + i * (h.w() - 2) / 5.0, h.y0 + 1.0 - (i % 2), 2.6 + grow * 0.3, 2.6);
        m.ellipse(h.x0 - 0.5, h.y0 + 5, grow, 3).ellipse(h.x1 + 1.5, h.y0 + 5, grow, 3);
        cap(2);
    } else if (s == "bun" || s == "topknot") {
        cap(2);
        m.ellipse(cx, h.y0 - 2, s == "bun" ? 3.5 : 2, s == "bun" ? 3 : 2.5);
    } else if (s == "leaves") {
        cap(2);
        m.ellipse(h.x0, h.y0 + 1, 3, 2.5).ellipse(h.x1 + 1, h.y0 + 1, 3, 2.5).ellipse(cx, h.y0 - 1.5, 4, 2.5);
    } else if (s == "mane") {
        // Just the hair on top of the head; the large ring around it comes from paintBehind.
        cap(1);
    } else if (s == "slick") {
        m.ellipse(cx, h.y0 + 2, h.w() / 2.0 + 0.4, 3)
            .rect(h.x0, h.y0 + 2, h.x0 + 1, h.y0 + 4)
            .rect(h.x1 - 1, h.y0 + 2, h.x1, h.y0 + 4);
    } else if (s == "braids") {
        cap(2);
        m.rect(h.x0 - 2, h.y0 + 4, h.x0, h.y1 + 6).rect(h.x1, h.y0 + 4, h.x1 + 2, h.y1 + 6);
    } else if (s == "bob" || s == "fringe") {
        cap(3);
        m.rect(h.x0 - 1, h.y0 + 3, h.x0 + 1, h.y1 - 1).rect(h.x1 - 1, h.y0 + 3, h.x1 + 1, h.y1 - 1);
    } else if (s == "long" || s == "verylong" || s == "pigtails" || s == "ponytail") {
        // Pigtails and a ponytail need no more than this cap, because their tails were painted
        // behind the head. Long hair also gets strands in front of the ears' place that join it to
        // the back part.
        cap(2);
        if (s == "long" || s == "verylong")
            m.rect(h.x0 - 1, h.y0 + 3, h.x0 + 1, h.y1 + 2).rect(h.x1 - 1, h.y0 + 3, h.x1 + 1, h.y1 + 2);
    } else {
        cap(2);
    }
    b_.paint(m, col);
    // Shaded dots down the middle column of either braid suggest the plaits. They need the braids
    // painted first.
    if (s == "braids")
        for (int y = h.y0 + 6; y < h.y1 + 6; y += 2) {
            b_.dot(h.x0 - 1, y, Palette::shadeOf(col));
            b_.dot(h.x1 + 1, y, Palette::shadeOf(col));
        }
}

// A HatPainter holds nothing but a reference to the brush, so a temporary one is enough.
void HeadPainter::hat(const Box& h) { HatPainter(b_).paint(h); }

void HeadPainter::mask(const Box& h) {
    const auto& d = b_.d;
    if (!d.has("mask")) return;
    std::string s = d.style("mask", "domino");
    Colour col = d.colour("mask", 0, Palette::ink);
    int ey = h.y0 + h.h() / 2 - 1;
    int x = static_cast<int>(std::floor(h.cx()));
    if (s == "domino") {
        // The missing pixel at the lower edge makes room for the nose.
        b_.paint(b_.mask().rect(h.x0 + 1, ey - 1, h.x1 - 1, ey + 2).subtract(b_.mask().rect(x, ey + 2, x, ey + 2)), col,
                 Finish::flat, false);
        b_.rect(x - 3, ey, x - 3, ey + 1, c("white"), Finish::flat, false);
        b_.rect(x + 2, ey, x + 2, ey + 1, c("white"), Finish::flat, false);
    } else if (s == "bandana" || s == "veil") {
        b_.paint(b_.mask()
                     .rect(h.x0, ey + 3, h.x1, h.y1)
                     .polygon({{h.x0 + 1.0, h.y1 + 0.0}, {h.x1 + 0.0, h.y1 + 0.0}, {x + 0.5, h.y1 + 4.0}}),
                 col, Finish::shaded, true);
    } else if (s == "full" || s == "skull" || s == "bandage") {
        // These masks hide the eyes drawn by face, so the eyes are painted again further down.
        Mask m = b_.mask().rect(h.x0 + 1, h.y0 + 2, h.x1 - 1, h.y1 - 1);
        if (s == "full") m.subtract(b_.mask().rect(h.x0 + 1, h.y1 - 3, h.x0 + 3, h.y1 - 1));
        b_.paint(m, col, Finish::shaded, true);
        // Each band drops one row from left to right, which gives the wrapping a slant.
        if (s == "bandage")
            for (int y = h.y0 + 3; y < h.y1; y += 2) b_.line(h.x0 + 1, y, h.x1 - 1, y + 1, 1, Palette::shadeOf(col));
        Colour eye = d.flag("face", "glow") ? d.colour("face", 0, c("yellow")) : Palette::ink;
        if (s == "skull") {
            b_.rect(x - 4, ey, x - 2, ey + 2, Palette::ink, Finish::flat, false);
            b_.rect(x + 1, ey, x + 3, ey + 2, Palette::ink, Finish::flat, false);
        } else {
            b_.rect(x - 3, ey, x - 2, ey + 1, eye, Finish::flat, false);
            b_.rect(x + 1, ey, x + 2, ey + 1, eye, Finish::flat, false);
        }
    } else if (s == "visor") {
        b_.rect(h.x0, ey - 1, h.x1, ey + 1, col, Finish::shiny, true);
        b_.line(h.x0 + 1, ey, h.x1 - 1, ey, 1, Palette::ink);
    }
}

void HeadPainter::horns(const Box& h) {
    const auto& d = b_.d;
    if (!d.has("horns")) return;
    std::string s = d.style("horns", "devil");
    Colour col = d.colour("horns", 0, c("white"));
    // The longer style moves the outer corners two columns further out. On the right the reach
    // gets an extra 1 because x1 is the last column of the box.
    if (s == "bull" || s == "long") {
        double reach = s == "long" ? 8 : 6;
        b_.paint(b_.mask().polygon({{h.x0 + 2.0, h.y0 + 2.0},
                                    {h.x0 - reach, h.y0 + 0.0},
                                    {h.x0 - reach - 1, h.y0 - 5.0},
                                    {h.x0 - 2.0, h.y0 - 1.0},
                                    {h.x0 + 3.0, h.y0 + 0.0}}),
                 col);
        b_.paint(b_.mask().polygon({{h.x1 - 1.0, h.y0 + 2.0},
                                    {h.x1 + reach + 1, h.y0 + 0.0},
                                    {h.x1 + reach + 2, h.y0 - 5.0},
                                    {h.x1 + 3.0, h.y0 - 1.0},
                                    {h.x1 - 2.0, h.y0 + 0.0}}),
                 col);
    } else if (s == "ram" || s == "curled") {
        // The hole punched in the disc turns it into a coil, with the background showing through.
        b_.paint(b_.mask()
                     .ellipse(h.x0 - 0.5, h.y0 + 4, 3.5, 3.5)
                     .subtract(b_.mask().ellipse(h.x0 - 0.5, h.y0 + 4.5, 1.2, 1.2)),
                 col);
        b_.paint(b_.mask()
                     .ellipse(h.x1 + 1.5, h.y0 + 4, 3.5, 3.5)
                     .subtract(b_.mask().ellipse(h.x1 + 1.5, h.y0 + 4.5, 1.2, 1.2)),
                 col);
    } else if (s == "antler") {
        Mask m = b_.mask();
        m.line(h.x0 + 3, h.y0, h.x0 - 3, h.y0 - 7, 1.5)
            .line(h.x0 + 0, h.y0 - 3, h.x0 + 2, h.y0 - 8, 1.3)
            .line(h.x0 - 1, h.y0 - 4, h.x0 - 5, h.y0 - 4, 1.3);
        m.line(h.x1 - 3, h.y0, h.x1 + 3, h.y0 - 7, 1.5)
            .line(h.x1, h.y0 - 3, h.x1 - 2, h.y0 - 8, 1.3)
            .line(h.x1 + 1, h.y0 - 4, h.x1 + 5, h.y0 - 4, 1.3);
        // Antlers fall back to tan, where the other horns fall back to white.
        b_.paint(m, d.colour("horns", 0, c("tan")), Finish::flat, false);
    } else if (s == "one") {
        b_.paint(b_.mask().polygon({{h.cx() - 1.5, h.y0 + 2.0}, {h.cx() + 1.5, h.y0 + 2.0}, {h.cx(), h.y0 - 6.0}}),
                 col);
    } else {
        // Default for devil horns and unlisted styles: five rows above the box, against six for a
        // goat and three for small ones.
        double tall = s == "goat" ? 6 : s == "small" ? 3 : 5;
        b_.paint(b_.mask().polygon({{h.x0 + 1.0, h.y0 + 2.0}, {h.x0 + 4.0, h.y0 + 1.0}, {h.x0 - 1.0, h.y0 - tall}}),
                 col);
        b_.paint(b_.mask().polygon({{h.x1 + 0.0, h.y0 + 2.0}, {h.x1 - 3.0, h.y0 + 1.0}, {h.x1 + 2.0, h.y0 - tall}}),
                 col);
    }
}

void HeadPainter::ears(const Box& h) {
    const auto& d = b_.d;
    if (!d.has("ears")) return;
    std::string s = d.style("ears", "pointed");
    // Without a colour of their own, ears take the skin colour. This holds for animal heads too,
    // so they do not follow the fur.
    Colour col = d.colour("ears", 0, d.colour("skin", 0, c("skin")));
    int ey = h.y0 + h.h() / 2 - 1;
    if (s == "pointed" || s == "bat") {
        double reach = s == "bat" ? 5 : 3;
        b_.paint(b_.mask().polygon({{h.x0 + 1.0, ey + 0.0}, {h.x0 + 1.0, ey + 3.0}, {h.x0 - reach, ey - 3.0}}), col);
        b_.paint(b_.mask().polygon({{h.x1 + 0.0, ey + 0.0}, {h.x1 + 0.0, ey + 3.0}, {h.x1 + reach + 1, ey - 3.0}}),
                 col);
    } else if (s == "fin") {
        b_.paint(b_.mask()
                     .polygon({{h.x0 + 1.0, ey - 2.0}, {h.x0 + 1.0, ey + 4.0}, {h.x0 - 4.0, ey - 3.0}})
                     .polygon({{h.x1 + 0.0, ey - 2.0}, {h.x1 + 0.0, ey + 4.0}, {h.x1 + 5.0, ey - 3.0}}),
                 col);
    } else if (s == "long" || s == "tall") {
        b_.paint(b_.mask().ellipse(h.cx() - 3, h.y0 - 4, 2, 6).ellipse(h.cx() + 3, h.y0 - 4, 2, 6), col);
    } else if (s == "round" || s == "animal") {
        b_.paint(b_.mask().ellipse(h.x0 + 1, h.y0 + 1, 2.5, 2.5).ellipse(h.x1, h.y0 + 1, 2.5, 2.5), col);
    }
}

// The call order is the stacking order, and each step skips itself when its entry is absent or its
// style has nothing to draw. A head style of "none" suppresses the hat, horns and mask as well.
void HeadPainter::paint(const Box& h) {
    const auto& d = b_.d;
    std::string kind = d.style("head", "human");
    if (kind == "none") return;
    Colour skin = d.colour("skin", 0, c("skin"));
    if (kind == "human" || kind == "oldman") {
        // Pointed, bat and fin ears go under the head, which hides their roots.
        if (d.style("ears") == "pointed" || d.style("ears") == "bat" || d.style("ears") == "fin") ears(h);
        humanShape(h, skin);
        face(h, true);
        beard(h);
        hairFront(h);
        // The remaining ears lie on top of the head and hair, so they are painted after both.
        if (d.style("ears") != "pointed" && d.style("ears") != "bat" && d.style("ears") != "fin") ears(h);
    } else {
        ears(h);
        Colour fur = d.colour("head", 0, c("brown"));
        // Without a second head colour the muzzle becomes a lighter shade of the fur. Animals get
        // no beard step and skip face, so they react just to the face flags that animalShape
        // checks.
        animalShape(h, kind, fur, d.colour("head", 1, Palette::lightOf(fur)));
        hairFront(h);
    }
    // Last layers for both kinds of head. The mask covers the finished face, horns grow over mask
    // and hair, and the hat covers the roots of the horns.
    mask(h);
    horns(h);
    hat(h);
}

}  // namespace pixelart
