#include "app/artwork.h"

#include <span>
#include <string_view>

namespace zelmora {
namespace {

// clang-format off
constexpr std::string_view kIcon[] = {
    "................",
    "................",
    "...##########...",
    "...##########...",
    "..........###...",
    ".........###....",
    "........###.....",
    ".......###......",
    "......###.......",
    ".....###........",
    "....###.........",
    "...##########...",
    "...##########...",
    "................",
    "...oo.o.ooo.o...",
    "................",
};

constexpr std::string_view kOpenedMark[] = {
    ".........................",
    ".........................",
    "................oooooo...",
    "......##........oooooo...",
    ".....####.......o....o...",
    ".....####.......o....o...",
    "....##..##......o....o...",
    "....##..##......o....o...",
    "....##..##......o....o...",
    "...########.....o....o...",
    "...########.....o..ooo...",
    "...##....##...ooo.oooo...",
    "..##......##.oooo..oo....",
    "..##......##..oo.........",
    ".........................",
    ".........................",
    ".........................",
};
// clang-format on

Colour ColourOf(char dot) {
    constexpr Colour kWhite = 0xFFFFFF;
    constexpr Colour kAmber = 0x3CC0FF;
    constexpr Colour kNavy = 0x70401E;
    return dot == '#' ? kWhite : dot == 'o' ? kAmber : kNavy;
}

Surface Draw(std::span<const std::string_view> rows, int scale) {
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    Surface picture({width * scale, height * scale}, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.FillRectangle({x * scale + 1, y * scale + 1}, {scale, scale},
                                  ColourOf(rows[y][x]));
        }
    }
    return picture;
}

}  // namespace

std::vector<Surface> DrawIcon() {
    std::vector<Surface> sizes;
    for (const int scale : {1, 2, 3, 4, 8}) sizes.push_back(Draw(kIcon, scale));
    return sizes;
}

Surface DrawOpenedMark() {
    return Draw(kOpenedMark, 1);
}

}  // namespace zelmora
