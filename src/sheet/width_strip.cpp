/*
 * Carries a width byte in a picture as one column of pixels, ink for a 1 and paper for a 0.
 */
#include "sheet/width_strip.h"

#include "sheet/bit_string.h"
#include "sheet/geometry.h"

namespace zelmora {

void DrawWidthBits(Surface& sheet, int cell, std::uint8_t value) {
    // The loop takes one character for each row, so the padded string must have at least
    // kStripHeight of them.
    const std::string bits = PadBits(ByteToBits(value));
    for (int row = 0; row < kStripHeight; ++row) {
        sheet.SetPixel(StripPixel(cell, row), bits[row] == '1' ? kInk : kPaper);
    }
}

std::uint8_t ReadWidthBits(const Surface& sheet, int cell) {
    std::string bits;
    for (int row = 0; row < kStripHeight; ++row) {
        const Colour colour = sheet.Pixel(StripPixel(cell, row));
        if (colour != kInk && colour != kPaper) return 0;
        bits += colour == kInk ? '1' : '0';
    }
    return static_cast<std::uint8_t>(BitsToValue(bits));
}

}  // namespace zelmora
