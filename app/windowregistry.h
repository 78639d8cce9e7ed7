// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/application.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

enum class WindowKind { Form1, Form2, Form3 };

// Holds the one window of each kind. Handlers reach every window through it, each time anew,
// so that a window closed in between is created again from its layout and loaded before the
// handler goes on.
//
// A window class W names its kind as W::Kind, builds its layout in its constructor, hidden,
// and may have a load handler W::Form_Load().
class WindowRegistry : public QObject
{
public:
    enum class State { Closed, Loading, Open };

    static WindowRegistry &instance();

    // Returns the window of W's kind, creating and loading it first if its entry is closed.
    // A load handler that reaches its own window gets the one being loaded.
    template <class W>
    W *reach();

    // Reaches the window, makes it visible, brings it to the front and activates it.
    template <class W>
    W *show();

    // Destroys the window and closes its entry. Nothing can refuse it.
    void close(QWidget *window);

    // Closes every window, as the end of the program after a failure does.
    void closeAll();

    State state(WindowKind kind) const { return entry(kind).state; }
    // The window of an entry that is not closed, without creating one.
    QWidget *window(WindowKind kind) const { return entry(kind).window; }
    template <class W>
    W *window() const { return static_cast<W *>(window(W::Kind)); }
    bool anyOpen() const;

    // Makes a window visible at the place it was given, also where the platform would show a
    // window full screen by itself (the browser), without fronting or activating it.
    static void showInPlace(QWidget *window);

    // Called once the last window has closed.
    void setAllClosedHandler(std::function<void()> handler) { allClosed = std::move(handler); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QPointer<QWidget> window;
        State state = State::Closed;
    };

    WindowRegistry() = default;

    Entry &entry(WindowKind kind) { return entries[std::size_t(kind)]; }
    const Entry &entry(WindowKind kind) const { return entries[std::size_t(kind)]; }
    void beginLoad(WindowKind kind, QWidget *window);
    void endLoad(WindowKind kind, QWidget *window);
    void forget(QWidget *window);
    // Makes a window visible, fronts and activates it.
    void showWindow(QWidget *window);
    void waitUntilExposed(QWidget *window);

    std::array<Entry, 3> entries;
    std::function<void()> allClosed;
    // The window that close() is closing: the program's own decision, carried out at once.
    QWidget *closingByProgram = nullptr;
};

template <class W>
W *WindowRegistry::reach()
{
    Entry &e = entry(W::Kind);
    if (e.state != State::Closed)
        return static_cast<W *>(e.window.data());

    // The load handler may wait for a window to appear; a close box pressed meanwhile waits
    // for it, also where no event is being handled (at start-up).
    const Application::Running loading;
    auto *window = new W;
    beginLoad(W::Kind, window);
    if constexpr (requires(W &w) { w.Form_Load(); })
        window->Form_Load();
    endLoad(W::Kind, window);
    return window;
}

template <class W>
W *WindowRegistry::show()
{
    W *window = reach<W>();
    showWindow(window);
    return window;
}
