// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "support/bitmapcorpus.h"

#include "support/bitmapbuilder.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Supplies the bitmap files for tests in two lists: good ones with the image they must decode to,
// and bad ones with words from the reason expected for refusing them. Good files come whole from
// BitmapBuilder, whose expected() gives the image. Bad files are built with a fault, or are built
// whole and then patched, cut short or given another pixel stream. indexed(), rgb24() and rle()
// supply the builders that the cases alter, and the byte positions in the patches depend on the
// 40-byte header those start with.
const QList<QRgb> sixteen = {
    qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// Red rises, blue falls and green goes up in steps of 37, so ramp(3) is (0,0,255), (127,37,128),
// (255,74,0). qMax keeps a palette of one colour from dividing by zero.
QList<QRgb> ramp(int count)
{
    QList<QRgb> colours;
    for (int i = 0; i < count; ++i)
        colours << qRgb(i * 255 / qMax(1, count - 1), (i * 37) % 256, 255 - i * 255 / qMax(1, count - 1));
    return colours;
}

// Indices that change along and across the rows, with runs for the compressed variants.
quint32 pattern(int x, int y, int colours)
{
    // The remainder keeps the index inside a palette of that many colours: x = 5, y = 1 with 16
    // colours gives 1 + 2 + 1 = 4.
    return quint32(((x / 3) + y * 2 + (x % 5 == 0 ? 1 : 0)) % colours);
}

QRgb truecolour(int x, int y)
{
    return qRgb((x * 23 + y * 7) % 256, (x * 5 + y * 31) % 256, (x * 11 ^ y * 13) % 256);
}

CorpusFile good(const QString &name, const BitmapBuilder &bitmap)
{
    // The empty last field, the reason, marks a file that must decode; bad() leaves the image
    // empty instead.
    return {name, bitmap.build(), bitmap.expected(), {}};
}

CorpusFile bad(const QString &name, const QByteArray &bytes, const QString &reason)
{
    return {name, bytes, {}, reason};
}

BitmapBuilder indexed(int bits, int width, int height, int colours)
{
    BitmapBuilder b;
    b.width = width;
    b.height = height;
    b.bits = bits;
    b.palette = colours == 16 && bits == 4 ? sixteen : ramp(colours);
    // colours is captured by value because the function outlives this call.
    b.pixel = [colours](int x, int y) { return pattern(x, y, colours); };
    return b;
}

BitmapBuilder rgb24(int width, int height)
{
    BitmapBuilder b;
    b.width = width;
    b.height = height;
    b.pixel = [](int x, int y) { return quint32(truecolour(x, y)); };
    return b;
}

BitmapBuilder rle(int bits, int width, int height)
{
    // RLE8 gets 40 colours, not 256, so its palette takes 160 bytes of the file.
    BitmapBuilder b = indexed(bits, width, height, bits == 4 ? 16 : 40);
    b.compression = bits == 4 ? BitmapBuilder::Rle4 : BitmapBuilder::Rle8;
    return b;
}

} // namespace

// Several cases start as copies of earlier ones, such as b565 from b555, or narrow and then
// alpha16 from wide. A change to a base therefore reaches the cases copied after it.
QList<CorpusFile> goodBitmaps()
{
    QList<CorpusFile> files;
    files << good(u"1 bit, 2 colours"_s, indexed(1, 13, 5, 2));
    BitmapBuilder dark = indexed(1, 9, 3, 2);
    // With the light colour at index 0, a decoder that takes 0 for black whatever the palette says
    // gives the wrong picture.
    dark.palette = {qRgb(250, 250, 250), qRgb(10, 10, 10)};
    files << good(u"1 bit, light colour first"_s, dark);
    files << good(u"1 bit, one colour"_s, indexed(1, 8, 2, 1));
    files << good(u"4 bits, 16 colours"_s, indexed(4, 11, 6, 16));
    // Five entries where 4 bits could address 16; pattern() stays below 5, so each index has its
    // colour.
    files << good(u"4 bits, short palette"_s, indexed(4, 7, 4, 5));
    files << good(u"8 bits, 256 colours"_s, indexed(8, 17, 9, 256));
    files << good(u"8 bits, short palette"_s, indexed(8, 6, 6, 3));

    BitmapBuilder b555;
    b555.width = 9;
    b555.height = 4;
    b555.bits = 16;
    b555.pixel = [](int x, int y) {
        // The first pixel has all its fields full and must come out pure white, which shows
        // whether 31 is widened to 255 and not to 248.
        return x == 0 && y == 0 ? 0x7fffu : quint32((x * 3 % 32) << 10 | (y * 7 % 32) << 5 | ((x + y) % 32));
    };
    files << good(u"16 bits, 555"_s, b555);
    BitmapBuilder b565 = b555;
    b565.compression = BitmapBuilder::BitFields;
    b565.masks = {0xf800, 0x07e0, 0x001f, 0};
    b565.pixel = [](int x, int y) {
        // Green has six bits here, so it runs to 63 and red moves up to bit 11.
        return x == 0 && y == 0 ? 0xffffu : quint32((x * 3 % 32) << 11 | (y * 9 % 64) << 5 | ((x + y) % 32));
    };
    files << good(u"16 bits, 565"_s, b565);

    // Widths 5, 2, 3 and 4 make rows of 15, 6, 9 and 12 bytes, and so 1, 2, 3 and 0 bytes of
    // padding.
    files << good(u"24 bits, row padding 1"_s, rgb24(5, 3));
    files << good(u"24 bits, row padding 2"_s, rgb24(2, 3));
    files << good(u"24 bits, row padding 3"_s, rgb24(3, 2));
    files << good(u"24 bits, no padding"_s, rgb24(4, 4));
    BitmapBuilder topDown = rgb24(7, 5);
    topDown.topDown = true;
    files << good(u"24 bits, top-down"_s, topDown);

    BitmapBuilder b32 = rgb24(6, 4);
    b32.bits = 32;
    files << good(u"32 bits"_s, b32);
    BitmapBuilder fields32 = rgb24(5, 3);
    fields32.bits = 32;
    fields32.compression = BitmapBuilder::BitFields;
    // The same layout as plain 32 bits, now told by masks. The pixel's top byte is 255 from qRgb()
    // and lies outside all of them.
    fields32.masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0};
    files << good(u"32 bits, bit fields"_s, fields32);
    BitmapBuilder v5alpha = fields32;
    v5alpha.headerSize = 124;
    v5alpha.masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
    v5alpha.pixel = [](int x, int y) { return quint32(truecolour(x, y)) | 0xff000000u; };
    v5alpha.topDown = true;
    files << good(u"32 bits, V5 header with opaque alpha, top-down"_s, v5alpha);

    BitmapBuilder wide = rgb24(5, 3);
    wide.bits = 32;
    wide.compression = BitmapBuilder::BitFields;
    // Ten bits a channel, of which the upper eight count: at x = 1 red is 211 and decodes to 52.
    wide.masks = {0x3ff00000, 0x000ffc00, 0x000003ff, 0};
    wide.pixel = [](int x, int y) {
        return x == 0 && y == 0 ? 0x3fffffffu : quint32((x * 211 % 1024) << 20 | (y * 97 % 1024) << 10 | ((x + y) * 50 % 1024));
    };
    files << good(u"32 bits, bit fields of 10 bits"_s, wide);
    BitmapBuilder narrow = wide;
    narrow.bits = 16;
    narrow.masks = {0x0f00, 0x00f0, 0x000f, 0};
    // Fields of four bits double into eight: x = 1, y = 1 stores 0x0532, which decodes to 0x55,
    // 0x33, 0x22.
    narrow.pixel = [](int x, int y) { return x == 0 && y == 0 ? 0x0fffu : quint32((x * 5 % 16) << 8 | (y * 3 % 16) << 4 | (x + y) % 16); };
    files << good(u"16 bits, bit fields of 4 bits"_s, narrow);
    BitmapBuilder noBlue = narrow;
    // A channel without a mask is 0 throughout. This is a good file; badBitmaps() has the one with
    // all three masks zero.
    noBlue.masks = {0x0f00, 0x00f0, 0, 0};
    files << good(u"16 bits, bit fields without a blue channel"_s, noBlue);
    // The fourth byte and the alpha mask say nothing of what is drawn.
    BitmapBuilder hiddenByAlpha = rgb24(6, 4);
    hiddenByAlpha.bits = 32;
    hiddenByAlpha.headerSize = 124;
    // compression stays Rgb, so these masks are in the header but do not apply, and the fourth
    // byte of each pixel is written as 0.
    hiddenByAlpha.masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
    files << good(u"32 bits, V5 header, plain pixels with an alpha mask and alpha 0"_s, hiddenByAlpha);
    BitmapBuilder fieldsAlpha0 = v5alpha;
    // The alpha mask is in force and says fully transparent, yet the colours must come out
    // unchanged and opaque.
    fieldsAlpha0.pixel = [](int x, int y) { return quint32(truecolour(x, y)) & 0x00ffffffu; };
    files << good(u"32 bits, V5 bit fields with alpha 0"_s, fieldsAlpha0);
    BitmapBuilder halfAlpha = v5alpha;
    halfAlpha.headerSize = 108;
    halfAlpha.pixel = [](int x, int y) { return (quint32(truecolour(x, y)) & 0x00ffffffu) | 0x80000000u; };
    files << good(u"32 bits, V4 bit fields with half alpha"_s, halfAlpha);
    BitmapBuilder alpha16 = narrow;
    alpha16.headerSize = 124;
    // The pixel function taken from narrow never goes above 0x0fff, so the four alpha bits are 0
    // in every pixel.
    alpha16.masks = {0x0f00, 0x00f0, 0x000f, 0xf000};
    files << good(u"16 bits, V5 bit fields 4-4-4 with alpha 0"_s, alpha16);

    BitmapBuilder v4 = indexed(8, 10, 5, 20);
    v4.headerSize = 108;
    files << good(u"8 bits, V4 header"_s, v4);
    BitmapBuilder v5 = rgb24(6, 6);
    v5.headerSize = 124;
    files << good(u"24 bits, V5 header"_s, v5);

    // The core header cannot say that there are 12 colours, so the file holds 256 entries, of
    // which the pixels use the first 12.
    BitmapBuilder core = indexed(8, 9, 4, 12);
    core.headerSize = 12;
    files << good(u"8 bits, OS/2 core header"_s, core);
    BitmapBuilder core24 = rgb24(5, 5);
    core24.headerSize = 12;
    files << good(u"24 bits, OS/2 core header"_s, core24);
    for (int bits : {1, 4}) {
        // 2 or 16 colours fill the palette that a core header implies exactly.
        BitmapBuilder small = indexed(bits, 7, 3, 1 << bits);
        small.headerSize = 12;
        files << good(u"%1 bits, OS/2 core header"_s.arg(bits), small);
    }
    for (int bits : {1, 4, 8}) {
        BitmapBuilder os2 = indexed(bits, 6, 4, bits == 1 ? 2 : 9);
        os2.headerSize = 64;
        files << good(u"%1 bits, OS/2 2.x header"_s.arg(bits), os2);
    }
    BitmapBuilder os2rgb = rgb24(5, 3);
    os2rgb.headerSize = 64;
    files << good(u"24 bits, OS/2 2.x header"_s, os2rgb);

    files << good(u"RLE8"_s, rle(8, 23, 7));
    files << good(u"RLE8, runs over 255"_s, [] {
        BitmapBuilder b = rle(8, 300, 2);
        // 280 equal pixels do not fit into one run. After the literal run of four, the first
        // stored row goes on with runs of 255 and 21; the other row has 255 and 25.
        b.pixel = [](int x, int) { return quint32(x < 280 ? 3 : 5); };
        return b;
    }());
    files << good(u"RLE4"_s, rle(4, 21, 6));
    // In nine columns the last run covers columns 6 to 8, an odd count that leaves half a byte's
    // pair unused.
    files << good(u"RLE4, odd width"_s, rle(4, 9, 3));
    return files;
}

QList<CorpusFile> badBitmaps()
{
    QList<CorpusFile> files;
    // 102 bytes: 14 of file header, 40 of information header and 48 of pixels without padding. The
    // cuts and offsets below count on this.
    const QByteArray sound = rgb24(4, 4).build();
    // Works on a copy, so sound stays whole and calls can be nested to patch two fields. The
    // positions used are 10 for the pixel offset, 14 header size, 18 width, 22 height, 26 planes,
    // 28 bits, 30 compression and 46 palette length.
    const auto patched32 = [&](int at, quint32 value, const QByteArray &from) {
        QByteArray bytes = from;
        putLe32(bytes, at, value);
        return bytes;
    };
    const auto patched16 = [&](int at, quint16 value, const QByteArray &from) {
        QByteArray bytes = from;
        putLe16(bytes, at, value);
        return bytes;
    };

    files << bad(u"empty file"_s, {}, u"짧습니다"_s);
    files << bad(u"header cut short"_s, sound.left(20), u"짧습니다"_s);
    files << bad(u"information header cut short"_s, sound.left(40), u"짧습니다"_s);
    files << bad(u"pixel data cut short"_s, sound.left(sound.size() - 5), u"잘려 있습니다"_s);
    // 54 bytes are exactly the two headers, so the headers can be read and the pixels are what is
    // lacking.
    files << bad(u"no pixel data"_s, sound.left(54), u"잘려 있습니다"_s);
    files << bad(u"wrong magic"_s, QByteArray("BX") + sound.mid(2), u"비트맵 파일이 아닙니다"_s);
    // The filler makes the file longer than both headers, so it must be refused for its first
    // bytes and not for its length.
    files << bad(u"a PNG file"_s, QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") + QByteArray(64, 'x'),
                 u"비트맵 파일이 아닙니다"_s);
    files << bad(u"unknown header size"_s, patched32(14, 20, sound), u"헤더 형식"_s);
    files << bad(u"zero width"_s, patched32(18, 0, sound), u"크기가 잘못"_s);
    files << bad(u"zero height"_s, patched32(22, 0, sound), u"크기가 잘못"_s);
    files << bad(u"negative width"_s, patched32(18, quint32(-4), sound), u"크기가 잘못"_s);
    files << bad(u"100000 x 100000"_s, patched32(22, 100000, patched32(18, 100000, sound)), u"너무 큽니다"_s);
    files << bad(u"width 2^31"_s, patched32(18, 0x80000000u, sound), u"크기가 잘못"_s);
    // The same bits read as -2^31 in either field. A width may not be negative, but a negative
    // height means top-down, so here the number of rows is what is too large.
    files << bad(u"height -2^31"_s, patched32(22, 0x80000000u, sound), u"너무 큽니다"_s);
    files << bad(u"height 2^31 - 1"_s, patched32(22, 0x7fffffffu, sound), u"너무 큽니다"_s);
    files << bad(u"5000 x 5000 in 114 bytes"_s, patched32(22, 5000, patched32(18, 5000, sound)).left(114),
                 u"너무 큽니다"_s);
    // 16 million pixels must pass the size check that 25 million fail, and then be refused because
    // the data is not there.
    files << bad(u"4000 x 4000 in 114 bytes"_s, patched32(22, 4000, patched32(18, 4000, sound)).left(114),
                 u"잘려 있습니다"_s);
    for (int bits : {0, 2, 3, 7, 12, 64})
        files << bad(u"%1 bits per pixel"_s.arg(bits), patched16(28, quint16(bits), sound), u"색 깊이"_s);
    files << bad(u"two planes"_s, patched16(26, 2, sound), u"색 깊이"_s);
    // The OS/2 headers know 1, 4, 8 and 24 bits only.
    for (quint32 headerSize : {12u, 64u}) {
        for (int bits : {16, 32}) {
            // Built whole for its depth and header, so the pairing of the two is the fault to be
            // found.
            BitmapBuilder b = rgb24(3, 2);
            b.headerSize = headerSize;
            b.bits = bits;
            b.pixel = [](int x, int y) { return quint32(0x00ffffffu - quint32(x * 0x10101 + y)); };
            files << bad(u"%1 bits, %2-byte OS/2 header"_s.arg(bits).arg(headerSize), b.build(), u"색 깊이"_s);
        }
    }
    BitmapBuilder coreTwoBits = indexed(2, 4, 2, 4);
    coreTwoBits.headerSize = 12;
    files << bad(u"2 bits, OS/2 core header"_s, coreTwoBits.build(), u"색 깊이"_s);
    for (quint32 compression : {4u, 5u, 6u, 99u})
        files << bad(u"compression %1"_s.arg(compression), patched32(30, compression, sound), u"압축 방식"_s);
    // 1 and 3 are known codes, unlike those above, but neither goes with 24 bits.
    files << bad(u"RLE8 with 24 bits"_s, patched32(30, 1, sound), u"압축 방식"_s);
    files << bad(u"bit fields with 24 bits"_s, patched32(30, 3, sound), u"압축 방식"_s);
    files << bad(u"RLE4 with 8 bits"_s, patched32(30, 2, indexed(8, 4, 4, 4).build()), u"압축 방식"_s);
    // One past the length: offset 103 in a file of 102 bytes.
    files << bad(u"pixel offset past the end"_s, patched32(10, quint32(sound.size() + 1), sound),
                 u"파일 끝을 넘습니다"_s);
    files << bad(u"pixel offset far past the end"_s, patched32(10, 0xfffffff0u, sound), u"파일 끝을 넘습니다"_s);

    files << bad(u"8 bits, index beyond the palette"_s, [] {
        BitmapBuilder b = indexed(8, 5, 5, 2);
        // A single wrong index, 200 with two colours, in the middle of the picture: each pixel has
        // to be checked.
        b.pixel = [](int x, int y) { return quint32(x == 3 && y == 2 ? 200 : 1); };
        return b.build();
    }(), u"색상표에 없는"_s);
    files << bad(u"4 bits, index beyond a short palette"_s, [] {
        BitmapBuilder b = indexed(4, 5, 3, 3);
        b.pixel = [](int x, int) { return quint32(x == 4 ? 9 : 0); };
        return b.build();
    }(), u"색상표에 없는"_s);
    files << bad(u"1 bit, second colour of a one-colour palette"_s, [] {
        BitmapBuilder b = indexed(1, 8, 2, 1);
        // The comparison gives index 1 for the bottom right pixel alone, and the palette ends at
        // index 0.
        b.pixel = [](int x, int y) { return quint32(x == 7 && y == 1); };
        return b.build();
    }(), u"색상표에 없는"_s);
    files << bad(u"RLE8, index beyond the palette"_s, [] {
        BitmapBuilder b = rle(8, 6, 3);
        // Replaces the 40 colours from rle() by four, so that 77 is outside the palette though it
        // fits into a byte.
        b.palette = ramp(4);
        b.pixel = [](int x, int) { return quint32(x == 5 ? 77 : 1); };
        return b.build();
    }(), u"색상표에 없는"_s);
    // 8 bits can address 256 colours, so 300 is refused as a count, before any question of the
    // file's length.
    files << bad(u"palette longer than the depth allows"_s, patched32(46, 300, indexed(8, 4, 4, 4).build()),
                 u"색상표가 너무 깁니다"_s);
    // 256 is allowed, but needs 1024 bytes of palette where the file has 24 bytes left after its
    // headers.
    files << bad(u"palette cut short"_s, patched32(46, 256, indexed(8, 2, 2, 4).build()), u"잘려 있습니다"_s);
    files << bad(u"16 bits, bit-field masks all zero"_s, [] {
        BitmapBuilder b = indexed(8, 3, 3, 2);
        b.bits = 16;
        b.compression = BitmapBuilder::BitFields;
        b.masks = {0xf800, 0x07e0, 0x001f, 0};
        QByteArray bytes = b.build();
        // The three masks follow the 54 bytes of headers, four bytes each.
        for (int at : {54, 58, 62})
            putLe32(bytes, at, 0);
        return bytes;
    }(), u"모두 0"_s);
    const auto fields32 = [](std::array<quint32, 4> masks) {
        BitmapBuilder b = rgb24(3, 3);
        b.bits = 32;
        b.compression = BitmapBuilder::BitFields;
        b.masks = masks;
        return b.build();
    };
    // Green takes in all eight of red's bits.
    files << bad(u"32 bits, overlapping bit-field masks"_s, fields32({0x00ff0000, 0x00ffff00, 0x000000ff, 0}),
                 u"겹칩니다"_s);
    const auto fields16 = [](std::array<quint32, 4> masks) {
        BitmapBuilder b = indexed(8, 3, 3, 2);
        b.bits = 16;
        b.compression = BitmapBuilder::BitFields;
        b.masks = masks;
        b.pixel = [](int x, int y) { return quint32(x * 0x1234 + y * 0x0421); };
        return b.build();
    };
    // 0x5400 has bits 14, 12 and 10 set, with gaps between them.
    files << bad(u"16 bits, a bit-field mask with gaps"_s, fields16({0x5400, 0x03e0, 0x001f, 0}), u"이어져 있지 않습니다"_s);
    // Red lies in bits 16 to 20, which a 16-bit pixel does not have.
    files << bad(u"16 bits, a bit-field mask beyond the pixel"_s, fields16({0x001f0000, 0x03e0, 0x001f, 0}),
                 u"픽셀의 16비트를 넘습니다"_s);
    files << bad(u"32 bits, a bit-field mask with gaps"_s, fields32({0x00ff0000, 0x0000f0f0, 0x0000000f, 0}),
                 u"이어져 있지 않습니다"_s);
    // The masks fill bytes 54 to 65 and the pixels start at 66; an offset of 58 points behind the
    // first mask, and 62 in the next case behind the second.
    files << bad(u"16 bits, pixel offset inside the bit-field masks"_s,
                 patched32(10, 54 + 4, fields16({0xf800, 0x07e0, 0x001f, 0})), u"마스크 안"_s);
    files << bad(u"32 bits, pixel offset inside the bit-field masks"_s,
                 patched32(10, 54 + 8, fields32({0x00ff0000, 0x0000ff00, 0x000000ff, 0})), u"마스크 안"_s);
    // Sixteen colours fill bytes 54 to 117, and offset 86 is halfway through them.
    files << bad(u"8 bits, pixel offset inside the colour table"_s,
                 patched32(10, 54 + 16 * 4 / 2, indexed(8, 4, 4, 16).build()), u"색상표 안"_s);
    files << bad(u"top-down RLE"_s, [] {
        BitmapBuilder b = rle(8, 5, 3);
        QByteArray bytes = b.build();
        // The stream itself stays as built; the negative height alone makes it a top-down file,
        // which RLE does not allow.
        putLe32(bytes, 22, quint32(-3));
        return bytes;
    }(), u"위에서 아래로"_s);

    // Run-length streams that would write outside the image, or never end.
    const BitmapBuilder small = rle(8, 4, 2);
    const int data = small.pixelOffset();
    // Everything before the pixels, for an image 4 wide and 2 high. stream() puts hand-written
    // codes after it; fromHex() skips the spaces between them.
    const QByteArray header = small.build().left(data);
    const auto stream = [&](const char *hex) { return header + QByteArray::fromHex(hex); };
    // A run of five in a row of four.
    files << bad(u"RLE8 run past the row's end"_s, stream("0501" "0001"), u"범위를 넘습니다"_s);
    files << bad(u"RLE8 literal run past the row's end"_s, stream("0006010101010101" "0001"), u"범위를 넘습니다"_s);
    // Three full rows for an image of two.
    files << bad(u"RLE8 rows past the bottom"_s, stream("0401 0000 0401 0000 0401 0000 0001"), u"범위를 넘습니다"_s);
    // 00 02 is a jump, followed by the steps right and then the steps up or down: here 5 across,
    // and 3 rows in the next case.
    files << bad(u"RLE8 jump past the right edge"_s, stream("0002 0500 0001"), u"범위를 넘습니다"_s);
    files << bad(u"RLE8 jump past the bottom"_s, stream("0002 0003 0001"), u"범위를 넘습니다"_s);
    // Both rows are filled, but the closing 00 01 is not there.
    files << bad(u"RLE8 without an end code"_s, stream("0401 0000 0401"), u"끝 표시가 없습니다"_s);
    // Announces four literal pixels and brings two.
    files << bad(u"RLE8 literal run past the data"_s, stream("0004 0101"), u"잘려 있습니다"_s);
    files << bad(u"RLE8 jump cut short"_s, stream("0002 01"), u"잘려 있습니다"_s);
    const BitmapBuilder small4 = rle(4, 4, 2);
    const QByteArray header4 = small4.build().left(small4.pixelOffset());
    // RLE4 needs a header of its own for its depth and palette. 05 12 means 1, 2, 1, 2, 1, one
    // pixel more than the row holds.
    files << bad(u"RLE4 run past the row's end"_s, header4 + QByteArray::fromHex("0512 0001"), u"범위를 넘습니다"_s);
    return files;
}
