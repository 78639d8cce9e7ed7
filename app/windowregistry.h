// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/application.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

enum class WindowKind { Form1, Form2, Form3 };

// Holds the one window of each kind. Handlers reach every window through it, each time anew,
// so that a window closed in between is created again from its layout and loaded before the
// handler goes on. A window uses another only through here, by its kind and its controls' names.
//
// The entry point tells the registry how each kind is made (define<W>()): a window class W
// names its kind as W::Kind, builds its layout in its constructor, hidden, and may have a load
// handler W::Form_Load().
class WindowRegistry : public QObject
{
public:
    enum class State { Closed, Loading, Open };

    static WindowRegistry &instance();

    // How a window of W's kind is made and loaded.
    template <class W>
    void define();

    // Returns the window of the kind, creating and loading it first if its entry is closed.
    // A load handler that reaches its own window gets the one being loaded.
    QWidget *reach(WindowKind kind);
    template <class W>
    W *reach() { return static_cast<W *>(reach(W::Kind)); }

    // Reaches the window, makes it visible, brings it to the front and activates it.
    QWidget *show(WindowKind kind);
    template <class W>
    W *show() { return static_cast<W *>(show(W::Kind)); }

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

    // Whether a handler that shows a window waits for it to appear before it goes on (see
    // waitUntilExposed()). Where a window is active as soon as it is shown, and where a wait
    // could not nest in a modal box's (the browser, whose page lets a program suspend only
    // once), the entry point turns it off.
    void setWaitForExposure(bool wait) { waitsForExposure = wait; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QPointer<QWidget> window;
        State state = State::Closed;
        std::function<QWidget *()> make;
        std::function<void(QWidget *)> load;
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
    bool waitsForExposure = true;
    // The window that close() is closing: the program's own decision, carried out at once.
    QWidget *closingByProgram = nullptr;
};

template <class W>
void WindowRegistry::define()
{
    Entry &e = entry(W::Kind);
    e.make = [] { return new W; };
    e.load = [](QWidget *window) {
        if constexpr (requires(W &w) { w.Form_Load(); })
            static_cast<W *>(window)->Form_Load();
    };
}
