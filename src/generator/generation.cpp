/*
 * Works through the cells in order, redraws those that IsRedrawn lets through and draws each
 * cell's width into the strip.
 */
#include "generator/generation.h"

#include <algorithm>

#include "sheet/width_strip.h"

namespace zelmora {
namespace {

constexpr std::array kSpaceCodes{0x0120, 0x0320, 0x1200};

bool IsRedrawn(const Generation& generation, int cell) {
    if (!generation.flags[cell]) return false;
    // Without emptying, a flagged cell that has no character keeps its glyph.
    if (!generation.options.emptyUnusedCells) return generation.characters[cell].has_value();
    const bool isSpace = std::ranges::count(kSpaceCodes, CodeOf(generation.set, cell)) > 0;
    // While emptying, a spared space stays even if the list gives it a character.
    return !(isSpace && generation.options.spareSpaceCells);
}

}  // namespace

Preview GeneratePreview(Preview preview, const Generation& generation,
                        const CharacterRenderer& render) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        // A reference, so a fitted width lands in the preview's table and is also what the strip
        // shows.
        int& width = preview.widths[cell];
        if (IsRedrawn(generation, cell)) {
            const Surface& raster = render(generation.characters[cell]);
            if (generation.options.proportional) {
                width = FitProportional(preview.sheet, raster, cell, generation.options.margins);
            } else {
                FitFixed(preview.sheet, raster, cell, width);
            }
        }
        DrawWidthBits(preview.sheet, cell, WidthByte(width));
    }
    return preview;
}

}  // namespace zelmora
