// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/windowregistry.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

// The command panel: the commanded unit's name and figures, its moves left in this turn, and
// the buttons that move its sprite on the briefing map or end its turn.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    static constexpr WindowKind Kind = WindowKind::Form3;

    Form3();

    QLabel *Label1;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
    QPushButton *Command4;
    QLabel *Label2;
    QPushButton *Command5;
    QPushButton *Command6;
    QGroupBox *Frame1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;

    // The code of the button that answered the last wait confirmation: 6 Yes, 7 No.
    qint32 WaitAnswer = 0;
    qint16 UnitAttack = 0;
    qint16 UnitHealth = 0;
    // Moves left in this turn, 0 to 100.
    qint16 MovesLeft = 0;
    // 1 while the unit may act, 2 once it waits.
    qint16 PanelMode = 0;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Axis { Left, Top };
    void moveUnit(Axis axis, float step);
    void describeForScreenReaders();
    QString unitPlace(bool named) const;
    QString stateSpoken(bool opening) const;
    QString mapSpoken() const;
    // Whether this turn's panel has said the unit's state as it opened.
    bool stateAnnounced = false;
    // MovesLeft when a direction button was pressed, to tell what the press did.
    qint16 movesBeforePress = 0;
};
