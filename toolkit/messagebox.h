// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

class QMessageBox;
class QWidget;

// Questions put to the user in a modal box, answered with the codes the handlers compare.
namespace MessageBox {

inline constexpr qint32 Yes = 6;
inline constexpr qint32 No = 7;

// A warning box with Yes and No, Yes the default. Escape and the close box answer No.
qint32 askYesNo(QWidget *parent, const QString &text, const QString &caption);

// Shows a box modally until it is answered, keeping the keyboard in it whatever window is
// clicked meanwhile; returns what QMessageBox::exec() returns.
int run(QMessageBox &box);

} // namespace MessageBox
