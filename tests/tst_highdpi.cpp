// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "panel/form3.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/imagecontrol.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

// Run with QT_SCALE_FACTOR at 1, 1.5 and 2: the twips layout keeps its proportions, and at a
// whole factor the pixel art is scaled without blur.
class HighDpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        quietOffscreenNotes();
        Program::configure();
    }

    void cleanup() { QELVO_CHECK_AND_CLEAN_UP(); }

    void layoutAndPixelArtScale()
    {
        const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
        QVERIFY(Program::start());
        Game::showRemainingLines();
        auto *briefing = static_cast<Form1 *>(WindowRegistry::instance().window(WindowKind::Form1));
        auto *panel = static_cast<Form3 *>(WindowRegistry::instance().window(WindowKind::Form3));
        QVERIFY(briefing && panel);
        QCOMPARE(briefing->windowHandle()->devicePixelRatio(), factor);

        // The layout stays in logical pixels, 15 twips each, whatever the factor.
        QCOMPARE(briefing->geometry().size(), expectedPlace("Form1").size());
        QCOMPARE(briefing->Image6->geometry(), expectedPlace("Form1.Picture2.Image6"));
        QCOMPARE(panel->Command3->geometry(), expectedPlace("Form3.Command3"));

        for (QWidget *window : {static_cast<QWidget *>(briefing), WindowRegistry::instance().window(WindowKind::Form2),
                                static_cast<QWidget *>(panel)}) {
            const QImage shot = window->grab().toImage();
            QCOMPARE(shot.size(), QSize(qRound(window->width() * factor), qRound(window->height() * factor)));
        }

        if (factor != std::floor(factor))
            return;
        // Each pixel of the sprite becomes a block of factor x factor pixels of its very colour.
        const int f = int(factor);
        const QImage sprite = gameImage(u"vessarin(s).bmp"_s);
        const QImage shot = briefing->Image6->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), sprite.size() * f);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixel(x, y) != sprite.pixel(x / f, y / f))
                    QFAIL(qPrintable(u"pixel %1,%2 is blurred"_s.arg(x).arg(y)));
            }
        }
    }

private:
    PictureFolder folder;
};

QELVO_TEST_MAIN(HighDpiTest)
#include "tst_highdpi.moc"
