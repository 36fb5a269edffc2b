/*
 * Checks how a raster is copied into a cell, either with a given number of columns or with a
 * number found from its ink and margins. Start paints both surfaces, the fit under test changes
 * the sheet, and LastGlyphRow checks that the cell's left and lower edges are untouched before it
 * returns the last row as text.
 */
#include "generator/fit.h"

#include <gtest/gtest.h>

#include "sheet/geometry.h"
#include "support/pictures.h"

namespace zelmora {
namespace {

// Fits a raster whose 16th row is given into cell 17 of a grey sheet.
class Fit : public testing::Test {
protected:
    void Start(const std::string& rasterRow) {
        raster.Fill(kBackground);
        // The solid row below the given one must not be copied, or the grey row that LastGlyphRow
        // checks under the glyph would show it.
        Paint(raster, {1, 16}, {rasterRow, std::string(32, '#')});
        Paint(sheet, {19, 19}, Rows(18, std::string(20, '?')));
    }

    // From the first glyph column to the first one of the next cell.
    std::string LastGlyphRow() const {
        EXPECT_EQ(RowsOf(sheet, {19, 19}, {1, 18}), Rows(18, "?"));
        EXPECT_EQ(RowsOf(sheet, {19, 36}, {20, 1}), Rows{std::string(20, '?')});
        return RowsOf(sheet, {20, 35}, {19, 1}).front();
    }

    Surface raster{{32, 32}, kBackground};
    Surface sheet = BlankSheet();
};

// Counts of 1, 4 and 17 copy that many columns, 17 going one beyond the glyph, while 18 and 256
// copy 16.
TEST_F(Fit, FixedCopiesTheCellsOwnColumns) {
    for (const auto& [count, row] : {std::pair{1, "#??????????????????"},
                                     {4, "#..#???????????????"},
                                     {17, "#..#...........##??"},
                                     {18, "#..#...........#???"},
                                     {256, "#..#...........#???"}}) {
        Start("#? #           ####");
        FitFixed(sheet, raster, 17, count);
        EXPECT_EQ(LastGlyphRow(), row) << count;
    }
}

// Ink 14 columns wide and two margins make 16; at 15 one margin fits, the left one first, and at
// 16 none does. In "column 19 as margin" the ink counts up to column 18, which is 14 columns, and
// column 19 comes along as the margin with its own ink, which makes 15.
TEST_F(Fit, ProportionalTakesTheInkAndTheMarginsThatFit) {
    const struct {
        const char* name;
        std::string raster;
        Margins margins;
        std::string columns;
    } cases[] = {
        {"both margins", "  #      #", {true, true}, ".#......#."},
        {"left margin", "  #      #", {true, false}, ".#......#"},
        {"no margin", "? #      #?", {false, false}, "#......#"},
        {"margin outside the raster", "#     #", {true, false}, ".#.....#"},
        {"column 19 as margin", "    #            ##", {false, true}, "#............##"},
        {"no ink", "", {true, true}, "."},
        {"ink in column 19 only", "                  #", {false, false}, "#"},
        {"the same with a margin", "                  #", {true, false}, "."},
        {"14 keep both margins", " #            #", {true, true}, ".#............#."},
        {"15 lose the right one", " #             #", {true, true}, ".#.............#"},
        {"15 keep a lone right one", " #             #", {false, true}, "#.............#."},
        {"16 lose both", " #              #", {true, true}, "#..............#"},
        {"18 are clipped", "#              ###", {true, true}, "#..............#"},
    };
    for (const auto& [name, rasterRow, margins, columns] : cases) {
        Start(rasterRow);
        EXPECT_EQ(FitProportional(sheet, raster, 17, margins), std::ssize(columns)) << name;
        EXPECT_EQ(LastGlyphRow(), columns + std::string(18 - columns.size(), ' ') + "?") << name;
    }
}

}  // namespace
}  // namespace zelmora
