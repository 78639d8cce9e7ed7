// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/application.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>
#include <new>

// A run-time failure. Nothing in the game catches one: it unwinds the handler that is running
// and every handler that runs nested in it, up to the point where Qt called into our code,
// and there Failure::guard() reports it.
class RuntimeFailure : public std::exception
{
public:
    // what: what went wrong, a Korean sentence; subject: the file (or other thing) it concerns.
    explicit RuntimeFailure(QString what, QString subject = {});

    const QString &description() const { return whatText; }
    const QString &subject() const { return subjectText; }
    // The text of the error report.
    QString message() const;
    const char *what() const noexcept override { return utf8.constData(); }

private:
    QString whatText;
    QString subjectText;
    QByteArray utf8;
};

namespace Failure {

// The standard error report: a modal box in Korean that names the failure. Once the user has
// dismissed it, the program ends through the handler given to setEnd(). Only the first failure
// of a run is reported.
void report(const QString &message);

// What ends the program after a report: closing every window, with exit code 1.
void setEnd(std::function<void()> end);

// True once a failure has been reported in this run of the program.
bool hasFailed();
// What the report said; empty while nothing has failed.
QString reportedMessage();

// Forgets an earlier failure; a new run of the program starts with none.
void reset();

QString outOfMemoryMessage();
QString unknownFailureMessage();

// Runs one handler at a place where Qt calls into our code. Qt must never see a C++ exception
// unwind through its own frames, so every exception ends here.
template <class Handler>
void guard(Handler &&handler) noexcept
{
    const Application::Running running;
    try {
        handler();
    } catch (const RuntimeFailure &failure) {
        report(failure.message());
    } catch (const std::bad_alloc &) {
        report(outOfMemoryMessage());
    } catch (const std::exception &other) {
        report(QString::fromLocal8Bit(other.what()));
    } catch (...) {
        report(unknownFailureMessage());
    }
}

} // namespace Failure
