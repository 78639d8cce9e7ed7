// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT
//
// The yardstick for qelvo's start-up: the least a Qt Widgets program does that starts the way
// qelvo must. The briefing and portrait windows at qelvo's places with the same controls,
// captions, font and Korean texts, the same seven picture loads, the portrait window in front;
// one handler to show the next line (which, as in qelvo, reads the speaker's portrait, brings
// the portrait window to the front as the active window, and opens the command panel with the
// last line) and one to move the sprite, for timing clicks. Written plainly, without qelvo's
// code; the lines come from qelvo's script, so that laying them out costs the same.
#include "briefing/dialoguescript.h"
#include "expectedlayout.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <string_view>

namespace {

// Where the platform shows a top-level window full screen (the browser), at its place instead.
void showWindow(QWidget &window)
{
    if (QGuiApplication::styleHints()->showIsFullScreen())
        window.setVisible(true);
    else
        window.show();
}

QPixmap loadPicture(const QString &path)
{
    QString file = path;
    file.replace(u'\\', u'/');
    return QPixmap::fromImage(QImage(file, "bmp"));
}

// Where the tests expect the control, within its container (inside its border, if any).
QRect place(std::string_view name, int border = 0)
{
    const ExpectedLayout::Rect r = ExpectedLayout::pixels(name);
    return {r.left + border, r.top + border, r.width, r.height};
}

QLabel *picture(QWidget *parent, std::string_view name, const QPixmap &pixmap, int border = 0)
{
    auto *label = new QLabel(parent);
    label->setGeometry(place(name, border));
    label->setScaledContents(true);
    label->setPixmap(pixmap);
    return label;
}

QLabel *label(QWidget *parent, std::string_view name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place(name));
    return label;
}

QPushButton *button(QWidget *parent, std::string_view name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(place(name));
    return button;
}

QString portraitOf(int row)
{
    return QString::fromUtf16(DialogueScript[std::size_t(row)].PortraitFile);
}

// The command panel, made with the last line.
struct Panel
{
    QWidget window;
    QLabel *sprite = nullptr;
    QLabel *moves = nullptr;
    QPushButton *left = nullptr;
    QPushButton *right = nullptr;

    Panel()
    {
        window.setWindowTitle(QStringLiteral("Form3"));
        window.setGeometry(place("Form3"));
        label(&window, "Form3.Label1", QStringLiteral("베사린"));
        moves = label(&window, "Form3.Label2", QStringLiteral("100"));
        button(&window, "Form3.Command1", QStringLiteral("△"));
        left = button(&window, "Form3.Command2", QStringLiteral("◁"));
        right = button(&window, "Form3.Command3", QStringLiteral("▷"));
        button(&window, "Form3.Command4", QStringLiteral("▽"));
        button(&window, "Form3.Command5", QStringLiteral("공격"));
        button(&window, "Form3.Command6", QStringLiteral("대기"));
        auto *frame = new QGroupBox(QStringLiteral("베사린"), &window);
        frame->setGeometry(place("Form3.Frame1"));
        label(frame, "Form3.Frame1.Label3", QStringLiteral("100"));
        label(frame, "Form3.Frame1.Label4", QStringLiteral("400"));
        label(frame, "Form3.Frame1.Label5", QStringLiteral("공격:"));
        label(frame, "Form3.Frame1.Label6", QStringLiteral("채력:"));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    QLocale::setDefault(korean);
    QTranslator qtTexts;
    if (qtTexts.load(korean, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/translations")) ||
        qtTexts.load(korean, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    // Where the system has no Korean face (the browser), the program carries one.
    if (QFile::exists(QStringLiteral(":/fonts/NanumBarunGothic.ttf")))
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/NanumBarunGothic.ttf"));
    QFont font;
    font.setFamilies({QStringLiteral("NanumBarunGothic"), QStringLiteral("NanumGothic")});
    font.setPointSize(9);
    QApplication::setFont(font);

    QWidget briefing;
    briefing.setWindowTitle(QStringLiteral("Form1"));
    briefing.setGeometry(place("Form1"));
    label(&briefing, "Form1.Label1", QStringLiteral("미션1:이벨라로 부터의 탈출"));
    QPushButton *next = button(&briefing, "Form1.Command1", QStringLiteral("다음.."));
    button(&briefing, "Form1.Command2", QStringLiteral("●"));
    auto *map = new QFrame(&briefing);
    map->setGeometry(place("Form1.Picture2"));
    map->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    const int border = map->frameWidth();
    picture(map, "Form1.Picture2.Image1", loadPicture(QStringLiteral("picture/back1.bmp")), border);
    for (const char *soldier : {"Form1.Picture2.Image2", "Form1.Picture2.Image3", "Form1.Picture2.Image4", "Form1.Picture2.Image5"})
        picture(map, soldier, loadPicture(QStringLiteral("picture/kessik(s).bmp")), border);
    QLabel *sprite = picture(map, "Form1.Picture2.Image6", loadPicture(QStringLiteral("picture/vessarin(s).bmp")), border);
    auto *text = new QPlainTextEdit(&briefing);
    text->setGeometry(place("Form1.Text1"));
    text->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = text->palette();
    colours.setColor(QPalette::Base, QColor(0, 0, 128));
    colours.setColor(QPalette::Text, QColor(255, 255, 128));
    text->setPalette(colours);

    QWidget portrait(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    portrait.setWindowTitle(QStringLiteral("Form2"));
    portrait.setGeometry(place("Form2"));
    QLabel *name = label(&portrait, "Form2.Label1", {});
    QLabel *face = picture(&portrait, "Form2.Image1", {});

    const auto show = [&](int row) {
        const ScriptRow &line = DialogueScript[std::size_t(row)];
        showWindow(portrait);
        portrait.raise();
        portrait.activateWindow();
        face->setPixmap(loadPicture(portraitOf(row)));
        name->setText(QString::fromUtf16(line.SpeakerName));
        text->setPlainText(QString::fromUtf16(line.LineText));
    };

    std::unique_ptr<Panel> panel;
    int budget = 100;
    const auto step = [&](int dx) {
        sprite->move(sprite->x() + dx, sprite->y());
        panel->moves->setText(QString::number(--budget));
    };
    int row = 0;
    QObject::connect(next, &QPushButton::clicked, [&] {
        if (row + 1 >= ScriptRows)
            return;
        show(++row);
        if (row + 1 == ScriptRows) {
            panel = std::make_unique<Panel>();
            QObject::connect(panel->right, &QPushButton::clicked, [&] { step(sprite->width()); });
            QObject::connect(panel->left, &QPushButton::clicked, [&] { step(-sprite->width()); });
            showWindow(panel->window);
            panel->window.raise();
            panel->window.activateWindow();
        }
    });

    showWindow(briefing);
    show(0);
    return application.exec();
}
