// From the font store to a sheet's pixels and back.
#pragma once

#include "platform/graphics/surface.h"
#include "store/font_store.h"

namespace zelmora {

// Draws the used columns of the set's glyphs and the width strip over whatever the sheet holds.
void DrawSet(Surface& sheet, const FontStore& store, int set);

// Replaces the set's width bytes and glyphs. In a glyph every colour but paper and background is
// ink; the columns beyond its width become empty.
void DecodeSheet(const Surface& sheet, FontStore& store, int set);

}  // namespace zelmora
