// Texts and pictures between our types and Qt's.
#pragma once

#include <QImage>
#include <QString>
#include <algorithm>
#include <string_view>

#include "platform/graphics/surface.h"

namespace zelmora {

// The length is passed along because a string_view need not end in a null character.
inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Red moves from the lowest byte to the third, and alpha becomes opaque: 0x0000FF gives
// 0xFFFF0000.
inline QRgb ToRgb(Colour colour) {
    return qRgb(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

inline Colour ToColour(QRgb rgb) {
    return qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16;
}

inline QImage ToQt(const Surface& surface) {
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 1; y <= surface.Height(); ++y) {
        // Surface rows count from 1, Qt's scan lines from 0.
        std::ranges::transform(surface.Row(y), reinterpret_cast<QRgb*>(image.scanLine(y - 1)),
                               [](Colour colour) { return ToRgb(colour); });
    }
    return image;
}

}  // namespace zelmora
