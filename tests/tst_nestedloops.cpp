// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QCloseEvent>
#include <QDrag>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Game;

namespace {

// A close box pressed, as the window system delivers it.
void pressCloseBox(QWidget *window)
{
    QCloseEvent press;
    QCoreApplication::sendEvent(window->windowHandle(), &press);
}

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

    // A drag of the dialogue's text runs its own event loop inside the text box's mouse
    // handler. The briefing window's close box and then the portrait window's, the last one,
    // are pressed during it: both windows close once the drag is over, the text box's handler
    // returns into a live window, and the program ends with them.
    void closesDuringTextDragWaitForIt()
    {
        PictureFolder folder;
        bool dragRan = false;
        bool keptDuringDrag = false;
        bool textBoxAliveAfterDrag = false;
        QPointer<Form1> briefingWindow;
        QTimer start;
        QObject::connect(&start, &QTimer::timeout, [&] {
            if (!onScreen(briefing()) || !onScreen(portrait()))
                return;
            start.stop();
            briefingWindow = briefing();
            QPointer<QPlainTextEdit> text = briefing()->Text1;
            QWidget *viewport = text->viewport();
            text->selectAll();

            QTimer::singleShot(100, [&] {
                dragRan = text && text->findChild<QDrag *>();
                pressCloseBox(briefing());
                pressCloseBox(portrait());
                QCoreApplication::processEvents();
                keptDuringDrag = onScreen(briefing()) && onScreen(portrait());
                QTest::keyClick(viewport, Qt::Key_Escape); // ends the drag
            });
            // A press inside the selection and a move away start the drag; the move returns
            // once the drag is over.
            QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(12, 8));
            QTest::mouseMove(viewport, QPoint(90, 60));
            textBoxAliveAfterDrag = !text.isNull() && briefingWindow;
            if (text)
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(90, 60));
        });
        start.start(20);

        QCOMPARE(Program::run(), 0);
        QVERIFY2(dragRan, "no drag started from the dialogue box");
        QVERIFY2(keptDuringDrag, "a window closed while the drag ran");
        QVERIFY(textBoxAliveAfterDrag);
        QVERIFY(briefingWindow.isNull() || !briefingWindow->isVisible());
        QVERIFY(!WindowRegistry::instance().anyOpen());
    }
};

QELVO_TEST_MAIN(NestedLoopsTest)
#include "tst_nestedloops.moc"
