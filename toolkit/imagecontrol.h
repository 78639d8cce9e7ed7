// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

// An image control: shows its picture stretched to its own size, and keeps its left and top
// edges as floating-point twips within its container, so that positions far off any map are
// kept exactly while the widget itself sits at a pixel place the toolkit accepts.
class ImageControl : public QWidget
{
    Q_OBJECT

public:
    ImageControl(const QString &name, int left, int top, int width, int height, QWidget *container);

    // The control owns its picture from here on.
    void setPicture(const QImage &picture);
    const QImage &picture() const { return shown; }

    float Left() const { return leftTwips; }
    float Top() const { return topTwips; }
    void setLeft(float twips);
    void setTop(float twips);

Q_SIGNALS:
    // The control's place has changed.
    void moved();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QImage shown;
    float leftTwips;
    float topTwips;
};
