#include "generator/character_list.h"

#include "platform/failure.h"
#include "platform/files/files.h"
#include "platform/files/text.h"
#include "sheet/geometry.h"
#include "sheet/set_label.h"

namespace zelmora {
namespace {

constexpr std::size_t kMaxFileBytes = 1024 * 1024;
constexpr char kReadFailed[] = "文字リストを読み込めませんでした。";

// One character after the last cell, such as an end-of-file mark, is allowed and ignored.
constexpr std::size_t kLastEntry = kCellCount;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

}  // namespace

std::string CharacterListPath(const std::string& programFolder, int set) {
    return programFolder + "fonts" + kPathSeparator + SetLabel(set) + ".txt";
}

CharacterTable ReadCharacterList(const std::string& path) {
    const std::optional<std::string> text = DecodeText(ReadWholeFile(path, kMaxFileBytes));
    if (!text) throw Failure(kReadFailed, path, "文字コードがUTF-8でもShift-JISでもありません。");

    CharacterTable table;
    std::size_t rowStart = 0;
    for (const std::string_view line : SplitLines(*text)) {
        std::size_t entry = rowStart;
        for (const char32_t character : CodePoints(line)) {
            if (entry < table.size()) {
                table[entry] = IsBlank(character) ? Character() : character;
            } else if (entry > kLastEntry && !IsBlank(character)) {
                throw Failure(kReadFailed, path, "16文字×16行に収まらない文字があります。");
            }
            ++entry;
        }
        rowStart += kCellsPerRow;
    }
    return table;
}

}  // namespace zelmora
