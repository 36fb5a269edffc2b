// The enlarged picture of one cell.
#pragma once

#include "platform/graphics/surface.h"

namespace zelmora {

// Draws the cell's first `count` columns, at most 17, as blocks in the colours they have on the
// sheet. The caller clears the view first.
void MagnifyCell(Surface& view, const Surface& sheet, int cell, int count);

}  // namespace zelmora
