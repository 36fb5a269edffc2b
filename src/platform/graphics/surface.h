// A picture in memory, addressed in drawing coordinates: its top-left pixel is (1, 1).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zelmora {

using Colour = std::uint32_t;  // 0xBBGGRR

// What a pixel outside a surface reads as; no colour equals it.
inline constexpr Colour kNoColour = 0xFFFFFFFF;

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

// Drawing outside the surface is clipped.
class Surface {
public:
    Surface(Size size, Colour fill) : size_(size), pixels_(size.width * size.height, fill) {}

    int Width() const { return size_.width; }
    int Height() const { return size_.height; }

    bool Contains(Point at) const {
        return at.x >= 1 && at.x <= Width() && at.y >= 1 && at.y <= Height();
    }

    Colour Pixel(Point at) const { return Contains(at) ? pixels_[IndexOf(at)] : kNoColour; }

    void SetPixel(Point at, Colour colour) {
        if (Contains(at)) pixels_[IndexOf(at)] = colour;
    }

    std::span<const Colour> Row(int y) const {
        return std::span(pixels_).subspan(IndexOf({1, y}), Width());
    }

    void Fill(Colour colour);
    void FillRectangle(Point topLeft, Size size, Colour colour);

    // Copies `picture` unscaled, top-left pixel on top-left pixel.
    void Put(const Surface& picture);

    bool operator==(const Surface&) const = default;

private:
    int IndexOf(Point at) const { return (at.y - 1) * Width() + at.x - 1; }

    Size size_;
    std::vector<Colour> pixels_;
};

}  // namespace zelmora
