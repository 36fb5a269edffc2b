/*
 * Builds font files as raw bytes and works out the expected pictures from them, separately from
 * the code under test. Text rows use `#` for ink, `.` for paper and a space for background.
 * `SetWidth` clears what a width hides, so a tidy font survives the way through pictures, while
 * noise may lose hidden ink.
 */
#include "support/font_bytes.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

namespace zelmora {
namespace {

// A glyph is sixteen bytes for rows 0 to 7, one per column, then sixteen for rows 8 to 15. Code 1,
// column 2, row 9 gives 65535 + 32 + 2 + 16 = 65585.
std::size_t OffsetOf(int code, int column, int row) {
    return 65535 + 32 * code + column + 16 * (row / 8);
}

// The width byte is the last visible column: 0 shows one column, 15 or more show all sixteen, but
// exactly 16 shows none.
bool IsShown(int widthByte, int column) {
    return widthByte != 16 && column <= widthByte;
}

}  // namespace

FontBytes FontBytes::Noise(unsigned seed) {
    std::mt19937 random(seed);
    FontBytes font{std::string(kFullSize + 1000, '\0')};
    for (char& byte : font.bytes) byte = static_cast<char>(random());
    return font;
}

FontBytes FontBytes::Tidy(unsigned seed) {
    FontBytes font = Noise(seed);
    for (int code = 0; code < 65535; ++code) {
        // Most widths fall in 0 to 16; every fiftieth code keeps its noise byte, so larger values
        // occur too.
        font.SetWidth(code, code % 50 == 49 ? font.Width(code) : font.Width(code) % 17);
    }
    // Width 16 here would hide column 0 and so clear the byte that is also the width of code
    // 65535.
    font.SetWidth(0, 15);
    font.SetWidth(65535, 15);  // Also the first byte of code 0's glyph.
    return font;
}

bool FontBytes::HasInk(int code, int column, int row) const {
    return bytes.at(OffsetOf(code, column, row)) >> row % 8 & 1;
}

void FontBytes::SetInk(int code, int column, int row, bool ink) {
    // Flips the bit only if it differs. `HasInk` has already checked the offset with `at`.
    if (HasInk(code, column, row) != ink) bytes[OffsetOf(code, column, row)] ^= 1 << row % 8;
}

void FontBytes::SetGlyph(int code, const Rows& rows) {
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            SetInk(code, column, row, rows.at(row).at(column) == '#');
        }
    }
}

void FontBytes::SetWidth(int code, int widthByte) {
    bytes.at(code) = static_cast<char>(widthByte);
    for (int column = 0; column < 16; ++column) {
        if (IsShown(widthByte, column)) continue;
        // Rows 0 and 8 address the two bytes of a column.
        bytes[OffsetOf(code, column, 0)] = bytes[OffsetOf(code, column, 8)] = 0;
    }
}

void FontBytes::ClearToOneColumn(int code) {
    SetWidth(code, 0);
    SetGlyph(code, Rows(16, std::string(16, '.')));
}

Rows FontBytes::Sheet(int set) const {
    Rows sheet(296, std::string(288, ' '));
    for (int y = 0; y < 288; ++y) {
        for (int x = 0; x < 288; ++x) {
            // Cells are 18 pixels wide with a border of one. For set 2, x = 19 and y = 19 give
            // code 512 + 16 + 1, column 0, row 0; border pixels give -1 or 16.
            const int code = 256 * set + 16 * (y / 18) + x / 18;
            const int column = x % 18 - 1;
            const int row = y % 18 - 1;
            if (column < 0 || column > 15 || row < 0 || row > 15) continue;
            if (IsShown(Width(code), column)) sheet[y][x] = HasInk(code, column, row) ? '#' : '.';
        }
    }
    for (int cell = 0; cell < 256; ++cell) {
        for (int bit = 0; bit < 8; ++bit) {
            // Bit 0 is in the bottom row. Strip columns from 256 on stay background.
            sheet[295 - bit][cell] = Width(256 * set + cell) >> bit & 1 ? '#' : '.';
        }
    }
    return sheet;
}

std::ostream& operator<<(std::ostream& out, const FontBytes& font) {
    // One checksum covers the glyphs of sixteen sets, so a failed comparison prints a short line
    // that still narrows down the place.
    constexpr std::size_t kStep = 16 * 256 * 32;
    const auto checksum = [&](std::size_t offset, std::size_t size) {
        return std::hash<std::string>()(font.bytes.substr(offset, size)) % 1000;
    };
    out << font.bytes.size() << " bytes; widths " << checksum(0, 65535) << "; glyphs";
    for (std::size_t offset = 65535; offset < font.bytes.size(); offset += kStep) {
        out << ' ' << checksum(offset, kStep);
    }
    return out;
}

Rows UnifontBitmap(char32_t character) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%04X:", static_cast<unsigned>(character));
    std::ifstream file("/usr/share/unifont/unifont.hex");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(prefix)) continue;
        Rows rows(16);
        for (int row = 0; row < 16; ++row) {
            // Expects a four-digit code and a glyph sixteen columns wide, with four digits per
            // row: `0180` inks columns 7 and 8. A half-width glyph has only 32 digits, and `stoi`
            // throws at row 8.
            const int bits = std::stoi(line.substr(5 + 4 * row, 4), nullptr, 16);
            for (int bit = 15; bit >= 0; --bit) rows[row] += bits >> bit & 1 ? '#' : '.';
        }
        return rows;
    }
    throw std::runtime_error("unifont.hex lacks " + std::string(prefix));
}

}  // namespace zelmora
