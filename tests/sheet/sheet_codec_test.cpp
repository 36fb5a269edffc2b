/*
 * Checks both directions of the sheet codec: a set drawn into a picture, and a picture decoded
 * into a store. Drawing is compared with hand-written rows and with `FontBytes::Sheet`, which
 * works the picture out from the raw font bytes. Decoding is judged by the tables it leaves
 * behind, including those of sets it must not touch.
 */
#include "sheet/sheet_codec.h"

#include <gtest/gtest.h>

#include "sheet/bit_string.h"
#include "sheet/geometry.h"
#include "sheet/width_strip.h"
#include "store/font_file.h"
#include "support/font_bytes.h"
#include "support/temp_folder.h"

namespace zelmora {
namespace {

FontStore StoreOf(const FontBytes& font) {
    const TempFolder folder;
    return ReadFontFile(folder.Write("a.dat", font.bytes)).store;
}

TEST(BitString, PadsAndCutsToEightCharacters) {
    EXPECT_EQ(PadBits(""), "00000000");
    EXPECT_EQ(PadBits("101"), "00000101");
    EXPECT_EQ(PadBits("1111000011"), "11000011");
    EXPECT_EQ(BitsToValue(""), 0);
}

// Code 0x0211 is cell 0x11 of set 2, one cell right and one down, so its border starts at (19,
// 19). Width 2 shows columns 0 to 2. Byte 17 is column 1 in the lower half, lowest bit on top.
TEST(DrawSet, PutsAGlyphAndItsWidthWhereTheyBelong) {
    FontStore store;
    store.WidthTable[0x0211] = 2;
    store.WidthTable[0x0212] = 16;
    Glyph& glyph = store.GlyphTable[0x0211];
    glyph[0] = 0x01;
    glyph[1] = 0x80;
    glyph[3] = 0xFF;  // Beyond the width.
    glyph[17] = 0x01;
    glyph[18] = 0x80;
    Surface sheet = BlankSheet();
    DrawSet(sheet, store, 2);

    EXPECT_EQ(
        RowsOf(sheet, {19, 19}, {5, 18}),
        (Rows{"     ", " #.. ", " ... ", " ... ", " ... ", " ... ", " ... ", " ... ", " .#. ",
              " .#. ", " ... ", " ... ", " ... ", " ... ", " ... ", " ... ", " ..# ", "     "}));
    EXPECT_EQ(RowsOf(sheet, {37, 19}, {18, 18}), Rows(18, std::string(18, ' ')));
    // Each cell owns one strip column, highest bit on top: 2 inks the seventh row, 16 the fourth.
    EXPECT_EQ(RowsOf(sheet, {18, 289}, {2, 8}),
              (Rows{"..", "..", "..", ".#", "..", "..", "#.", ".."}));
}

TEST(DrawSet, MatchesAnIndependentDrawingForEveryWidthByte) {
    FontBytes font = FontBytes::Noise();
    // Written past `SetWidth`, so noise stays in the hidden columns and both drawings must leave
    // it out.
    for (int cell = 0; cell < 256; ++cell) font.bytes[0x0500 + cell] = static_cast<char>(cell);
    const FontStore store = StoreOf(font);
    for (const int set : {0, 5, 255}) {
        Surface sheet = BlankSheet();
        DrawSet(sheet, store, set);
        EXPECT_EQ(RowsOf(sheet), font.Sheet(set)) << set;
    }
}

TEST(DecodeSheet, ReplacesOneSetAndClearsWhatTheWidthsLeaveOut) {
    const FontBytes drawn = FontBytes::Tidy(2);
    Surface sheet = BlankSheet();
    Paint(sheet, {1, 1}, drawn.Sheet(9));
    // Inks every border and hidden column, which decoding must ignore.
    for (int y = 1; y <= 288; ++y) {
        for (int x = 1; x <= 288; ++x) {
            if (sheet.Pixel({x, y}) == kBackground) sheet.SetPixel({x, y}, kInk);
        }
    }
    FontStore store = StoreOf(FontBytes::Noise());
    FontStore expected = store;
    const FontStore source = StoreOf(drawn);
    for (int code = 0x0900; code <= 0x09FF; ++code) {
        expected.WidthTable[code] = source.WidthTable[code];
        expected.GlyphTable[code] = source.GlyphTable[code];
    }
    DecodeSheet(sheet, store, 9);
    EXPECT_TRUE(store == expected);
}

TEST(DecodeSheet, AnImpureColourIsInkInAGlyphButSpoilsAStripColumn) {
    Surface sheet = BlankSheet();
    int y = 2;
    for (const Colour colour : {kPaper, kBackground, 0xFFFFFEu, kBackground + 1, 0x0000FFu, kInk}) {
        sheet.SetPixel({2, y++}, colour);
    }
    sheet.SetPixel({3, 2}, kInk);
    DrawWidthBits(sheet, 0, 15);
    // Spoils bit 0 of cell 0. The byte then reads as 0, not 15 or 14, so the ink in column 1 is
    // dropped too.
    Paint(sheet, {1, 296}, {"?"});

    FontStore store;
    DecodeSheet(sheet, store, 0);
    EXPECT_EQ(store.WidthTable[0], 0);
    EXPECT_EQ(store.GlyphTable[0], Glyph{0b0011'1100});
}

}  // namespace
}  // namespace zelmora
