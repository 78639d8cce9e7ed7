// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

#include <array>
#include <functional>

// Writes Windows bitmap files for tests in the variants Windows programs write, and says what
// each must look like once decoded.
struct BitmapBuilder
{
    enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

    int width = 1;
    int height = 1;
    int bits = 24;
    bool topDown = false;
    // 12 (OS/2 core header), 40, 64 (OS/2 2.x), 108 (V4) or 124 (V5).
    quint32 headerSize = 40;
    Compression compression = Rgb;
    // Red, green, blue and alpha masks: written for BitFields, and always in a V4 or V5
    // header, where plain pixels ignore them.
    std::array<quint32, 4> masks = {0, 0, 0, 0};
    QList<QRgb> palette; // written for 1, 4 and 8 bits
    // The value stored for a pixel: a palette index for up to 8 bits, the raw 16-bit value for
    // 16 bits, and for 24 and 32 bits a QRgb (or the raw value, with BitFields).
    std::function<quint32(int x, int y)> pixel = [](int, int) { return 0u; };

    QByteArray build() const;
    // The picture the decoder must return, as 32-bit RGB.
    QImage expected() const;
    // Where the pixel data starts in the built file.
    int pixelOffset() const;

private:
    int paletteEntries() const;
};

// The bytes of a little-endian integer, for patching a file's header.
void putLe32(QByteArray &bytes, int at, quint32 value);
void putLe16(QByteArray &bytes, int at, quint16 value);
