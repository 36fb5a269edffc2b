// Text files: their two encodings, their lines and their numbers. Inside the program text is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

// A file's bytes as UTF-8 (a byte order mark is dropped), or else as CP932, the code page of
// Japanese Windows. Nothing if they are neither.
std::optional<std::string> DecodeText(std::string_view bytes);

// Empty if the text is not UTF-8.
std::u32string CodePoints(std::string_view text);

// The longest beginning of `text` that has at most `maxBytes` and splits no character.
std::string_view CutText(std::string_view text, std::size_t maxBytes);

// CR, CRLF and LF end a line. The lines are views into `text`, without their endings.
std::vector<std::string_view> SplitLines(std::string_view text);

// Nothing unless the whole text is one integer.
std::optional<int> ParseInteger(std::string_view text, int base = 10);

}  // namespace zelmora
