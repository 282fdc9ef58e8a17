// The open level's five rows laid out as the 5 x 5 grid or as the strip of 25 characters, and the
// remembered place of the level holder that the zoom back to the grid starts from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace brellmoor {

class GridZapper {
public:
    static inline const std::string COLS_DISPLAY = "COLS_DISPLAY";
    static inline const std::string ROWS_DISPLAY = "ROWS_DISPLAY";
    // The height of the open level's first row picture, and the gap between two rows (scale).
    static inline double ROW_HEIGHT = 0;
    static inline double Y_OFFSET = 0;

    // Takes the gaps from the display scale, which must be known by then.
    GridZapper();

    // The level holder's x that centres strip place `position` (0 to 24) at the tile zoom.
    static double characterStripX(int position);

    // Keeps the open level's rows (row 1 first); sets ROW_HEIGHT and the cell height.
    void setGrid(const std::vector<engine::DisplayObject*>& rows);
    // Rows stacked; the holder jumps to the remembered place unless none is kept or its y is 0.
    void toCols(engine::DisplayObject* holder);
    // Rows side by side, one cell pitch across the row boundaries.
    void toRows();
    // Holder y 0 and, from character 6 on, its x centring character `n` (1 to 25).
    void adjustXY(int n, engine::DisplayObject* holder);
    void saveGridPosition(const engine::DisplayObject* holder);
    // Remembers the grid-layout place of strip place `pos` at the tile zoom (no centring term).
    void setCurrentPosition(int pos);
    void resetCorrectionPositions();

    std::optional<double> correctionX;
    std::optional<double> correctionY;
    std::string currentState;

private:
    static inline double MARGEN_OFFSET_CHARACTER = 0;

    std::vector<engine::DisplayObject*> rowsArray;
    int totalElements = 0;
    double rowWidth = 0;
};

}  // namespace brellmoor
