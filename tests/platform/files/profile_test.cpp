/*
 * Checks how single values are read from and written to INI files, byte by byte. Reading accepts
 * UTF-8 and CP932, ignores letter case in names and answers "ERROR" where there is no value.
 * Writing changes one line, keeps the others with their line ends, and turns CP932 into UTF-8. A
 * write that fails must leave the old file whole.
 */
#include "platform/files/profile.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace zelmora {
namespace {

using namespace std::string_literals;

TEST(Profile, ReadsAValue) {
    const struct {
        const char* name;
        std::string file;
        // At most 254 bytes come back, and a character is never split: 252 letters and a kanji of
        // 3 bytes make 255, so the whole kanji is dropped.
        std::string value;
    } cases[] = {
        {"backslashes and commas", "[Data]\nKey=C:\\a,b;c=d\\\n", "C:\\a,b;c=d\\"},
        {"CRLF, blanks and letter case", " [DATA] \r\n key = x y \r\n", "x y"},
        {"empty value", "[Data]\nKey=", ""},
        {"missing key", "[Data]\nKey2=x\n;Key=y\nKey\n", "ERROR"},
        {"key of another section", "Key=x\n[Data]\n[Other]\nKey=y\n", "ERROR"},
        {"byte order mark", "\xEF\xBB\xBF[Data]\nKey=亜\n", "亜"},
        {"CP932", "[Data]\nKey=\x95\x5C\x87\x40\n", "表①"},
        {"NUL", "[Data]\nKey=a\0b\n"s, "a"},
        {"garbage", "\xFF\xFE[\n]=\n=\0"s, "ERROR"},
        {"cut", "[Data]\nKey=" + std::string(255, 'x'), std::string(254, 'x')},
        {"cut in a character", "[Data]\nKey=" + std::string(252, 'x') + "亜",
         std::string(252, 'x')},
    };
    const TempFolder folder;
    for (const auto& [name, file, value] : cases) {
        EXPECT_EQ(GetINIValue("Key", "Data", folder.Write("a.ini", file)), value) << name;
    }
    EXPECT_EQ(GetINIValue("Key", "Data", folder.Path("missing.ini")), "ERROR");
}

TEST(Profile, WritesAValueAndKeepsAllOtherLines) {
    const struct {
        const char* name;
        std::string before;
        // A new key goes after the last line of its section that is not blank, with the line end
        // used there. An existing key keeps its spelling.
        std::string after;
    } cases[] = {
        {"empty file", "", "[Data]\nKey=新\n"},
        {"in place", "; c\r\n[data]\r\nKEY=old\r\nB=2", "; c\r\n[data]\r\nKEY=新\r\nB=2"},
        {"new key", "[Data]\r\nA=1\r\n\r\n[B]\r\n", "[Data]\r\nA=1\r\nKey=新\r\n\r\n[B]\r\n"},
        {"new section", "[B]\nKey=1", "[B]\nKey=1\n[Data]\nKey=新\n"},
        {"CP932 becomes UTF-8", "[Data]\nA=\x88\x9F\n", "[Data]\nA=亜\nKey=新\n"},
        {"garbage stays", "\xFF\xFF\n", "\xFF\xFF\n[Data]\nKey=新\n"},
    };
    const TempFolder folder;
    for (const auto& [name, before, after] : cases) {
        EXPECT_TRUE(SetINIValue("新", "Key", "Data", folder.Write("a.ini", before))) << name;
        EXPECT_EQ(folder.Read("a.ini"), after) << name;
    }
}

TEST(Profile, AFailedWriteAnswersFalseAndChangesNothing) {
    const TempFolder folder;
    const std::string file = folder.Write("a.ini", "[Data]\nKey=old\n");
    // A line break in a value would add a line of its own, here a second key, so such values are
    // refused.
    EXPECT_FALSE(SetINIValue("a\nOther=b", "Key", "Data", file));
    EXPECT_FALSE(SetINIValue("a\r", "Key", "Data", file));
    {
        // The new content would take 15 bytes, so writing breaks off partway. The limit ends with
        // the block, before the file is read back.
        const FileSizeLimit limit(8);
        EXPECT_FALSE(SetINIValue("new", "Key", "Data", file));
    }
    EXPECT_EQ(folder.Read("a.ini"), "[Data]\nKey=old\n");
}

}  // namespace
}  // namespace zelmora
