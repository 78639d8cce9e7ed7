#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

#include <functional>

// Writes Windows bitmap files for tests, so that every file's expected pixels are known.
struct BitmapBuilder
{
    int width = 1;
    int height = 1;
    int bits = 24;
    bool topDown = false;
    QList<QRgb> palette; // written for 1, 4 and 8 bits
    // The value stored for a pixel: a palette index for up to 8 bits, a QRgb for 24 and 32 bits.
    std::function<quint32(int x, int y)> pixel = [](int, int) { return 0u; };

    QByteArray build() const;
};

// The bytes of a little-endian integer, for patching a file's header.
void putLe32(QByteArray &bytes, int at, quint32 value);
void putLe16(QByteArray &bytes, int at, quint16 value);
