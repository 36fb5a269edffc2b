/*
 * Builds small BMP files field by field, loads them and compares the pixels as text. One table of
 * variants serves two tests: each file must load, and each shorter beginning of it must be
 * refused. Further tests cover sizes that cannot be right, the exact bytes written when saving,
 * and a round trip through ImageMagick's convert. Pixels that a picture does not cover keep the
 * background of the surface.
 */
#include "platform/graphics/bmp_file.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "sheet/geometry.h"
#include "support/font_bytes.h"
#include "support/temp_folder.h"
#include "support/tools.h"

namespace zelmora {
namespace {

using namespace std::string_literals;

// Writes each value as four bytes, lowest first: 54 becomes 36 00 00 00 in hexadecimal. The 64-bit
// parameter takes negative heights as well as masks up to 0xFFFFFFFF.
std::string Words(std::initializer_list<std::int64_t> values) {
    std::string bytes;
    for (const std::int64_t value : values) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

// The defaults describe a 2 by 2 picture of 24 bits with a 40-byte header, so a variant names only
// what differs.
struct Bmp {
    int headerSize = 40;
    int width = 2;
    int height = 2;
    int bits = 24;
    int compression = 0;
    std::string masks = {};
    std::string palette = {};
    std::string pixels = {};

    std::string Bytes() const {
        // The fourth word joins two 16-bit fields, one plane and the bits per pixel: 24 bits give
        // 0x00180001.
        std::string header = Words({headerSize, width, height, 1 | bits << 16, compression,
                                    std::ssize(pixels), 0, 0, std::ssize(palette) / 4, 0});
        header += masks;
        // Pads longer headers with zeros. It never shortens, so masks are kept whatever the header
        // size says.
        header.resize(std::max<std::size_t>(header.size(), headerSize));
        // Pixels follow the 14-byte file header, the picture header and the palette: 14 + 40 = 54
        // without a palette, 62 with two entries.
        const auto offset = 14 + std::ssize(header) + std::ssize(palette);
        return "BM" + Words({offset + std::ssize(pixels), 0, offset}) + header + palette + pixels;
    }
};

constexpr int kBitFields = 3;
const std::string kPalette = Words({0x000000, 0xFFFFFF});
const std::string kMasks = Words({0xFF0000, 0xFF00, 0xFF, 0xFF000000});
// Rows are padded to a multiple of 4 bytes: two pixels take 6 bytes and need 2 more.
const std::string kBlackWhite = "\0\0\0\xFF\xFF\xFF\0\0"s;
const std::string kWhiteWhite = "\xFF\xFF\xFF\xFF\xFF\xFF\0\0"s;
// Bottom row first: opaque white, fully transparent, then opaque black and half-transparent white.
// The transparent pixel leaves the background; the half-transparent one still reads as paper.
const std::string kWithAlpha = Words({0xFFFFFFFF, 0x00000000, 0xFF000000, 0x80FFFFFF});

const struct {
    const char* name;
    Bmp file;
    // Rows are stored from the bottom up unless the height is negative, so the row with the black
    // pixel comes last in most data. The third row and column lie outside the picture and stay
    // background.
    Rows expected;
} kVariants[] = {
    {"1 bit",
     {.bits = 1, .palette = kPalette, .pixels = Words({0xC0, 0x40})},
     {"#. ", ".. ", "   "}},
    {"4 bits",
     {.bits = 4, .palette = kPalette, .pixels = Words({0x11, 0x01})},
     {"#. ", ".. ", "   "}},
    {"8 bits",
     {.bits = 8, .palette = kPalette, .pixels = Words({0x0101, 0x0100})},
     {"#. ", ".. ", "   "}},
    {"24 bits, top-down",
     {.height = -2, .pixels = kBlackWhite + kWhiteWhite},
     {"#. ", ".. ", "   "}},
    {"32 bits with an unused fourth byte",
     {.bits = 32, .pixels = Words({0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF})},
     {"#. ", ".. ", "   "}},
    {"32 bits with an unused fourth byte and an alpha mask",
     {.headerSize = 124,
      .bits = 32,
      .masks = kMasks,
      .pixels = Words({0xFFFFFF, 0xFFFFFF, 0, 0xFFFFFF})},
     {"#. ", ".. ", "   "}},
    {"56-byte header",
     {.headerSize = 56,
      .bits = 32,
      .compression = kBitFields,
      .masks = kMasks,
      .pixels = kWithAlpha},
     {"#. ", ".  ", "   "}},
    {"V4 header", {.headerSize = 108, .pixels = kWhiteWhite + kBlackWhite}, {"#. ", ".. ", "   "}},
    {"V5 header",
     {.headerSize = 124,
      .bits = 32,
      .compression = kBitFields,
      .masks = kMasks,
      .pixels = kWithAlpha},
     {"#. ", ".  ", "   "}},
    {"RLE4",
     {.bits = 4, .compression = 2, .palette = kPalette, .pixels = "\2\x11\0\0\2\x01\0\1"s},
     {"#. ", ".. ", "   "}},
    {"RLE8 that skips pixels",
     {.bits = 8, .compression = 1, .palette = kPalette, .pixels = "\0\2\1\0\1\1\0\0\1\0\0\1"s},
     {"#  ", " . ", "   "}},
};

class BmpFile : public testing::Test {
protected:
    Rows Load(const std::string& bytes, Size size = {3, 3}) const {
        return RowsOf(LoadBmp(folder.Write("a.bmp", bytes), Surface(size, kBackground)));
    }

    TempFolder folder;
};

TEST_F(BmpFile, LoadsWhatPaintProgramsWrite) {
    for (const auto& [name, file, expected] : kVariants) {
        EXPECT_EQ(Load(file.Bytes()), expected) << name;
        // A surface smaller than the picture takes its top left corner.
        EXPECT_EQ(Load(file.Bytes(), {1, 1}), Rows{"#"}) << name;
    }
}

TEST_F(BmpFile, RefusesAFileThatEndsEarlyAnywhere) {
    for (const auto& [name, file, expected] : kVariants) {
        const std::string bytes = file.Bytes();
        // Tries each possible cut, down to an empty file. This works only while the variants end
        // with a byte that the loader needs, so a new one must not carry spare bytes at its end.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_THROW(Load(bytes.substr(0, size)), Failure) << name << " cut to " << size;
        }
    }
}

TEST_F(BmpFile, Refuses16BitsWhichCannotHoldTheSheetsColours) {
    EXPECT_THROW(Load(Bmp{.bits = 16, .pixels = Words({0x7FFF7FFF, 0x7FFF0000})}.Bytes()), Failure);
}

TEST_F(BmpFile, RefusesAbsurdSizes) {
    // INT32_MIN has no positive counterpart in 32 bits, so simply changing the sign of such a
    // height would overflow.
    for (const int side : {0, 8000, 16000, INT32_MAX, INT32_MIN}) {
        EXPECT_THROW(Load(Bmp{.width = side, .height = side, .pixels = kBlackWhite}.Bytes()),
                     Failure)
            << side;
    }
    // The data is a lone end marker, which is complete RLE8 for a picture of skipped pixels. Only
    // the size is left as a reason to refuse it.
    const Bmp empty{.width = 16000,
                    .height = 16000,
                    .bits = 8,
                    .compression = 1,
                    .palette = kPalette,
                    .pixels = "\0\1"s};
    EXPECT_THROW(Load(empty.Bytes()), Failure);
}

TEST_F(BmpFile, SavesPlain24BitsWithRedAndBlueInTheirPlaces) {
    Surface surface({2, 2}, kBackground);
    // Surface colours keep red in the lowest byte, while the file stores blue, green, red. This
    // red pixel is therefore saved as 00 00 FF, and in the second row, since the bottom row comes
    // first.
    surface.SetPixel({1, 1}, 0x0000FF);
    const std::string file = EncodeBmp(surface);
    EXPECT_EQ(file.substr(10, 24), Words({54, 40, 2, 2, 1 | 24 << 16, 0}));
    EXPECT_EQ(file.substr(54), "\xE3\xDF\xE0\xE3\xDF\xE0\0\0\0\0\xFF\xE3\xDF\xE0\0\0"s);
}

TEST_F(BmpFile, ASheetSurvivesAnotherProgramsFormats) {
    const Rows sheet = FontBytes::Tidy().Sheet(1);
    Surface surface = BlankSheet();
    Paint(surface, {1, 1}, sheet);
    folder.Write("ours.bmp", EncodeBmp(surface));

    for (const char* type : {"TrueColor", "TrueColorAlpha", "Palette"}) {
        for (const std::string format : {"BMP:", "BMP2:", "BMP3:"}) {
            RunTool("convert", {folder.Path("ours.bmp"), "-type", type, "-compress",
                                format == "BMP3:" ? "RLE" : "None", format + folder.Path("b.bmp")});
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole sheets.
            EXPECT_TRUE(Load(folder.Read("b.bmp"), kSheetSize) == sheet) << format << type;
        }
    }
}

}  // namespace
}  // namespace zelmora
