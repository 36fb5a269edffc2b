// The two ways of taking a printed character from the raster into a cell of a sheet.
// Only exact black is ink, and only the raster's first 16 rows count.
#pragma once

#include "platform/graphics/surface.h"

namespace zelmora {

// One blank column on either side of the ink.
struct Margins {
    bool left = false;
    bool right = false;
};

// Copies the raster's first `count` columns and leaves the rest of the cell as it is.
void FitFixed(Surface& sheet, const Surface& raster, int cell, int count);

// Copies the inked columns with their margins, repaints the rest of the cell, and returns the
// cell's new column count, 1 to 16.
int FitProportional(Surface& sheet, const Surface& raster, int cell, Margins margins);

}  // namespace zelmora
