// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QDrag>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Game;
using namespace Qt::Literals::StringLiterals;

namespace {

bool onScreen(QWidget *window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

} // namespace

// Event loops that run inside a handler, with the real window system: what the user does
// meanwhile must not destroy a window under code that still runs in it.
class NestedLoopsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Program::configure(); }

    void cleanup() { QELVO_CHECK_AND_CLEAN_UP(); }

    // A press on the dialogue's selected text and a move out of the box and back start no
    // drag, which would run an event loop of its own: the press starts a new selection from
    // where it landed, as a press anywhere else does. Then the close boxes close both windows
    // at once and the program ends with them.
    void pressOnSelectedTextStartsNoDrag()
    {
        PictureFolder folder;
        bool dragStarted = false;
        bool pressed = false;
        int wholeLength = 0;
        int selectionStart = -1;
        int selectionEnd = -1;
        bool closedAtOnce = false;
        QTimer start;
        QObject::connect(&start, &QTimer::timeout, [&] {
            if (!onScreen(briefing()) || !onScreen(portrait()))
                return;
            start.stop();
            QPointer<Form1> window = briefing();
            QPointer<QPlainTextEdit> text = window->Text1;
            QWidget *viewport = text->viewport();
            text->selectAll();
            wholeLength = text->textCursor().selectionEnd();
            // A drag blocks a move below in its own loop until this ends it.
            QTimer endDrags;
            QObject::connect(&endDrags, &QTimer::timeout, viewport, [&, viewport] {
                if (window && window->findChild<QDrag *>()) {
                    dragStarted = true;
                    QTest::keyClick(viewport, Qt::Key_Escape);
                }
            });
            endDrags.start(300);
            QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 8));
            pressed = true;
            QTest::mouseMove(viewport, QPoint(100, -40)); // over the map
            QTest::mouseMove(viewport, QPoint(100, 40));  // the third line
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 40));
            selectionStart = text->textCursor().selectionStart();
            selectionEnd = text->textCursor().selectionEnd();

            pressCloseBox(briefing());
            pressCloseBox(portrait());
            closedAtOnce = window.isNull() || !window->isVisible();
        });
        start.start(20);

        QCOMPARE(Program::run(), 0);
        QVERIFY(pressed);
        QVERIFY2(!dragStarted, "a press on the selected text started a drag");
        QVERIFY2(selectionStart > 0 && selectionEnd > selectionStart && selectionEnd < wholeLength,
                 qPrintable(u"the selection after the press runs %1 to %2 of %3"_s.arg(selectionStart)
                                .arg(selectionEnd).arg(wholeLength)));
        QVERIFY2(closedAtOnce, "the briefing window's close box did not close it at once");
        QVERIFY(!WindowRegistry::instance().anyOpen());
    }

    // Text dropped on the dialogue box is not taken: the drag's answer is "no".
    void dialogueBoxTakesNoDrops()
    {
        PictureFolder folder;
        bool accepted = true;
        QString textAfter;
        QString textBefore;
        AfterStartUp act([&] {
            QPlainTextEdit *text = briefing()->Text1;
            textBefore = text->toPlainText();
            QMimeData dropped;
            dropped.setText(u"떨어뜨린 글"_s);
            const QPoint point = text->mapTo(briefing(), text->rect().center());
            // As the window system hands a drag and a drop to the window.
            QWindow *window = briefing()->windowHandle();
            QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
            QCoreApplication::sendEvent(window, &enter);
            accepted = enter.isAccepted();
            QDropEvent drop(QPointF(point), Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
            QCoreApplication::sendEvent(window, &drop);
            textAfter = text->toPlainText();
            WindowRegistry::instance().closeAll();
        });
        QCOMPARE(Program::run(), 0);
        QVERIFY(!textBefore.isEmpty());
        QVERIFY2(!accepted, "the dialogue box took a drag of text");
        QCOMPARE(textAfter, textBefore);
    }
};

QELVO_TEST_MAIN(NestedLoopsTest)
#include "tst_nestedloops.moc"
