// Draws held objects at a hand and emblems on a chest.
#include "tools/pixelart/src/PropPainter.hpp"

#include <cmath>

namespace pixelart {

namespace {
// Shorthand that lets the shapes below name their colours. Each literal passed to it in this file
// is also a name in the Palette table.
Colour c(const char* n) { return Brush::named(n); }
using Pts = std::vector<std::pair<double, double>>;
}  // namespace

// True for four names, matched exactly; every other name, known to item or not, gives false.
bool PropPainter::coversHand(const std::string& name) {
    return name == "shield" || name == "book" || name == "box" || name == "basket";
}

// Gives the main colour for a prop by exact name. Names that match no test, including ones item
// does not know, fall through to brown, so a new prop needs an entry here only if it should not be
// brown. Some props, such as the spear and the candle, use fixed colours in item and ignore what
// is chosen here.
Colour PropPainter::defaultColour(const std::string& n) {
    if (n == "sword" || n == "greatsword" || n == "dagger" || n == "rapier" || n == "lance" || n == "scythe" ||
        n == "sickle" || n == "khopesh" || n == "pan" || n == "tongs" || n == "chain" || n == "anvil" ||
        n == "mirror" || n == "compass")
        return c("silver");
    if (n == "apple" || n == "rose" || n == "heart" || n == "cards") return c("red");
    if (n == "coin" || n == "lamp" || n == "cup" || n == "key" || n == "lyre" || n == "harp" || n == "sceptre" ||
        n == "ring" || n == "ankh" || n == "bolt" || n == "lightning" || n == "watch" || n == "hourglass")
        return c("yellow");
    if (n == "orb" || n == "bottle") return c("cyan");
    if (n == "fish") return c("sky");
    if (n == "peach") return c("pink");
    if (n == "skull" || n == "bone" || n == "egg" || n == "scroll" || n == "talisman" || n == "feather" ||
        n == "slipper")
        return c("white");
    if (n == "leaf" || n == "birch") return c("green");
    if (n == "shield") return c("red");
    return c("brown");
}

// Draws one prop around the hand pixel (hx, hy). Smaller y is higher, so hy - 10 is ten pixels
// above the hand. main colours the body and two the accents, though several branches use fixed
// colours instead. The outer chain picks a family of names and the tests inside it pick the shape,
// so a new name must be added at both levels. A name that matches nothing draws nothing.
void PropPainter::item(const std::string& n, int hx, int hy, int o, Colour main, Colour two) {
    Brush& b = b_;
    // Offsets passed through X are multiplied by o, so 1 and -1 give mirrored shapes: with hx =
    // 20, X(3) is 23 or 17. Parts written with plain hx stay put whatever o is. The result is a
    // double, and callers that need a pixel cast it.
    auto X = [&](double dx) { return hx + dx * o; };
    // Draws an upright stroke through the hand. top and bottom are both distances from hy, so
    // shaft(11, 3, ...) runs from hy + 3 up to hy - 11.
    auto shaft = [&](double top, double bottom, Colour col, double t = 1.6) {
        b.paint(b.mask().line(hx, hy + bottom, hx, hy - top, t), col, Finish::shaded, true);
    };
    const Colour wood = c("brown");
    if (n == "sword" || n == "greatsword" || n == "rapier" || n == "dagger" || n == "khopesh") {
        // len is how far above the hand the straight part of the blade ends; the tip comes on top
        // of it. The plain sword takes the final defaults, 12 and 2.
        double len = n == "greatsword" ? 17 : n == "dagger" ? 6 : n == "rapier" ? 15 : 12;
        double w = n == "rapier" ? 1.2 : n == "greatsword" ? 3 : 2;
        if (n == "khopesh") {
            // The curved blade is three joined strokes with fixed offsets, so len and w play no
            // part. It bends towards the side given by o and returns part of the way at the top.
            b.paint(b.mask()
                        .line(hx, hy - 1, hx, hy - 6, 2)
                        .line(hx, hy - 6, X(3), hy - 10, 2.5)
                        .line(X(3), hy - 10, X(1), hy - 13, 2),
                    main, Finish::shiny, true);
        } else {
            // The triangle closes the blade in a point. For a sword, with len 12 and w 2, its base
            // runs from hx - 0.5 to hx + 1.5 at hy - 11.5 and its apex is at hx + 0.5, hy - 14.
            // The added 0.5 centres it on the pixel column.
            b.paint(b.mask()
                        .line(hx, hy - 2, hx, hy - len, w)
                        .polygon({{hx - w / 2 + 0.5, hy - len + 0.5},
                                  {hx + w / 2 + 0.5, hy - len + 0.5},
                                  {hx + 0.5, hy - len - 2.0}}),
                    main, Finish::shiny, true);
        }
        // The guard comes after the blade because both occupy row hy - 2. The rapier's guard stays
        // yellow whatever two is.
        b.paint(b.mask().rect(hx - 2, hy - 2, hx + 2, hy - 2), n == "rapier" ? c("yellow") : two, Finish::flat, true);
        // The grip shows below the hand, in rows hy + 1 and hy + 2.
        b.rect(hx, hy + 1, hx, hy + 2, c("darkbrown"), Finish::flat, true);
    } else if (n == "axe" || n == "hammer" || n == "mallet" || n == "club" || n == "pickaxe") {
        // The club has a thicker shaft in its own main colour, so that it matches its head; the
        // others get a wooden one.
        shaft(11, 3, n == "club" ? main : wood, n == "club" ? 2.5 : 1.6);
        // Only the axe head uses X and so faces the side given by o. The hammer, mallet and club
        // heads below are centred on the shaft.
        if (n == "axe")
            b.paint(b.mask().polygon({{X(0.5), hy - 10.0}, {X(6), hy - 13.0}, {X(6), hy - 5.0}, {X(0.5), hy - 7.0}}),
                    main, Finish::shiny, true);
        if (n == "hammer") b.paint(b.mask().rect(hx - 4, hy - 14, hx + 4, hy - 9), main, Finish::shiny, true);
        if (n == "mallet") b.paint(b.mask().rect(hx - 4, hy - 13, hx + 4, hy - 8), main, Finish::shaded, true);
        if (n == "club") b.paint(b.mask().ellipse(hx + 0.5, hy - 10, 3, 4.5), main, Finish::shaded, true);
        // The studs are left out when two equals main.
        if (n == "club" && two != main) {
            b.dot(hx - 1, hy - 11, two);
            b.dot(hx + 2, hy - 9, two);
            b.dot(hx, hy - 7, two);
        }
    } else if (n == "trident" || n == "spear" || n == "lance" || n == "pitchfork" || n == "staff" || n == "crook" ||
               n == "sceptre" || n == "caduceus" || n == "scythe" || n == "broom" || n == "pole" || n == "flag" ||
               n == "torch" || n == "wand" || n == "rod" || n == "cane") {
        // Lengths above and below the hand. With hy = 30, a spear has top 20 and bottom 12, so its
        // shaft runs from row 10 to row 42, while a wand runs only from row 23 to row 32.
        double top = n == "wand" ? 7 : n == "torch" ? 7 : n == "sceptre" ? 10 : n == "cane" ? 9 : 20;
        double bottom = n == "wand" || n == "torch" || n == "sceptre" ? 2 : 12;
        // Picks the shaft colour: main for the names listed and for the wand, set just below, and
        // wood for the spear, pitchfork, scythe, broom, flag and torch.
        Colour sc = (n == "trident" || n == "lance" || n == "sceptre" || n == "caduceus")
                        ? main
                        : (n == "staff" || n == "pole" || n == "rod" || n == "cane" || n == "crook" ? main : wood);
        if (n == "wand") sc = main;
        shaft(top, bottom, sc, n == "lance" ? 2.2 : 1.6);
        // ty is the row of the shaft's upper end, and the heads below are placed from it. hy and
        // top are both whole numbers, so the casts of ty to int lose nothing.
        double ty = hy - top;
        if (n == "trident" || n == "pitchfork") {
            Colour pc = n == "trident" ? main : c("silver");
            // A crossbar in rows ty + 2 and ty + 3 carries two outer prongs up to ty - 3 and a
            // middle one up to ty - 4.
            b.paint(b.mask()
                        .rect(hx - 3, static_cast<int>(ty) + 2, hx + 3, static_cast<int>(ty) + 3)
                        .rect(hx - 3, static_cast<int>(ty) - 3, hx - 3, static_cast<int>(ty) + 2)
                        .rect(hx + 3, static_cast<int>(ty) - 3, hx + 3, static_cast<int>(ty) + 2)
                        .rect(hx, static_cast<int>(ty) - 4, hx, static_cast<int>(ty) + 2),
                    pc, Finish::flat, true);
            // The trident's middle prong is one pixel longer than the pitchfork's.
            if (n == "trident") {
                b.dot(hx, static_cast<int>(ty) - 5, pc);
            }
        } else if (n == "spear" || n == "lance") {
            // The base lies one row below the shaft's end, at ty + 1, so head and shaft overlap
            // without a gap.
            b.paint(b.mask().polygon({{hx - 1.5, ty + 1}, {hx + 2.5, ty + 1}, {hx + 0.5, ty - 5}}),
                    n == "lance" ? two : c("silver"), Finish::shiny, true);
        } else if (n == "staff") {
            b.ellipse(hx + 0.5, ty - 1, 2.2, 2.2, two, Finish::shiny, true);
        } else if (n == "crook") {
            // The hook leans towards the side given by o and ends with a short stroke back down.
            b.paint(b.mask()
                        .line(hx, ty, hx, ty - 2, 1.6)
                        .line(hx, ty - 3, X(3), ty - 4, 1.6)
                        .line(X(3), ty - 4, X(4), ty - 1, 1.6),
                    main, Finish::flat, true);
        } else if (n == "sceptre") {
            b.ellipse(hx + 0.5, ty - 1, 2.2, 2.2, two, Finish::shiny, true);
        } else if (n == "caduceus") {
            // Two crossed strokes with a knob above them, in fixed white.
            b.paint(b.mask()
                        .line(hx - 3, ty + 1, hx + 4, ty - 2, 1.5)
                        .line(hx - 3, ty - 2, hx + 4, ty + 1, 1.5)
                        .ellipse(hx + 0.5, ty - 3, 1.6, 1.6),
                    c("white"), Finish::flat, true);
            // A second, lower cross over the shaft in the accent colour, from ty + 4 to ty + 7.
            b.paint(b.mask().line(hx - 2, ty + 4, hx + 3, ty + 7, 1).line(hx + 3, ty + 4, hx - 2, ty + 7, 1), two,
                    Finish::flat, false);
        } else if (n == "scythe") {
            // The negative offsets carry the blade to the side opposite o, up to nine pixels from
            // the shaft.
            b.paint(b.mask().polygon(
                        {{hx + 0.0, ty - 1}, {hx + 1.0, ty + 2}, {X(-7), ty + 5}, {X(-9), ty + 3}, {X(-4), ty}}),
                    c("silver"), Finish::shiny, true);
        } else if (n == "broom") {
            // Placed from hy, not ty, because the head sits at the lower end. The shaft stops at
            // hy + 12, inside the shape that runs from hy + 8 to hy + 14.
            b.paint(b.mask().polygon(
                        {{hx - 1.0, hy + 8.0}, {hx + 2.0, hy + 8.0}, {hx + 4.0, hy + 14.0}, {hx - 3.0, hy + 14.0}}),
                    c("ochre"), Finish::shaded, true);
        } else if (n == "flag") {
            // The cloth takes two, not main, and hangs from the shaft's top row through the four
            // rows below it.
            b.paint(b.mask().rect(static_cast<int>(X(1)), static_cast<int>(ty), static_cast<int>(X(7)),
                                  static_cast<int>(ty) + 4),
                    two, Finish::shaded, true);
        } else if (n == "torch") {
            b.paint(b.mask().polygon({{hx - 2.0, ty + 1},
                                      {hx + 3.0, ty + 1},
                                      {hx + 2.0, ty - 3},
                                      {hx + 0.5, ty - 6},
                                      {hx - 1.0, ty - 3}}),
                    c("orange"), Finish::flat, true);
            // The yellow core is one column wide and lies within the orange flame, so it has to be
            // painted after it.
            b.paint(b.mask().rect(hx, static_cast<int>(ty) - 2, hx, static_cast<int>(ty)), c("yellow"), Finish::flat,
                    false);
        } else if (n == "wand") {
            // A white centre with four neighbours in the accent colour forms a small plus around
            // row ty - 1. The lowest of them falls on the shaft's end, so the shaft must already
            // be drawn.
            b.dot(hx, static_cast<int>(ty) - 1, c("white"));
            b.dot(hx - 1, static_cast<int>(ty) - 1, two);
            b.dot(hx + 1, static_cast<int>(ty) - 1, two);
            b.dot(hx, static_cast<int>(ty) - 2, two);
            b.dot(hx, static_cast<int>(ty), two);
        } else if (n == "cane") {
            // The handle is a stroke from the shaft's top towards the side given by o.
            b.paint(b.mask().line(hx, ty, X(3), ty, 1.6), main, Finish::flat, true);
        } else if (n == "rod") {
            // The line hangs from the tip and drops ten rows. As the tip is 20 rows above the
            // hand, it ends ten rows above the hand.
            b.paint(b.mask().line(hx, ty, X(6), ty + 10, 1), c("white"), Finish::flat, false);
        }
    } else if (n == "bow") {
        // Three strokes make a bow that bulges from X(2) out to X(4).
        b.paint(b.mask()
                    .line(X(2), hy - 11, X(4), hy - 5, 1.5)
                    .line(X(4), hy - 5, X(4), hy + 3, 1.5)
                    .line(X(4), hy + 3, X(2), hy + 9, 1.5),
                main, Finish::flat, true);
        // The string uses the same two end points as the limbs, so a change to the limb ends must
        // be repeated here.
        b.line(X(2), hy - 11, X(2), hy + 9, 1, c("white"));
    } else if (n == "crossbow") {
        // Stock and bow have fixed colours and are centred on the hand; main, two and o have no
        // effect.
        b.paint(b.mask().rect(hx - 1, hy - 7, hx + 1, hy + 2), wood, Finish::shaded, true);
        b.paint(b.mask().line(hx - 5, hy - 5, hx + 5, hy - 5, 1.6), c("silver"), Finish::flat, true);
    } else if (n == "shield") {
        Pts heater = {{hx - 5.0, hy - 9.0},
                      {hx + 6.0, hy - 9.0},
                      {hx + 6.0, hy - 2.0},
                      {hx + 0.5, hy + 4.0},
                      {hx - 5.0, hy - 2.0}};
        // Here o selects the form and does not mirror it: a positive o gives the pointed shield,
        // zero or less the round one. Both are centred on hx + 0.5.
        if (o > 0) {
            b.paint(b.mask().polygon(heater), main, Finish::shaded, true);
        } else {
            b.paint(b.mask().ellipse(hx + 0.5, hy - 3, 6, 6.5), main, Finish::shaded, true);
        }
        // The accent follows the form chosen above, a cross on the pointed shield and a boss on
        // the round one. With two equal to main the face stays plain.
        if (two != main) {
            if (o > 0)
                b.paint(b.mask().rect(hx - 1, hy - 8, hx + 1, hy + 1).rect(hx - 4, hy - 5, hx + 5, hy - 4), two,
                        Finish::flat, false);
            else b.ellipse(hx + 0.5, hy - 3, 2.2, 2.2, two, Finish::shiny, false);
        }
    } else if (n == "lamp") {
        // The body, the spout towards the side given by o and the lid are joined in one mask, so
        // they are painted in a single step.
        b.paint(b.mask()
                    .ellipse(hx + 0.5, hy - 2, 4, 2.2)
                    .polygon({{X(3), hy - 3.0}, {X(7), hy - 5.0}, {X(6), hy - 2.0}})
                    .rect(hx - 1, hy - 5, hx + 1, hy - 4),
                main, Finish::shiny, true);
        // A wisp that starts two rows above the spout's tip, X(7), hy - 5, and drifts outwards as
        // it rises.
        b.paint(b.mask().line(X(7), hy - 7, X(8), hy - 11, 1.5), c("ice"), Finish::flat, false);
    } else if (n == "apple" || n == "peach" || n == "orb" || n == "egg" || n == "heart" || n == "coin" || n == "ring" ||
               n == "skull") {
        // Radius of the round props; names without a value of their own use 2.6.
        double r = n == "orb" ? 3.2 : n == "coin" || n == "ring" ? 2 : 2.6;
        if (n == "heart") {
            b.paint(b.mask()
                        .ellipse(hx - 1, hy - 4, 1.8, 1.8)
                        .ellipse(hx + 2, hy - 4, 1.8, 1.8)
                        .polygon({{hx - 2.5, hy - 3.5}, {hx + 3.5, hy - 3.5}, {hx + 0.5, hy + 0.0}}),
                    main, Finish::shaded, true);
            // The heart has its own outline and must leave here, or the round body below would be
            // painted over it.
            return;
        }
        // Setting the centre r above hy rests the shape on the hand: a coin with r = 2 spans hy -
        // 4 to hy. The egg is one unit taller each way, so it reaches hy + 1. The mask is held by
        // value because the ring still has to change it before painting.
        Mask m = b.mask().ellipse(hx + 0.5, hy - r, r, n == "egg" ? r + 1 : r);
        // A pixel counts when its centre is inside, so radius 0.8 around hx + 0.5, hy - 2 removes
        // two pixels, those in rows hy - 3 and hy - 2. Their side neighbours lie about 1.1 away
        // and stay.
        if (n == "ring") m.subtract(b.mask().ellipse(hx + 0.5, hy - r, 0.8, 0.8));
        b.paint(m, main, Finish::shiny, true);
        // The stalk follows the top of the fruit. With hy = 30 and r = 2.6 the top is at 24.8,
        // which the cast cuts to 24, so the stalk is in row 23 and the peach's leaf below is in
        // row 24.
        if (n == "apple") b.dot(hx, static_cast<int>(hy - 2 * r) - 1, c("forest"));
        if (n == "peach") b.dot(hx + 1, static_cast<int>(hy - 2 * r), c("green"));
        if (n == "skull") {
            b.dot(hx - 1, hy - 3, Palette::ink);
            b.dot(hx + 1, hy - 3, Palette::ink);
        }
    } else if (n == "mirror" || n == "compass" || n == "watch") {
        // The mirror's handle and frame both take two, and its glass is cyan, so main has no
        // effect on it.
        if (n == "mirror") b.rect(hx, hy - 2, hx, hy + 1, two, Finish::flat, true);
        if (n == "watch") b.line(hx, hy - 7, hx, hy - 4, 1, c("yellow"));
        b.ellipse(hx + 0.5, hy - 5, 3, 3.5, n == "mirror" ? two : main, Finish::flat, true);
        // This face is one unit smaller in both radii than the ellipse before it, which leaves
        // that one showing as a rim.
        b.ellipse(hx + 0.5, hy - 5, 2, 2.5,
                  n == "watch"     ? c("white")
                  : n == "compass" ? c("white")
                                   : c("cyan"),
                  Finish::shiny, false);
        // The watch and the compass share the same hands, three dark pixels in an L.
        if (n != "mirror") {
            b.dot(hx, hy - 5, Palette::ink);
            b.dot(hx, hy - 6, Palette::ink);
            b.dot(hx + 1, hy - 5, Palette::ink);
        }
    } else if (n == "key") {
        // The ring is at the top and the bit at the lower end, on the side given by o.
        b.paint(b.mask()
                    .ellipse(hx + 0.5, hy - 8, 2.2, 2.2)
                    .line(hx, hy - 6, hx, hy + 3, 1.4)
                    .rect(static_cast<int>(X(1)), hy + 1, static_cast<int>(X(2)), hy + 2),
                main, Finish::flat, true);
    } else if (n == "lyre" || n == "harp") {
        if (n == "lyre") {
            // The two sides and two crossbars form a closed frame, which does not depend on o.
            b.paint(b.mask()
                        .line(hx - 3, hy - 9, hx - 3, hy - 1, 1.5)
                        .line(hx + 4, hy - 9, hx + 4, hy - 1, 1.5)
                        .rect(hx - 3, hy - 1, hx + 4, hy)
                        .rect(hx - 3, hy - 9, hx + 4, hy - 8),
                    main, Finish::flat, true);
            // Four strings, in columns hx - 1 to hx + 2, kept between the crossbars.
            for (int x = hx - 1; x <= hx + 2; x += 1) b.line(x, hy - 7, x, hy - 2, 1, c("white"));
        } else {
            // Four strokes, each starting where the last one ended, form a closed frame that leans
            // towards the side given by o.
            b.paint(b.mask()
                        .line(hx, hy + 2, hx, hy - 11, 1.5)
                        .line(hx, hy - 11, X(7), hy - 7, 1.5)
                        .line(X(7), hy - 7, X(6), hy + 2, 1.5)
                        .line(X(6), hy + 2, hx, hy + 2, 1.5),
                    main, Finish::flat, true);
            // The strings get shorter away from the hand to stay under the sloping top: the first
            // starts at hy - 8.3 and the fifth at hy - 5.5.
            for (int i = 1; i <= 5; ++i) b.line(X(i), hy - 9 + i * 0.7, X(i), hy + 1, 1, c("white"));
        }
    } else if (n == "flute" || n == "pipe" || n == "horn") {
        if (n == "flute") {
            // The flute points up and away from the side given by o, one column for each row.
            b.paint(b.mask().line(hx, hy, X(-8), hy - 8, 1.6), main, Finish::flat, true);
            // Holes at steps 2, 4 and 6. Both coordinates use the same i, which keeps them on the
            // 45-degree line of the flute.
            for (int i = 2; i <= 6; i += 2) b.dot(static_cast<int>(X(-i)), hy - i, Palette::ink);
        } else if (n == "pipe") {
            // The bowl's edges are found by adding -1 and +1 after X(-5) is cast. That keeps the
            // left edge below the right one for either sign of o, and the bowl three pixels wide.
            b.paint(b.mask()
                        .line(hx, hy - 1, X(-4), hy - 4, 1.2)
                        .rect(static_cast<int>(X(-5)) - 1, hy - 7, static_cast<int>(X(-5)) + 1, hy - 4),
                    main, Finish::flat, true);
            // Two separate puffs above the bowl, whose top row is hy - 7; the upper one is a pixel
            // nearer to the hand.
            b.dot(static_cast<int>(X(-5)), hy - 9, c("ice"));
            b.dot(static_cast<int>(X(-4)), hy - 11, c("ice"));
        } else {
            // The horn widens in steps, from a stroke of 1.6 to one of 2.6 and then to the ellipse
            // at its mouth.
            b.paint(b.mask()
                        .line(hx, hy, X(3), hy - 6, 1.6)
                        .line(X(3), hy - 6, X(4), hy - 9, 2.6)
                        .ellipse(X(4.5), hy - 10, 2, 1.5),
                    main, Finish::shaded, true);
        }
    } else if (n == "book" || n == "scroll" || n == "talisman" || n == "cards" || n == "box" || n == "jar" ||
               n == "pouch" || n == "sack" || n == "basket" || n == "bottle" || n == "cup" || n == "teapot" ||
               n == "gourd" || n == "anvil" || n == "pan") {
        if (n == "book") {
            b.rect(hx - 3, hy - 6, hx + 3, hy + 1, main);
            // The stripe stays at hx - 2 whatever o is.
            b.line(hx - 2, hy - 5, hx - 2, hy, 1, two);
        } else if (n == "scroll") {
            b.rect(hx - 1, hy - 7, hx + 2, hy + 2, main);
            // The two rolls are one pixel wider on each side than the sheet and cover its first
            // and last rows, so they are drawn after it.
            b.line(hx - 2, hy - 7, hx + 3, hy - 7, 1, c("tan"));
            b.line(hx - 2, hy + 2, hx + 3, hy + 2, 1, c("tan"));
        } else if (n == "talisman") {
            // Both colours are fixed here, so main and two have no effect.
            b.rect(hx - 1, hy - 7, hx + 2, hy, c("yellow"), Finish::flat);
            b.line(hx, hy - 6, hx + 1, hy - 2, 1, c("red"));
        } else if (n == "cards") {
            b.rect(hx - 3, hy - 6, hx, hy - 1, c("white"), Finish::flat);
            // The second card is three columns to the right and one row lower. It shares column hx
            // with the first and is painted over it there.
            b.rect(hx, hy - 5, hx + 3, hy, c("white"), Finish::flat);
            b.dot(hx + 1, hy - 3, main);
            b.dot(hx - 2, hy - 4, main);
        } else if (n == "box") {
            b.rect(hx - 4, hy - 6, hx + 4, hy + 1, main, Finish::shiny);
            // The band and the clasp just below it both use two.
            b.line(hx - 4, hy - 4, hx + 4, hy - 4, 1, two);
            b.dot(hx, hy - 3, two);
        } else if (n == "jar" || n == "bottle" || n == "gourd") {
            // The gourd is two overlapping ellipses, the lower one reaching up to hy - 5 and the
            // upper one down to hy - 4.5. The jar and the bottle share one shape and differ only
            // in the colour passed in.
            if (n == "gourd")
                b.paint(b.mask().ellipse(hx + 0.5, hy - 2, 3, 3).ellipse(hx + 0.5, hy - 6.5, 2, 2), main,
                        Finish::shaded, true);
            else
                b.paint(b.mask().ellipse(hx + 0.5, hy - 3, 3, 3.5).rect(hx - 1, hy - 8, hx + 1, hy - 6), main,
                        Finish::shiny, true);
        } else if (n == "pouch" || n == "sack") {
            double r = n == "sack" ? 4.5 : 2.8;
            // Because r is added to hy and 1 taken off, the top is at hy - 1 for either size and
            // only the bottom moves: hy + 4.6 for a pouch and hy + 8 for a sack. The small neck
            // reaches up through the hand.
            b.paint(b.mask().ellipse(hx + 0.5, hy + r - 1, r, r).rect(hx - 1, hy - 2, hx + 1, hy), main, Finish::shaded,
                    true);
            // The patch moves with the radius, and the cast drops the fraction: with hy = 30 it is
            // in row 32 for a pouch and row 34 for a sack.
            if (two != main) b.dot(hx, static_cast<int>(hy + r), two);
        } else if (n == "basket") {
            b.paint(
                b.mask().rect(hx - 4, hy - 3, hx + 4, hy + 2).subtract(b.mask().rect(hx - 4, hy + 2, hx - 4, hy + 2)),
                main, Finish::shaded, true);
            // The handle is a ring with everything from row hy - 3 down taken away, which leaves
            // the upper arc. The last rectangle covers only columns 0 to 37 and rows down to 45,
            // so the ring must lie within those limits.
            b.paint(b.mask()
                        .ellipse(hx + 0.5, hy - 3, 4, 3.5)
                        .subtract(b.mask().ellipse(hx + 0.5, hy - 3, 2.8, 2.5))
                        .subtract(b.mask().rect(0, hy - 3, 37, 45)),
                    main, Finish::flat, true);
            b.ellipse(hx - 1.5, hy - 3, 1.5, 1.2, two, Finish::flat, false);
        } else if (n == "cup") {
            // A tapering bowl, a two-pixel stem and a wider foot, with the foot in the stem's last
            // row.
            b.paint(
                b.mask()
                    .polygon({{hx - 3.0, hy - 6.0}, {hx + 4.0, hy - 6.0}, {hx + 2.0, hy - 2.0}, {hx - 1.0, hy - 2.0}})
                    .rect(hx, hy - 2, hx + 1, hy + 1)
                    .rect(hx - 2, hy + 1, hx + 3, hy + 1),
                main, Finish::shiny, true);
        } else if (n == "teapot") {
            // Only the spout uses X, so o decides the side it rises on.
            b.paint(b.mask()
                        .ellipse(hx + 0.5, hy - 2, 3.5, 3)
                        .line(X(3), hy - 2, X(6), hy - 5, 1.5)
                        .rect(hx - 1, hy - 6, hx + 1, hy - 5),
                    main, Finish::shiny, true);
        } else if (n == "anvil") {
            // The horn always points to higher x, since its corners use hx directly and not X.
            b.paint(b.mask()
                        .rect(hx - 5, hy - 4, hx + 5, hy - 2)
                        .polygon({{hx + 5.0, hy - 4.0}, {hx + 8.0, hy - 4.0}, {hx + 5.0, hy - 2.0}})
                        .rect(hx - 2, hy - 2, hx + 2, hy + 2)
                        .rect(hx - 4, hy + 2, hx + 4, hy + 3),
                    main, Finish::shiny, true);
        } else if (n == "pan") {
            // The handle runs from the disc down to hy + 2, past the hand.
            b.paint(b.mask().ellipse(hx + 0.5, hy - 6, 3.5, 3.5).line(hx, hy - 3, hx, hy + 2, 1.5), main, Finish::shiny,
                    true);
        }
    } else if (n == "candle" || n == "lantern") {
        if (n == "candle") {
            // The candle is always white with a yellow flame, whatever main is.
            b.rect(hx - 1, hy - 6, hx + 1, hy, c("white"));
            b.paint(b.mask().ellipse(hx + 0.5, hy - 8, 1.3, 2), c("yellow"), Finish::flat, false);
        } else {
            // The lantern hangs: a short link down from the hand comes first, then the case from
            // hy + 3.
            b.line(hx, hy, hx, hy + 2, 1, Palette::ink);
            b.rect(hx - 2, hy + 3, hx + 2, hy + 8, main, Finish::flat);
            // The light is one pixel smaller than the case on every side, so the case remains as a
            // frame.
            b.rect(hx - 1, hy + 4, hx + 1, hy + 7, c("yellow"), Finish::flat, false);
        }
    } else if (n == "fan" || n == "leaf" || n == "feather") {
        // The fan opens evenly from a single point at the hand, while the leaf and the feather
        // lean towards the side given by o.
        if (n == "fan")
            b.paint(b.mask().polygon({{hx + 0.5, hy + 0.0},
                                      {hx - 5.0, hy - 6.0},
                                      {hx - 1.0, hy - 8.0},
                                      {hx + 2.0, hy - 8.0},
                                      {hx + 6.0, hy - 6.0}}),
                    main, Finish::shaded, true);
        else if (n == "leaf")
            b.paint(b.mask().ellipse(X(2), hy - 6, 2.5, 5).line(hx, hy, X(1), hy - 3, 1), main, Finish::shaded, true);
        else b.paint(b.mask().line(hx, hy, X(3), hy - 9, 2.5), main, Finish::shaded, true);
    } else if (n == "bolt" || n == "lightning") {
        // The points go round the outline in order and all use X, so a negative o mirrors the
        // whole zigzag.
        b.paint(b.mask().polygon({{X(1), hy - 14.0},
                                  {X(5), hy - 14.0},
                                  {X(2), hy - 8.0},
                                  {X(5), hy - 8.0},
                                  {X(-1), hy + 1.0},
                                  {X(1), hy - 6.0},
                                  {X(-2), hy - 6.0}}),
                main, Finish::flat, true);
    } else if (n == "net") {
        b.paint(b.mask().line(hx, hy, hx, hy - 6, 1.4), wood, Finish::flat, true);
        // Kept in a variable because it is used twice, as the painted bag and as the limit for the
        // mesh.
        Mask bag = b.mask().polygon(
            {{hx - 4.0, hy - 6.0}, {hx + 5.0, hy - 6.0}, {hx + 3.0, hy - 13.0}, {hx - 2.0, hy - 13.0}});
        b.paint(bag, main, Finish::flat, true);
        Mask mesh = b.mask();
        // Each k adds two 45-degree strokes that cross the bag's seven rows in opposite
        // directions. The range is wider than the bag because strokes that start outside lean into
        // it: with k = -9 one runs from hx - 9 to hx - 2.
        for (int k = -12; k <= 12; k += 3) {
            mesh.line(hx + k, hy - 6, hx + k + 7, hy - 13, 1);
            mesh.line(hx + k, hy - 6, hx + k - 7, hy - 13, 1);
        }
        // intersect changes mesh, not bag, and cuts off the strokes outside the bag. The shade is
        // taken twice for a stronger contrast: brown becomes darkbrown and then plum.
        b.paint(mesh.intersect(bag), Palette::shadeOf(Palette::shadeOf(main)), Finish::flat, false);
    } else if (n == "quill") {
        b.paint(b.mask().line(hx, hy, X(4), hy - 8, 1.8), c("white"), Finish::shaded, true);
    } else if (n == "rose" || n == "flower") {
        b.line(hx, hy, hx, hy - 6, 1, c("green"));
        // The bloom overlaps the top of the stem, so it is drawn second.
        b.ellipse(hx + 0.5, hy - 7, 2, 2, main, Finish::shaded, true);
    } else if (n == "umbrella") {
        shaft(10, 2, c("darkbrown"), 1.2);
        // Taking away everything from row hy - 9 down leaves the upper half of the ellipse as a
        // dome. As with the basket's handle, the removed area ends at column 37 and row 45. The
        // dome is painted after the shaft, whose top lies under it.
        b.paint(b.mask().ellipse(hx + 0.5, hy - 9, 7, 4).subtract(b.mask().rect(0, hy - 9, 37, 45)), main,
                Finish::shaded, true);
    } else if (n == "fish") {
        // The fish hangs head up: the body reaches down to hy + 6, and the tail starts inside it
        // at hy + 5 and widens to hy + 8.
        b.paint(b.mask()
                    .ellipse(X(0), hy + 2, 2, 4)
                    .polygon({{hx - 2.0, hy + 8.0}, {hx + 3.0, hy + 8.0}, {hx + 0.5, hy + 5.0}}),
                main, Finish::shiny, true);
    } else if (n == "whip" || n == "chain") {
        if (n == "whip")
            b.paint(b.mask().line(hx, hy, X(4), hy + 5, 1).line(X(4), hy + 5, X(2), hy + 11, 1), main, Finish::flat,
                    false);
        else
            for (int i = 0; i < 6; ++i)
                b.paint(b.mask().rect(static_cast<int>(X(i % 2)), hy + i * 2, static_cast<int>(X(i % 2)) + 1,
                                      hy + i * 2 + 1),
                        main, Finish::flat, true);
    } else if (n == "hourglass") {
        // The order of the corners is deliberate: the second and fourth edges cross at hx + 0.5,
        // hy - 3.5, and this makes the two bulbs. Listed around the outline they would give a
        // plain rectangle.
        b.paint(
            b.mask().polygon({{hx - 3.0, hy - 8.0}, {hx + 4.0, hy - 8.0}, {hx - 3.0, hy + 1.0}, {hx + 4.0, hy + 1.0}}),
            c("ice"), Finish::flat, true);
        b.rect(hx - 3, hy - 9, hx + 3, hy - 9, main, Finish::flat, true);
        b.rect(hx - 3, hy + 1, hx + 3, hy + 1, main, Finish::flat, true);
        // The sand fills the lower bulb only, in rows hy - 1 and hy, and goes on after the glass.
        b.rect(hx - 1, hy - 1, hx + 1, hy, c("tan"), Finish::flat, false);
    } else if (n == "tongs") {
        b.paint(b.mask().line(hx, hy, X(2), hy - 9, 1).line(hx, hy, X(-1), hy - 9, 1), main, Finish::flat, true);
        // The cast comes before the -1 and +1, so the piece is three pixels wide for either sign
        // of o. With hx = 20, X(0.5) is 20.5 or 19.5, which gives column 20 or 19 as its middle.
        b.rect(static_cast<int>(X(0.5)) - 1, hy - 10, static_cast<int>(X(0.5)) + 1, hy - 9, c("orange"), Finish::flat,
               true);
    } else if (n == "spindle") {
        b.paint(b.mask().line(hx, hy + 3, hx, hy - 9, 1), wood, Finish::flat, true);
        // Painted over the rod, which still shows above and below it.
        b.ellipse(hx + 0.5, hy - 4, 2, 3, main, Finish::shaded, true);
    } else if (n == "slipper") {
        b.paint(
            b.mask().polygon({{hx - 3.0, hy - 1.0}, {hx + 3.0, hy - 3.0}, {hx + 4.0, hy + 0.0}, {hx - 3.0, hy + 1.0}}),
            main, Finish::shiny, true);
    } else if (n == "birch") {
        // Three twigs spread from the hand to hx - 3, hx and hx + 3 at hy - 10; the dots that
        // follow put leaves near the tips.
        for (int i = -1; i <= 1; ++i) b.line(hx, hy, hx + i * 3, hy - 10, 1, c("darkbrown"));
        b.dot(hx - 3, hy - 9, main);
        b.dot(hx + 3, hy - 8, main);
        b.dot(hx, hy - 11, main);
    } else if (n == "pistol") {
        b.paint(b.mask().rect(hx, hy - 3, static_cast<int>(X(6)), hy - 2).rect(hx - 1, hy - 3, hx + 1, hy + 1), main,
                Finish::flat, true);
    } else if (n == "bone") {
        // The two knobs, at hx - 0.5 and hx + 1.5, lie evenly about the middle of the column, hx +
        // 0.5.
        b.paint(b.mask()
                    .line(hx, hy + 3, hx, hy - 7, 1.6)
                    .ellipse(hx - 0.5, hy - 8, 1.2, 1.2)
                    .ellipse(hx + 1.5, hy - 8, 1.2, 1.2),
                main, Finish::flat, true);
    } else if (n == "flail") {
        b.paint(b.mask().line(hx, hy + 2, hx, hy - 6, 1.4), main, Finish::flat, true);
        // The three strands share the handle's top and end at X(2), X(3) and X(4), each one row
        // lower than the one before.
        for (int i = 0; i < 3; ++i)
            b.paint(b.mask().line(hx, hy - 6, X(2 + i), hy - 3 + i, 1), two, Finish::flat, true);
    } else if (n == "ankh") {
        // A single pixel is taken out of the ellipse to open the loop; the bars join on below it.
        b.paint(b.mask()
                    .ellipse(hx + 0.5, hy - 7, 1.8, 2.3)
                    .subtract(b.mask().rect(hx, hy - 7, hx, hy - 7))
                    .rect(hx - 2, hy - 5, hx + 2, hy - 5)
                    .rect(hx, hy - 5, hx, hy + 1),
                main, Finish::flat, true);
    } else if (n == "wheel" || n == "seal") {
        // The middle must be removed before the spokes are added, as a later subtract would erase
        // them inside the rim.
        b.paint(b.mask()
                    .ellipse(hx + 0.5, hy - 4, 4, 4)
                    .subtract(b.mask().ellipse(hx + 0.5, hy - 4, 2.5, 2.5))
                    .line(hx - 3, hy - 4, hx + 3, hy - 4, 1)
                    .line(hx, hy - 7, hx, hy - 1, 1),
                main, Finish::flat, true);
    } else if (n == "boomerang" || n == "sickle") {
        // Two strokes with the elbow on the side given by o; the second crosses back over the
        // hand's column to X(-3).
        b.paint(b.mask().line(hx, hy, X(2), hy - 6, 1.8).line(X(2), hy - 6, X(-3), hy - 9, 1.8), main, Finish::shiny,
                true);
    } else if (n == "pumpkin") {
        // The stalk and the face are separate steps after the body, so the yellow eyes and mouth
        // lie on top of it.
        b.paint(b.mask().ellipse(hx + 0.5, hy - 3, 4, 3.5), main, Finish::shaded, true);
        b.rect(hx, hy - 8, hx, hy - 7, c("forest"), Finish::flat, true);
        b.dot(hx - 2, hy - 4, c("yellow"));
        b.dot(hx + 2, hy - 4, c("yellow"));
        b.line(hx - 2, hy - 2, hx + 2, hy - 2, 1, c("yellow"));
    } else if (n == "mask") {
        b.paint(b.mask().ellipse(hx + 0.5, hy - 4, 3.5, 4), main, Finish::shaded, true);
        b.dot(hx - 1, hy - 5, Palette::ink);
        b.dot(hx + 2, hy - 5, Palette::ink);
    }
}

// Draws an emblem centred on pixel (cx, cy), entirely in col except for a few fixed details in
// ink, yellow or brown. There is no mirroring here. Names are separate from those of item, so
// "club" and "bolt" have other shapes here, and an unknown name draws nothing.
void PropPainter::emblem(const std::string& n, int cx, int cy, Colour col) {
    Brush& b = b_;
    // The centre of the pixel, used for ellipses and polygons so that they come out even; dots and
    // rectangles take the whole-number cx and cy.
    double x = cx + 0.5, y = cy + 0.5;
    if (n == "bolt")
        b.paint(b.mask().polygon({{x, y - 4},
                                  {x + 3, y - 4},
                                  {x + 1, y - 1},
                                  {x + 3, y - 1},
                                  {x - 2, y + 4},
                                  {x - 0.5, y},
                                  {x - 2.5, y}}),
                col, Finish::flat, false);
    else if (n == "star") {
        // Ten corners that alternate between the star's tips and the notches between them.
        b.paint(b.mask().polygon({{x, y - 4},
                                  {x + 1.2, y - 1.2},
                                  {x + 4, y - 1},
                                  {x + 1.8, y + 1},
                                  {x + 2.5, y + 4},
                                  {x, y + 2.2},
                                  {x - 2.5, y + 4},
                                  {x - 1.8, y + 1},
                                  {x - 4, y - 1},
                                  {x - 1.2, y - 1.2}}),
                col, Finish::flat, false);
    } else if (n == "heart")
        b.paint(b.mask()
                    .ellipse(x - 1.5, y - 1, 1.8, 1.8)
                    .ellipse(x + 1.5, y - 1, 1.8, 1.8)
                    .polygon({{x - 3.2, y - 0.5}, {x + 3.2, y - 0.5}, {x, y + 3.5}}),
                col, Finish::flat, false);
    else if (n == "sun") {
        b.ellipse(x, y, 2.5, 2.5, col, Finish::flat, false);
        // The disc reaches two pixels from the centre, so rays at a distance of four leave a gap
        // of one pixel.
        b.dot(cx, cy - 4, col);
        b.dot(cx, cy + 4, col);
        b.dot(cx - 4, cy, col);
        b.dot(cx + 4, cy, col);
    } else if (n == "moon")
        b.paint(b.mask().ellipse(x, y, 3, 3).subtract(b.mask().ellipse(x + 1.5, y - 1, 2.5, 2.5)), col, Finish::flat,
                false);
    else if (n == "skull") {
        b.paint(b.mask().ellipse(x, y - 1, 2.8, 2.5).rect(cx - 1, cy + 1, cx + 1, cy + 2), col, Finish::flat, false);
        b.dot(cx - 1, cy - 1, Palette::ink);
        b.dot(cx + 1, cy - 1, Palette::ink);
    } else if (n == "eye") {
        b.ellipse(x, y, 3.5, 2, col, Finish::flat, false);
        // The pupil is two pixels wide, cx - 1 and cx, and is drawn over the finished eye.
        b.dot(cx, cy, Palette::ink);
        b.dot(cx - 1, cy, Palette::ink);
    } else if (n == "anchor")
        b.paint(b.mask()
                    .rect(cx, cy - 3, cx, cy + 3)
                    .rect(cx - 2, cy - 2, cx + 2, cy - 2)
                    .line(cx - 3, cy + 1, cx, cy + 3, 1)
                    .line(cx + 3, cy + 1, cx, cy + 3, 1),
                col, Finish::flat, false);
    else if (n == "ankh")
        b.paint(b.mask()
                    .ellipse(x, y - 2.5, 1.6, 2)
                    .rect(cx - 2, cy, cx + 2, cy)
                    .rect(cx, cy, cx, cy + 4)
                    .subtract(b.mask().rect(cx, cy - 3, cx, cy - 2)),
                col, Finish::flat, false);
    else if (n == "circle" || n == "gem")
        b.ellipse(x, y, 2.5, 2.5, col, n == "gem" ? Finish::shiny : Finish::flat, n == "gem");
    else if (n == "diamond")
        b.paint(b.mask().polygon({{x, y - 3.5}, {x + 3, y}, {x, y + 3.5}, {x - 3, y}}), col, Finish::flat, false);
    else if (n == "spade")
        b.paint(b.mask()
                    .ellipse(x - 1.5, y + 0.5, 1.8, 1.8)
                    .ellipse(x + 1.5, y + 0.5, 1.8, 1.8)
                    .polygon({{x - 3.2, y}, {x + 3.2, y}, {x, y - 4}})
                    .rect(cx, cy + 1, cx, cy + 3),
                col, Finish::flat, false);
    else if (n == "club")
        b.paint(b.mask()
                    .ellipse(x, y - 2, 1.5, 1.5)
                    .ellipse(x - 2, y + 0.5, 1.5, 1.5)
                    .ellipse(x + 2, y + 0.5, 1.5, 1.5)
                    .rect(cx, cy, cx, cy + 3),
                col, Finish::flat, false);
    else if (n == "flame")
        b.paint(b.mask().polygon({{x - 2.5, y + 3},
                                  {x + 2.5, y + 3},
                                  {x + 2.5, y},
                                  {x + 1, y - 1.5},
                                  {x, y - 4},
                                  {x - 1, y - 1},
                                  {x - 2.5, y - 1}}),
                col, Finish::flat, false);
    else if (n == "snowflake")
        b.paint(b.mask()
                    .line(x - 3.5, y - 0.5, x + 2.5, y - 0.5, 1)
                    .line(x - 0.5, y - 3.5, x - 0.5, y + 2.5, 1)
                    .line(x - 2.5, y - 2.5, x + 1.5, y + 1.5, 1)
                    .line(x - 2.5, y + 1.5, x + 1.5, y - 2.5, 1),
                col, Finish::flat, false);
    else if (n == "cross")
        b.paint(b.mask().rect(cx - 1, cy - 4, cx, cy + 4).rect(cx - 3, cy - 1, cx + 2, cy), col, Finish::flat, false);
    else if (n == "stripe") b.paint(b.mask().line(cx - 5, cy - 5, cx + 5, cy + 5, 2.5), col, Finish::flat, false);
    else if (n == "buttons") {
        // i takes the values -3, 0 and 3, which gives three buttons with two free rows between
        // them.
        for (int i = -3; i <= 3; i += 3) b.dot(cx, cy + i, col);
    } else if (n == "lion") {
        b.ellipse(x, y, 3, 3, col, Finish::flat, false);
        b.dot(cx - 1, cy, Palette::ink);
        b.dot(cx + 1, cy, Palette::ink);
    } else if (n == "tree") {
        b.ellipse(x, y - 1.5, 3, 2.5, col, Finish::flat, false);
        // The trunk starts at cy, inside the crown, and is painted second so that its top shows in
        // front.
        b.rect(cx, cy, cx, cy + 3, c("brown"), Finish::flat, false);
    } else if (n == "wave") {
        // Four strokes joined end to end, with crests at cx - 2 and cx + 2.
        b.paint(b.mask()
                    .line(cx - 4, cy, cx - 2, cy - 2, 1)
                    .line(cx - 2, cy - 2, cx, cy, 1)
                    .line(cx, cy, cx + 2, cy - 2, 1)
                    .line(cx + 2, cy - 2, cx + 4, cy, 1),
                col, Finish::flat, false);
    } else if (n == "flower" || n == "lily") {
        b.paint(b.mask()
                    .ellipse(x, y - 2, 1.3, 1.8)
                    .ellipse(x - 2, y, 1.8, 1.3)
                    .ellipse(x + 2, y, 1.8, 1.3)
                    .ellipse(x, y + 2, 1.3, 1.8),
                col, Finish::flat, false);
        // The yellow centre goes on after the four petals.
        b.dot(cx, cy, c("yellow"));
    } else if (n == "scarab") {
        b.ellipse(x, y, 2.5, 3, col, Finish::flat, false);
        b.line(cx - 4, cy - 2, cx - 2, cy - 1, 1, col);
        b.line(cx + 4, cy - 2, cx + 2, cy - 1, 1, col);
        // The dark line down the back has to follow the body, or the ellipse would cover it.
        b.line(cx, cy - 2, cx, cy + 2, 1, Palette::ink);
    } else if (n == "feather") b.paint(b.mask().line(cx - 2, cy + 3, cx + 2, cy - 3, 2), col, Finish::flat, false);
}

}  // namespace pixelart
