// Where a cell, a glyph pixel and a strip column lie on a sheet, and the sheet's three colours.
//
// A sheet holds one set: 16 rows of 16 cells, each a glyph with a ring of one pixel around it.
// Below the cells lies the width strip, with one pixel column for each cell's width byte.
#pragma once

#include <optional>

#include "platform/graphics/surface.h"
#include "store/font_store.h"

namespace zelmora {

inline constexpr Colour kInk = 0x000000;
inline constexpr Colour kPaper = 0xFFFFFF;
inline constexpr Colour kBackground = 0xE3DFE0;  // Every pixel that carries no data.

inline constexpr int kCellsPerRow = 16;
inline constexpr int kCellSize = kGlyphSize + 2;
inline constexpr int kGridSize = kCellsPerRow * kCellSize;
inline constexpr int kStripHeight = 8;
inline constexpr Size kSheetSize{kGridSize, kGridSize + kStripHeight};

inline Surface BlankSheet() {
    return {kSheetSize, kBackground};
}

// The top-left pixel of the cell's box.
constexpr Point CellCorner(int cell) {
    return {cell % kCellsPerRow * kCellSize + 1, cell / kCellsPerRow * kCellSize + 1};
}

// Column and row count from 0.
constexpr Point GlyphPixel(int cell, int column, int row) {
    return CellCorner(cell) + Point{column + 1, row + 1};
}

// Row 0, at the top, holds the most significant bit.
constexpr Point StripPixel(int cell, int row) {
    return {cell + 1, kGridSize + 1 + row};
}

constexpr std::optional<int> CellAt(Point pixel) {
    if (pixel.x < 1 || pixel.x > kGridSize || pixel.y < 1 || pixel.y > kGridSize) return {};
    return (pixel.y - 1) / kCellSize * kCellsPerRow + (pixel.x - 1) / kCellSize;
}

}  // namespace zelmora
