/*
 * Passes bytes through a temporary file to ReadCharacterList and compares the filled cells with
 * the expected ones, or expects a Failure.
 */
#include "generator/character_list.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/failure.h"
#include "support/temp_folder.h"

namespace zelmora {
namespace {

using Cells = std::map<int, char32_t>;

Cells Read(const std::string& bytes) {
    const TempFolder folder;
    const CharacterTable table = ReadCharacterList(folder.Write("000.txt", bytes));
    Cells cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (table[cell]) cells[cell] = *table[cell];
    }
    return cells;
}

// Uses up all 16 rows, so that what follows lies beyond cell 255.
const std::string kSixteenLines(16, '\n');

// Line n starts at cell 16 × n, counted from 0. In "running on", 16 blanks push abcd into cells 16
// to 19; the next line then puts x over a, empties b's cell with its blank and puts z over c, so
// that only d is left.
TEST(CharacterList, GivesEachLineToItsRow) {
    const struct {
        const char* name;
        std::string bytes;
        Cells cells;
    } cases[] = {
        {"empty file", "", {}},
        {"line endings", "a\rb\r\nc\n\nd", {{0, 'a'}, {16, 'b'}, {32, 'c'}, {64, 'd'}}},
        {"blanks", " a　b\t", {{1, 'a'}, {3, 'b'}, {4, '\t'}}},
        {"UTF-8", "\xEF\xBB\xBF亜𠮷a", {{0, U'亜'}, {1, U'𠮷'}, {2, 'a'}}},
        {"CP932", "\x95\x5C\x81\x40\xB1\x87\x40\\", {{0, U'表'}, {2, U'ｱ'}, {3, U'①'}, {4, '\\'}}},
        {"running on", std::string(16, ' ') + "abcd\nx z", {{16, 'x'}, {18, 'z'}, {19, 'd'}}},
        {"last cell", std::string(255, ' ') + "ab", {{255, 'a'}}},
        {"one more, and blanks", kSixteenLines + "a　 \n \n", {}},
    };
    for (const auto& [name, bytes, cells] : cases) EXPECT_EQ(Read(bytes), cells) << name;
}

TEST(CharacterList, RefusesOtherEncodingsAndCharactersBeyondTheSet) {
    for (const std::string& bytes :
         {kSixteenLines + "ab", kSixteenLines + "\na", std::string("\xFF\xFE\x9C\x4E"),
          std::string("a\x88"), std::string("\xEF\xBB\xBF\x88\x9F")}) {
        EXPECT_THROW(Read(bytes), Failure) << bytes;
    }
}

}  // namespace
}  // namespace zelmora
