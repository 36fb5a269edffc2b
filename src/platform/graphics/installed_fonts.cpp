/*
 * Reads the system's fonts through Fontconfig into plain records and orders them for a request.
 * FindFaces filters the patterns and has Describe turn each into an InstalledFace; InstalledFaces
 * keeps that list until the process ends. RankFaces sorts pointers into the span it is given, so
 * that storage must outlive the result.
 */
#include "platform/graphics/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

namespace zelmora {
namespace {

// Returns a copy, as the pattern owns the string; with no value at `position` the result is empty,
// which ends the loop in FamilyName.
std::string Text(const FcPattern* font, const char* property, int position = 0) {
    FcChar8* text = nullptr;
    if (FcPatternGetString(font, property, position, &text) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(text);
}

// Fontconfig writes to `fallback` only on a match, so a missing property leaves the caller's value
// in place.
int Number(const FcPattern* font, const char* property, int fallback) {
    FcPatternGetInteger(font, property, 0, &fallback);
    return fallback;
}

bool Flag(const FcPattern* font, const char* property) {
    FcBool flag = FcFalse;
    FcPatternGetBool(font, property, 0, &flag);
    return flag;
}

// The English name where there are several, so that a remembered name holds in every locale.
std::string FamilyName(const FcPattern* font) {
    for (int position = 0; !Text(font, FC_FAMILY, position).empty(); ++position) {
        if (Text(font, FC_FAMILYLANG, position) == "en") return Text(font, FC_FAMILY, position);
    }
    // Without an English name the first one stands. It is empty for a font with no family, which
    // FindFaces then skips.
    return Text(font, FC_FAMILY);
}

bool HasJapanese(const FcPattern* font) {
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

std::function<bool(char32_t)> Coverage(const FcPattern* font) {
    FcCharSet* borrowed = nullptr;
    FcPatternGetCharSet(font, FC_CHARSET, 0, &borrowed);
    // The pattern only lends its set. The copy holds a reference of its own, shared by all copies
    // of the returned function and dropped with the last.
    const std::shared_ptr<FcCharSet> characters(FcCharSetCopy(borrowed), FcCharSetDestroy);
    return [characters](char32_t wanted) { return FcCharSetHasChar(characters.get(), wanted); };
}

// Weights move from Fontconfig's scale to OpenType's, where regular is 400 and bold 700. A bitmap
// face that states no pixel size gets 1, since 0 would mark it as one with outlines.
InstalledFace Describe(const FcPattern* font) {
    return {.family = FamilyName(font),
            .file = Text(font, FC_FILE),
            .indexInFile = Number(font, FC_INDEX, 0),
            .weight = FcWeightToOpenType(Number(font, FC_WEIGHT, FC_WEIGHT_REGULAR)),
            .width = Number(font, FC_WIDTH, FC_WIDTH_NORMAL),
            .italic = Number(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN,
            .bitmapSize = Flag(font, FC_OUTLINE) ? 0 : Number(font, FC_PIXEL_SIZE, 1),
            .colour = Flag(font, FC_COLOR),
            .japanese = HasJapanese(font),
            .covers = Coverage(font)};
}

std::vector<InstalledFace> FindFaces() {
    std::vector<InstalledFace> faces;
    const FcFontSet* installed = FcInit() ? FcConfigGetFonts(nullptr, FcSetSystem) : nullptr;
    if (!installed) return faces;
    for (const FcPattern* font : std::span(installed->fonts, installed->nfont)) {
        // The styles of a variable font are listed once more, each on its own.
        if (!Flag(font, FC_VARIABLE) && !FamilyName(font).empty()) faces.push_back(Describe(font));
    }
    return faces;
}

// The lower, the better the face serves the request.
auto Rank(const InstalledFace& face, const FontRequest& request) {
    const bool lacksJapanese = request.characterSet == kShiftJisCharacterSet && !face.japanese;
    const int sizeError = face.bitmapSize ? std::abs(face.bitmapSize - request.PixelSize()) : 0;
    const int weight = request.bold ? InstalledFace::kBoldWeight : InstalledFace::kRegularWeight;
    // Compared from left to right, with false before true: for Shift-JIS any Japanese face beats
    // the requested family without Japanese. At 10 points, 13 pixels, a 12-pixel bitmap face has a
    // size error of 1 and an outline face 0. Family, file and index come last to settle ties
    // independently of Fontconfig's listing order.
    return std::make_tuple(lacksJapanese, face.family != request.family,
                           face.family != kHouseFamily, sizeError, face.italic != request.italic,
                           std::abs(face.width - InstalledFace::kNormalWidth),
                           std::abs(face.weight - weight), std::cref(face.family),
                           std::cref(face.file), face.indexInFile);
}

}  // namespace

std::span<const InstalledFace> InstalledFaces() {
    // Filled on the first call; an empty list from a failed FcInit is kept as well.
    static const std::vector<InstalledFace> faces = FindFaces();
    return faces;
}

void EnumerateFamilies(const std::function<void(const std::string&)>& report) {
    std::set<std::string> seen;
    for (const InstalledFace& face : InstalledFaces()) {
        if (seen.insert(face.family).second) report(face.family);
    }
}

std::vector<const InstalledFace*> RankFaces(std::span<const InstalledFace> faces,
                                            const FontRequest& request) {
    std::vector<const InstalledFace*> ranked;
    for (const InstalledFace& face : faces) {
        // In one bit a colour glyph is a blot or nothing at all.
        if (!face.colour) ranked.push_back(&face);
    }
    std::ranges::sort(ranked, {}, [&](const InstalledFace* face) { return Rank(*face, request); });
    return ranked;
}

}  // namespace zelmora
