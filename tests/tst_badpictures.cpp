// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/picturefile.h"
#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "support/bitmapbuilder.h"
#include "support/bitmapcorpus.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/bitmapdecoder.h"
#include "toolkit/imagecontrol.h"

#include <QDir>
#include <QPixmap>

#include <algorithm>
#include <bit>
#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Game;
using namespace Qt::Literals::StringLiterals;

// Every variant of bitmap that Windows programs write loads with exactly its pixels, and every
// file the game cannot use ends in the error report that names it and says why, and then in
// the program's end.
namespace {

// What is wrong where the map background should be.
enum class Spoil { NoFolder, Missing, Directory, Fifo, Unreadable, Contents };

bool spoilMap(PictureFolder &folder, Spoil spoil, const QByteArray &contents)
{
    const QString map = u"back1.bmp"_s;
    switch (spoil) {
    case Spoil::NoFolder:
        folder.removeFolder();
        return true;
    case Spoil::Missing:
        folder.remove(map);
        return true;
    case Spoil::Directory:
        folder.remove(map);
        return QDir(folder.root()).mkpath(u"picture/back1.bmp"_s);
#ifdef Q_OS_UNIX
    case Spoil::Fifo:
        folder.remove(map);
        return ::mkfifo("picture/back1.bmp", 0600) == 0;
    case Spoil::Unreadable:
        return QFile::setPermissions(u"picture/back1.bmp"_s, QFile::WriteOwner);
#else
    // No named pipes, and permissions are not Unix modes.
    case Spoil::Fifo:
    case Spoil::Unreadable:
        return false;
#endif
    case Spoil::Contents:
        folder.write(map, contents);
        return true;
    }
    return false;
}

} // namespace

class BadPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Program::configure(); }

    void cleanup() { QELVO_CHECK_AND_CLEAN_UP(); }

    void goodVariantsLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("expected");
        for (const CorpusFile &file : goodBitmaps())
            QTest::newRow(qPrintable(file.name)) << file.bytes << file.expected;
    }
    void goodVariantsLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, expected);
        PictureFolder folder;
        folder.write(u"test.bmp"_s, bytes);
        const QImage image = LoadPictureFile(u"picture\\test.bmp"_s);
        QCOMPARE(image.size(), expected.size());
        QCOMPARE(image.depth(), 32);
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (image.pixel(x, y) != expected.pixel(x, y)) {
                    QFAIL(qPrintable(u"pixel %1,%2 is %3, wanted %4"_s.arg(x).arg(y)
                                         .arg(qulonglong(image.pixel(x, y)), 8, 16, QChar(u'0'))
                                         .arg(qulonglong(expected.pixel(x, y)), 8, 16, QChar(u'0'))));
                }
            }
        }
    }

    // Pictures whose channel masks are wide or whose alpha says transparent, in place of the
    // map, the unit's sprite and the portrait: each is drawn opaque with its own colours.
    void unusualVariantsDrawnOpaque_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<quint32>("headerSize");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("bitFields");
        QTest::addColumn<QList<quint32>>("masks");
        QTest::addColumn<quint32>("alpha");
        const QList<quint32> wide = {0x3ff00000, 0x000ffc00, 0x000003ff, 0};
        const QList<quint32> withAlpha = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
        QTest::newRow("map, 10-bit fields") << u"back1.bmp"_s << 40u << 32 << true << wide << 0u;
        QTest::newRow("sprite, plain pixels, alpha mask, alpha 0")
            << u"vessarin(s).bmp"_s << 124u << 32 << false << withAlpha << 0u;
        QTest::newRow("portrait, bit fields, alpha 0") << u"orvane.bmp"_s << 124u << 32 << true << withAlpha << 0u;
        QTest::newRow("sprite, bit fields, half alpha")
            << u"vessarin(s).bmp"_s << 108u << 32 << true << withAlpha << 0x80000000u;
        QTest::newRow("portrait, 16 bits, 4-4-4-4, alpha 0")
            << u"orvane.bmp"_s << 124u << 16 << true << QList<quint32> {0x0f00, 0x00f0, 0x000f, 0xf000} << 0u;
    }
    void unusualVariantsDrawnOpaque()
    {
        QFETCH(QString, file);
        QFETCH(quint32, headerSize);
        QFETCH(int, bits);
        QFETCH(bool, bitFields);
        QFETCH(QList<quint32>, masks);
        QFETCH(quint32, alpha);
        PictureFolder folder;
        const QImage original = gameImage(file);
        BitmapBuilder b;
        b.width = original.width();
        b.height = original.height();
        b.bits = bits;
        b.headerSize = headerSize;
        b.compression = bitFields ? BitmapBuilder::BitFields : BitmapBuilder::Rgb;
        std::copy(masks.begin(), masks.end(), b.masks.begin());
        // Every colour of the game's own picture, written through the masks.
        b.pixel = [&](int x, int y) {
            const QRgb c = original.pixel(x, y);
            quint32 value = alpha & masks[3];
            for (int i = 0; i < 3; ++i) {
                const quint32 mask = masks[i];
                const int width = std::popcount(mask);
                const int component = i == 0 ? qRed(c) : i == 1 ? qGreen(c) : qBlue(c);
                const quint32 field = width >= 8 ? quint32(component) << (width - 8) : quint32(component) >> (8 - width);
                value |= field << std::countr_zero(mask);
            }
            return value;
        };
        folder.write(file, b.build());
        const QImage expected = b.expected();

        QImage drawn;
        QList<QRect> covered; // by the sprites over the map, in the drawn image's pixels
        AfterStartUp act([&] {
            ImageControl *control = file == u"back1.bmp"_s        ? briefing()->Image1
                                    : file == u"vessarin(s).bmp"_s ? briefing()->Image6
                                                                   : portrait()->Image1;
            QWidget *window = control->window();
            // What the window shows of the control, clipped by the map's inner area.
            const QRect shown = control->geometry().intersected(control->parentWidget()->rect());
            drawn = window->grab(QRect(control->parentWidget()->mapTo(window, shown.topLeft()), shown.size()))
                        .toImage().convertToFormat(QImage::Format_RGB32);
            const QList<ImageControl *> siblings = control->parentWidget()->findChildren<ImageControl *>();
            for (ImageControl *above : siblings.mid(siblings.indexOf(control) + 1))
                covered << above->geometry().translated(-shown.topLeft());
            WindowRegistry::instance().closeAll();
        });
        QCOMPARE(Program::run(), 0);
        QVERIFY(!drawn.isNull());
        QVERIFY(drawn.width() > 20 && drawn.height() > 20);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const bool hidden = std::any_of(covered.cbegin(), covered.cend(),
                                                [&](const QRect &r) { return r.contains(x, y); });
                if (!hidden && drawn.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(u"drawn pixel %1,%2 is %3, wanted %4"_s.arg(x).arg(y)
                                         .arg(qulonglong(drawn.pixel(x, y)), 8, 16, QChar(u'0'))
                                         .arg(qulonglong(expected.pixel(x, y)), 8, 16, QChar(u'0'))));
            }
        }
    }

    // Run in the real program as the map background: the report names the file and the
    // reason, and the program ends with exit code 1.
    void unusablePictureEndsProgram_data()
    {
        QTest::addColumn<Spoil>("spoil");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing") << Spoil::NoFolder << QByteArray() << u"그림 폴더"_s;
        QTest::newRow("file missing") << Spoil::Missing << QByteArray() << u"찾을 수 없습니다"_s;
        QTest::newRow("directory in its place") << Spoil::Directory << QByteArray() << u"폴더가 있습니다"_s;
#ifdef Q_OS_UNIX
        QTest::newRow("named pipe in its place") << Spoil::Fifo << QByteArray() << u"일반 파일이 아닙니다"_s;
        QTest::newRow("no read permission") << Spoil::Unreadable << QByteArray() << u"권한이 없습니다"_s;
#endif
        for (const CorpusFile &file : badBitmaps())
            QTest::newRow(qPrintable(file.name)) << Spoil::Contents << file.bytes << file.reason;
    }
    void unusablePictureEndsProgram()
    {
        QFETCH(Spoil, spoil);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        PictureFolder folder;
#ifdef Q_OS_UNIX
        if (spoil == Spoil::Unreadable && ::geteuid() == 0)
            QSKIP("root reads every file; run the tests as another user to check this");
#endif
        QVERIFY(spoilMap(folder, spoil, bytes));

        QString text;
        QELVO_EXPECT_REPORT(u"picture\\back1.bmp"_s, {}, &text);
        QVERIFY2(text.contains(reason), qPrintable(text));
    }

    // The decoder itself, which the fuzzer drives, refuses every bad file with a reason and
    // returns no picture for it.
    void decoderRefusesEveryBadFile()
    {
        // The tables above run a row for each file; an empty corpus would pass them all.
        QCOMPARE(goodBitmaps().size(), 38);
        QCOMPARE(badBitmaps().size(), 62);
        for (const CorpusFile &file : badBitmaps()) {
            const BitmapDecoder::Result result = BitmapDecoder::decode(file.bytes);
            QVERIFY2(result.image.isNull(), qPrintable(file.name));
            QVERIFY2(!result.error.isEmpty(), qPrintable(file.name));
        }
    }
};

QELVO_TEST_MAIN(BadPicturesTest)
#include "tst_badpictures.moc"
