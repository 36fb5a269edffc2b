// Firmware font files made and examined byte by byte, without any of the program's own code.
#pragma once

#include <ostream>
#include <string>

#include "support/pictures.h"

namespace zelmora {

struct FontBytes {
    static constexpr std::size_t kFullSize = 2162687;

    // Every byte is random: widths above 16, columns beyond a width, and a tail after the font.
    static FontBytes Noise(unsigned seed = 1);
    // The same without what a sheet cannot carry, so that it survives decoding.
    static FontBytes Tidy(unsigned seed = 1);

    int Width(int code) const { return static_cast<unsigned char>(bytes.at(code)); }
    bool HasInk(int code, int column, int row) const;
    void SetInk(int code, int column, int row, bool ink);
    void SetGlyph(int code, const Rows& rows);
    // Also clears the columns that the width leaves out.
    void SetWidth(int code, int widthByte);
    void ClearToOneColumn(int code);

    // The set's sheet.
    Rows Sheet(int set) const;

    bool operator==(const FontBytes&) const = default;

    std::string bytes;
};

// Prints a checksum for each 16 sets rather than two megabytes.
std::ostream& operator<<(std::ostream& out, const FontBytes& font);

// The 16 × 16 bitmap that the package unifont ships for a full-width character.
Rows UnifontBitmap(char32_t character);

}  // namespace zelmora
