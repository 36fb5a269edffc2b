#include "platform/graphics/text_printer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <fontconfig/fcfreetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <new>

#include "platform/failure.h"

namespace zelmora {
namespace {

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_Library)>;
using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

constexpr int kUnitsPerPixel = 64;
constexpr int kSemiboldWeight = 600;
constexpr double kItalicSlope = 0.2;
constexpr FT_UInt kMissingGlyph = 0;

// Not FT_Init_FreeType, which lets the desktop change the hinting through the environment.
Library NewLibrary() {
    static FT_MemoryRec_ memory{
        .user = nullptr,
        .alloc = [](FT_Memory, long size) { return std::malloc(size); },
        .free = [](FT_Memory, void* block) { std::free(block); },
        .realloc = [](FT_Memory, long, long size, void* old) { return std::realloc(old, size); }};
    FT_Library library = nullptr;
    if (FT_New_Library(&memory, &library) != 0) throw std::bad_alloc();
    FT_Add_Default_Modules(library);
    return {library, FT_Done_Library};
}

// A face of bitmaps only is not scaled: it prints in the nearest size that it has.
bool SetSize(FT_Face face, int pixels) {
    if (FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, pixels) == 0;
    const std::span sizes(face->available_sizes, face->num_fixed_sizes);
    const auto nearest = std::ranges::min_element(sizes, {}, [&](const FT_Bitmap_Size& size) {
        return std::abs(size.y_ppem - pixels * kUnitsPerPixel);
    });
    return FT_Select_Size(face, static_cast<FT_Int>(nearest - sizes.begin())) == 0;
}

// Null if the file is gone or damaged.
Face OpenFace(FT_Library library, const InstalledFace& installed, int pixels) {
    FT_Face opened = nullptr;
    FT_New_Face(library, installed.file.c_str(), installed.indexInFile, &opened);
    Face face(opened, FT_Done_Face);
    if (face && !SetSize(face.get(), pixels)) face.reset();
    return face;
}

// A font's own bitmaps are made for these small sizes and come first, unless they are grey.
bool RenderOneBit(FT_Face face, FT_UInt glyph) {
    const auto render = [&](FT_Int32 flags) {
        return FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | flags) == 0 &&
               face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    };
    return render(FT_LOAD_DEFAULT) || render(FT_LOAD_NO_BITMAP);
}

// The styles that a face lacks. They are made from its pixels, which keeps hinted stems crisp
// and works for bitmaps as well.
struct Synthesis {
    bool bold = false;
    bool italic = false;
};

// `origin` is the first pixel below the baseline at the pen's position.
void DrawGlyph(Surface& surface, const FT_GlyphSlotRec& glyph, Point origin, Synthesis synthesis,
               Colour ink) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
        const unsigned char* bits = bitmap.buffer + row * bitmap.pitch;
        const int height = glyph.bitmap_top - row;
        const int lean = synthesis.italic ? static_cast<int>(std::floor(height * kItalicSlope)) : 0;
        for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
            if ((bits[column / 8] & (0x80 >> column % 8)) == 0) continue;
            const Point at = origin + Point{glyph.bitmap_left + lean + column, -height};
            surface.SetPixel(at, ink);
            if (synthesis.bold) surface.SetPixel(at + Point{1, 0}, ink);
        }
    }
}

}  // namespace

// The faces that serve one request, each opened when it is first needed.
class TextPrinter::OpenFont {
public:
    OpenFont(std::span<const InstalledFace> faces, const FontRequest& request)
        : request_(request), ranked_(RankFaces(faces, request)) {
        const auto usable = std::ranges::find_if(ranked_, [&](auto* face) { return Open(*face); });
        if (usable == ranked_.end()) {
            throw Failure("文字を描画できませんでした。", request.family,
                          "使用できるフォントがありません。");
        }
        main_ = *usable;
        ascent_ = static_cast<int>(Open(*main_)->size->metrics.ascender / kUnitsPerPixel);
    }

    const FontRequest& Request() const { return request_; }

    void Print(Surface& surface, char32_t character, Point position, Colour ink) {
        const InstalledFace* face = Render(character);
        if (!face) return;
        const Synthesis synthesis{.bold = request_.bold && face->weight < kSemiboldWeight,
                                  .italic = request_.italic && !face->italic};
        DrawGlyph(surface, *Open(*face)->glyph, position + Point{0, ascent_}, synthesis, ink);
    }

private:
    FT_Face Open(const InstalledFace& face) {
        auto entry = open_.find(&face);
        if (entry == open_.end()) {
            entry =
                open_.emplace(&face, OpenFace(library_.get(), face, request_.PixelSize())).first;
        }
        return entry->second.get();
    }

    // The face whose glyph slot now holds the character, or else the mark for a missing one.
    const InstalledFace* Render(char32_t character) {
        for (const InstalledFace* candidate : ranked_) {
            const FT_Face face = candidate->covers(character) ? Open(*candidate) : nullptr;
            const FT_UInt glyph = face ? FcFreeTypeCharIndex(face, character) : kMissingGlyph;
            if (glyph != kMissingGlyph && RenderOneBit(face, glyph)) return candidate;
        }
        return RenderOneBit(Open(*main_), kMissingGlyph) ? main_ : nullptr;
    }

    FontRequest request_;
    std::vector<const InstalledFace*> ranked_;
    Library library_ = NewLibrary();
    std::map<const InstalledFace*, Face> open_;
    const InstalledFace* main_ = nullptr;
    int ascent_ = 0;
};

TextPrinter::TextPrinter(std::span<const InstalledFace> faces) : faces_(faces) {}

TextPrinter::~TextPrinter() = default;

void TextPrinter::Print(Surface& surface, char32_t character, const FontRequest& font,
                        Point position, Colour ink) {
    if (!font_ || font_->Request() != font) font_ = std::make_unique<OpenFont>(faces_, font);
    font_->Print(surface, character, position, ink);
}

}  // namespace zelmora
