/*
 * Converts between bytes and texts of binary digits. The texts for all byte values are worked out
 * at compile time, so the views that ByteToBits returns stay valid throughout the run.
 */
#include "sheet/bit_string.h"

#include <algorithm>
#include <array>

namespace zelmora {
namespace {

constexpr std::size_t kBitsPerByte = 8;

// A table, since showing one set asks for some 8,000 of them.
constexpr auto kBitStrings = [] {
    std::array<std::array<char, kBitsPerByte>, 1 << kBitsPerByte> table{};
    for (std::size_t value = 0; value < table.size(); ++value) {
        for (std::size_t bit = 0; bit < kBitsPerByte; ++bit) {
            // Bit 0 goes to the last place: 6 becomes "00000110".
            table[value][kBitsPerByte - 1 - bit] = value >> bit & 1 ? '1' : '0';
        }
    }
    return table;
}();

}  // namespace

std::string_view ByteToBits(std::uint8_t value) {
    return {kBitStrings[value].data(), kBitsPerByte};
}

int BitsToValue(std::string_view bits) {
    int value = 0;
    // "101" goes through 1 and 2 to 5. An empty text gives 0.
    for (const char bit : bits) value = 2 * value + (bit - '0');
    return value;
}

std::string PadBits(std::string_view bits) {
    const std::size_t kept = std::min(bits.size(), kBitsPerByte);
    return std::string(kBitsPerByte - kept, '0').append(bits.substr(bits.size() - kept));
}

}  // namespace zelmora
