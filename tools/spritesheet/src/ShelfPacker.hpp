// Places named rectangles on a sheet of fixed width, shelf by shelf, with a gap between them.
#pragma once

#include <string>
#include <vector>

namespace spritesheet {

struct Placement {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

class ShelfPacker {
public:
    ShelfPacker(int sheetWidth, int gap) : width_(sheetWidth), gap_(gap) {}
    // Tallest first (then by name), left to right; the result is sorted by name.
    // Throws when a rectangle is wider than the sheet.
    std::vector<Placement> pack(std::vector<Placement> items, int& sheetHeight) const;

private:
    int width_;
    int gap_;
};

}  // namespace spritesheet
