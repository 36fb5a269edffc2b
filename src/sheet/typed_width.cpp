/*
 * Reads a typed column count, decimal or hexadecimal, and turns it into a width byte, which is one
 * less than the count.
 */
#include "sheet/typed_width.h"

#include <charconv>
#include <cmath>

#include "platform/files/text.h"
#include "store/font_store.h"

namespace zelmora {
namespace {

constexpr std::string_view kHexPrefix = "&H";

// A minus sign is refused with the words, since no negative number is a column count.
std::optional<double> ParseNumber(std::string_view text) {
    if (text.starts_with(kHexPrefix)) return ParseInteger(text.substr(kHexPrefix.size()), 16);
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    // Also keeps out "1e3", "inf" and "nan", which from_chars would take.
    if (text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;

    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // An empty text is an error, and "1.2.3" stops at the second point.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::optional<std::uint8_t> ParseTypedWidth(std::string_view text) {
    const std::optional<double> count = ParseNumber(text);
    if (!count) return std::nullopt;
    // By default halves go to the even neighbour: 8.5 and 9.5 columns both give 8.
    const double widthByte = std::nearbyint(*count - 1);
    // Checked before the cast, which is undefined for values that do not fit.
    if (widthByte < 0 || widthByte > kNoGlyph) return std::nullopt;
    return static_cast<std::uint8_t>(widthByte);
}

}  // namespace zelmora
