// The program's own pictures.
#pragma once

#include <vector>

#include "platform/graphics/surface.h"

namespace zelmora {

// The window icon in its five sizes.
std::vector<Surface> DrawIcon();

// The small picture that shows that a font file is open.
Surface DrawOpenedMark();

}  // namespace zelmora
