// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "toolkit/messagebox.h"

#include "toolkit/application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace MessageBox {

qint32 askYesNo(QWidget *parent, const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(u"예"_s);
    box.button(QMessageBox::No)->setText(u"아니요"_s);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return run(box) == QMessageBox::Yes ? Yes : No;
}

int run(QMessageBox &box)
{
    // A click on a window the box blocks activates that window in the browser, whose keys
    // then go nowhere; elsewhere the window system hands the focus to the box by itself. The
    // box takes it back, once the click has been handled.
    const QMetaObject::Connection keeping =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box](QWindow *focused) {
            if (!focused || focused == box.windowHandle())
                return;
            QMetaObject::invokeMethod(&box, [&box] {
                if (box.isVisible())
                    box.activateWindow();
            }, Qt::QueuedConnection);
        });
    const QPointer<QWidget> owner = box.parentWidget();
    int answer = 0;
    {
        const Application::Loop loop;
        answer = box.exec();
    }
    QObject::disconnect(keeping);
    // The window the box stood over takes the keyboard back, as a desktop's window system
    // hands it back by itself.
    if (owner && owner->isVisible())
        owner->activateWindow();
    return answer;
}

} // namespace MessageBox
