// Surfaces as BMP files.
#pragma once

#include <string>

#include "platform/surface.h"

namespace zelmora {

// Writes 24 bits per pixel with the 40-byte header, whole or not at all. Throws Failure.
void SaveBmp(const Surface& surface, const std::string& path);

// `canvas` with the picture laid on it unscaled, top-left pixel on top-left pixel. The canvas
// shows where the picture is transparent or does not reach. Throws Failure unless the picture is
// complete.
Surface LoadBmp(const std::string& path, Surface canvas);

}  // namespace zelmora
