// The firmware font file: the width bytes, then the glyphs, then whatever else the firmware holds.
#pragma once

#include <string>

#include "store/font_store.h"

namespace zelmora {

// Any file is a font; what lies beyond the end of a short one reads as 0. Throws Failure.
FontStore ReadFontFile(const std::string& path);

// Makes `target` a copy of `opened`, as that now is on disk, with the font area replaced. The two
// may be the same file. Throws Failure, and then neither has changed.
void WriteFontFile(const FontStore& store, const std::string& opened, const std::string& target);

}  // namespace zelmora
