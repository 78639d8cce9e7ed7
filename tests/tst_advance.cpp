// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/dialoguescript.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "panel/form3.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/imagecontrol.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace Game;

namespace {

void clickNext(int times = 1)
{
    for (int i = 0; i < times; ++i)
        click(briefing()->Command1);
}

QString line(int row)
{
    return QString::fromUtf16(DialogueScript[std::size_t(row)].LineText);
}

QString portraitFileName(int row)
{
    return QString::fromUtf16(DialogueScript[std::size_t(row)].PortraitFile).section(u'\\', 1);
}

} // namespace

class AdvanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Program::configure(); }

    void cleanup() { QELVO_CHECK_AND_CLEAN_UP(); }

    // Each click shows the next row: the speaker's portrait and name in the portrait window and
    // the line in the dialogue box; the panel opens only with the last row.
    void advanceShowsRowsInOrder()
    {
        QVERIFY(Program::start());
        for (int row = 1; row <= LastRow; ++row) {
            clickNext();
            QCOMPARE(briefing()->DialogueStep, row + 1);
            QCOMPARE(briefing()->Text1->toPlainText(), line(row));
            QCOMPARE(portrait()->Label1->text(), QString::fromUtf16(DialogueScript[std::size_t(row)].SpeakerName));
            QCOMPARE(portrait()->Image1->picture(), gameImage(portraitFileName(row)));
            QCOMPARE(registry().state(WindowKind::Form3),
                     row == LastRow ? WindowRegistry::State::Open : WindowRegistry::State::Closed);
        }
        QVERIFY(panel()->isVisible());
        QCOMPARE(QApplication::activeWindow(), panel());
    }

    // After the last row "다음.." changes nothing: no window opens, the dialogue box keeps
    // what it holds (typed text included), and the panel keeps its figures.
    void advanceAfterEndChangesNothing()
    {
        QVERIFY(Program::start());
        showRemainingLines();
        QPointer<Form3> first = panel();
        first->MovesLeft = 60;
        first->Label2->setText(u"60"_s);
        registry().close(portrait());
        briefing()->Text1->setPlainText(u"사용자가 쓴 글"_s);
        clickNext();
        QCOMPARE(briefing()->DialogueStep, ScriptRows);
        QCOMPARE(briefing()->Text1->toPlainText(), u"사용자가 쓴 글"_s);
        QCOMPARE(registry().state(WindowKind::Form2), WindowRegistry::State::Closed);
        QCOMPARE(panel(), first.data());
        QCOMPARE(first->MovesLeft, 60);
        QCOMPARE(first->Label2->text(), u"60"_s);
    }

    // The portrait window, closed by Enter or by its close box, comes back newly created at
    // its laid-out place with the next row; the conversation has not moved on meanwhile.
    void closedPortraitComesBackWithNextRow_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("closed by Enter") << true;
        QTest::newRow("closed by its close box") << false;
    }
    void closedPortraitComesBackWithNextRow()
    {
        QFETCH(bool, byEnter);
        QVERIFY(Program::start());
        clickNext(2);
        QPointer<Form2> old = portrait();
        old->move(10, 10);
        if (byEnter)
            QTest::keyClick(old, Qt::Key_Return);
        else
            old->close();
        QTRY_VERIFY(old.isNull());
        QCOMPARE(briefing()->DialogueStep, 3);
        QCOMPARE(briefing()->Text1->toPlainText(), line(2));

        clickNext();
        QVERIFY(portrait());
        QVERIFY(portrait()->isVisible());
        QCOMPARE(portrait()->geometry(), Twips::toPixels(4305, 2445, 1695, 1755));
        QCOMPARE(portrait()->Label1->text(), u"베사린"_s);
        QCOMPARE(portrait()->Image1->picture(), gameImage(u"vessarin.bmp"_s));
        QCOMPARE(briefing()->Text1->toPlainText(), line(3));
    }

    // "●" does nothing while the briefing runs: no panel, nothing else changes.
    void panelButtonDoesNothingDuringBriefing()
    {
        QVERIFY(Program::start());
        for (int step = 1; step <= LastRow; ++step) {
            const QString text = briefing()->Text1->toPlainText();
            click(briefing()->Command2);
            QCOMPARE(registry().state(WindowKind::Form3), WindowRegistry::State::Closed);
            QCOMPARE(briefing()->DialogueStep, step);
            QCOMPARE(briefing()->Text1->toPlainText(), text);
            clickNext();
        }
    }

    // After the briefing "●" brings an open panel to the front unchanged, and creates a closed
    // one afresh with a new turn.
    void panelButtonAfterBriefing()
    {
        QVERIFY(Program::start());
        showRemainingLines();
        QPointer<Form3> first = panel();
        first->MovesLeft = 60;
        first->PanelMode = 2;
        briefing()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), briefing());

        click(briefing()->Command2);
        QCOMPARE(panel(), first.data());
        QCOMPARE(first->MovesLeft, 60);
        QCOMPARE(first->PanelMode, 2);
        QTRY_COMPARE(QApplication::activeWindow(), first.data());

        first->close();
        QTRY_VERIFY(first.isNull());
        click(briefing()->Command2);
        QVERIFY(panel());
        QCOMPARE(panel()->MovesLeft, 100);
        QCOMPARE(panel()->PanelMode, 1);
        QCOMPARE(panel()->Label2->text(), u"100"_s);
    }

    // Right after it opens the panel shows its name, figures and captions, stands at its
    // place, and "△" has the focus.
    void panelAfterOpening()
    {
        QVERIFY(Program::start());
        showRemainingLines();
        Form3 *window = panel();
        QCOMPARE(window->windowTitle(), u"Form3"_s);
        QCOMPARE(window->geometry(), Twips::toPixels(6945, 4995, 3600, 2160));
        QCOMPARE(window->Label1->text(), u"베사린"_s);
        QCOMPARE(window->Frame1->title(), u"베사린"_s);
        QCOMPARE(window->Label2->text(), u"100"_s);
        QCOMPARE(window->Label3->text(), u"100"_s);
        QCOMPARE(window->Label4->text(), u"400"_s);
        QCOMPARE(window->Label5->text(), u"공격:"_s);
        QCOMPARE(window->Label6->text(), u"채력:"_s);
        QCOMPARE(window->UnitAttack, 100);
        QCOMPARE(window->UnitHealth, 400);
        QCOMPARE(window->MovesLeft, 100);
        QCOMPARE(window->PanelMode, 1);
        QTRY_COMPARE(QApplication::focusWidget(), window->Command1);
    }

    // A portrait that cannot be loaded stops the advance at its row: the portrait window is
    // shown first, then the report comes, before the row's speaker and line are set; then the
    // program ends.
    void advanceStopsAtRowWithMissingPortrait_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("portraitClosedBefore");
        QTest::newRow("new officer, portrait open") << u"tavrion.bmp"_s << 7 << false;
        QTest::newRow("new officer, portrait closed") << u"tavrion.bmp"_s << 7 << true;
        QTest::newRow("ally, portrait open") << u"morvath.bmp"_s << 9 << false;
        QTest::newRow("officer, at the first advance") << u"vessarin.bmp"_s << 1 << false;
    }
    void advanceStopsAtRowWithMissingPortrait()
    {
        QFETCH(QString, file);
        QFETCH(int, row);
        QFETCH(bool, portraitClosedBefore);
        PictureFolder spoilt;
        spoilt.remove(file);
        const auto whileShown = [&] {
            QCOMPARE(briefing()->DialogueStep, row);
            QCOMPARE(briefing()->Text1->toPlainText(), line(row - 1));
            QVERIFY(portrait() && portrait()->isVisible());
            if (portraitClosedBefore) {
                QVERIFY(portrait()->Label1->text().isEmpty());
                QVERIFY(portrait()->Image1->picture().isNull());
            } else {
                QCOMPARE(portrait()->Label1->text(),
                         QString::fromUtf16(DialogueScript[std::size_t(row - 1)].SpeakerName));
            }
            QVERIFY(!panel());
        };
        const AfterStartUp act([&] {
            clickNext(row - 1);
            if (portraitClosedBefore)
                QTest::keyClick(portrait(), Qt::Key_Return);
            clickNext();
        });
        QELVO_EXPECT_REPORT(u"picture\\"_s + file, whileShown);
    }

private:
    PictureFolder folder;
};

QELVO_TEST_MAIN(AdvanceTest)
#include "tst_advance.moc"
