// What the generator proposes for a set, before it is applied.
#pragma once

#include <array>

#include "platform/graphics/surface.h"
#include "store/font_store.h"

namespace zelmora {

// One for each cell. Not bytes: the width byte 255 is 256 columns.
using ColumnCounts = std::array<int, kCellCount>;

struct Preview {
    Surface sheet;
    ColumnCounts widths;
};

}  // namespace zelmora
