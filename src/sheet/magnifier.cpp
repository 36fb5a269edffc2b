/*
 * Enlarges one cell of a sheet, painting a square block for each of its pixels.
 */
#include "sheet/magnifier.h"

#include <algorithm>

#include "sheet/geometry.h"

namespace zelmora {
namespace {

// One more than the block's side, which leaves a line of the view's background between blocks.
constexpr int kBlockPitch = 9;
constexpr Size kBlockSize{8, 8};

}  // namespace

void MagnifyCell(Surface& view, const Surface& sheet, int cell, int count) {
    // A width byte can stand for 256 columns, far more than a cell has, hence the cap.
    for (int column = 0; column < std::min(count, ColumnCount(kNoGlyph)); ++column) {
        for (int row = 0; row < kGlyphSize; ++row) {
            const Point block{(column + 1) * kBlockPitch, (row + 1) * kBlockPitch};
            view.FillRectangle(block, kBlockSize, sheet.Pixel(GlyphPixel(cell, column, row)));
        }
    }
}

}  // namespace zelmora
