/*
 * Converts text between encodings and takes it apart. The strict conversion to UTF-32 serves
 * twice: DecodeText uses it to tell UTF-8 from CP932, and CodePoints to get its values. CutText
 * and SplitLines return views, so the text given to them must outlive the result.
 */
#include "platform/files/text.h"

#include <iconv.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/scope_exit.h"

namespace zelmora {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Enough for both conversions below: a byte of input becomes at most 4 bytes of UTF-32, or 3 of
// UTF-8 for a half-width katakana.
constexpr std::size_t kMaxBytesPerCharacter = 4;

std::optional<std::string> Convert(std::string_view bytes, const char* from, const char* to) {
    const iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;
    const ScopeExit close([&] { iconv_close(converter); });

    std::string result(bytes.size() * kMaxBytesPerCharacter, '\0');
    char* in = const_cast<char*>(bytes.data());
    char* out = result.data();
    std::size_t inLeft = bytes.size();
    std::size_t outLeft = result.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    // iconv stops in front of the first bytes that it cannot convert, or at a character cut off by
    // the end, so input left over means failure.
    if (inLeft != 0) return std::nullopt;
    result.resize(result.size() - outLeft);
    return result;
}

// UTF-32 has no room for surrogates and values beyond Unicode, so this is also a strict check.
std::optional<std::string> ToUtf32(std::string_view text) {
    return Convert(text, "UTF-8", "UTF-32BE");
}

bool IsContinuationByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<std::string> DecodeText(std::string_view bytes) {
    // UTF-8 has to be tried first, because its bytes can also pass as CP932.
    if (!ToUtf32(bytes)) return Convert(bytes, "CP932", "UTF-8");
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return std::string(bytes);
}

std::u32string CodePoints(std::string_view text) {
    const std::string bytes = ToUtf32(text).value_or("");
    std::u32string codePoints(bytes.size() / sizeof(char32_t), 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char32_t& codePoint = codePoints[i / sizeof(char32_t)];
        // The bytes come highest first: 00 00 30 42 builds up to 0x3042. The cast keeps bytes from
        // 0x80 up from being sign-extended.
        codePoint = codePoint << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return codePoints;
}

std::string_view CutText(std::string_view text, std::size_t maxBytes) {
    // If the cut falls inside a character, it moves back to that character's first byte: "aあ" has
    // 4 bytes, and a limit of 3 leaves "a".
    std::size_t size = std::min(maxBytes, text.size());
    while (size > 0 && size < text.size() && IsContinuationByte(text[size])) --size;
    return text.substr(0, size);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        text.remove_prefix(line.size());
        // The text now starts with the line's ending or is empty. Taking CRLF as a pair avoids an
        // extra empty line: "a\r\n\nb" gives "a", "" and "b". An ending at the very end adds no
        // line.
        const std::string_view ending = text.substr(0, text.starts_with("\r\n") ? 2 : 1);
        text.remove_prefix(ending.size());
        lines.push_back(line);
    }
    return lines;
}

std::optional<int> ParseInteger(std::string_view text, int base) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // Empty text and overflow set `error`. In "12x" the parse stops at the "x", short of the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace zelmora
