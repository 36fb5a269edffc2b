// The width strip, through which the width bytes travel with a sheet's picture.
#pragma once

#include <cstdint>

#include "platform/graphics/surface.h"

namespace zelmora {

void DrawWidthBits(Surface& sheet, int cell, std::uint8_t value);

// 0 if the cell's column holds anything but exact ink and exact paper.
std::uint8_t ReadWidthBits(const Surface& sheet, int cell);

}  // namespace zelmora
