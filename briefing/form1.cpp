// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "briefing/form1.h"

#include "app/mapgrid.h"
#include "app/picturefile.h"
#include "briefing/dialoguescript.h"
#include "briefing/form2.h"
#include "speech/accessibility.h"
#include "speech/spoken.h"
#include "toolkit/handlers.h"
#include "toolkit/imagecontrol.h"
#include "toolkit/layout.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Makes a text box one that neither drags its selected text away nor takes dropped text, as
// a plain edit box of the game's platform does: a press inside the selection places the caret
// there and starts a new selection, like a press anywhere else. A drag would run an event loop
// of its own inside the box's mouse handler, and Qt's text box can start a second one from its
// auto-scroll timer after the first has ended, which then waits for a release that has already
// come.
class NoTextDragAndDrop : public QObject
{
public:
    explicit NoTextDragAndDrop(QPlainTextEdit *textBox) : QObject(textBox), box(textBox)
    {
        box->setAcceptDrops(false);
        box->viewport()->setAcceptDrops(false);
        box->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            // Shift extends the selection, which has to stay for that.
            if (press->button() == Qt::LeftButton && !(press->modifiers() & Qt::ShiftModifier)) {
                QTextCursor cursor = box->textCursor();
                if (cursor.hasSelection()) {
                    cursor.clearSelection();
                    box->setTextCursor(cursor);
                }
            }
        }
        return false;
    }

private:
    QPlainTextEdit *box;
};

} // namespace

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
    new NoTextDragAndDrop(Text1);
    QPalette colours = Text1->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, QColor(0, 0, 128));
        colours.setColor(group, QPalette::Text, QColor(255, 255, 128));
    }
    Text1->setPalette(colours);

    Handlers::connectClick(Command1, this, &Form1::Command1_Click);
    Handlers::connectClick(Command2, this, &Form1::Command2_Click);

    describeForScreenReaders();

    setTabOrder(Picture2, Text1);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    Picture2->setFocus();
}

// The title and captions are the layout's, terse or symbols; a screen reader is told what the
// window, its controls and its pictures are, where the unit stands, and each line as it comes.
void Form1::describeForScreenReaders()
{
    using Accessibility::describe;
    describe(this, {QAccessible::Window, [] { return Spoken::say(Spoken::Phrase::BriefingWindow); }, {}, {}});
    Command1->setAccessibleName(Spoken::say(Spoken::Phrase::NextLine));
    Command2->setAccessibleName(Spoken::say(Spoken::Phrase::OpenPanel));
    Command2->setAccessibleDescription(Spoken::say(Spoken::Phrase::OpenPanelBeforeTheEnd));
    describe(Picture2, {QAccessible::Graphic, [] { return Spoken::say(Spoken::Phrase::Map); }, [this] { return unitPlace(); }, {}});
    describe(Image1, {QAccessible::Graphic, [] { return Spoken::say(Spoken::Phrase::MapPicture); }, [this] { return mapOverview(); }, {}});
    int soldier = 0;
    for (ImageControl *sprite : {Image2, Image3, Image4, Image5}) {
        const QString name = Spoken::say(Spoken::Phrase::Soldier, {QString::number(++soldier)});
        describe(sprite, {QAccessible::Graphic, [name] { return name; }, {}, {}});
    }
    describe(Image6, {QAccessible::Graphic, [] { return Spoken::say(Spoken::Phrase::Unit); }, [this] { return unitPlace(); }, {}});
    Text1->setAccessibleName(Spoken::say(Spoken::Phrase::Dialogue));

    // After the handler has run: once the briefing is over, "●" does what it says.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (DialogueStep == ScriptRows && !Command2->accessibleDescription().isEmpty()) {
            Command2->setAccessibleDescription({});
            Accessibility::descriptionChanged(Command2);
        }
    });
    // Each line of the script, as it is shown, is spoken where the user is: by the portrait
    // window, which holds it as its description and comes to the front with it; the first with
    // what the mission is and how that window closes. The last comes with the command panel,
    // which takes the front: it is announced. What the user types is not spoken.
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        const QString shown = Text1->toPlainText();
        QWidget *portrait = WindowRegistry::instance().window(WindowKind::Form2);
        if (portrait)
            Accessibility::descriptionChanged(portrait);
        if (shown == QStringView(DialogueScript.front().LineText))
            Accessibility::announce(portrait ? portrait : this, Spoken::say(Spoken::Phrase::BriefingStarts, {Label1->text().trimmed()}));
        else if (shown == QStringView(DialogueScript.back().LineText))
            Accessibility::announce(portrait ? portrait : this, shown);
    });
    connect(Image6, &ImageControl::moved, this, [this] {
        Accessibility::descriptionChanged(Image6);
        Accessibility::descriptionChanged(Picture2);
    });
}

QString Form1::currentLine() const
{
    const QString shown = Text1->toPlainText();
    for (const ScriptRow &row : DialogueScript) {
        if (shown == QStringView(row.LineText))
            return shown;
    }
    return {};
}

QString Form1::unitPlace() const
{
    return Spoken::unitAt(MapGrid::unitCell(this));
}

QString Form1::mapOverview() const
{
    return MapGrid::overview(this);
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
    if (k < 1 || k > LastRow)
        return;
    ShowScriptRow(k);
    DialogueStep = qint16(k + 1);
    if (k == LastRow)
        WindowRegistry::instance().show(WindowKind::Form3);
}

void Form1::Command2_Click()
{
    if (DialogueStep == ScriptRows)
        WindowRegistry::instance().show(WindowKind::Form3);
}
