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

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace {

QPixmap load(const QString &path)
{
    QString file = path;
    file.replace(u'\\', u'/');
    return QPixmap::fromImage(QImage(file, "bmp"));
}

QLabel *picture(QWidget *parent, int x, int y, int w, int h, const QPixmap &pixmap)
{
    auto *label = new QLabel(parent);
    label->setGeometry(x, y, w, h);
    label->setScaledContents(true);
    label->setPixmap(pixmap);
    return label;
}

QLabel *label(QWidget *parent, int x, int y, int w, int h, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    return label;
}

QPushButton *button(QWidget *parent, int x, int y, int w, int h, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(x, y, w, h);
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
        window.setGeometry(463, 333, 240, 144);
        label(&window, 24, 8, 81, 17, QStringLiteral("베사린"));
        moves = label(&window, 48, 64, 25, 17, QStringLiteral("100"));
        button(&window, 40, 32, 33, 25, QStringLiteral("△"));
        left = button(&window, 8, 56, 33, 25, QStringLiteral("◁"));
        right = button(&window, 72, 56, 33, 25, QStringLiteral("▷"));
        button(&window, 40, 80, 33, 25, QStringLiteral("▽"));
        button(&window, 64, 112, 41, 25, QStringLiteral("공격"));
        button(&window, 24, 112, 41, 25, QStringLiteral("대기"));
        auto *frame = new QGroupBox(QStringLiteral("베사린"), &window);
        frame->setGeometry(120, 8, 113, 129);
        label(frame, 56, 32, 49, 17, QStringLiteral("100"));
        label(frame, 56, 88, 49, 17, QStringLiteral("400"));
        label(frame, 8, 32, 41, 17, QStringLiteral("공격:"));
        label(frame, 8, 88, 41, 17, QStringLiteral("채력:"));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    QLocale::setDefault(korean);
    QTranslator qtTexts;
    if (qtTexts.load(korean, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    QFont font;
    font.setFamilies({QStringLiteral("NanumBarunGothic"), QStringLiteral("NanumGothic")});
    font.setPointSize(9);
    QApplication::setFont(font);

    QWidget briefing;
    briefing.setWindowTitle(QStringLiteral("Form1"));
    briefing.setGeometry(258, 103, 305, 416);
    label(&briefing, 8, 16, 193, 17, QStringLiteral("미션1:이벨라로 부터의 탈출"));
    QPushButton *next = button(&briefing, 216, 8, 57, 25, QStringLiteral("다음.."));
    button(&briefing, 272, 8, 25, 25, QStringLiteral("●"));
    auto *map = new QFrame(&briefing);
    map->setGeometry(8, 40, 289, 241);
    map->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picture(map, 2, 2, 289, 241, load(QStringLiteral("picture/back1.bmp")));
    for (int i = 0; i < 4; ++i)
        picture(map, 90 + 24 * i, 194, 25, 25, load(QStringLiteral("picture/kessik(s).bmp")));
    QLabel *sprite = picture(map, 114, 146, 25, 25, load(QStringLiteral("picture/vessarin(s).bmp")));
    auto *text = new QPlainTextEdit(&briefing);
    text->setGeometry(8, 288, 289, 121);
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
    portrait.setGeometry(287, 163, 113, 117);
    QLabel *name = label(&portrait, 24, 88, 81, 17, {});
    QLabel *face = picture(&portrait, 16, 0, 81, 81, {});

    const auto show = [&](int row) {
        const ScriptRow &line = DialogueScript[std::size_t(row)];
        portrait.show();
        portrait.raise();
        portrait.activateWindow();
        face->setPixmap(load(portraitOf(row)));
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
            QObject::connect(panel->right, &QPushButton::clicked, [&] { step(25); });
            QObject::connect(panel->left, &QPushButton::clicked, [&] { step(-25); });
            panel->window.show();
            panel->window.raise();
            panel->window.activateWindow();
        }
    });

    briefing.show();
    show(0);
    return application.exec();
}
