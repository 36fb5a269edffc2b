/*
 * Runs one table of cases through the generation of a preview and checks what becomes of a single
 * cell. Each case starts from a blank sheet whose cell holds question marks, so pixels that were
 * left alone can be told from paper, ink and background. The rendered ink is the same throughout,
 * which leaves the options, the flag, the code and the old width to decide the outcome. The result
 * is then read from the glyph's pixels, the width bits drawn on the sheet and the width list.
 */
#include "generator/generation.h"

#include <gtest/gtest.h>

#include "sheet/geometry.h"
#include "sheet/width_strip.h"
#include "support/pictures.h"

namespace zelmora {
namespace {

constexpr FitOptions kFixed{.margins = {}};
constexpr FitOptions kProportional{.proportional = true, .margins = {}};
constexpr FitOptions kEmptying{.proportional = true, .margins = {}, .emptyUnusedCells = true};
constexpr FitOptions kSparing{.proportional = true, .margins = {}, .spareSpaceCells = true};
// The values go by position: proportional, margins, emptyUnusedCells, spareSpaceCells. Reordering
// the fields of FitOptions would change what these cases test.
constexpr FitOptions kEmptyingAndSparing{true, {}, true, true};

TEST(Generation, DecidesWhatBecomesOfACell) {
    const struct {
        const char* name;
        FitOptions options;
        int code;
        bool flag;
        Character character;
        int widthByte;
        std::string row;  // The cell starts as "????", and every character prints as " ##".
        int newWidthByte;
    } cases[] = {
        {"fixed", kFixed, 5, true, 'a', 2, ".##?", 2},
        {"proportional", kProportional, 5, true, 'a', 2, "##  ", 1},
        {"flag clear", kEmptying, 5, false, 'a', 2, "????", 2},
        {"no character", kProportional, 5, true, {}, 2, "????", 2},
        {"no character, emptying", kEmptying, 5, true, {}, 2, ".   ", 0},
        {"no glyph, fixed", kFixed, 5, true, 'a', 16, ".##.", 16},
        {"no glyph, proportional", kProportional, 5, true, 'a', 16, "##  ", 1},
        {"255, not redrawn", kProportional, 5, true, {}, 255, "????", 255},
        {"255, fixed", kFixed, 5, true, 'a', 255, ".##.", 255},
        {"255, proportional", kProportional, 5, true, 'a', 255, "##  ", 1},
        {"first space", kEmptyingAndSparing, 0x0120, true, 'a', 2, "????", 2},
        {"second space", kEmptyingAndSparing, 0x0320, true, {}, 2, "????", 2},
        {"third space", kEmptyingAndSparing, 0x1200, true, 'a', 2, "????", 2},
        {"no space", kEmptyingAndSparing, 0x0220, true, 'a', 2, "##  ", 1},
        {"space, not emptying", kSparing, 0x0120, true, 'a', 2, "##  ", 1},
        {"space, not sparing", kEmptying, 0x0120, true, {}, 2, ".   ", 0},
    };
    Surface raster({32, 32}, kBackground);
    // Each call paints and returns the same surface, so a result holds only until the next call.
    const auto render = [&](Character character) -> const Surface& {
        Paint(raster, {1, 1}, {character ? " ##" : "   "});
        return raster;
    };
    for (const auto& row : cases) {
        const int cell = row.code % 256;
        // Cells lie 18 pixels apart, sixteen to a row: cell 0x20 is column 0 of row 2, so its
        // glyph starts at (2, 38).
        const Point glyph{18 * (cell % 16) + 2, 18 * (cell / 16) + 2};
        Preview preview{BlankSheet(), {}};
        Paint(preview.sheet, glyph, {"????"});
        // The list counts columns, one more than the width byte. The bits on the sheet are not set
        // here, so even a cell that is kept must get them from this list.
        preview.widths.fill(row.widthByte + 1);
        Generation generation{row.code / 256, {}, {}, row.options};
        generation.characters[cell] = row.character;
        generation.flags[cell] = row.flag;

        preview = GeneratePreview(preview, generation, render);
        EXPECT_EQ(RowsOf(preview.sheet, glyph, {4, 1}), Rows{row.row}) << row.name;
        EXPECT_EQ(ReadWidthBits(preview.sheet, cell), row.newWidthByte) << row.name;
        EXPECT_EQ(preview.widths[cell], row.newWidthByte + 1) << row.name;
    }
}

}  // namespace
}  // namespace zelmora
