// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

int countWindows(const QString &name)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name;
    return count;
}

// Runs an action once, when the given kind's window first comes on screen, before anything
// else sees that it has.
class OnFirstExposure : public QObject
{
public:
    OnFirstExposure(WindowKind watchedKind, std::function<void()> once)
        : kind(watchedKind), action(std::move(once))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (action && event->type() == QEvent::Expose) {
            QWidget *window = WindowRegistry::instance().window(kind);
            if (window && window->windowHandle() == watched)
                std::exchange(action, nullptr)();
        }
        return false;
    }

private:
    WindowKind kind;
    std::function<void()> action;
};

// Runs an action each time the watched object receives an event of the given type, before the
// object handles it.
class EventWatcher : public QObject
{
public:
    EventWatcher(QObject *watched, QEvent::Type watchedType, std::function<void()> each)
        : type(watchedType), action(std::move(each))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type)
            action();
        return false;
    }

private:
    QEvent::Type type;
    std::function<void()> action;
};

} // namespace

class WindowRegistryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Program::configure(); }

    void cleanup() { QELVO_CHECK_AND_CLEAN_UP(); }

    // The first reach creates the window from its layout, hidden; later reaches return the
    // same window without creating another.
    void firstReachCreatesHiddenWindow()
    {
        WindowRegistry &registry = WindowRegistry::instance();
        QCOMPARE(registry.state(WindowKind::Form2), WindowRegistry::State::Closed);
        Form2 *portrait = registry.reach<Form2>();
        QVERIFY(portrait);
        QVERIFY(!portrait->isVisible());
        QCOMPARE(registry.state(WindowKind::Form2), WindowRegistry::State::Open);
        QVERIFY(portrait->Label1->text().isEmpty());
        QCOMPARE(registry.reach<Form2>(), portrait);
        QCOMPARE(countWindows(u"Form2"_s), 1);
    }

    // Showing makes the window visible, ownerless, in front and active.
    void showFrontsAndActivates()
    {
        WindowRegistry &registry = WindowRegistry::instance();
        Form2 *portrait = registry.show<Form2>();
        QVERIFY(portrait->isVisible());
        QVERIFY(!portrait->parentWidget());
        QVERIFY(!portrait->isModal());
        QTRY_COMPARE(QApplication::activeWindow(), portrait);
    }

    // A load handler that reaches its own window gets the one being loaded: the briefing's
    // handler shows itself, and there is still one briefing window, loaded once.
    void reachDuringLoadGetsWindowBeingLoaded()
    {
        PictureFolder folder;
        WindowRegistry &registry = WindowRegistry::instance();
        Form1 *briefing = registry.reach<Form1>();
        QCOMPARE(countWindows(u"Form1"_s), 1);
        QVERIFY(briefing->isVisible());
        QCOMPARE(briefing->DialogueStep, 1);
        QCOMPARE(registry.state(WindowKind::Form1), WindowRegistry::State::Open);
    }

    // A close box pressed while a load handler waits for a window to come on screen closes
    // its window only once the handler is done, so the handler never runs on a window that
    // is gone. The briefing's handler waits for the portrait window it shows.
    void closeBoxDuringLoadWaitsForHandler_data()
    {
        QTest::addColumn<WindowKind>("closed");
        QTest::newRow("the briefing window, whose handler runs") << WindowKind::Form1;
        QTest::newRow("the portrait window, being waited for") << WindowKind::Form2;
    }
    void closeBoxDuringLoadWaitsForHandler()
    {
        QFETCH(WindowKind, closed);
        PictureFolder folder;
        WindowRegistry &registry = WindowRegistry::instance();
        bool accepted = true;
        bool stillThere = false;
        OnFirstExposure pressClose(WindowKind::Form2, [&] {
            QWidget *window = registry.window(closed);
            accepted = Game::pressCloseBox(window);
            stillThere = registry.window(closed) == window && window->isVisible();
        });

        QPointer<Form1> briefing = registry.reach<Form1>();
        QVERIFY(!accepted);
        QVERIFY(stillThere);
        QVERIFY(briefing);
        QCOMPARE(briefing->DialogueStep, 1);
        QVERIFY(!briefing->Text1->toPlainText().isEmpty());

        QTRY_COMPARE(registry.state(closed), WindowRegistry::State::Closed);
        const WindowKind other = closed == WindowKind::Form1 ? WindowKind::Form2 : WindowKind::Form1;
        QCOMPARE(registry.state(other), WindowRegistry::State::Open);
        QVERIFY(registry.window(other)->isVisible());
    }

    // Windows runs a drag in a loop of its own, inside the mouse handler that starts it, and
    // hands out close boxes' presses from there. Such a close, delivered while a click is still
    // being handled, waits for the click's handler to return.
    void closeBoxDuringInputHandlerWaitsForIt()
    {
        PictureFolder folder;
        WindowRegistry &registry = WindowRegistry::instance();
        QPointer<Form1> briefing = registry.reach<Form1>();
        QVERIFY(briefing && registry.window(WindowKind::Form2));
        bool accepted = true;
        bool stillThere = false;
        EventWatcher duringPress(briefing->Command1, QEvent::MouseButtonPress, [&] {
            accepted = Game::pressCloseBox(briefing);
            stillThere = briefing && registry.window(WindowKind::Form1) == briefing && briefing->isVisible();
        });
        QTest::mouseClick(briefing->Command1, Qt::LeftButton);
        QVERIFY(!accepted);
        QVERIFY(stillThere);
        QCOMPARE(registry.state(WindowKind::Form1), WindowRegistry::State::Closed);
        QTRY_VERIFY(!briefing);
    }

    // Closing destroys the window with its controls and closes the entry; the next reach
    // creates a new window from its layout.
    void closeDestroysAndNextReachRecreates_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("closed by the program") << false;
        QTest::newRow("closed by its close box") << true;
    }
    void closeDestroysAndNextReachRecreates()
    {
        QFETCH(bool, byCloseBox);
        WindowRegistry &registry = WindowRegistry::instance();
        QPointer<Form2> first = registry.show<Form2>();
        QPointer<QLabel> label = first->Label1;
        first->Label1->setText(u"오르베인"_s);
        if (byCloseBox)
            first->close();
        else
            registry.close(first);
        QCOMPARE(registry.state(WindowKind::Form2), WindowRegistry::State::Closed);
        QVERIFY(!registry.window(WindowKind::Form2));
        QTRY_VERIFY(first.isNull());
        QVERIFY(label.isNull());

        Form2 *second = registry.reach<Form2>();
        QVERIFY(second);
        QVERIFY(second->Label1->text().isEmpty());
        QCOMPARE(second->geometry(), expectedPlace("Form2"));
    }

    // A window deleted outright, with no close, is forgotten all the same: the registry does
    // not hold an open entry without a window, and the program still ends with its last one.
    void deletedWindowIsForgotten()
    {
        WindowRegistry &registry = WindowRegistry::instance();
        int ended = 0;
        registry.setAllClosedHandler([&] { ++ended; });
        registry.show<Form2>();
        delete registry.reach<Form2>();
        QCOMPARE(registry.state(WindowKind::Form2), WindowRegistry::State::Closed);
        QVERIFY(!registry.window(WindowKind::Form2));
        QVERIFY(!registry.anyOpen());
        QCOMPARE(ended, 1);
        Form2 *again = registry.reach<Form2>();
        QVERIFY(again);
        registry.close(again);
        QCOMPARE(ended, 2);
        registry.setAllClosedHandler({});
    }

    // The program ends when its last window closes, whichever order they close in, and not
    // before. Each step closes one window; the loop must still run after all but the last.
    void programEndsWithLastWindow_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::newRow("portrait, then briefing") << QStringList{u"Form2"_s, u"Form1"_s};
        QTest::newRow("briefing, then portrait") << QStringList{u"Form1"_s, u"Form2"_s};
        QTest::newRow("portrait by Enter, then briefing") << QStringList{u"Enter"_s, u"Form1"_s};
    }
    void programEndsWithLastWindow()
    {
        QFETCH(QStringList, order);
        PictureFolder folder;
        int closed = 0;
        QString missing;
        QTimer step;
        QObject::connect(&step, &QTimer::timeout, [&] {
            if (closed == 0 && WindowRegistry::instance().state(WindowKind::Form1) != WindowRegistry::State::Open)
                return; // still starting
            if (closed == order.size()) {
                // Every window closed and the loop still runs: the program failed to end.
                QCoreApplication::exit(99);
                return;
            }
            const QString what = order.at(closed);
            QWidget *window = WindowRegistry::instance().window(what == u"Form1" ? WindowKind::Form1 : WindowKind::Form2);
            if (!window) {
                missing = what;
                QCoreApplication::exit(98);
                return;
            }
            ++closed;
            if (what == u"Enter")
                QTest::keyClick(window, Qt::Key_Return);
            else
                window->close();
        });
        step.start(50);
        const int status = Program::run();
        QVERIFY2(missing.isEmpty(), qPrintable(u"the window for step %1 was gone before its turn"_s.arg(missing)));
        QCOMPARE(status, 0);
        QCOMPARE(closed, order.size());
        QVERIFY(nothingLeft());
    }
};

QELVO_TEST_MAIN(WindowRegistryTest)
#include "tst_windowregistry.moc"
