// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "support/bitmapbuilder.h"

#include <bit>

namespace {

// Encodes a bitmap file from the builder's fields and, apart from that, draws the image it must
// decode to. build() encodes the pixels first, since both headers depend on their size, then makes
// the information header, the palette and the file header, and joins them in file order. build()
// and expected() ask the same pixel function, with y counted from the top, so the file and the
// image agree. pixelOffset() works out the pixels' place by sums of its own and must change
// together with what build() writes.
void appendLe(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// A masked channel as Windows shows it: the field's bits repeated to fill 8 bits.
int channel(quint32 value, quint32 mask)
{
    if (!mask)
        return 0;
    // The mask must be one unbroken run of bits: 0x07e0 gives shift 5 and width 6.
    const int shift = std::countr_zero(mask);
    const int width = std::popcount(mask);
    const quint32 field = (value & mask) >> shift;
    // Wider fields keep their upper 8 bits: the ten-bit 1023 becomes 255.
    if (width >= 8)
        return int(field >> (width - 8));
    quint32 result = field << (8 - width);
    // Each turn doubles the bits that are filled. The four-bit 0xA starts as 0xA0 and becomes
    // 0xAA; the five-bit 17 starts as 136 and becomes 140. The largest field thus reaches exactly
    // 255.
    for (int filled = width; filled < 8; filled *= 2)
        result |= result >> filled;
    return int(result & 0xff);
}

} // namespace

void putLe32(QByteArray &bytes, int at, quint32 value)
{
    // Overwrites in place, so the four bytes must already be there.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

void putLe16(QByteArray &bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char(value >> 8);
}

int BitmapBuilder::pixelOffset() const
{
    const int entry = headerSize == 12 ? 3 : 4;
    // After a 40-byte header the three masks take 12 bytes of their own; V4 and V5 headers hold
    // them inside.
    const int extraMasks = compression == BitFields && headerSize == 40 ? 12 : 0;
    return 14 + int(headerSize) + extraMasks + (bits <= 8 ? paletteEntries() * entry : 0);
}

// The core header has no count of colours: its palette always has one entry per index.
int BitmapBuilder::paletteEntries() const
{
    return headerSize == 12 ? 1 << bits : int(palette.size());
}

QByteArray BitmapBuilder::build() const
{
    QByteArray pixels;
    // Files run from the bottom row up unless topDown is set: with 3 rows, stored row 0 is y = 2.
    const auto rowOf = [&](int row) { return topDown ? row : height - 1 - row; };
    if (compression == Rle8 || compression == Rle4) {
        const bool nibbles = compression == Rle4;
        for (int row = 0; row < height; ++row) {
            const int y = rowOf(row);
            int x = 0;
            // Starts the first stored row with a literal run, so that a file holds both kinds of
            // run. Four pixels take 4 bytes in RLE8 and 2 in RLE4, both even, so no padding byte
            // is due.
            if (row == 0 && width >= 4) {
                // One literal run of four pixels, padded to a 16-bit boundary.
                pixels.append('\0').append(char(4));
                if (nibbles) {
                    pixels.append(char(pixel(0, y) << 4 | pixel(1, y)));
                    pixels.append(char(pixel(2, y) << 4 | pixel(3, y)));
                } else {
                    for (int i = 0; i < 4; ++i)
                        pixels.append(char(pixel(i, y)));
                }
                x = 4;
            }
            while (x < width) {
                // A run of one colour, or for 4 bits of two alternating colours.
                const quint32 first = pixel(x, y);
                const quint32 second = nibbles && x + 1 < width ? pixel(x + 1, y) : first;
                int count = 1;
                // For 4 bits, odd steps are compared with the second colour: 1, 2, 1, 2, 2 gives a
                // run of four with the byte 0x12, and the last 2 starts a new run. The count is
                // stored in one byte, hence the limit of 255.
                while (x + count < width && count < 255
                       && pixel(x + count, y) == (count % 2 && nibbles ? second : first))
                    ++count;
                pixels.append(char(count)).append(char(nibbles ? (first << 4 | second) : first));
                x += count;
            }
            // Zero, zero ends a row; zero, one after the loop ends the bitmap.
            pixels.append('\0').append('\0');
        }
        pixels.append('\0').append(char(1));
    } else {
        // Rows are filled up to a multiple of 4 bytes: 5 pixels of 24 bits are 15 bytes, stored as
        // 16.
        const int rowBytes = (width * bits + 31) / 32 * 4;
        for (int row = 0; row < height; ++row) {
            const int y = rowOf(row);
            QByteArray line;
            if (bits <= 8) {
                quint32 acc = 0;
                int filled = 0;
                for (int x = 0; x < width; ++x) {
                    // Shifting left puts the leftmost pixel into the highest bits of the byte.
                    acc = (acc << bits) | (pixel(x, y) & ((1u << bits) - 1));
                    filled += bits;
                    if (filled == 8) {
                        line.append(char(acc));
                        acc = 0;
                        filled = 0;
                    }
                }
                // A row that ends inside a byte is moved up to the high bits: 13 pixels of 1 bit
                // leave 5, which are shifted by 3.
                if (filled)
                    line.append(char(acc << (8 - filled)));
            } else {
                for (int x = 0; x < width; ++x) {
                    // Written low byte first, 0xRRGGBB comes out as blue, green, red. Except with
                    // BitFields, the top byte is cut off, so plain 32-bit pixels carry 0 there.
                    const quint32 value = pixel(x, y);
                    if (bits == 16)
                        appendLe(line, value, 2);
                    else if (bits == 32 && compression == BitFields)
                        appendLe(line, value, 4);
                    else
                        appendLe(line, value & 0xffffff, bits / 8);
                }
            }
            line.append(QByteArray(rowBytes - line.size(), '\0'));
            pixels += line;
        }
    }

    QByteArray info;
    appendLe(info, headerSize, 4);
    if (headerSize == 12) {
        appendLe(info, quint32(width), 2);
        appendLe(info, quint32(topDown ? -height : height), 2);
        appendLe(info, 1, 2);
        appendLe(info, quint32(bits), 2);
    } else {
        appendLe(info, quint32(width), 4);
        // A negative height marks a top-down file: 5 rows are written as 0xfffffffb.
        appendLe(info, quint32(topDown ? -height : height), 4);
        appendLe(info, 1, 2);
        appendLe(info, quint32(bits), 2);
        appendLe(info, compression, 4);
        appendLe(info, quint32(pixels.size()), 4);
        appendLe(info, 3780, 4);
        appendLe(info, 3780, 4);
        appendLe(info, bits <= 8 ? quint32(palette.size()) : 0, 4);
        appendLe(info, 0, 4);
        if (headerSize >= 108 || compression == BitFields) {
            // V4 and V5 have a field for the alpha mask too; after a 40-byte header there are
            // three.
            const int maskCount = headerSize >= 108 ? 4 : 3;
            for (int i = 0; i < maskCount; ++i)
                appendLe(info, compression == BitFields || headerSize >= 108 ? masks[std::size_t(i)] : 0, 4);
        }
        if (headerSize >= 108) {
            appendLe(info, 0x73524742, 4); // colour space "sRGB"
            info.append(QByteArray(36 + 12, '\0')); // end points and gamma
        }
        if (headerSize == 124)
            info.append(QByteArray(16, '\0')); // intent, profile data and size, reserved
        if (headerSize == 64)
            info.append(QByteArray(24, '\0')); // units, reserved, recording, rendering, sizes, encoding, id
    }

    QByteArray colours;
    if (bits <= 8) {
        for (int i = 0; i < paletteEntries(); ++i) {
            // value() gives 0, black, past the end of the list, which fills up a core header's
            // palette: 12 colours at 8 bits are followed by 244 black entries.
            const QRgb c = palette.value(i);
            colours.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
            if (headerSize != 12)
                colours.append('\0');
        }
    }

    QByteArray out("BM");
    const quint32 offset = quint32(pixelOffset());
    appendLe(out, offset + quint32(pixels.size()), 4);
    appendLe(out, 0, 4);
    appendLe(out, offset, 4);
    return out + info + colours + pixels;
}

QImage BitmapBuilder::expected() const
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const quint32 value = pixel(x, y);
            QRgb colour;
            if (bits <= 8) {
                colour = palette.value(int(value));
            } else if (bits == 16 || compression == BitFields) {
                const bool masked = compression == BitFields;
                // Without BitFields, 16-bit pixels have 5 bits for each colour, and 0x7fff is
                // white. The alpha mask is not consulted, since alpha does not change the expected
                // picture.
                colour = qRgb(channel(value, masked ? masks[0] : 0x7c00),
                              channel(value, masked ? masks[1] : 0x03e0),
                              channel(value, masked ? masks[2] : 0x001f));
            } else {
                colour = value | 0xff000000u;
            }
            image.setPixel(x, y, colour | 0xff000000u);
        }
    }
    return image;
}
