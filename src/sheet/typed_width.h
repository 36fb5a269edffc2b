// Reading the width that the user types.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelmora {

// The width byte for a column count from 1 to 17, typed as a decimal number with optional sign and
// fraction or as "&H" and hexadecimal digits. A half is rounded to the even width byte.
std::optional<std::uint8_t> ParseTypedWidth(std::string_view text);

}  // namespace zelmora
