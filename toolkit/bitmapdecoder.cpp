// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "toolkit/bitmapdecoder.h"

#include <QBuffer>
#include <QImageReader>

#include <bit>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace BitmapDecoder {

namespace {

constexpr qint64 FileHeaderSize = 14;

// Sizes of the information headers Qt reads: OS/2 1.x core, Windows 3, OS/2 2.x, V4, V5.
constexpr quint32 CoreHeader = 12;
constexpr quint32 InfoHeader = 40;
constexpr quint32 Os2Header = 64;
constexpr quint32 V4Header = 108;
constexpr quint32 V5Header = 124;

constexpr quint32 Rgb = 0;
constexpr quint32 Rle8 = 1;
constexpr quint32 Rle4 = 2;
constexpr quint32 BitFields = 3;

struct Header
{
    quint32 pixelOffset = 0;
    quint32 headerSize = 0;
    qint32 width = 0;
    qint32 height = 0; // negative for rows stored top-down
    quint16 planes = 0;
    quint16 bitCount = 0;
    quint32 compression = Rgb;
    quint32 coloursUsed = 0;
    quint32 redMask = 0;
    quint32 greenMask = 0;
    quint32 blueMask = 0;
};

class Bytes
{
public:
    explicit Bytes(const QByteArray &bytes) : data(bytes) {}
    qint64 size() const { return data.size(); }
    // The callers have checked at against size(), so it fits the array's own index type.
    quint8 u8(qint64 at) const
    {
        Q_ASSERT(at >= 0 && at < size());
        return quint8(data[qsizetype(at)]);
    }
    quint16 u16(qint64 at) const { return quint16(u8(at) | u8(at + 1) << 8); }
    quint32 u32(qint64 at) const { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; }

private:
    const QByteArray &data;
};

QString tooShort() { return u"파일이 비트맵 헤더보다 짧습니다."_s; }

std::optional<QString> readHeader(const Bytes &in, Header &h)
{
    if (in.size() < FileHeaderSize + 4)
        return tooShort();
    if (in.u8(0) != 'B' || in.u8(1) != 'M')
        return u"비트맵 파일이 아닙니다."_s;
    h.pixelOffset = in.u32(10);
    h.headerSize = in.u32(14);
    if (h.headerSize != CoreHeader && h.headerSize != InfoHeader && h.headerSize != Os2Header
        && h.headerSize != V4Header && h.headerSize != V5Header)
        return u"지원하지 않는 비트맵 헤더 형식입니다 (%1바이트)."_s.arg(h.headerSize);
    if (in.size() < FileHeaderSize + h.headerSize)
        return tooShort();

    constexpr qint64 at = FileHeaderSize;
    if (h.headerSize == CoreHeader) {
        // Qt reads the core header's 16-bit sizes as signed numbers.
        h.width = qint16(in.u16(at + 4));
        h.height = qint16(in.u16(at + 6));
        h.planes = in.u16(at + 8);
        h.bitCount = in.u16(at + 10);
        return std::nullopt;
    }
    h.width = qint32(in.u32(at + 4));
    h.height = qint32(in.u32(at + 8));
    h.planes = in.u16(at + 12);
    h.bitCount = in.u16(at + 14);
    h.compression = in.u32(at + 16);
    h.coloursUsed = in.u32(at + 32);
    if (h.compression == BitFields && h.headerSize < V4Header
        && in.size() < FileHeaderSize + h.headerSize + 12)
        return tooShort();
    const qint64 masks = h.headerSize >= V4Header ? at + 40 : at + h.headerSize;
    if (h.headerSize >= V4Header || h.compression == BitFields) {
        h.redMask = in.u32(masks);
        h.greenMask = in.u32(masks + 4);
        h.blueMask = in.u32(masks + 8);
    }
    if (h.compression != BitFields) {
        // The decoder's own layout for these depths; a V4 header's masks are not used.
        h.redMask = h.bitCount == 16 ? 0x7c00 : 0xff0000;
        h.greenMask = h.bitCount == 16 ? 0x03e0 : 0x00ff00;
        h.blueMask = h.bitCount == 16 ? 0x001f : 0x0000ff;
    }
    return std::nullopt;
}

std::optional<QString> checkFormat(const Header &h)
{
    const quint16 bits = h.bitCount;
    // The two OS/2 headers know no 16- or 32-bit pixels and no channel masks for them: Qt shows
    // such pixels of a core header black, whatever the file holds.
    const bool os2 = h.headerSize == CoreHeader || h.headerSize == Os2Header;
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 24
        || (!os2 && (bits == 16 || bits == 32));
    const bool knownCompression = h.compression == Rgb || (h.compression == Rle4 && bits == 4)
        || (h.compression == Rle8 && bits == 8) || (h.compression == BitFields && (bits == 16 || bits == 32));
    if (h.planes == 1 && os2 && (bits == 16 || bits == 32))
        return u"%1바이트 헤더에서는 쓸 수 없는 색 깊이입니다 (%2비트)."_s.arg(h.headerSize).arg(bits);
    if (h.planes != 1 || !knownDepth)
        return u"지원하지 않는 색 깊이입니다 (%1비트, 면 %2개)."_s.arg(bits).arg(h.planes);
    if (!knownCompression)
        return u"지원하지 않는 압축 방식입니다 (%1비트에 압축 %2)."_s.arg(bits).arg(h.compression);

    const qint64 height = h.height < 0 ? -qint64(h.height) : h.height;
    if (h.width <= 0 || height == 0)
        return u"그림의 크기가 잘못되었습니다 (%1 × %2)."_s.arg(h.width).arg(h.height);
    if (h.width > MaxSide || height > MaxSide || qint64(h.width) * height > MaxPixels)
        return u"그림이 너무 큽니다 (%1 × %2)."_s.arg(h.width).arg(height);
    if (h.height < 0 && (h.compression == Rle4 || h.compression == Rle8))
        return u"압축된 그림은 위에서 아래로 저장될 수 없습니다."_s;
    if (bits <= 8 && h.coloursUsed > (1u << bits))
        return u"색상표가 너무 깁니다 (%1비트에 %2색)."_s.arg(bits).arg(h.coloursUsed);
    if (h.compression == BitFields) {
        // Each channel is one run of bits inside the pixel, apart from the others.
        if ((h.redMask | h.greenMask | h.blueMask) == 0)
            return u"색 채널의 비트 마스크가 모두 0입니다."_s;
        const quint32 pixelBits = bits == 16 ? 0xffffu : 0xffffffffu;
        for (quint32 mask : {h.redMask, h.greenMask, h.blueMask}) {
            if (mask & ~pixelBits)
                return u"색 채널의 비트 마스크가 픽셀의 %1비트를 넘습니다 (%2)."_s.arg(bits).arg(mask, 8, 16, QChar(u'0'));
            // A channel without bits is allowed: it is 0 everywhere.
            if (!mask)
                continue;
            const quint32 field = mask >> std::countr_zero(mask);
            if (field & (field + 1))
                return u"색 채널의 비트 마스크가 이어져 있지 않습니다 (%1)."_s.arg(mask, 8, 16, QChar(u'0'));
        }
        if ((h.redMask & h.greenMask) | (h.redMask & h.blueMask) | (h.greenMask & h.blueMask))
            return u"색 채널의 비트 마스크가 서로 겹칩니다."_s;
    }
    return std::nullopt;
}

QString truncatedPixels() { return u"픽셀 데이터가 잘려 있습니다."_s; }

// Follows a run-length encoded stream the way the decoder will, and accepts it only if every
// run stays inside the image and the stream ends with its end-of-bitmap code.
std::optional<QString> checkRunLengths(const Bytes &in, qint64 at, const Header &h)
{
    const qint64 width = h.width;
    const qint64 height = h.height;
    const bool nibbles = h.compression == Rle4;
    const QString overrun = u"압축된 픽셀이 그림 범위를 넘습니다."_s;
    qint64 x = 0;
    qint64 y = 0;
    for (;;) {
        if (at + 2 > in.size())
            return u"압축된 픽셀 데이터에 끝 표시가 없습니다."_s;
        const quint8 count = in.u8(at);
        const quint8 code = in.u8(at + 1);
        at += 2;
        if (count > 0) {
            if (y >= height || x + count > width)
                return overrun;
            x += count;
            continue;
        }
        switch (code) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return std::nullopt;
        case 2: { // move right and up
            if (at + 2 > in.size())
                return truncatedPixels();
            x += in.u8(at);
            y += in.u8(at + 1);
            at += 2;
            if (x > width || y >= height)
                return overrun;
            break;
        }
        default: { // a run of literal pixels, padded to a 16-bit boundary
            if (y >= height || x + code > width)
                return overrun;
            const qint64 bytes = nibbles ? (code + 1) / 2 : code;
            at += (bytes + 1) & ~qint64(1);
            if (at > in.size())
                return truncatedPixels();
            x += code;
            break;
        }
        }
    }
}

// One channel of a 16- or 32-bit pixel, scaled to 8 bits: a wider field keeps its top 8 bits,
// a narrower one is repeated below itself, so that 5-bit white comes out as 255, as Windows
// shows it.
class Channel
{
public:
    explicit Channel(quint32 bits)
        : mask(bits), shift(bits ? std::countr_zero(bits) : 0), width(std::popcount(bits))
    {
    }

    int operator()(quint32 pixel) const
    {
        if (!mask)
            return 0;
        const quint32 field = (pixel & mask) >> shift;
        if (width >= 8)
            return int(field >> (width - 8));
        quint32 value = field << (8 - width);
        for (int filled = width; filled < 8; filled *= 2)
            value |= value >> filled;
        return int(value & 0xff);
    }

private:
    quint32 mask;
    int shift;
    int width;
};

// Pixels of 16 and 32 bits, through their channel masks. The picture is opaque whatever the
// fourth byte or an alpha mask says, as the game's platform draws a bitmap: Qt's reader would
// take an alpha mask over plain pixels whose fourth byte is 0 and show nothing, and it makes
// a field of more than 8 bits black.
QImage decodeMasked(const QByteArray &bytes, qint64 at, const Header &h, int height)
{
    QImage image(h.width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const Channel red(h.redMask);
    const Channel green(h.greenMask);
    const Channel blue(h.blueMask);
    const qint64 rowBytes = (qint64(h.width) * h.bitCount + 31) / 32 * 4;
    const int pixelBytes = h.bitCount / 8;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (int row = 0; row < height; ++row) {
        const uchar *in = data + at + row * rowBytes;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(h.height < 0 ? row : height - 1 - row));
        for (int x = 0; x < h.width; ++x, in += pixelBytes) {
            quint32 pixel = quint32(in[0]) | quint32(in[1]) << 8;
            if (pixelBytes == 4)
                pixel |= quint32(in[2]) << 16 | quint32(in[3]) << 24;
            out[x] = qRgb(red(pixel), green(pixel), blue(pixel));
        }
    }
    return image;
}

bool indicesWithinPalette(const QImage &image)
{
    const int colours = image.colorCount();
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        if (image.format() == QImage::Format_Indexed8) {
            for (int x = 0; x < width; ++x) {
                if (row[x] >= colours)
                    return false;
            }
        } else if (colours < 2) {
            for (int x = 0; x < width; ++x) {
                if (row[x >> 3] & (0x80 >> (x & 7)))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

Result decode(const QByteArray &bytes)
{
    const Bytes in(bytes);
    Header h;
    if (auto error = readHeader(in, h))
        return {{}, *error};
    if (auto error = checkFormat(h))
        return {{}, *error};

    const qint64 colours = h.bitCount <= 8 ? (h.coloursUsed ? h.coloursUsed : 1u << h.bitCount) : 0;
    const qint64 entrySize = h.headerSize == CoreHeader ? 3 : 4;
    // The decoder reads the bit-field masks that follow a short header, then the palette.
    const qint64 masks = h.compression == BitFields && h.headerSize < V4Header ? 12 : 0;
    const qint64 paletteEnd = FileHeaderSize + h.headerSize + masks + colours * entrySize;
    // The decoder wants at least one byte after the palette.
    if (paletteEnd >= in.size())
        return {{}, colours ? u"색상표가 잘려 있습니다."_s : truncatedPixels()};
    if (h.pixelOffset >= in.size())
        return {{}, u"픽셀 데이터의 위치가 파일 끝을 넘습니다."_s};
    // The decoder would take the rest of the colour table or of the masks for pixels, or the
    // pixels for colours.
    const qint64 masksStart = FileHeaderSize + h.headerSize;
    const qint64 paletteStart = masksStart + masks;
    if (h.pixelOffset >= masksStart && h.pixelOffset < paletteStart)
        return {{}, u"픽셀 데이터의 위치가 색 채널 마스크 안을 가리킵니다."_s};
    if (h.pixelOffset >= paletteStart && h.pixelOffset < paletteEnd)
        return {{}, u"픽셀 데이터의 위치가 색상표 안을 가리킵니다."_s};
    // An offset that points into the headers is ignored: the pixels then follow the palette.
    const qint64 pixelStart = qMax<qint64>(h.pixelOffset, paletteEnd);

    const qint64 height = h.height < 0 ? -qint64(h.height) : h.height;
    if (h.compression == Rle4 || h.compression == Rle8) {
        if (auto error = checkRunLengths(in, pixelStart, h))
            return {{}, *error};
    } else {
        const qint64 rowBytes = (qint64(h.width) * h.bitCount + 31) / 32 * 4;
        if (pixelStart + rowBytes * height > in.size())
            return {{}, truncatedPixels()};
    }

    if (h.bitCount == 16 || h.bitCount == 32) {
        QImage image = decodeMasked(bytes, pixelStart, h, int(height));
        if (image.isNull())
            return {{}, u"그림을 담을 메모리가 부족합니다."_s};
        return {image, {}};
    }

    // The decoder fills in an image of the right size and format that it is given. Pixels a
    // run-length stream skips then keep the first colour instead of whatever memory held;
    // uncompressed data, checked to be all there, covers every pixel by itself.
    const bool runLengths = h.compression == Rle4 || h.compression == Rle8;
    QImage image;
    if (runLengths) {
        image = QImage(h.width, int(height), QImage::Format_Indexed8);
        if (image.isNull())
            return {{}, u"그림을 담을 메모리가 부족합니다."_s};
        image.fill(0);
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    if (!reader.read(&image) || image.size() != QSize(h.width, int(height)))
        return {{}, u"비트맵을 해독할 수 없습니다."_s};
    if (image.colorCount() > 0 && !indicesWithinPalette(image))
        return {{}, u"색상표에 없는 색 번호를 쓰는 픽셀이 있습니다."_s};
    return {image.convertToFormat(QImage::Format_RGB32), {}};
}

} // namespace BitmapDecoder
