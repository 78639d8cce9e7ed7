// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/messagebox.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace MessageBox {

qint32 askYesNo(QWidget *parent, const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Only the label changes; the button stays the standard Yes, which the comparison after exec()
    // relies on.
    box.button(QMessageBox::Yes)->setText(u"예"_s);
    box.button(QMessageBox::No)->setText(u"아니요"_s);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or the box's close button counts as No, while Enter takes the default, Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Yes : No;
}

} // namespace MessageBox
