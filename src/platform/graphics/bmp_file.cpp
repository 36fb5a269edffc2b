#include "platform/graphics/bmp_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include "platform/failure.h"
#include "platform/files/files.h"
#include "platform/graphics/internal/qt_values.h"

namespace zelmora {
namespace {

// Room for 8192 × 8192 pixels. A header that claims more is refused before memory is taken for it.
constexpr int kMaxPictureMegabytes = 256;
constexpr std::size_t kMaxFileBytes = (kMaxPictureMegabytes + 1) * 1024 * 1024;

constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kHeaderSizeField = 14;
constexpr std::size_t kPlanesAndDepthField = 26;
constexpr std::size_t kCompressionField = 30;
constexpr quint32 kPlainHeaderSize = 40;
constexpr quint32 kV2HeaderSize = 52;
constexpr quint32 kV3HeaderSize = 56;
constexpr quint32 kV4HeaderSize = 108;
constexpr quint32 kUncompressed = 0;
constexpr quint32 kRle8 = 1;
constexpr quint32 kRle4 = 2;

// Even white comes back inexact from such a picture, so all of it would be decoded as ink.
constexpr quint32 kHighColourDepth = 16;

constexpr quint32 kBytesPerPixel = 3;
constexpr quint32 kPixelsPerMetre = 3780;  // 96 per inch

constexpr char kLoadFailed[] = "画像を読み込めませんでした。";

quint32 Field(const std::string& file, std::size_t offset) {
    if (offset + sizeof(quint32) > file.size()) return 0;
    return qFromLittleEndian<quint32>(&file[offset]);
}

// Qt refuses the short bit-field headers. They are V4 headers without the colour space fields.
void WidenShortHeader(std::string& file) {
    const quint32 size = Field(file, kHeaderSizeField);
    const std::size_t end = kHeaderSizeField + size;
    if ((size != kV2HeaderSize && size != kV3HeaderSize) || end > file.size()) return;
    const quint32 added = kV4HeaderSize - size;
    file.insert(end, added, '\0');
    qToLittleEndian(kV4HeaderSize, &file[kHeaderSizeField]);
    qToLittleEndian(Field(file, kPixelOffsetField) + added, &file[kPixelOffsetField]);
}

// When the pixel data ends early, Qt just stops and calls the picture good. This source notices.
class WatchedSource : public QBuffer {
public:
    explicit WatchedSource(const std::string& file) {
        setData(QByteArray::fromRawData(file.data(), static_cast<qsizetype>(file.size())));
        open(ReadOnly | Unbuffered);
    }

    bool RanOut() const { return ranOut_; }

    bool seek(qint64 position) override {
        ranOut_ |= position > size();
        return QBuffer::seek(std::min(position, size()));
    }

protected:
    qint64 readData(char* data, qint64 wanted) override {
        const qint64 count = QBuffer::readData(data, wanted);
        ranOut_ |= count < wanted;
        return count;
    }

private:
    bool ranOut_ = false;
};

// The top-left corner of the picture, no larger than `size`.
// Pixels that run-length data skips get the palette entry `skippedIndex`.
QImage Decode(const std::string& file, const std::string& path, QSize size, uchar skippedIndex) {
    QImageReader::setAllocationLimit(kMaxPictureMegabytes);
    WatchedSource source(file);
    QImageReader reader(&source, "bmp");
    reader.setAutoDetectImageFormat(false);

    // The reader decodes into a given image of the right shape, and would otherwise leave the
    // skipped pixels uninitialised.
    QImage picture;
    if (reader.imageFormat() == QImage::Format_Indexed8 &&
        QImageIOHandler::allocateImage(reader.size(), QImage::Format_Indexed8, &picture)) {
        picture.fill(skippedIndex);
    }
    const bool decoded = reader.read(&picture);
    if (source.RanOut()) throw Failure(kLoadFailed, path, "データが途中で終わっています。");
    if (!decoded) throw Failure(kLoadFailed, path, "BMPとして正しくないか、大きすぎます。");
    return picture.copy(QRect(QPoint(0, 0), size.boundedTo(picture.size())));
}

// Makes transparent the pixels that two decodings, each with its own filler, disagree on.
QImage WithoutSkippedPixels(const QImage& first, const QImage& second) {
    QImage picture = first.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (first.pixelIndex(x, y) != second.pixelIndex(x, y)) picture.setPixel(x, y, 0);
        }
    }
    return picture;
}

// Without bit fields the fourth byte may be mere padding, whatever alpha mask the header carries.
QImage OpaqueIfWhollyTransparent(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0) return picture;
        }
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

// In a format with one QRgb for each pixel.
QImage ReadPicture(const std::string& path, QSize size) {
    std::string file = ReadWholeFile(path, kMaxFileBytes);
    WidenShortHeader(file);
    const QImage picture = Decode(file, path, size, 0);
    // An older header has neither of the fields below.
    if (Field(file, kHeaderSizeField) >= kPlainHeaderSize) {
        const quint32 compression = Field(file, kCompressionField);
        if (Field(file, kPlanesAndDepthField) >> 16 == kHighColourDepth) {
            throw Failure(kLoadFailed, path, "16ビットのBMPではシートの色を正確に表せません。");
        }
        if (compression == kRle8 || compression == kRle4) {
            return WithoutSkippedPixels(picture, Decode(file, path, size, 1));
        }
        if (compression == kUncompressed && picture.format() == QImage::Format_ARGB32) {
            return OpaqueIfWhollyTransparent(picture);
        }
    }
    return picture.convertToFormat(QImage::Format_ARGB32);
}

std::string Headers(quint32 width, quint32 height, quint32 pixelBytes) {
    constexpr quint32 kPixelOffset = kHeaderSizeField + kPlainHeaderSize;
    constexpr quint32 kPlanesAndDepth = 1 | 8 * kBytesPerPixel << 16;
    // clang-format off
    const quint32 fields[] = {
        kPixelOffset + pixelBytes, /* reserved */ 0, kPixelOffset,
        kPlainHeaderSize, width, height, kPlanesAndDepth, kUncompressed, pixelBytes,
        kPixelsPerMetre, kPixelsPerMetre, /* no palette */ 0, 0};
    // clang-format on
    std::string bytes(sizeof fields, '\0');
    qToLittleEndian<quint32>(fields, std::size(fields), bytes.data());
    return "BM" + bytes;
}

}  // namespace

// By hand, since Qt's writer noticeably slows the saving of all sheets.
std::string EncodeBmp(const Surface& surface) {
    const quint32 width = surface.Width();
    const quint32 height = surface.Height();
    const quint32 rowSize = (width * kBytesPerPixel + 3) / 4 * 4;  // Padded to whole words.
    std::string file = Headers(width, height, rowSize * height);
    file.reserve(file.size() + rowSize * height);
    for (int y = surface.Height(); y >= 1; --y) {
        file.append(rowSize, '\0');
        char* out = &file[file.size() - rowSize];
        for (const Colour colour : surface.Row(y)) {
            for (const int shift : {16, 8, 0}) *out++ = static_cast<char>(colour >> shift);
        }
    }
    return file;
}

Surface LoadBmp(const std::string& path, Surface canvas) {
    const QImage picture = ReadPicture(path, QSize(canvas.Width(), canvas.Height()));
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0, width = picture.width(); x < width; ++x) {
            if (qAlpha(row[x]) != 0) canvas.SetPixel({x + 1, y + 1}, ToColour(row[x]));
        }
    }
    return canvas;
}

}  // namespace zelmora
