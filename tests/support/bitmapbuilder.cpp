#include "support/bitmapbuilder.h"

namespace {

void appendLe(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

void putLe32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

void putLe16(QByteArray &bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char(value >> 8);
}

QByteArray BitmapBuilder::build() const
{
    const int rowBytes = (width * bits + 31) / 32 * 4;
    QByteArray pixels;
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        QByteArray line;
        if (bits <= 8) {
            quint32 acc = 0;
            int filled = 0;
            for (int x = 0; x < width; ++x) {
                acc = (acc << bits) | (pixel(x, y) & ((1u << bits) - 1));
                filled += bits;
                if (filled == 8) {
                    line.append(char(acc));
                    acc = 0;
                    filled = 0;
                }
            }
            if (filled)
                line.append(char(acc << (8 - filled)));
        } else {
            for (int x = 0; x < width; ++x) {
                const QRgb c = pixel(x, y);
                line.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
                if (bits == 32)
                    line.append(char(0));
            }
        }
        line.append(QByteArray(rowBytes - line.size(), '\0'));
        pixels += line;
    }

    QByteArray colours;
    if (bits <= 8) {
        for (QRgb c : palette)
            colours.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }

    QByteArray out;
    const quint32 offset = 14 + 40 + quint32(colours.size());
    out.append("BM");
    appendLe(out, offset + quint32(pixels.size()), 4);
    appendLe(out, 0, 4);
    appendLe(out, offset, 4);
    appendLe(out, 40, 4);
    appendLe(out, quint32(width), 4);
    appendLe(out, quint32(topDown ? -height : height), 4);
    appendLe(out, 1, 2);
    appendLe(out, quint32(bits), 2);
    appendLe(out, 0, 4); // no compression
    appendLe(out, quint32(pixels.size()), 4);
    appendLe(out, 3780, 4);
    appendLe(out, 3780, 4);
    appendLe(out, bits <= 8 ? quint32(palette.size()) : 0, 4);
    appendLe(out, 0, 4);
    return out + colours + pixels;
}
