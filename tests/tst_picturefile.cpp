// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/picturefile.h"
#include "support/bitmapbuilder.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/failure.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

#ifdef Q_OS_UNIX
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif
#endif

using namespace Qt::Literals::StringLiterals;

// The failure LoadPictureFile raises, or a null optional if it returned a picture.
static std::optional<RuntimeFailure> failureOf(const QString &path)
{
    try {
        LoadPictureFile(path);
    } catch (const RuntimeFailure &failure) {
        return failure;
    }
    return std::nullopt;
}

static QRgb checker(int x, int y)
{
    return (x + y) % 2 ? qRgb(200, 30, 40) : qRgb(10, 120, 250);
}

// What stands where a picture file should be.
enum class InPlace { Nothing, NoFolder, Directory, Fifo };

class PictureFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A good file comes back as a 32-bit image with exactly the pixels written, whatever the
    // depth the file used and whether its rows need padding.
    void goodFileLoadsItsPixels_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("topDown");
        QTest::newRow("24 bits, padded rows") << 24 << 5 << false;
        QTest::newRow("24 bits, top-down") << 24 << 4 << true;
        QTest::newRow("32 bits") << 32 << 3 << false;
        QTest::newRow("8 bits with palette") << 8 << 7 << false;
        QTest::newRow("4 bits with palette") << 4 << 9 << false;
        QTest::newRow("1 bit with palette") << 1 << 13 << false;
    }
    void goodFileLoadsItsPixels()
    {
        QFETCH(int, bits);
        QFETCH(int, width);
        QFETCH(bool, topDown);
        PictureFolder folder;
        BitmapBuilder bitmap;
        bitmap.width = width;
        bitmap.height = 3;
        bitmap.bits = bits;
        bitmap.topDown = topDown;
        if (bits <= 8) {
            bitmap.palette = {qRgb(10, 120, 250), qRgb(200, 30, 40)};
            bitmap.pixel = [](int x, int y) { return quint32((x + y) % 2); };
        } else {
            bitmap.pixel = [](int x, int y) { return quint32(checker(x, y)); };
        }
        folder.write(u"test.bmp"_s, bitmap.build());

        const QImage image = LoadPictureFile(u"picture\\test.bmp"_s);
        QCOMPARE(image.size(), QSize(width, 3));
        QCOMPARE(image.depth(), 32);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < width; ++x)
                QCOMPARE(image.pixel(x, y), checker(x, y));
        }
    }

    // Each of the game's own pictures loads at its control's size.
    void gamePicturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("map") << u"picture\\back1.bmp"_s << QSize(289, 241);
        QTest::newRow("other units") << u"picture\\kessik(s).bmp"_s << QSize(25, 25);
        QTest::newRow("commanded unit") << u"picture\\vessarin(s).bmp"_s << QSize(25, 25);
        QTest::newRow("portrait of the officer") << u"picture\\vessarin.bmp"_s << QSize(81, 81);
        QTest::newRow("portrait of the advisor") << u"picture\\orvane.bmp"_s << QSize(81, 81);
        QTest::newRow("portrait of the new officer") << u"picture\\tavrion.bmp"_s << QSize(81, 81);
        QTest::newRow("portrait of the ally") << u"picture\\morvath.bmp"_s << QSize(81, 81);
    }
    void gamePicturesLoad()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        PictureFolder folder;
        QCOMPARE(LoadPictureFile(path).size(), size);
    }

    // The backslash of the game's paths is the host's separator, and the path is relative to
    // the current directory, not to the program's own.
    void pathIsMappedAndRelative()
    {
        QCOMPARE(PictureFile::hostPath(u"picture\\back1.bmp"_s),
                 QDir::toNativeSeparators(u"picture/back1.bmp"_s));
        PictureFolder folder;
        QVERIFY(!LoadPictureFile(u"picture\\back1.bmp"_s).isNull());
        QDir::setCurrent(QDir::tempPath());
        QVERIFY(failureOf(u"picture\\back1.bmp"_s).has_value());
    }

    // Every call reads the file anew: a file rewritten with the same size shows its new pixels.
    void fileIsReadAnewEachTime()
    {
        PictureFolder folder;
        BitmapBuilder bitmap;
        bitmap.pixel = [](int, int) { return quint32(qRgb(255, 0, 0)); };
        folder.write(u"test.bmp"_s, bitmap.build());
        QCOMPARE(LoadPictureFile(u"picture\\test.bmp"_s).pixel(0, 0), qRgb(255, 0, 0));
        bitmap.pixel = [](int, int) { return quint32(qRgb(0, 0, 255)); };
        folder.write(u"test.bmp"_s, bitmap.build());
        QCOMPARE(LoadPictureFile(u"picture\\test.bmp"_s).pixel(0, 0), qRgb(0, 0, 255));
    }

    // A file that cannot be opened raises a failure that names the file as the game spells it
    // and says in Korean what went wrong. (Damaged contents: tst_badpictures.)
    void unopenableFileRaisesNamedFailure_data()
    {
        QTest::addColumn<InPlace>("inPlace");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file missing") << InPlace::Nothing << u"찾을 수 없습니다"_s;
        QTest::newRow("folder missing") << InPlace::NoFolder << u"그림 폴더"_s;
        QTest::newRow("directory in its place") << InPlace::Directory << u"폴더가 있습니다"_s;
#ifdef Q_OS_UNIX
        QTest::newRow("named pipe in its place") << InPlace::Fifo << u"일반 파일이 아닙니다"_s;
#endif
    }
    void unopenableFileRaisesNamedFailure()
    {
        QFETCH(InPlace, inPlace);
        QFETCH(QString, reason);
        PictureFolder folder;
        if (inPlace == InPlace::NoFolder) {
            folder.removeFolder();
        } else {
            folder.remove(u"back1.bmp"_s);
            if (inPlace == InPlace::Directory)
                QVERIFY(QDir(folder.root()).mkpath(u"picture/back1.bmp"_s));
#ifdef Q_OS_UNIX
            else if (inPlace == InPlace::Fifo)
                QVERIFY(::mkfifo("picture/back1.bmp", 0600) == 0);
#endif
        }
        const std::optional<RuntimeFailure> failure = failureOf(u"picture\\back1.bmp"_s);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->subject(), u"picture\\back1.bmp"_s);
        QVERIFY2(failure->description().contains(reason), qPrintable(failure->description()));
    }

    // Pixels that a run-length stream skips must not show whatever memory held before.
    void skippedRunLengthPixelsAreDefined()
    {
        PictureFolder folder;
        // 4 x 2, 8 bits, RLE8: row 0 is two pixels of colour 1, then the stream jumps to the
        // next row and ends; everything else is skipped.
        QByteArray bytes = BitmapBuilder{}.build().left(54);
        putLe32(bytes, 18, 4);
        putLe32(bytes, 22, 2);
        putLe16(bytes, 28, 8);
        putLe32(bytes, 30, 1);
        putLe32(bytes, 46, 2);
        bytes += QByteArray::fromHex("00000000" "ff000000");
        putLe32(bytes, 10, quint32(bytes.size()));
        bytes += QByteArray::fromHex("0201" "0002" "0001" "0001");
        folder.write(u"rle.bmp"_s, bytes);

        for (int round = 0; round < 3; ++round) {
            const QImage image = LoadPictureFile(u"picture\\rle.bmp"_s);
            QCOMPARE(image.pixel(0, 1), qRgb(0, 0, 255));
            QCOMPARE(image.pixel(1, 1), qRgb(0, 0, 255));
            for (const QPoint p : {QPoint(2, 1), QPoint(3, 1), QPoint(0, 0), QPoint(3, 0)})
                QCOMPARE(image.pixel(p), qRgb(0, 0, 0));
        }
    }
};

QELVO_TEST_MAIN(PictureFileTest)
#include "tst_picturefile.moc"
