#include "generator/fit.h"

#include <algorithm>

#include "sheet/geometry.h"

namespace zelmora {
namespace {

// Ink is looked for in the raster's columns 1 to this one.
constexpr int kLastScannedColumn = 18;

// A run of raster columns.
struct Columns {
    int first;
    int count;
};

bool IsBlankColumn(const Surface& raster, int x) {
    for (int y = 1; y <= kGlyphSize; ++y) {
        if (raster.Pixel({x, y}) == kInk) return false;
    }
    return true;
}

// Without any ink, no columns just beyond the scanned ones.
Columns InkedColumns(const Surface& raster) {
    int first = 1;
    while (first <= kLastScannedColumn && IsBlankColumn(raster, first)) ++first;
    int last = kLastScannedColumn;
    while (last >= first && IsBlankColumn(raster, last)) --last;
    return {first, last - first + 1};
}

// A count of 17 would mark the code as having no glyph. So what does not fit into 16 columns loses
// its right margin, then its left margin, then ink on the right.
Columns WithMargins(Columns ink, Margins wanted) {
    const int left = wanted.left && ink.count < kGlyphSize ? 1 : 0;
    const int right = wanted.right ? 1 : 0;
    const int count = ink.count == 0 ? 1 : std::min(left + ink.count + right, kGlyphSize);
    return {ink.first - left, count};
}

void CopyColumns(Surface& sheet, const Surface& raster, int cell, Columns columns) {
    for (int row = 0; row < kGlyphSize; ++row) {
        for (int column = 0; column < columns.count; ++column) {
            const bool ink = raster.Pixel({columns.first + column, row + 1}) == kInk;
            sheet.SetPixel(GlyphPixel(cell, column, row), ink ? kInk : kPaper);
        }
    }
}

}  // namespace

void FitFixed(Surface& sheet, const Surface& raster, int cell, int count) {
    const bool meaningless = count > ColumnCount(kNoGlyph);
    CopyColumns(sheet, raster, cell, {1, meaningless ? kGlyphSize : count});
}

int FitProportional(Surface& sheet, const Surface& raster, int cell, Margins margins) {
    const Columns columns = WithMargins(InkedColumns(raster), margins);
    CopyColumns(sheet, raster, cell, columns);
    // Up to the first glyph column of the next cell.
    sheet.FillRectangle(GlyphPixel(cell, columns.count, 0), {kCellSize - columns.count, kGlyphSize},
                        kBackground);
    return columns.count;
}

}  // namespace zelmora
