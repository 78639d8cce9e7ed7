// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// What a screen reader learns of the game beyond what Qt tells by itself: the role, name and
// description of a widget where Qt's own are wrong or say too little, which labels label it,
// and spoken announcements of what changes without the focus moving.
namespace Accessibility {

struct Description
{
    QAccessible::Role role = QAccessible::Client;
    // Asked anew each time; an empty function leaves Qt's own.
    std::function<QString()> name;
    std::function<QString()> description;
    // The labels that label the widget, in place of those Qt finds.
    QList<QPointer<QWidget>> labelledBy;
    // Said as part of another widget (a caption its figure's name includes), and so not shown
    // to a screen reader by itself, which would say it twice.
    bool saidElsewhere = false;
};

// Makes a screen reader see the widget as described, in the window's constructor.
void describe(QWidget *widget, Description description);

// Tells a screen reader that a widget's name or description has changed.
void nameChanged(QWidget *widget);
void descriptionChanged(QWidget *widget);

// Has a screen reader say text now, as a notification shown in the given window. Does nothing
// while no assistive technology listens.
void announce(QWidget *window, const QString &text);

// The announcement last made in a window, for tests; empty if none.
QString lastAnnouncement(QWidget *window);

// Installs the interfaces of described widgets; once, before the first window.
void install();

} // namespace Accessibility
