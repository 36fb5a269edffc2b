// Bytes as texts of "0" and "1", most significant bit first: their form on the way to and from
// pixels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

// Always eight characters.
std::string_view ByteToBits(std::uint8_t value);

int BitsToValue(std::string_view bits);

// The last eight characters, with "0" in front of a shorter text.
std::string PadBits(std::string_view bits);

}  // namespace zelmora
