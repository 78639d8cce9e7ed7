// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTest>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

// Checks the program's icon at two levels: the bytes of the embedded .ico resource, then what Qt
// makes of it on the application and on the open windows. The icon set on the application is read
// without starting the program, so configure() has to run before the first test.
class ProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Program::configure(); }

    void cleanup() { QELVO_CHECK_AND_CLEAN_UP(); }

    // The embedded icon holds 32 x 32 in 2 colours, 32 x 32 in 16 colours and 16 x 16 in 16
    // colours, in that order.
    void iconHoldsThreeImages()
    {
        QFile file(u":/qelvo.ico"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        // Icon files store their numbers little-endian, so the conversion keeps the test
        // independent of the host's byte order.
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
        QCOMPARE(u16(2), quint16(1));
        QCOMPARE(u16(4), quint16(3));
        const struct
        {
            int size;
            int colours;
            int bits;
        } expected[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
        for (int i = 0; i < 3; ++i) {
            // A 6-byte header precedes 16-byte directory entries, so the third entry (i = 2)
            // starts at 38 and its bit depth is read at 44.
            const int entry = 6 + 16 * i;
            QCOMPARE(int(quint8(ico[entry])), expected[i].size);
            QCOMPARE(int(quint8(ico[entry + 1])), expected[i].size);
            QCOMPARE(int(quint8(ico[entry + 2])), expected[i].colours);
            QCOMPARE(int(u16(entry + 6)), expected[i].bits);
        }
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    // Every window shows the program's icon.
    void everyWindowShowsTheIcon()
    {
        PictureFolder folder;
        QVERIFY(Program::start());
        // The icon file itself, not what the program made of it.
        const QImage expected = QIcon(QStringLiteral(QELVO_ICON_FILE)).pixmap(32).toImage();
        // Two null images compare equal, so without this check a failed load could pass the
        // comparisons below.
        QVERIFY(!expected.isNull());
        for (WindowKind kind : {WindowKind::Form1, WindowKind::Form2}) {
            QWidget *window = WindowRegistry::instance().window(kind);
            QVERIFY(window);
            // QIcon has no equality operator, hence the comparison of rendered pixels.
            QCOMPARE(window->windowIcon().pixmap(32).toImage(), expected);
        }
    }
};

QELVO_TEST_MAIN(ProgramTest)
#include "tst_program.moc"
