// Prints characters of installed fonts onto surfaces, one bit deep: a pixel is inked or untouched.
#pragma once

#include <memory>
#include <span>

#include "platform/graphics/installed_fonts.h"
#include "platform/graphics/surface.h"

namespace zelmora {

class TextPrinter {
public:
    explicit TextPrinter(std::span<const InstalledFace> faces = InstalledFaces());
    ~TextPrinter();

    // `position` is the top-left corner of the character's cell; the baseline lies the face's
    // ascent below it. The faces stay open for as long as the same font is asked for.
    // Throws Failure if no installed face can be used.
    void Print(Surface& surface, char32_t character, const FontRequest& font, Point position,
               Colour ink);

private:
    class OpenFont;

    std::span<const InstalledFace> faces_;
    std::unique_ptr<OpenFont> font_;
};

}  // namespace zelmora
