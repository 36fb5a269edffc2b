#include "sheet/bit_string.h"

#include <algorithm>

namespace zelmora {
namespace {

constexpr std::size_t kBitsPerByte = 8;

}  // namespace

std::string ByteToBits(std::uint8_t value) {
    std::string bits(kBitsPerByte, '0');
    for (std::size_t i = 0; i < kBitsPerByte; ++i) bits[i] += value >> (kBitsPerByte - 1 - i) & 1;
    return bits;
}

int BitsToValue(std::string_view bits) {
    int value = 0;
    for (const char bit : bits) value = 2 * value + (bit - '0');
    return value;
}

std::string PadBits(std::string_view bits) {
    const std::size_t kept = std::min(bits.size(), kBitsPerByte);
    return std::string(kBitsPerByte - kept, '0').append(bits.substr(bits.size() - kept));
}

}  // namespace zelmora
