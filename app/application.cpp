// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/application.h"

#include <QList>
#include <QThread>
#include <QVarLengthArray>

#include <utility>

namespace {

// What runs now, outermost first: each event being delivered and each Busy stretch, with the
// depth of event loops it started at. One thread runs the program, so one stack serves.
QVarLengthArray<int, 32> running;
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
    running.append(loopLevel());
    struct Leave
    {
        ~Leave() { leave(); }
    } leaving;
    return QApplication::notify(receiver, event);
}

bool Application::inNestedLoop()
{
    // The outermost entry started first, at the lowest depth.
    return !running.isEmpty() && running.first() < loopLevel();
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
    running.append(loopLevel());
}

Application::Busy::~Busy()
{
    leave();
}
