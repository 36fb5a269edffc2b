#include "store/font_file.h"

#include <algorithm>
#include <cstring>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/replace_file.h"

namespace zelmora {
namespace {

// Not a slip: the glyphs begin on the last width byte, so that this one byte is both the width of
// code 65535 and the first byte of code 0's glyph.
constexpr std::size_t kGlyphOffset = kCodeCount - 1;
constexpr std::size_t kGlyphAreaSize = kCodeCount * sizeof(Glyph);
constexpr std::size_t kFontAreaSize = kGlyphOffset + kGlyphAreaSize;
static_assert(kFontAreaSize == 2'162'687);

std::string BytesToCopy(const std::string& opened, const std::string& target) {
    // The work must not be trapped in memory because its file has vanished.
    if (IsMissing(opened) && IsSamePlace(opened, target)) return {};
    try {
        return ReadFile(opened);
    } catch (const Failure& failure) {
        throw Failure("ファイルを保存できませんでした。", target,
                      std::string("コピー元の") + failure.what());
    }
}

}  // namespace

FontStore ReadFontFile(const std::string& path) {
    std::string file = ReadFile(path, kFontAreaSize);
    file.resize(kFontAreaSize);
    FontStore store;
    std::memcpy(store.WidthTable.data(), file.data(), kCodeCount);
    std::memcpy(store.GlyphTable.data(), file.data() + kGlyphOffset, kGlyphAreaSize);
    return store;
}

void WriteFontFile(const FontStore& store, const std::string& opened, const std::string& target) {
    std::string file = BytesToCopy(opened, target);
    file.resize(std::max(file.size(), kFontAreaSize));
    // In this order: the shared byte goes to the glyph.
    std::memcpy(file.data(), store.WidthTable.data(), kCodeCount);
    std::memcpy(file.data() + kGlyphOffset, store.GlyphTable.data(), kGlyphAreaSize);
    ReplaceFile(target, file);
    FlushReplacement(target);
}

}  // namespace zelmora
