/*
 * Checks reading and writing of font files directly, without a window. Widths fill bytes 0 to
 * 65535 and glyphs of 32 bytes start at 65535, so one byte belongs to both tables.
 */
#include "store/font_file.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "support/font_bytes.h"
#include "support/temp_folder.h"

namespace zelmora {
namespace {

TEST(FontFile, TheGlyphsBeginOnTheLastWidthByte) {
    const TempFolder folder;
    std::string bytes(FontBytes::kFullSize, '\0');
    bytes[258] = 1;
    bytes[65535] = 2;
    bytes[65535 + 32 * 258 + 17] = 3;
    // The last byte of a full file: 65535 + 32 * 65535 + 31.
    bytes[2162686] = 4;
    const std::string path = folder.Write("a.dat", bytes);

    FontStore expected;
    expected.WidthTable[258] = 1;
    expected.WidthTable[65535] = expected.GlyphTable[0][0] = 2;
    expected.GlyphTable[258][17] = 3;
    expected.GlyphTable[65535][31] = 4;
    FontStore store = ReadFontFile(path).store;
    EXPECT_TRUE(store == expected);

    store.WidthTable[65535] = 5;
    // The tables now disagree about the shared byte, 5 against 6. The glyph wins in the written
    // file.
    store.GlyphTable[0][0] = bytes[65535] = 6;
    WriteFontFile(store, {path}, path);
    EXPECT_EQ(FontBytes{folder.Read("a.dat")}, FontBytes{bytes});
}

TEST(FontFile, AShortFileGrowsToFullSizeWithZeros) {
    const TempFolder folder;
    // The sizes end before the first byte, among the widths, and inside a glyph: 70,001 leaves
    // glyph 139 with 18 of its 32 bytes.
    for (const std::size_t size : {0, 100, 70'001}) {
        FontBytes font{FontBytes::Noise().bytes.substr(0, size)};
        const std::string path = folder.Write("a.dat", font.bytes);
        WriteFontFile(ReadFontFile(path).store, {path}, path);
        font.bytes.resize(FontBytes::kFullSize);
        EXPECT_EQ(FontBytes{folder.Read("a.dat")}, font);
    }
}

TEST(FontFile, AFailedReadIsNotTheEndOfTheFile) {
    // A regular file that opens but cannot be read: nothing is mapped at such low addresses.
    const std::string failing = "/proc/self/mem";
    const TempFolder folder;
    EXPECT_THROW(ReadFontFile(failing), Failure);
    EXPECT_THROW(WriteFontFile({}, {failing, true}, folder.Path("a.dat")), Failure);
    // The failed write must not leave a target behind, not even an empty one.
    EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace zelmora
