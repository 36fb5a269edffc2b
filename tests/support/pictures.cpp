/*
 * Translates between pixels and rows of characters through one colour table that reading and
 * painting share, so painted rows read back the same.
 */
#include "support/pictures.h"

#include <array>
#include <string_view>

namespace zelmora {
namespace {

// Paired by position with the colours below: index 2 makes 14933984 a space, so both lists must
// keep the same order and length.
constexpr std::string_view kDots = "#. ?";
constexpr std::array<Colour, 4> kColours{0, 16777215, 14933984, 0x010101};

char DotOf(Colour colour) {
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        if (kColours[i] == colour) return kDots[i];
    }
    return '?';
}

}  // namespace

Rows RowsOf(const Surface& surface, Point topLeft, Size size) {
    Rows rows(size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) rows[y] += DotOf(surface.Pixel(topLeft + Point{x, y}));
    }
    return rows;
}

// Pixels count from 1 here, so a surface 3 wide gives columns 1 to 3.
Rows RowsOf(const Surface& surface) {
    return RowsOf(surface, {1, 1}, {surface.Width(), surface.Height()});
}

void Paint(Surface& surface, Point topLeft, const Rows& rows) {
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            surface.SetPixel(topLeft + Point{x, y}, kColours[kDots.find(rows[y][x])]);
        }
    }
}

bool IsBlank(const Surface& surface) {
    return RowsOf(surface) == Rows(surface.Height(), std::string(surface.Width(), ' '));
}

}  // namespace zelmora
