// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/windowregistry.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

namespace {

// How long a handler waits for a window it has just shown to appear on screen.
constexpr int ExposureTimeoutMs = 1000;

// Ends a wait once the watched window is on screen.
class ExposureWatcher : public QObject
{
public:
    ExposureWatcher(QWindow *window, QEventLoop *loop) : waiting(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            waiting->quit();
        return false;
    }

private:
    QEventLoop *waiting;
};

} // namespace

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

QWidget *WindowRegistry::reach(WindowKind kind)
{
    Entry &e = entry(kind);
    if (e.state != State::Closed)
        return e.window.data();
    if (!e.make)
        qFatal("qelvo: no window is defined for kind %d; the entry point defines every kind", int(kind));

    // The load handler may wait for a window to appear; a close box pressed meanwhile waits
    // for it, also where no event is being handled (at start-up).
    const Application::Running loading;
    QWidget *window = e.make();
    beginLoad(kind, window);
    e.load(window);
    endLoad(kind, window);
    return window;
}

QWidget *WindowRegistry::show(WindowKind kind)
{
    QWidget *window = reach(kind);
    showWindow(window);
    return window;
}

void WindowRegistry::beginLoad(WindowKind kind, QWidget *window)
{
    Q_ASSERT(window->isWindow() && !window->parentWidget());
    // Closes during nested loops wait only with the game's application object.
    Application::checkedInstance();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    // A window destroyed without being closed (deleted outright) is forgotten all the same,
    // so that the program still ends with its last window.
    connect(window, &QObject::destroyed, this, [this, kind, window] {
        Entry &e = entry(kind);
        if (e.state != State::Closed && (e.window.isNull() || e.window.data() == window)) {
            e.window = nullptr;
            e.state = State::Closed;
            if (!anyOpen() && allClosed)
                allClosed();
        }
    });
    Entry &e = entry(kind);
    e.window = window;
    e.state = State::Loading;
}

void WindowRegistry::endLoad(WindowKind kind, QWidget *window)
{
    Entry &e = entry(kind);
    if (e.window == window)
        e.state = State::Open;
}

void WindowRegistry::showInPlace(QWidget *window)
{
    // There show() would make the window full screen, even one already visible.
    if (QGuiApplication::styleHints()->showIsFullScreen())
        window->setVisible(true);
    else
        window->show();
}

void WindowRegistry::showWindow(QWidget *window)
{
    const bool wasVisible = window->isVisible();
    showInPlace(window);
    window->raise();
    window->activateWindow();
    if (!wasVisible)
        waitUntilExposed(window);
}

// Qt activates a window that is not mapped yet only once it is mapped. A handler that shows
// one window and then another would otherwise see the first one's late activation land last
// and take the focus from the second.
void WindowRegistry::waitUntilExposed(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!waitsForExposure || !handle || handle->isExposed())
        return;

    const Application::Running waiting;
    const Application::Loop nested;
    QEventLoop loop;
    ExposureWatcher watcher(handle, &loop);
    QTimer::singleShot(ExposureTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void WindowRegistry::close(QWidget *window)
{
    if (!window)
        return;
    forget(window);
    closingByProgram = window;
    window->close();
    closingByProgram = nullptr;
}

void WindowRegistry::closeAll()
{
    for (Entry &e : entries) {
        if (QWidget *window = e.window)
            close(window);
    }
}

bool WindowRegistry::anyOpen() const
{
    for (const Entry &e : entries) {
        if (e.state != State::Closed)
            return true;
    }
    return false;
}

void WindowRegistry::forget(QWidget *window)
{
    bool found = false;
    for (Entry &e : entries) {
        if (e.window == window) {
            e.window = nullptr;
            e.state = State::Closed;
            found = true;
        }
    }
    if (found && !anyOpen() && allClosed)
        allClosed();
}

bool WindowRegistry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window != closingByProgram && Application::deliveredFromNestedLoop()) {
            // A nested event loop (a drag, a modal box, a wait for a window) runs with the code
            // that started it still on the stack: a close box pressed meanwhile is carried out
            // once everything running has returned, so that no window is destroyed under code
            // still running in it.
            Application::whenNothingRuns([pending = QPointer<QWidget>(window)] {
                if (pending)
                    pending->close();
            });
            event->ignore();
            return true;
        }
        forget(window);
    }
    return QObject::eventFilter(watched, event);
}
