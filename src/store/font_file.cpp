#include "store/font_file.h"

#include <cstring>
#include <utility>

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

void CopyTail(const std::string& opened, FileReplacement& to) {
    for (std::size_t offset = kFontAreaSize;; offset += kCopyBlockSize) {
        const std::string block = ReadTailBlock(opened, offset, to);
        to.Write(block);
        if (block.size() < kCopyBlockSize) return;
    }
}

Failure TailIsGone(const std::string& opened, const std::string& target) {
    return {"ファームウェアを保存できませんでした。", target,
            "開いたファイルがみつかりません。\n" + opened +
                "\nフォント以外の残りの部分は、このファイルからコピーします。\n\n"
                "作業を残すには、ファイルを元の場所に戻してもう一度保存するか、"
                "「Save All BMP」ですべてのシートをBMPに保存してください。"};
}

}  // namespace

FontFile ReadFontFile(const std::string& path) {
    std::string file = ReadBlock(path, 0, kFontAreaSize + 1);
    const bool hasTail = file.size() > kFontAreaSize;
    file.resize(kFontAreaSize);
    FontStore store;
    std::memcpy(store.WidthTable.data(), file.data(), kCodeCount);
    std::memcpy(store.GlyphTable.data(), file.data() + kGlyphOffset, kGlyphAreaSize);
    return {std::move(store), hasTail};
}

void WriteFontFile(const FontStore& store, const OpenedFile& opened, const std::string& target) {
    const bool gone = IsMissing(opened.path);
    if (gone && opened.hadTail) throw TailIsGone(opened.path, target);

    FileReplacement file(target);
    // Without the last width byte: the shared byte goes to the glyph.
    file.Write(BytesAt(store.WidthTable.data(), kGlyphOffset));
    file.Write(BytesAt(store.GlyphTable.data(), kGlyphAreaSize));
    // A vanished file that held only the font can be made anew from the store.
    if (!(gone && IsSamePlace(opened.path, target))) CopyTail(opened.path, file);
    file.Commit();
    file.AwaitPermanence();
}

}  // namespace zelmora
