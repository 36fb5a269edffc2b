// Character list files, which say what character belongs in each cell of a set.
//
// Line L gives its characters to the cells from 16 × L on. A longer line runs on into the next row,
// where the next line overwrites it as far as that one reaches. A space of either width is no
// character.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "store/font_store.h"

namespace zelmora {

using Character = std::optional<char32_t>;
using CharacterTable = std::array<Character, kCellCount>;

std::string CharacterListPath(const std::string& programFolder, int set);

// Throws Failure if the file is unreadable, neither UTF-8 nor CP932, or longer than a set.
CharacterTable ReadCharacterList(const std::string& path);

}  // namespace zelmora
