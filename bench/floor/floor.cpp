// The yardstick for qelvo's start-up: the least a Qt Widgets program of its shape does. Three
// windows at qelvo's places with the same controls and Korean captions, the same seventeen
// picture loads, everything shown at once; one handler to show the next line (which, as in
// qelvo, brings the portrait window to the front as the active window) and one to move the
// sprite, for timing clicks. Written plainly, without any of qelvo's code.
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
    // The same eleven lines as qelvo shows, so that laying them out costs the same: new
    // syllables mean new glyphs to load.
    const QString lines[] = {
        QStringLiteral("오르베인:주군, 이벨라의 마지막 방패였던 위대한 영웅께서 끝내 전장에"
                       "서 쓰러지셨습니다. 그분의 고귀한 희생에도 불구하고 적들은 여전히 우"
                       "리의 들판을 불태우고 마을을 짓밟으며 이 땅을 무참히 유린하고 있습니"
                       "다. 이제 우리를 지켜 줄 이는 이 세상 어디에도 남지 않았습니다. "
                       "영웅을 애도할 겨를조차 없이, 지금부터는 오직 우리 자신의 힘만으로 "
                       "살아남아야 합니다."),
        QStringLiteral("베사린:오르베인 공의 말씀이 옳습니다. 적들은 이 땅을 남김없이 빼앗"
                       "기 전에는 결코 공격을 멈추지 않을 것입니다. 아직 적의 손이 닿지 "
                       "않은 마지막 관문이 남아 있을 때, 서둘러 그 문을 지나 이곳에서 물"
                       "러나야 합니다."),
        QStringLiteral("오르베인:그럴 수는 없소! 우리 이벨라의 백성은 지금껏 단 한 번도 "
                       "적에게 등을 보인 적이 없소. 이 땅은 반드시 지켜 내야 하오."),
        QStringLiteral("베사린:자존심만 앞세우던 원로회가 어떻게 되었는지 벌써 잊으셨습니까?"
                       " 물러설 줄 몰랐던 원로들은 모두 무너진 성벽 아래에서 목숨을 잃었습"
                       "니다. 우리는 그 뼈아픈 일에서 교훈을 얻어야 합니다. 제가 적의 눈"
                       "이 닿지 않는 숨겨진 피난처를 알고 있습니다. 그곳이라면 남은 백성들"
                       "을 안전하게 지킬 수 있습니다."),
        QStringLiteral("오르베인:우리를 폭군이라 부르며 미워해 온 그곳 사람들이 과연 우리를"
                       " 선뜻 도와주겠소?"),
        QStringLiteral("베사린:예전에 제가 공의 보증을 서 드렸던 일을 기억하십시오. 모두가"
                       " 원로회처럼 원한을 품고 있지는 않습니다."),
        QStringLiteral("오르베인:좋소, 이번만은 그대의 뜻을 따르겠소. 베사린 경은 주군을 "
                       "마지막 관문까지 모시시오. 그 뒤로는 타브리온 경과 또 한 명의 장수"
                       "가 살아남은 백성들을 이끌고 피난처로 향할 것이오."),
        QStringLiteral("타브리온:주군, 이번에 새로 기사단장에 임명된 타브리온이라고 합니다."
                       " 선대 단장들께 누가 되지 않도록 우리 기사단의 명예와 오랜 전통을 "
                       "목숨을 걸고 지켜 나가겠습니다."),
        QStringLiteral("오르베인:똑똑히 지켜보겠소."),
        QStringLiteral("모르바스:적들 틈에 홀로 남아 최후를 기다리느니 차라리 함께 떠나겠습"
                       "니다. 부디 저희 군대도 이 먼 길에 데려가 주십시오."),
        QStringLiteral("베사린:언제나처럼 모르바스 공께서 힘을 보태 주시니 참으로 든든합니다"
                       ". 함께 싸울 수 있다면 큰 영광입니다."),
    };
    text->setPlainText(lines[0]);
    int row = 0;
    QObject::connect(next, &QPushButton::clicked, [&] {
        row = (row + 1) % 11;
        portrait.raise();
        portrait.activateWindow();
        face->setPixmap(faces[row]);
        name->setText(speakers[row % 4]);
        text->setPlainText(lines[row]);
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
