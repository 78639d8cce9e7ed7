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

// Starts the game and walks the briefing to its end, which opens the panel.
bool openPanel()
{
    if (!Program::start())
        return false;
    showRemainingLines();
    return panel() != nullptr;
}

QPushButton *arrow(const QString &name)
{
    return panel()->findChild<QPushButton *>(name);
}

// Writes something else into the figures' labels, to see whether a press writes them again.
void spoilFigureLabels()
{
    panel()->Label3->setText(u"x"_s);
    panel()->Label4->setText(u"y"_s);
}

bool figureLabelsRewritten()
{
    return panel()->Label3->text() == u"100"_s && panel()->Label4->text() == u"400"_s;
}

// Answers the wait question with the given button and checks what the box showed.
void answerWait(QMessageBox::StandardButton answer)
{
    BoxAnswerer box(answer);
    click(panel()->Command6);
    QVERIFY(box.answered);
    QCOMPARE(box.text, u"대기 하시겠습니까?"_s);
    QCOMPARE(box.title, u"대기"_s);
}

} // namespace

// How the wait box is answered No.
enum class NoAnswer { Button, Escape, CloseBox };
// Where the unit stands in its turn.
enum class UnitState { MovesLeft, Spent, Waiting };

class PanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Program::configure(); }

    void cleanup() { QELVO_CHECK_AND_CLEAN_UP(); }

    // Every control of the panel at its place, the figures' labels inside the frame.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("caption");
        QTest::newRow("name") << u"Label1"_s << u"Form3"_s << QString();
        QTest::newRow("up") << u"Command1"_s << u"Form3"_s << u"△"_s;
        QTest::newRow("left") << u"Command2"_s << u"Form3"_s << u"◁"_s;
        QTest::newRow("right") << u"Command3"_s << u"Form3"_s << u"▷"_s;
        QTest::newRow("down") << u"Command4"_s << u"Form3"_s << u"▽"_s;
        QTest::newRow("moves left") << u"Label2"_s << u"Form3"_s << QString();
        QTest::newRow("attack") << u"Command5"_s << u"Form3"_s << u"공격"_s;
        QTest::newRow("wait") << u"Command6"_s << u"Form3"_s << u"대기"_s;
        QTest::newRow("frame") << u"Frame1"_s << u"Form3"_s << QString();
        QTest::newRow("attack value") << u"Label3"_s << u"Frame1"_s << QString();
        QTest::newRow("health value") << u"Label4"_s << u"Frame1"_s << QString();
        QTest::newRow("attack caption") << u"Label5"_s << u"Frame1"_s << u"공격:"_s;
        QTest::newRow("health caption") << u"Label6"_s << u"Frame1"_s << u"채력:"_s;
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QString, caption);
        Form3 window;
        auto *control = window.findChild<QWidget *>(name);
        QVERIFY(control);
        const QString path = container == u"Form3"_s ? u"Form3."_s + name : u"Form3."_s + container + u'.' + name;
        QCOMPARE(control->geometry(), expectedPlace(path.toStdString()));
        QCOMPARE(control->parentWidget()->objectName(), container);
        if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->text(), caption);
        else if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), caption);
        else
            QCOMPARE(static_cast<QGroupBox *>(control)->title(), caption);
    }

    // A resizable frame with minimise, maximise and close boxes; where controls overlap the
    // ones listed first lie above; focus runs through the buttons only.
    void frameStackingAndFocus()
    {
        Form3 window;
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(window.geometry(), expectedPlace("Form3"));

        QCOMPARE(window.childAt(64, 120), window.Command6); // the strip "대기" and "공격" share
        QCOMPARE(window.childAt(72, 70), window.Command3); // "moves left" reaches under "▷"
        QCOMPARE(window.childAt(60, 80), window.Command4); // and under "▽"

    }

    // Tab walks the buttons only, from "△", which has the focus when the panel opens; a click
    // on a label or the frame leaves the focus where it is.
    void focusRunsThroughTheButtons()
    {
        QVERIFY(openPanel());
        Form3 *window = panel();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(QApplication::focusWidget(), window->Command1);
        for (QPushButton *expected : {window->Command2, window->Command3, window->Command4, window->Command5,
                                      window->Command6, window->Command1}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        for (QWidget *still : {static_cast<QWidget *>(window->Label1), static_cast<QWidget *>(window->Label2),
                               static_cast<QWidget *>(window->Frame1), static_cast<QWidget *>(window->Label3),
                               static_cast<QWidget *>(window->Label4), static_cast<QWidget *>(window->Label5),
                               static_cast<QWidget *>(window->Label6)}) {
            QTest::mouseClick(still, Qt::LeftButton, {}, QPoint(2, 2));
            QCOMPARE(QApplication::focusWidget(), window->Command1);
        }
    }

    // One press from the laid-out place moves the sprite one grid step, rewrites the figures
    // and counts the budget down.
    void directionMovesOneStep_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::newRow("up") << u"Command1"_s << 1680.0f << 1785.0f;
        QTest::newRow("left") << u"Command2"_s << 1305.0f << 2160.0f;
        QTest::newRow("right") << u"Command3"_s << 2055.0f << 2160.0f;
        QTest::newRow("down") << u"Command4"_s << 1680.0f << 2535.0f;
    }
    void directionMovesOneStep()
    {
        QFETCH(QString, button);
        QFETCH(float, left);
        QFETCH(float, top);
        QVERIFY(openPanel());
        spoilFigureLabels();
        click(arrow(button));
        QCOMPARE(briefing()->Image6->Left(), left);
        QCOMPARE(briefing()->Image6->Top(), top);
        QCOMPARE(briefing()->Image6->pos(), QPoint(Twips::toPixels(left), Twips::toPixels(top)));
        QCOMPARE(panel()->MovesLeft, 99);
        QCOMPARE(panel()->Label2->text(), u"99"_s);
        QVERIFY(figureLabelsRewritten());
    }

    void leftThenRightComesBack()
    {
        QVERIFY(openPanel());
        click(panel()->Command2);
        click(panel()->Command3);
        QCOMPARE(briefing()->Image6->Left(), 1680.0f);
        QCOMPARE(briefing()->Image6->Top(), 2160.0f);
        QCOMPARE(panel()->Label2->text(), u"98"_s);
    }

    // After a hundred moves the budget is spent: the next press still rewrites the figures
    // but leaves the sprite where it is and the budget at 0.
    void hundredMovesSpendTheBudget()
    {
        QVERIFY(openPanel());
        const QString mix[] = {u"Command3"_s, u"Command1"_s, u"Command3"_s, u"Command4"_s, u"Command2"_s};
        for (int i = 0; i < 100; ++i)
            click(arrow(mix[i % 5]));
        // Per five presses: two right, one left, one up, one down.
        QCOMPARE(briefing()->Image6->Left(), 1680.0f + 20 * 375.0f);
        QCOMPARE(briefing()->Image6->Top(), 2160.0f);
        QCOMPARE(panel()->MovesLeft, 0);
        QCOMPARE(panel()->Label2->text(), u"0"_s);

        spoilFigureLabels();
        click(panel()->Command3);
        QCOMPARE(briefing()->Image6->Left(), 1680.0f + 20 * 375.0f);
        QCOMPARE(panel()->MovesLeft, 0);
        QCOMPARE(panel()->Label2->text(), u"0"_s);
        QVERIFY(figureLabelsRewritten());
    }

    // Off the map the sprite is clipped away; the way back brings it to its place.
    void downOffTheMapAndBack()
    {
        QVERIFY(openPanel());
        for (int i = 0; i < 4; ++i)
            click(panel()->Command4);
        QCOMPARE(briefing()->Image6->Top(), 3660.0f);
        const QRect map = briefing()->Image6->parentWidget()->rect();
        QVERIFY(!map.intersects(briefing()->Image6->geometry()));
        for (int i = 0; i < 4; ++i)
            click(panel()->Command1);
        QCOMPARE(briefing()->Image6->Top(), 2160.0f);
        QCOMPARE(briefing()->Image6->geometry(), expectedPlace("Form1.Picture2.Image6"));
    }

    // The wait box: its text, caption, warning icon, Yes and No in Korean with Yes the default.
    // No, Escape and the close box change nothing.
    void waitAnsweredNo_data()
    {
        QTest::addColumn<NoAnswer>("how");
        QTest::newRow("No button") << NoAnswer::Button;
        QTest::newRow("Escape") << NoAnswer::Escape;
        QTest::newRow("close box") << NoAnswer::CloseBox;
    }
    void waitAnsweredNo()
    {
        QFETCH(NoAnswer, how);
        QVERIFY(openPanel());
        click(panel()->Command3);
        BoxAnswerer box(QMessageBox::No);
        if (how == NoAnswer::Escape)
            box.answerWithKey(Qt::Key_Escape);
        else if (how == NoAnswer::CloseBox)
            box.answerByClosing();
        click(panel()->Command6);
        QVERIFY(box.answered);
        QCOMPARE(box.text, u"대기 하시겠습니까?"_s);
        QCOMPARE(box.title, u"대기"_s);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        QCOMPARE(box.buttonTexts.size(), 2);
        QVERIFY(box.buttonTexts.contains(u"예"_s));
        QVERIFY(box.buttonTexts.contains(u"아니요"_s));

        QCOMPARE(panel()->WaitAnswer, 7);
        QCOMPARE(panel()->MovesLeft, 99);
        QCOMPARE(panel()->PanelMode, 1);
        QCOMPARE(panel()->Label2->text(), u"99"_s);
        click(panel()->Command3);
        QCOMPARE(briefing()->Image6->Left(), 1680.0f + 2 * 375.0f);
    }

    // Enter answers Yes, the default.
    void waitAnsweredYesByEnter()
    {
        QVERIFY(openPanel());
        BoxAnswerer box(QMessageBox::NoButton);
        box.answerWithKey(Qt::Key_Return);
        click(panel()->Command6);
        QVERIFY(box.answered);
        QCOMPARE(panel()->WaitAnswer, 6);
        QCOMPARE(panel()->PanelMode, 2);
    }

    // Yes with 37 moves left ends the turn: the label keeps 37, the arrows do nothing at all,
    // and the wait still asks.
    void waitAnsweredYes()
    {
        QVERIFY(openPanel());
        for (int i = 0; i < 63; ++i)
            click(panel()->Command3);
        QCOMPARE(panel()->Label2->text(), u"37"_s);
        answerWait(QMessageBox::Yes);
        QCOMPARE(panel()->WaitAnswer, 6);
        QCOMPARE(panel()->MovesLeft, 0);
        QCOMPARE(panel()->PanelMode, 2);
        QCOMPARE(panel()->Label2->text(), u"37"_s);

        const float left = briefing()->Image6->Left();
        spoilFigureLabels();
        for (const QString &name : {u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command4"_s})
            click(arrow(name));
        QCOMPARE(briefing()->Image6->Left(), left);
        QCOMPARE(panel()->Label3->text(), u"x"_s);
        QCOMPARE(panel()->Label4->text(), u"y"_s);

        answerWait(QMessageBox::Yes);
        QCOMPARE(panel()->PanelMode, 2);
        QCOMPARE(panel()->Label2->text(), u"37"_s);
    }

    // After a Yes, closing the panel and opening it with "●" starts a fresh turn from where the
    // sprite stands.
    void reopenAfterWaitStartsFreshTurn()
    {
        QVERIFY(openPanel());
        click(panel()->Command3);
        answerWait(QMessageBox::Yes);
        QPointer<Form3> old = panel();
        old->close();
        QTRY_VERIFY(old.isNull());
        click(briefing()->Command2);
        QVERIFY(panel());
        QCOMPARE(panel()->MovesLeft, 100);
        QCOMPARE(panel()->PanelMode, 1);
        click(panel()->Command3);
        QCOMPARE(briefing()->Image6->Left(), 1680.0f + 2 * 375.0f);
        QCOMPARE(panel()->Label2->text(), u"99"_s);
    }

    // "공격" does nothing, in either mode.
    void attackDoesNothing()
    {
        QVERIFY(openPanel());
        for (int round = 0; round < 2; ++round) {
            spoilFigureLabels();
            const qint16 moves = panel()->MovesLeft;
            const qint16 mode = panel()->PanelMode;
            click(panel()->Command5);
            QCOMPARE(panel()->MovesLeft, moves);
            QCOMPARE(panel()->PanelMode, mode);
            QCOMPARE(panel()->Label3->text(), u"x"_s);
            QCOMPARE(briefing()->Image6->Left(), 1680.0f);
            answerWait(QMessageBox::Yes);
        }
    }

    // With the briefing window closed, a press while the unit may act brings it back,
    // restarted at its first line, and acts on the sprite at its laid-out place. While the unit
    // waits, a press leaves the briefing window closed.
    void pressWithBriefingClosed_data()
    {
        QTest::addColumn<UnitState>("state");
        QTest::addColumn<bool>("reopens");
        QTest::addColumn<float>("left");
        QTest::addColumn<QString>("movesLabel");
        QTest::newRow("moves left") << UnitState::MovesLeft << true << 2055.0f << u"98"_s;
        QTest::newRow("no moves left") << UnitState::Spent << true << 1680.0f << u"0"_s;
        QTest::newRow("waiting") << UnitState::Waiting << false << 0.0f << u"99"_s;
    }
    void pressWithBriefingClosed()
    {
        QFETCH(UnitState, state);
        QFETCH(bool, reopens);
        QFETCH(float, left);
        QFETCH(QString, movesLabel);
        QVERIFY(openPanel());
        if (state == UnitState::Spent) {
            for (int i = 0; i < 100; ++i)
                click(panel()->Command3);
        } else {
            click(panel()->Command3);
        }
        if (state == UnitState::Waiting)
            answerWait(QMessageBox::Yes);
        registry().close(portrait());
        QPointer<Form1> old = briefing();
        old->close();
        QTRY_VERIFY(old.isNull());

        click(panel()->Command3);
        if (!reopens) {
            QCOMPARE(registry().state(WindowKind::Form1), WindowRegistry::State::Closed);
            QCOMPARE(panel()->Label2->text(), movesLabel);
            return;
        }
        QVERIFY(briefing() && briefing()->isVisible());
        QCOMPARE(briefing()->DialogueStep, 1);
        QCOMPARE(briefing()->Text1->toPlainText(), QString::fromUtf16(DialogueScript[0].LineText));
        QVERIFY(portrait() && portrait()->isVisible());
        QCOMPARE(portrait()->Label1->text(), u"오르베인"_s);
        QCOMPARE(briefing()->Image6->Left(), left);
        QCOMPARE(briefing()->Image6->Top(), 2160.0f);
        QCOMPARE(panel()->Label2->text(), movesLabel);
    }

    // Far out the sprite keeps its exact position while its widget stays at a place the
    // toolkit accepts.
    void farCoordinatesStayExact()
    {
        QVERIFY(openPanel());
        briefing()->Image6->setLeft(16777216.0f - 2 * 375.0f);
        click(panel()->Command3);
        QCOMPARE(briefing()->Image6->Left(), 16777216.0f - 375.0f);
        QVERIFY(briefing()->Image6->x() <= 32000);
        briefing()->Image6->setLeft(-1.0e7f);
        click(panel()->Command2);
        QCOMPARE(briefing()->Image6->Left(), -10000375.0f);
        QVERIFY(briefing()->Image6->x() >= -32000);
        // So far out a step is lost in the float's precision, but the move still counts.
        briefing()->Image6->setLeft(-3.0e38f);
        const QString movesBefore = panel()->Label2->text();
        click(panel()->Command2);
        QCOMPARE(briefing()->Image6->Left(), -3.0e38f);
        QCOMPARE(panel()->Label2->text().toInt(), movesBefore.toInt() - 1);
        QVERIFY(briefing()->Image6->x() >= -32000);
    }

    // A press that recreates the briefing window fails with it when the map is missing: the
    // report comes before the move, and then the program ends.
    void recreatedBriefingWithoutMap()
    {
        PictureFolder spoilt;
        const auto whileShown = [&] {
            QCOMPARE(panel()->MovesLeft, 99);
            QCOMPARE(panel()->Label2->text(), u"99"_s);
            QVERIFY(briefing() && briefing()->isVisible());
            QVERIFY(briefing()->Image1->picture().isNull());
        };
        const AfterStartUp act([&] {
            showRemainingLines();
            click(panel()->Command3);
            briefing()->close();
            spoilt.remove(u"back1.bmp"_s);
            click(panel()->Command3);
        });
        QELVO_EXPECT_REPORT(u"picture\\back1.bmp"_s, whileShown);
    }

private:
    PictureFolder folder;
};

QELVO_TEST_MAIN(PanelTest)
#include "tst_panel.moc"
