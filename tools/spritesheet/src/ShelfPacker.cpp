// Places named rectangles on a sheet of fixed width, shelf by shelf, with a gap between them.
#include "tools/spritesheet/src/ShelfPacker.hpp"

#include <algorithm>
#include <stdexcept>

namespace spritesheet {

// Sorts by height so that each shelf's first item sets its height, fills shelves from the left,
// then sorts by name again for the caller. Input positions are overwritten.
std::vector<Placement> ShelfPacker::pack(std::vector<Placement> items, int& sheetHeight) const {
    std::sort(items.begin(), items.end(), [](const Placement& a, const Placement& b) {
        if (a.h != b.h) return a.h > b.h;
        return a.name < b.name;
    });
    int x = 0, y = 0, shelf = 0;
    for (auto& p : items) {
        if (p.w > width_)
            throw std::runtime_error("frame \"" + p.name + "\" is " + std::to_string(p.w) +
                                     " px wide, wider than the sheet");
        // The gap counts only between neighbours: at width 100 and gap 1, a 60 leaves x at 61, so
        // a 40 starts a new shelf but a 39 fits.
        if (x > 0 && x + p.w > width_) {
            y += shelf + gap_;
            x = 0;
            shelf = 0;
        }
        p.x = x;
        p.y = y;
        x += p.w + gap_;
        shelf = std::max(shelf, p.h);
    }
    sheetHeight = items.empty() ? 1 : y + shelf;
    std::sort(items.begin(), items.end(), [](const Placement& a, const Placement& b) { return a.name < b.name; });
    return items;
}

}  // namespace spritesheet
