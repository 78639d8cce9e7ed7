// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Turns the bytes of a Windows bitmap file into a 32-bit image, or says why it cannot.
//
// Qt's reader decodes the palette, 24-bit and run-length pictures, but it accepts damaged
// files without a word (truncated pixels, an offset past the end, runs that overrun the image,
// colour numbers beyond the palette) and hands back uninitialised memory for what is missing.
// So the header and the extent of the pixel data are checked here first, and the result is
// checked after. Pixels of 16 and 32 bits, which Qt gets wrong for wide channel masks and
// alpha, are decoded here. Every picture comes out opaque.
namespace BitmapDecoder {

// The largest picture accepted, in either direction and in all.
inline constexpr int MaxSide = 8192;
inline constexpr qint64 MaxPixels = qint64(4096) * 4096;

struct Result
{
    QImage image; // null when the bytes are no usable bitmap
    QString error; // why, in Korean; empty on success
};

Result decode(const QByteArray &bytes);

} // namespace BitmapDecoder
