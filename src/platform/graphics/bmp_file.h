// Surfaces as BMP files.
#pragma once

#include <string>

#include "platform/graphics/surface.h"

namespace zelmora {

// The bytes of a file with 24 bits per pixel and the 40-byte header.
std::string EncodeBmp(const Surface& surface);

// `canvas` with the picture laid on it unscaled, top-left pixel on top-left pixel. The canvas
// shows where the picture is transparent or does not reach. Throws Failure unless the picture is
// complete.
Surface LoadBmp(const std::string& path, Surface canvas);

}  // namespace zelmora
