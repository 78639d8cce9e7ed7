// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "toolkit/application.h"

#include <QList>

#include <utility>

namespace {

// One thread runs the program, so one count serves: how deep its code nests now, how many of
// its own event loops run, how many ran when the outermost of its code began, and how many of
// the nested deliveries are input events (a mouse, key or other input event).
int nesting = 0;
int loops = 0;
int outermostLoops = 0;
int inputNesting = 0;
QList<std::function<void()>> afterRunning;

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

Application &Application::checkedInstance()
{
    auto *application = dynamic_cast<Application *>(qApp);
    if (!application)
        qFatal("qelvo: the application object is not an Application; closes during nested event loops "
               "would not wait (use QELVO_TEST_MAIN in tests)");
    return *application;
}

void Application::enter(bool input)
{
    if (nesting++ == 0)
        outermostLoops = loops;
    inputNesting += input;
}

void Application::leave(bool input)
{
    inputNesting -= input;
    if (--nesting > 0)
        return;
    // Each task may handle events of its own, which run and end here again; they find the
    // list already taken.
    const QList<std::function<void()>> tasks = std::exchange(afterRunning, {});
    for (const std::function<void()> &task : tasks)
        task();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    const bool input = event->isInputEvent();
    enter(input);
    struct Leave
    {
        bool input;
        ~Leave() { leave(input); }
    } leaving {input};
    return QApplication::notify(receiver, event);
}

bool Application::deliveredFromNestedLoop()
{
    if (nesting == 0)
        return false;
    // One of the program's loops inside code that began before it.
    if (outermostLoops < loops)
        return true;
    // A loop of the system's is none of Qt's: Windows runs one for a drag, inside the mouse
    // handler that starts it. An event can arrive while a click, a key or a move is still being
    // handled only from such a loop.
    return inputNesting > 0;
}

void Application::whenNothingRuns(std::function<void()> task)
{
    if (nesting == 0)
        task();
    else
        afterRunning.append(std::move(task));
}

Application::Running::Running()
{
    enter(false);
}

Application::Running::~Running()
{
    leave(false);
}

Application::Loop::Loop()
{
    ++loops;
}

Application::Loop::~Loop()
{
    --loops;
}
