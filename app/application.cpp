// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/application.h"

#include <QList>
#include <QThread>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>

namespace {

// What runs now, outermost first: each event being delivered and each Busy stretch, with the
// depth of Qt's event loops it started at. One thread runs the program, so one stack serves.
struct Running
{
    int loopLevel;
    bool input; // a mouse, key or other input event
};
QVarLengthArray<Running, 32> running;
QList<std::function<void()>> idleTasks;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

void leave()
{
    running.removeLast();
    if (!running.isEmpty())
        return;
    // Each task may handle events of its own, which run and end here again; they find the
    // list already taken.
    const QList<std::function<void()>> tasks = std::exchange(idleTasks, {});
    for (const std::function<void()> &task : tasks)
        task();
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    running.append({loopLevel(), event->isInputEvent()});
    struct Leave
    {
        ~Leave() { leave(); }
    } leaving;
    return QApplication::notify(receiver, event);
}

bool Application::closeArrivedInsideRunningCode()
{
    if (running.isEmpty())
        return false;
    // One of Qt's loops inside code that started before it: the outermost entry began lower.
    if (running.first().loopLevel < loopLevel())
        return true;
    // A loop of the system's is none of Qt's: Windows runs one for a drag, inside the mouse
    // handler that starts it. A close can arrive while a click, a key or a move is still being
    // handled only from such a loop.
    return std::any_of(running.cbegin(), running.cend(), [](const Running &r) { return r.input; });
}

void Application::whenIdle(std::function<void()> task)
{
    if (running.isEmpty())
        task();
    else
        idleTasks.append(std::move(task));
}

Application::Busy::Busy()
{
    running.append({loopLevel(), false});
}

Application::Busy::~Busy()
{
    leave();
}
