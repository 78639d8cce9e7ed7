// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

#include <functional>

// The game's application object. It counts what of the program's code runs: the events being
// handled, and stretches of its own code marked with Running. A nested event loop (a modal box,
// the wait for a window to appear, each marked with Loop; or one the system runs, as Windows
// does for a drag) hands out new events while earlier code is still on the stack; the window
// registry asks here before it lets a window be destroyed.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

    // The program's application object; the registry needs it, and says so if it is another.
    static Application &checkedInstance();

    bool notify(QObject *receiver, QEvent *event) override;

    // True when the event being delivered now came from a loop nested in code that has not
    // returned: one of the program's, or one of the system's inside an input handler.
    static bool deliveredFromNestedLoop();

    // Runs task once none of the program's code runs any more: at the end of the outermost
    // event or Running stretch; at once if nothing runs.
    static void whenNothingRuns(std::function<void()> task);

    // Marks the program's own code that runs outside event delivery (start-up, a load handler
    // called directly) or that runs an event loop of its own.
    class Running
    {
    public:
        Running();
        ~Running();
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;
    };

    // Marks an event loop the program runs inside its own code (a modal box's, a wait), for as
    // long as it runs. The program starts no other: its text box starts no drag.
    class Loop
    {
    public:
        Loop();
        ~Loop();
        Loop(const Loop &) = delete;
        Loop &operator=(const Loop &) = delete;
    };

private:
    static void enter(bool input);
    static void leave(bool input);
};
