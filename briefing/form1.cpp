// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "briefing/form1.h"

#include "app/handlers.h"
#include "app/imagecontrol.h"
#include "app/layout.h"
#include "app/picturefile.h"
#include "briefing/dialoguescript.h"
#include "briefing/form2.h"
#include "panel/form3.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

Form1::Form1()
{
    Layout::placeWindow(this, u"Form1"_s, u"Form1"_s, 3870, 1545, 4575, 6240);

    Label1 = Layout::addControl<QLabel>(this, u"Label1"_s, 120, 240, 2895, 255, u" "_s);
    // Created second, "●" lies over the last pixel column of "다음..".
    Command1 = Layout::addControl<QPushButton>(this, u"Command1"_s, 3240, 120, 855, 375, u"다음.."_s);
    Command2 = Layout::addControl<QPushButton>(this, u"Command2"_s, 4080, 120, 375, 375, u"●"_s);

    Picture2 = Layout::addControl<QFrame>(this, u"Picture2"_s, 120, 600, 4335, 3615);
    Picture2->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Picture2->setFocusPolicy(Qt::StrongFocus);
    // The sprites are placed within the frame's inner area and clipped to it.
    auto *map = new QWidget(Picture2);
    map->setObjectName(u"Picture2Inside"_s);
    map->setGeometry(Picture2->contentsRect());
    // Later ones lie above earlier ones: the background at the bottom, Image6 on top.
    Image1 = new ImageControl(u"Image1"_s, 0, 0, 4335, 3615, map);
    Image2 = new ImageControl(u"Image2"_s, 1320, 2880, 375, 375, map);
    Image3 = new ImageControl(u"Image3"_s, 1680, 2880, 375, 375, map);
    Image4 = new ImageControl(u"Image4"_s, 2040, 2880, 375, 375, map);
    Image5 = new ImageControl(u"Image5"_s, 2400, 2880, 375, 375, map);
    Image6 = new ImageControl(u"Image6"_s, 1680, 2160, 375, 375, map);

    Text1 = Layout::addControl<QPlainTextEdit>(this, u"Text1"_s, 120, 4320, 4335, 1815);
    Text1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true);
    QPalette colours = Text1->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, QColor(0, 0, 128));
        colours.setColor(group, QPalette::Text, QColor(255, 255, 128));
    }
    Text1->setPalette(colours);

    Handlers::connectClick(Command1, this, &Form1::Command1_Click);
    Handlers::connectClick(Command2, this, &Form1::Command2_Click);

    // The captions are symbols or terse; a screen reader says what the controls are for.
    Command1->setAccessibleName(u"다음 대사"_s);
    Command2->setAccessibleName(u"명령 창 열기"_s);
    Picture2->setAccessibleName(u"지도"_s);
    Image1->setAccessibleName(u"이벨라 지도"_s);
    for (ImageControl *sprite : {Image2, Image3, Image4, Image5})
        sprite->setAccessibleName(u"이벨라 병사"_s);
    Image6->setAccessibleName(u"베사린 부대"_s);
    Text1->setAccessibleName(u"대사"_s);

    setTabOrder(Picture2, Text1);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    Picture2->setFocus();
}

void Form1::Form_Load()
{
    WindowRegistry &registry = WindowRegistry::instance();
    registry.show<Form1>();
    DialogueStep = 0;
    Label1->setText(u"미션1:이벨라로 부터의 탈출"_s);
    Image1->setPicture(LoadPictureFile(u"picture\\back1.bmp"_s));
    Image2->setPicture(LoadPictureFile(u"picture\\kessik(s).bmp"_s));
    Image3->setPicture(LoadPictureFile(u"picture\\kessik(s).bmp"_s));
    Image4->setPicture(LoadPictureFile(u"picture\\kessik(s).bmp"_s));
    Image5->setPicture(LoadPictureFile(u"picture\\kessik(s).bmp"_s));
    Image6->setPicture(LoadPictureFile(u"picture\\vessarin(s).bmp"_s));
    ShowScriptRow(0);
    DialogueStep = 1;
}

void Form1::ShowScriptRow(int row)
{
    Q_ASSERT(row >= 0 && row < ScriptRows);
    const ScriptRow &line = DialogueScript[std::size_t(row)];
    WindowRegistry &registry = WindowRegistry::instance();
    registry.show<Form2>();
    registry.reach<Form2>()->Image1->setPicture(LoadPictureFile(QString::fromUtf16(line.PortraitFile)));
    registry.reach<Form2>()->Label1->setText(QString::fromUtf16(line.SpeakerName));
    Text1->setPlainText(QString::fromUtf16(line.LineText));
}

void Form1::Command1_Click()
{
    const qint16 k = DialogueStep;
    if (k < 1 || k > 10)
        return;
    ShowScriptRow(k);
    DialogueStep = qint16(k + 1);
    if (k == 10)
        WindowRegistry::instance().show<Form3>();
}

void Form1::Command2_Click()
{
    if (DialogueStep == 11)
        WindowRegistry::instance().show<Form3>();
}
