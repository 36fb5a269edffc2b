// The surface on which one character is printed before it is fitted into a cell.
#pragma once

#include "generator/character_list.h"
#include "platform/graphics/surface.h"
#include "platform/graphics/text_printer.h"
#include "sheet/geometry.h"

namespace zelmora {

class CharacterRaster {
public:
    // Clears the raster and prints the character, if there is one, with the top-left corner of its
    // cell at `position`. The result is good until the next call.
    const Surface& RenderChar(Character character, const FontRequest& font, Point position) {
        PicFont.Fill(kBackground);
        if (character) printer_.Print(PicFont, *character, font, position, kInk);
        return PicFont;
    }

private:
    static constexpr Size kSize{32, 32};

    Surface PicFont{kSize, kBackground};
    TextPrinter printer_;
};

}  // namespace zelmora
