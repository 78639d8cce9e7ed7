#include "app/windowregistry.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include <utility>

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

void WindowRegistry::beginLoad(WindowKind kind, QWidget *window)
{
    Q_ASSERT(window->isWindow() && !window->parentWidget());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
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

void WindowRegistry::showWindow(QWidget *window)
{
    const bool wasVisible = window->isVisible();
    window->show();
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
    if (!handle || handle->isExposed())
        return;

    QEventLoop loop;
    ExposureWatcher watcher(handle, &loop);
    QTimer::singleShot(ExposureTimeoutMs, &loop, &QEventLoop::quit);
    ++exposureWaits;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    --exposureWaits;

    if (exposureWaits == 0) {
        // Closings asked for meanwhile happen once the running handler is done.
        for (const QPointer<QWidget> &pending : std::exchange(deferredCloses, {})) {
            if (pending)
                QMetaObject::invokeMethod(pending, &QWidget::close, Qt::QueuedConnection);
        }
    }
}

void WindowRegistry::close(QWidget *window)
{
    if (!window)
        return;
    forget(window);
    window->close();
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
        if (exposureWaits > 0 && event->spontaneous()) {
            // Handlers run one at a time: a close box pressed while one runs is handled after it.
            deferredCloses.append(window);
            event->ignore();
            return true;
        }
        forget(window);
    }
    return QObject::eventFilter(watched, event);
}
