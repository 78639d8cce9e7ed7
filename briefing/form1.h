// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/windowregistry.h"

#include <QWidget>

class ImageControl;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The briefing window: the mission title, the map with its five sprites, and the dialogue box
// in which the script's lines appear one after another.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr WindowKind Kind = WindowKind::Form1;

    Form1();

    QLabel *Label1;
    QPushButton *Command1;
    QPushButton *Command2;
    QFrame *Picture2;
    ImageControl *Image1;
    ImageControl *Image2;
    ImageControl *Image3;
    ImageControl *Image4;
    ImageControl *Image5;
    ImageControl *Image6;
    QPlainTextEdit *Text1;

    // How far the conversation has got: 0 while the window is filled in, then the number of
    // the next row to show, and ScriptRows once the briefing is over.
    qint16 DialogueStep = 0;

    void Form_Load();
    void ShowScriptRow(int row);
    void Command1_Click();
    void Command2_Click();

    // Where the unit stands, as a screen reader says it, with its name.
    QString unitPlace() const;
    // The map, the other units and the unit, as a screen reader says them.
    QString mapOverview() const;
    // The script's line in the dialogue box, or empty if the box holds something else.
    QString currentLine() const;

private:
    void describeForScreenReaders();
};
