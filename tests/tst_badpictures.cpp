// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/bitmapdecoder.h"
#include "app/picturefile.h"
#include "app/program.h"
#include "app/windowregistry.h"
#include "support/bitmapcorpus.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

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

        BoxAnswerer report(QMessageBox::Ok);
        QCOMPARE(Program::run(), 1);
        QVERIFY(report.answered);
        QVERIFY2(report.text.contains(reason), qPrintable(report.text));
        QVERIFY2(report.text.contains(u"picture\\back1.bmp"_s), qPrintable(report.text));
        QVERIFY(nothingLeft());
    }

    // The decoder itself, which the fuzzer drives, refuses every bad file with a reason and
    // returns no picture for it.
    void decoderRefusesEveryBadFile()
    {
        for (const CorpusFile &file : badBitmaps()) {
            const BitmapDecoder::Result result = BitmapDecoder::decode(file.bytes);
            QVERIFY2(result.image.isNull(), qPrintable(file.name));
            QVERIFY2(!result.error.isEmpty(), qPrintable(file.name));
        }
    }
};

QELVO_TEST_MAIN(BadPicturesTest)
#include "tst_badpictures.moc"
