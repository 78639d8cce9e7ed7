#include "panel/form3.h"

#include "app/layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

Form3::Form3()
{
    Layout::placeWindow(this, u"Form3"_s, u"Form3"_s, 6945, 4995, 3600, 2160);

    // Created bottom first: where controls overlap, the later one lies above.
    Label1 = Layout::addControl<QLabel>(this, u"Label1"_s, 360, 120, 1215, 255);
    Label2 = Layout::addControl<QLabel>(this, u"Label2"_s, 720, 960, 375, 255);
    Label2->setAlignment(Qt::AlignCenter);
    Command1 = Layout::addControl<QPushButton>(this, u"Command1"_s, 600, 480, 495, 375, u"△"_s);
    Command2 = Layout::addControl<QPushButton>(this, u"Command2"_s, 120, 840, 495, 375, u"◁"_s);
    Command3 = Layout::addControl<QPushButton>(this, u"Command3"_s, 1080, 840, 495, 375, u"▷"_s);
    Command4 = Layout::addControl<QPushButton>(this, u"Command4"_s, 600, 1200, 495, 375, u"▽"_s);
    Command5 = Layout::addControl<QPushButton>(this, u"Command5"_s, 960, 1680, 615, 375, u"공격"_s);
    Command6 = Layout::addControl<QPushButton>(this, u"Command6"_s, 360, 1680, 615, 375, u"대기"_s);

    Frame1 = Layout::addControl<QGroupBox>(this, u"Frame1"_s, 1800, 120, 1695, 1935);
    Label3 = Layout::addControl<QLabel>(Frame1, u"Label3"_s, 840, 480, 735, 255);
    Label4 = Layout::addControl<QLabel>(Frame1, u"Label4"_s, 840, 1320, 735, 255);
    Label5 = Layout::addControl<QLabel>(Frame1, u"Label5"_s, 120, 480, 615, 255, u"공격:"_s);
    Label6 = Layout::addControl<QLabel>(Frame1, u"Label6"_s, 120, 1320, 615, 255, u"채력:"_s);

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);
    Command1->setFocus();
}

void Form3::Form_Load()
{
    UnitAttack = 100;
    UnitHealth = 400;
    MovesLeft = 100;
    PanelMode = 1;
    Label1->setText(u"베사린"_s);
    Frame1->setTitle(u"베사린"_s);
    Label2->setText(QString::number(MovesLeft));
    Label3->setText(QString::number(UnitAttack));
    Label4->setText(QString::number(UnitHealth));
}
