// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

#include <functional>

// The game's application object. It knows what code of the program runs: the events being
// handled, and stretches of the program's own code marked with Busy. A nested event loop (a
// text drag, a modal box, the wait for a window to appear; Qt's own, or one the system runs, as
// Windows does for a drag) hands out new events while an earlier handler is still on the stack;
// the window registry asks here before it lets a window be destroyed.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // True when the close being delivered now came while other code had not returned, from a
    // loop inside it: one of Qt's, or one of the system's inside an input handler.
    static bool closeArrivedInsideRunningCode();

    // Runs task once nothing runs any more: at the end of the outermost event or Busy stretch.
    // Tasks queued while nothing runs are run at once.
    static void whenIdle(std::function<void()> task);

    // Marks the program's own code that runs outside event delivery (start-up, a load handler
    // called directly) or that runs an event loop of its own.
    class Busy
    {
    public:
        Busy();
        ~Busy();
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;
    };
};
