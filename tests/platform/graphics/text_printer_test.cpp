/*
 * Prints single characters onto small surfaces and compares the result as rows of text. Unifont's
 * own bitmaps and a tiny font written by a test give exact expectations; for other faces it is
 * only checked which outputs are equal or differ. That is enough to show which face was used,
 * since the choice is made anew for each character. The ranking behind that choice is also tested
 * directly, with made-up faces.
 */
#include "platform/graphics/text_printer.h"

#include <gmock/gmock.h>

#include "platform/failure.h"
#include "sheet/geometry.h"
#include "support/font_bytes.h"
#include "support/temp_folder.h"

namespace zelmora {
namespace {

Rows Print(char32_t character, const FontRequest& font, Point position = {1, 1},
           std::span<const InstalledFace> faces = InstalledFaces(), Size size = {16, 16}) {
    Surface surface(size, kPaper);
    TextPrinter(faces).Print(surface, character, font, position, kInk);
    return RowsOf(surface);
}

InstalledFace Face(const std::string& family, const std::string& file) {
    // Claims to cover each character, so coverage never rules such a face out.
    return {.family = family, .file = file, .covers = [](char32_t) { return true; }};
}

TEST(TextPrinter, GivesExactlyTheBitmapsThatUnifontShips) {
    for (const char32_t kanji : std::u32string(U"一亜宇永鬱龠")) {
        // 12 points are 16 pixels, the height of Unifont's bitmaps, so no scaling blurs the
        // comparison.
        EXPECT_EQ(Print(kanji, {"Unifont", 12}), UnifontBitmap(kanji));
    }
}

TEST(FontRequest, PointsAreRoundedToTheNearestPixel) {
    // At 96 dots per inch a point is 4/3 of a pixel: 10 points give 13.33 and 11 give 14.67.
    for (const auto& [points, pixels] : {std::pair{10, 13}, {11, 15}, {12, 16}}) {
        EXPECT_EQ((FontRequest{"", points}.PixelSize()), pixels);
    }
}

TEST(TextPrinter, PrintsABitmapFaceAtItsPositionAndSynthesisesItsStyles) {
    const TempFolder folder;
    std::vector faces{Face("Bar", folder.Write("bar.bdf", R"(STARTFONT 2.1
FONT bar
SIZE 6 72 72
FONTBOUNDINGBOX 1 6 0 0
STARTPROPERTIES 5
PIXEL_SIZE 6
FONT_ASCENT 6
FONT_DESCENT 0
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 1
STARTCHAR I
ENCODING 73
SWIDTH 500 0
DWIDTH 3 0
BBX 1 6 0 0
BITMAP
80
80
80
80
80
80
ENDCHAR
ENDFONT
)"))};
    const auto print = [&](bool bold, bool italic, Point position) {
        return Print(U'I', {"Bar", 20, bold, italic}, position, faces, {3, 6});
    };
    // The glyph is one column, 6 pixels high, and is not enlarged for the 20 points asked.
    // Positions count from 1, so at y = 0 its top pixel is cut off and the last row stays paper.
    EXPECT_EQ(print(false, false, {2, 0}), (Rows{".#.", ".#.", ".#.", ".#.", ".#.", "..."}));
    // Synthetic bold doubles the column to the right; synthetic italic moves the upper rows to the
    // right.
    EXPECT_EQ(print(true, false, {1, 1}), Rows(6, "##."));
    EXPECT_EQ(print(false, true, {1, 1}), (Rows{".#.", ".#.", "#..", "#..", "#..", "#.."}));

    // A family's own style is taken as it is.
    faces[0].weight = InstalledFace::kBoldWeight;
    faces[0].italic = true;
    // The face now has both styles itself, so the plain column appears and nothing is added.
    EXPECT_EQ(print(true, true, {1, 1}), Rows(6, "#.."));
}

TEST(TextPrinter, AnotherFaceStandsInForWhatIsMissingOrInColour) {
    const Rows blank(16, std::string(16, '.'));
    const Rows kanji = Print(U'亜', {"DejaVu Sans"});
    EXPECT_NE(kanji, blank);
    EXPECT_NE(kanji, Print(U'宇', {"DejaVu Sans"})) << "both are the mark for a missing glyph";

    const Rows house = Print(U'#', {kHouseFamily});
    EXPECT_EQ(Print(U'#', {"Uninstalled"}), house);
    // Noto Color Emoji does have a glyph for this character, so coverage alone would not pass it
    // over.
    EXPECT_EQ(Print(U'#', {"Noto Color Emoji"}), house);
    EXPECT_NE(Print(U'#', {"DejaVu Sans"}), house);
    // DejaVu Sans has the character too, but character set 128, Shift-JIS, puts Japanese faces
    // before the family asked for.
    EXPECT_EQ(Print(U'#', {.family = "DejaVu Sans", .characterSet = 128}), house);

    const std::vector gone{Face("Gone", "/no/such/file.ttf")};
    EXPECT_THROW(Print(U'A', {"Gone"}, {1, 1}, gone), Failure);
}

TEST(RankFaces, PrefersTheFamilyThenItsStyleAndUnderShiftJisJapaneseFaces) {
    std::vector faces{Face("A", "a"), Face("B", "b"), Face("B", "b-bold"), Face("J", "j"),
                      Face("K", "k")};
    faces[2].weight = InstalledFace::kBoldWeight;
    faces[3].japanese = faces[4].japanese = true;
    const auto order = [&](const FontRequest& request) {
        std::string files;
        // Equal faces keep their order in the list. Under character set 128 being Japanese counts
        // before the family, and the family before the style.
        for (const InstalledFace* face : RankFaces(faces, request)) files += face->file + " ";
        return files;
    };
    EXPECT_EQ(order({.family = "B"}), "b b-bold a j k ");
    EXPECT_EQ(order({.family = "B", .bold = true}), "b-bold b a j k ");
    EXPECT_EQ(order({.family = "B", .characterSet = 128}), "j k b b-bold a ");
    EXPECT_EQ(order({.family = "K", .characterSet = 128}), "k j a b b-bold ");
}

}  // namespace
}  // namespace zelmora
