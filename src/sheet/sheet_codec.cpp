/*
 * Translates a set between the store's bytes and the pixels of a sheet. Both directions go cell by
 * cell and share PixelOfBit, so they agree on where each bit lies. Width bytes travel in the strip
 * below the cells and decide how many columns of a glyph are drawn or read.
 */
#include "sheet/sheet_codec.h"

#include "sheet/bit_string.h"
#include "sheet/geometry.h"
#include "sheet/width_strip.h"

namespace zelmora {
namespace {

// A glyph byte's bit string runs upwards from the bottom row of its half.
Point PixelOfBit(int cell, int half, int column, int position) {
    // Position 0, the most significant bit, lies in row kHalfHeight - 1 for the upper half, and
    // the last position in row 0. The lower half is the same, kHalfHeight rows further down.
    return GlyphPixel(cell, column, (half + 1) * kHalfHeight - 1 - position);
}

void DrawGlyph(Surface& sheet, int cell, const Glyph& glyph, int columns) {
    for (int half = 0; half < kGlyphHalves; ++half) {
        for (int column = 0; column < columns; ++column) {
            const std::string_view bits = ByteToBits(glyph[GlyphByteIndex(half, column)]);
            for (int i = 0; i < kHalfHeight; ++i) {
                sheet.SetPixel(PixelOfBit(cell, half, column, i), bits[i] == '1' ? kInk : kPaper);
            }
        }
    }
}

Glyph ReadGlyph(const Surface& sheet, int cell, int columns) {
    // Zeroed, since the loops below fill only the columns within the width.
    Glyph glyph{};
    std::string bits(kHalfHeight, '0');
    for (int half = 0; half < kGlyphHalves; ++half) {
        for (int column = 0; column < columns; ++column) {
            for (int i = 0; i < kHalfHeight; ++i) {
                const Colour colour = sheet.Pixel(PixelOfBit(cell, half, column, i));
                // Background counts as empty because a cell that has just been widened still has
                // that colour in its new columns.
                bits[i] = colour == kPaper || colour == kBackground ? '0' : '1';
            }
            glyph[GlyphByteIndex(half, column)] = static_cast<std::uint8_t>(BitsToValue(bits));
        }
    }
    return glyph;
}

}  // namespace

void DrawSet(Surface& sheet, const FontStore& store, int set) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int code = CodeOf(set, cell);
        DrawGlyph(sheet, cell, store.GlyphTable[code], UsedColumns(store.WidthTable[code]));
        DrawWidthBits(sheet, cell, store.WidthTable[code]);
    }
}

void DecodeSheet(const Surface& sheet, FontStore& store, int set) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int code = CodeOf(set, cell);
        // The width comes first, as the next line reads the glyph by the width from this sheet,
        // not by the one stored before.
        store.WidthTable[code] = ReadWidthBits(sheet, cell);
        store.GlyphTable[code] = ReadGlyph(sheet, cell, UsedColumns(store.WidthTable[code]));
    }
}

}  // namespace zelmora
