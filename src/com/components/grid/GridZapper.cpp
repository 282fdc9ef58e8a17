// The grid layout, the character strip and the remembered zoom place of the level holder.
#include "src/com/components/grid/GridZapper.hpp"

#include <cmath>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/GridElementSizeModel.hpp"

namespace brellmoor {

// Both gaps are static, so a new GridZapper renews them for every user of the class.
GridZapper::GridZapper() {
    const Utils& utils = Utils::getInstance();
    Y_OFFSET = utils.scale;
    MARGEN_OFFSET_CHARACTER = 4 * utils.characterScale;
}

double GridZapper::characterStripX(int position) {
    // For example, with zoom 2, cell width 100, stage width 800 and character width 100, place 3
    // gives -600 + 400 - 100 = -300.
    const Utils& utils = Utils::getInstance();
    const double zoom = Constants::ZOOM_IN_SCALE;
    return std::trunc(std::trunc(position * zoom * -GridElementSizeModel::WIDTH) + utils.stageWidth / 2.0 -
                      zoom * utils.characterInfo.width / 2.0);
}

void GridZapper::setGrid(const std::vector<engine::DisplayObject*>& rows) {
    rowsArray = rows;
    totalElements = static_cast<int>(rows.size());
    // Without rows the earlier sizes stay, and the layouts move no row.
    if (rows.empty()) return;
    rowWidth = rows.front()->width();
    ROW_HEIGHT = rows.front()->height();
    // setCurrentPosition() reads this shared cell height, so the rows must be set before it is
    // called.
    GridElementSizeModel::HEIGHT = ROW_HEIGHT + Y_OFFSET;
}

void GridZapper::toCols(engine::DisplayObject* holder) {
    currentState = COLS_DISPLAY;
    for (int i = 0; i < totalElements; ++i) {
        rowsArray[static_cast<std::size_t>(i)]->setPosition(0, std::floor(i * (Y_OFFSET + ROW_HEIGHT)));
    }
    if (correctionX && correctionY && *correctionY != 0) holder->setPosition(*correctionX, *correctionY);
}

void GridZapper::toRows() {
    currentState = ROWS_DISPLAY;
    for (int i = 0; i < totalElements; ++i) {
        rowsArray[static_cast<std::size_t>(i)]->setPosition(std::floor(i * rowWidth) + i * MARGEN_OFFSET_CHARACTER, 0);
    }
}

void GridZapper::adjustXY(int n, engine::DisplayObject* holder) {
    holder->setY(0);
    // Characters count from 1 and strip places from 0, so character 6 is place 5. Up to character
    // 5 the holder keeps its x.
    if (n > 5) holder->setX(characterStripX(n - 1));
}

void GridZapper::saveGridPosition(const engine::DisplayObject* holder) {
    correctionX = holder->x();
    correctionY = holder->y();
}

void GridZapper::setCurrentPosition(int pos) {
    // With five columns, place 7 is column 2 of row 1. Places in row 0 give a y of 0, for which
    // toCols() leaves the holder where it is.
    const int tileI = pos % Constants::GRID_COLUMNS;
    const int tileJ = pos / Constants::GRID_COLUMNS;
    const double zoom = Constants::ZOOM_IN_SCALE;
    correctionX = std::floor(std::trunc(zoom * (-tileI * GridElementSizeModel::WIDTH)));
    correctionY = std::floor(std::trunc(zoom * (-tileJ * GridElementSizeModel::HEIGHT)));
}

// Until a place is remembered again, toCols() stacks the rows without moving the holder.
void GridZapper::resetCorrectionPositions() {
    correctionX.reset();
    correctionY.reset();
}

}  // namespace brellmoor
