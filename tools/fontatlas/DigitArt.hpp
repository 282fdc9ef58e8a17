// Digits of our own, drawn as rows of '#' and '.', that take the place of a face's digits.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/fontatlas/Strike.hpp"

namespace fontatlas {

// The file holds "advance N" (the pen step of every digit), then one block per digit 0-9:
//   glyph 7
//   #####
//   ....#
//   end
// Column 0 is the pen; the last row stands on the baseline. '#' is lit, '.' is clear.
class DigitArt {
public:
    // Throws std::runtime_error naming the file and line of a fault.
    static DigitArt read(const std::string& path);
    // Replaces the ten digits of the strike with these (their advance included).
    void drawInto(Strike& strike) const;

private:
    int advance_ = 0;
    std::array<std::vector<std::string>, 10> rows_;
};

}  // namespace fontatlas
