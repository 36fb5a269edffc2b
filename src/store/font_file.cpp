#include "store/font_file.h"

#include <cstring>

#include "platform/failure.h"
#include "platform/files/files.h"
#include "platform/files/replace_file.h"

namespace zelmora {
namespace {

// Not a slip: the glyphs begin on the last width byte, so that this one byte is both the width of
// code 65535 and the first byte of code 0's glyph.
constexpr std::size_t kGlyphOffset = kCodeCount - 1;
constexpr std::size_t kGlyphAreaSize = kCodeCount * sizeof(Glyph);
constexpr std::size_t kFontAreaSize = kGlyphOffset + kGlyphAreaSize;
static_assert(kFontAreaSize == 2'162'687);

constexpr std::size_t kCopyBlockSize = 1024 * 1024;

std::string_view BytesAt(const void* data, std::size_t size) {
    return {static_cast<const char*>(data), size};
}

std::string ReadTailBlock(const std::string& opened, std::size_t offset,
                          const FileReplacement& to) {
    try {
        return ReadBlock(opened, offset, kCopyBlockSize);
    } catch (const Failure& failure) {
        to.Fail(std::string("コピー元の") + failure.what());
    }
}

// The tail is all that follows the font area.
void CopyTail(const std::string& opened, FileReplacement& to) {
    for (std::size_t offset = kFontAreaSize;; offset += kCopyBlockSize) {
        const std::string block = ReadTailBlock(opened, offset, to);
        to.Write(block);
        if (block.size() < kCopyBlockSize) return;
    }
}

}  // namespace

FontStore ReadFontFile(const std::string& path) {
    std::string file = ReadBlock(path, 0, kFontAreaSize);
    file.resize(kFontAreaSize);
    FontStore store;
    std::memcpy(store.WidthTable.data(), file.data(), kCodeCount);
    std::memcpy(store.GlyphTable.data(), file.data() + kGlyphOffset, kGlyphAreaSize);
    return store;
}

void WriteFontFile(const FontStore& store, const std::string& opened, const std::string& target) {
    FileReplacement file(target);
    // Without the last width byte: the shared byte goes to the glyph.
    file.Write(BytesAt(store.WidthTable.data(), kGlyphOffset));
    file.Write(BytesAt(store.GlyphTable.data(), kGlyphAreaSize));
    // The work must not be trapped in memory because its file has vanished.
    if (!(IsMissing(opened) && IsSamePlace(opened, target))) CopyTail(opened, file);
    file.Commit();
    file.AwaitPermanence();
}

}  // namespace zelmora
