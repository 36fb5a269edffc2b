// The program's one copy of the font: a width byte and a glyph for each of the 65,536 codes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zelmora {

// A code's high byte is its set, and its low byte is its cell.
inline constexpr int kSetCount = 256;
inline constexpr int kCellCount = 256;
inline constexpr int kCodeCount = kSetCount * kCellCount;

constexpr int CodeOf(int set, int cell) {
    return set * kCellCount + cell;
}

// A glyph has 16 × 16 pixels in an upper and a lower half. Each column of a half is one byte, with
// its top pixel in bit 0; the 16 bytes of the upper half come first.
inline constexpr int kGlyphSize = 16;
inline constexpr int kGlyphHalves = 2;
inline constexpr int kHalfHeight = kGlyphSize / kGlyphHalves;
using Glyph = std::array<std::uint8_t, kGlyphHalves * kGlyphSize>;

constexpr int GlyphByteIndex(int half, int column) {
    return half * kGlyphSize + column;
}

// A width byte is the number of columns minus one, or this mark. Higher values have no meaning,
// but a file may hold them and they are kept.
inline constexpr std::uint8_t kNoGlyph = 16;

// The width as the user sees and types it: 17 for a code without glyph.
constexpr int ColumnCount(std::uint8_t widthByte) {
    return widthByte + 1;
}

constexpr std::uint8_t WidthByte(int columnCount) {
    return static_cast<std::uint8_t>(columnCount - 1);
}

// How many of a glyph's columns are drawn and decoded.
constexpr int UsedColumns(std::uint8_t widthByte) {
    if (widthByte == kNoGlyph) return 0;
    return widthByte < kGlyphSize ? ColumnCount(widthByte) : kGlyphSize;
}

// Both tables are indexed by code.
struct FontStore {
    std::vector<std::uint8_t> WidthTable = std::vector<std::uint8_t>(kCodeCount);
    std::vector<Glyph> GlyphTable = std::vector<Glyph>(kCodeCount);

    bool operator==(const FontStore&) const = default;
};

}  // namespace zelmora
