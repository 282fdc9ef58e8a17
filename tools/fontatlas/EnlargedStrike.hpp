// A native strike copied pixel for pixel at a whole-number enlargement, with its own digit step.
#pragma once

#include "tools/fontatlas/FontList.hpp"
#include "tools/fontatlas/Strike.hpp"

namespace fontatlas {

class EnlargedStrike {
public:
    // Every glyph, metric and advance of `from` times `e.times`; the strike is named `e.size`
    // and its digits advance `e.digitAdvance`.
    static Strike make(const Strike& from, const Enlargement& e);
};

}  // namespace fontatlas
