// Pixels as text, so that a failure shows a picture: "#" ink, "." paper, " " background.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/surface.h"

namespace zelmora {

using Rows = std::vector<std::string>;

// Any other colour is "?".
Rows RowsOf(const Surface& surface, Point topLeft, Size size);
Rows RowsOf(const Surface& surface);

// "?" is painted in a grey.
void Paint(Surface& surface, Point topLeft, const Rows& rows);

bool IsBlank(const Surface& surface);

}  // namespace zelmora
