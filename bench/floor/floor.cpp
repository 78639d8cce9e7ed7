// The yardstick for qelvo's start-up: the least a Qt Widgets program of its shape does. Three
// windows at qelvo's places with the same controls and Korean captions, the same seventeen
// picture loads, everything shown at once; one handler to show the next line and one to move
// the sprite, for timing clicks. Written plainly, without any of qelvo's code.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QPixmap load(const char *path)
{
    return QPixmap::fromImage(QImage(QString::fromLatin1(path), "bmp"));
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

const char *const portraits[] = {"picture/orvane.bmp", "picture/vessarin.bmp", "picture/orvane.bmp",
                                 "picture/vessarin.bmp", "picture/orvane.bmp", "picture/vessarin.bmp",
                                 "picture/orvane.bmp", "picture/tavrion.bmp", "picture/orvane.bmp",
                                 "picture/morvath.bmp", "picture/vessarin.bmp"};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QWidget briefing;
    briefing.setWindowTitle(QStringLiteral("Form1"));
    briefing.setGeometry(258, 103, 305, 416);
    label(&briefing, 8, 16, 193, 17, QStringLiteral("미션1:이벨라로 부터의 탈출"));
    QPushButton *next = button(&briefing, 216, 8, 57, 25, QStringLiteral("다음.."));
    button(&briefing, 272, 8, 25, 25, QStringLiteral("●"));
    auto *map = new QFrame(&briefing);
    map->setGeometry(8, 40, 289, 241);
    map->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picture(map, 2, 2, 289, 241, load("picture/back1.bmp"));
    for (int i = 0; i < 4; ++i)
        picture(map, 90 + 24 * i, 194, 25, 25, load("picture/kessik(s).bmp"));
    QLabel *sprite = picture(map, 114, 146, 25, 25, load("picture/vessarin(s).bmp"));
    auto *text = new QPlainTextEdit(&briefing);
    text->setGeometry(8, 288, 289, 121);
    QPalette colours = text->palette();
    colours.setColor(QPalette::Base, QColor(0, 0, 128));
    colours.setColor(QPalette::Text, QColor(255, 255, 128));
    text->setPalette(colours);
    text->setPlainText(QStringLiteral("오르베인:주군, 이벨라의 마지막 방패였던 위대한 영웅께서 끝내 전장에서 "
                                      "쓰러지셨습니다. 적들은 여전히 이 땅을 유린하고 있습니다."));

    QWidget portrait(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    portrait.setWindowTitle(QStringLiteral("Form2"));
    portrait.setGeometry(287, 163, 113, 117);
    QPixmap faces[11];
    for (int i = 0; i < 11; ++i)
        faces[i] = load(portraits[i]);
    QLabel *face = picture(&portrait, 16, 0, 81, 81, faces[0]);
    QLabel *name = label(&portrait, 24, 88, 81, 17, QStringLiteral("오르베인"));

    QWidget panel;
    panel.setWindowTitle(QStringLiteral("Form3"));
    panel.setGeometry(463, 333, 240, 144);
    label(&panel, 24, 8, 81, 17, QStringLiteral("베사린"));
    button(&panel, 40, 32, 33, 25, QStringLiteral("△"));
    QPushButton *leftButton = button(&panel, 8, 56, 33, 25, QStringLiteral("◁"));
    QPushButton *right = button(&panel, 72, 56, 33, 25, QStringLiteral("▷"));
    button(&panel, 40, 80, 33, 25, QStringLiteral("▽"));
    QLabel *moves = label(&panel, 48, 64, 25, 17, QStringLiteral("100"));
    button(&panel, 64, 112, 41, 25, QStringLiteral("공격"));
    button(&panel, 24, 112, 41, 25, QStringLiteral("대기"));
    auto *frame = new QGroupBox(QStringLiteral("베사린"), &panel);
    frame->setGeometry(120, 8, 113, 129);
    label(frame, 56, 32, 49, 17, QStringLiteral("100"));
    label(frame, 56, 88, 49, 17, QStringLiteral("400"));
    label(frame, 8, 32, 41, 17, QStringLiteral("공격:"));
    label(frame, 8, 88, 41, 17, QStringLiteral("채력:"));

    const QString speakers[] = {QStringLiteral("오르베인"), QStringLiteral("베사린"), QStringLiteral("타브리온"),
                                QStringLiteral("모르바스")};
    int row = 0;
    QObject::connect(next, &QPushButton::clicked, [&] {
        row = (row + 1) % 11;
        face->setPixmap(faces[row]);
        name->setText(speakers[row % 4]);
        text->setPlainText(QStringLiteral("베사린:오르베인 공의 말씀이 옳습니다. 적들은 결코 멈추지 않을 것입니다. %1")
                               .arg(row));
    });
    int budget = 100;
    const auto step = [&](int dx) {
        sprite->move(sprite->x() + dx, sprite->y());
        moves->setText(QString::number(--budget));
    };
    QObject::connect(right, &QPushButton::clicked, [&] { step(25); });
    QObject::connect(leftButton, &QPushButton::clicked, [&] { step(-25); });

    briefing.show();
    portrait.show();
    panel.show();
    return application.exec();
}
