// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "toolkit/failure.h"

#include "toolkit/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {
// Kept for the whole program, so a failure in one handler silences reports from later ones until
// reset() is called.
bool failed = false;
QString reported;
std::function<void()> ending;
}

// utf8 is built by message(), which reads the two texts, so both must stay declared before it in
// the class: members are initialised in declaration order.
RuntimeFailure::RuntimeFailure(QString what, QString subject)
    : whatText(std::move(what)), subjectText(std::move(subject)), utf8(message().toUtf8())
{
}

QString RuntimeFailure::message() const
{
    if (subjectText.isEmpty())
        return whatText;
    return u"%1\n\n파일: %2"_s.arg(whatText, subjectText);
}

namespace Failure {

void report(const QString &message)
{
    if (failed)
        return;
    // Set before the box opens, since its event loop can run other handlers; a failure in one of
    // them then returns above instead of opening a second box.
    failed = true;
    reported = u"실행 중 오류가 발생하여 프로그램을 끝냅니다.\n\n%1"_s.arg(message);

    // Captioned with the program's name, as the platform's own report is.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), reported, QMessageBox::Ok);
    box.setObjectName(u"FailureReport"_s);
    box.button(QMessageBox::Ok)->setText(u"확인"_s);
    MessageBox::run(box);

    if (ending)
        ending();
}

void setEnd(std::function<void()> end)
{
    ending = std::move(end);
}


bool hasFailed()
{
    return failed;
}

QString reportedMessage()
{
    return failed ? reported : QString();
}

// Leaves the handler given to setEnd() in place.
void reset()
{
    failed = false;
    reported.clear();
}

QString outOfMemoryMessage()
{
    return u"메모리가 부족합니다."_s;
}

QString unknownFailureMessage()
{
    return u"알 수 없는 오류가 발생했습니다."_s;
}

} // namespace Failure
