/*
 * Fills and copies pixels within the surface's bounds: FillRectangle leaves clipping to SetPixel,
 * pixel by pixel, while Put clips once and copies row by row.
 */
#include "platform/graphics/surface.h"

#include <algorithm>

namespace zelmora {

void Surface::Fill(Colour colour) {
    std::ranges::fill(pixels_, colour);
}

void Surface::FillRectangle(Point topLeft, Size size, Colour colour) {
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) SetPixel(topLeft + Point{x, y}, colour);
    }
}

void Surface::Put(const Surface& picture) {
    const int width = std::min(Width(), picture.Width());
    const int height = std::min(Height(), picture.Height());
    for (int y = 1; y <= height; ++y) {
        // Cut to the shared width, or a wider picture would run on into the next row.
        std::ranges::copy(picture.Row(y).first(width), pixels_.begin() + IndexOf({1, y}));
    }
}

}  // namespace zelmora
