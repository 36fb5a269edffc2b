// The firmware font file: the width bytes, then the glyphs, then whatever else the firmware holds.
#pragma once

#include <string>

#include "store/font_store.h"

namespace zelmora {

// The tail is all that follows the font area. It stays in the file until a save copies it.
struct FontFile {
    FontStore store;
    bool hasTail = false;
};

struct OpenedFile {
    std::string path;
    bool hadTail = false;  // When it was read.
};

// Any file is a font; what lies beyond the end of a short one reads as 0. Throws Failure.
FontFile ReadFontFile(const std::string& path);

// Makes `target` a copy of `opened`, as that now is on disk, with the font area replaced. The two
// may be the same file. If `opened` is gone, it can be written anew only if it had no tail.
//
// Throws Failure. The target is then as it was, unless only the last step failed, the flush of its
// folder: then it is the whole new file, which a power cut may yet take back.
void WriteFontFile(const FontStore& store, const OpenedFile& opened, const std::string& target);

}  // namespace zelmora
