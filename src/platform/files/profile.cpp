/*
 * Reads and writes single values by searching the profile's text, without building a table of it.
 * Find returns views into that text: GetINIValue copies its result out of them, and WithValue uses
 * them as positions at which to splice. Both public functions turn a Failure into their return
 * value. Since the text is decoded first, a CP932 profile is written back as UTF-8.
 */
#include "platform/files/profile.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/failure.h"
#include "platform/files/files.h"
#include "platform/files/replace_file.h"
#include "platform/files/text.h"

namespace zelmora {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kMaxValueBytes = 254;
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    // In blank text nothing is found, so min() removes all of it. The search below then gives
    // npos, and npos + 1 is 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool IsSameName(std::string_view first, std::string_view second) {
    // Not tolower(), whose idea of "I" depends on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    // Only the name from the file is trimmed; `second` must come without blanks around it.
    return std::ranges::equal(Trim(first), second, {}, lower, lower);
}

std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (!line.starts_with('[')) return std::nullopt;
    // In "[Data]" the bracket is found at 5, so 4 characters are taken. Without a closing bracket
    // the rest of the line is the name.
    return line.substr(1, line.find(']') - 1);
}

// Views into a profile's text.
struct Lookup {
    std::optional<std::string_view> value;        // All that follows the key's "=" on its line.
    std::optional<std::string_view> sectionTail;  // The last line of the section that is not blank.
};

Lookup Find(std::string_view text, std::string_view section, std::string_view key) {
    Lookup found;
    bool inSection = false;
    for (const std::string_view line : SplitLines(text)) {
        // The search goes on past other sections, so repeated sections of one name act as one.
        if (const auto name = SectionName(line)) inSection = IsSameName(*name, section);
        if (!inSection || Trim(line).empty()) continue;
        // Set on the header line too, so an empty section has a tail to insert after.
        found.sectionTail = line;
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && IsSameName(line.substr(0, equals), key)) {
            found.value = line.substr(equals + 1);
            // The first match wins, for reading and for writing alike.
            break;
        }
    }
    return found;
}

// Bytes in neither encoding are taken as they are, so that a write does not destroy them.
std::string ReadProfile(const std::string& file) {
    // A missing file counts as an empty profile, which lets the first write create it. An
    // unreachable one throws further down, so that it is not replaced by a profile with a single
    // entry.
    if (IsMissing(file)) return {};
    const std::string bytes = ReadWholeFile(file, kMaxFileBytes);
    return DecodeText(bytes).value_or(bytes);
}

std::string WithValue(std::string text, const std::string& section, const std::string& key,
                      const std::string& value) {
    const Lookup found = Find(text, section, key);
    if (found.value) {
        // The view points into `text`, so the difference of the pointers is the offset of the old
        // value.
        return text.replace(found.value->data() - text.data(), found.value->size(), value);
    }
    // A single CRLF in the text makes the added lines end in CRLF as well.
    const std::string newline = text.find("\r\n") == std::string::npos ? "\n" : "\r\n";
    const std::string entry = newline + key + "=" + value;
    if (const auto& tail = found.sectionTail) {
        return text.insert(tail->data() + tail->size() - text.data(), entry);
    }
    // An unfinished last line is ended first, or the new header would be glued to it.
    if (!text.empty() && !text.ends_with('\n')) text += newline;
    return text + "[" + section + "]" + entry + newline;
}

}  // namespace

std::string GetINIValue(const std::string& key, const std::string& section,
                        const std::string& file) {
    try {
        const std::string text = ReadProfile(file);
        const auto value = Find(text, section, key).value;
        if (!value) return kNoValue;
        return std::string(CutText(Trim(value->substr(0, value->find('\0'))), kMaxValueBytes));
    } catch (const Failure&) {
        return kNoValue;
    }
}

bool SetINIValue(const std::string& value, const std::string& key, const std::string& section,
                 const std::string& file) {
    // The sv literal keeps its length of 3 and so includes the NUL, at which a plain literal would
    // end.
    if (value.find_first_of("\r\n\0"sv) != std::string::npos) return false;
    try {
        ReplaceFile(file, WithValue(ReadProfile(file), section, key, value));
        return true;
    } catch (const Failure&) {
        return false;
    }
}

}  // namespace zelmora
