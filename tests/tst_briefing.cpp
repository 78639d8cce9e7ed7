// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/dialoguescript.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/imagecontrol.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace Game;

class BriefingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Program::configure(); }

    void cleanup() { QELVO_CHECK_AND_CLEAN_UP(); }

    // Right after start both windows stand at their places, the portrait window in front and
    // active, and the briefing shows its title, map and opening line.
    void startShowsBothWindows()
    {
        PictureFolder folder;
        QVERIFY(Program::start());
        Form1 *main = briefing();
        Form2 *face = portrait();
        QVERIFY(main && face);
        QVERIFY(main->isVisible() && face->isVisible());
        QCOMPARE(main->windowTitle(), u"Form1"_s);
        QCOMPARE(face->windowTitle(), u"Form2"_s);
        QCOMPARE(main->geometry(), expectedPlace("Form1"));
        QCOMPARE(face->geometry(), expectedPlace("Form2"));
        QTRY_COMPARE(QApplication::activeWindow(), face);

        QCOMPARE(main->DialogueStep, 1);
        QCOMPARE(main->Label1->text(), u"미션1:이벨라로 부터의 탈출"_s);
        QCOMPARE(main->Text1->toPlainText(), QString::fromUtf16(DialogueScript[0].LineText));
        QCOMPARE(face->Label1->text(), u"오르베인"_s);
        QCOMPARE(face->Image1->picture(), gameImage(u"orvane.bmp"_s));
        QCOMPARE(main->Image1->picture(), gameImage(u"back1.bmp"_s));
        for (ImageControl *sprite : {main->Image2, main->Image3, main->Image4, main->Image5})
            QCOMPARE(sprite->picture(), gameImage(u"kessik(s).bmp"_s));
        QCOMPARE(main->Image6->picture(), gameImage(u"vessarin(s).bmp"_s));
    }

    // Every control of the briefing window stands at its place within its container.
    void briefingLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        for (const char *name : {"Label1", "Command1", "Command2", "Picture2", "Text1"})
            QTest::newRow(name) << QString::fromLatin1(name) << u"Form1"_s;
        for (const char *name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"})
            QTest::newRow(name) << QString::fromLatin1(name) << u"Picture2"_s;
    }
    void briefingLayout()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        Form1 window;
        auto *control = window.findChild<QWidget *>(name);
        QVERIFY(control);
        const std::string expected = (u"Form1."_s + (container == u"Form1"_s ? QString() : container + u'.') + name).toStdString();
        QCOMPARE(control->geometry(), expectedPlace(expected));
        // The map's pictures lie in its inner area.
        QCOMPARE(control->parentWidget()->objectName(), container == u"Form1"_s ? container : container + u"Inside"_s);
    }

    // The map's sprites lie in the frame's inner area, which clips them, and the frame has a
    // thin sunken border.
    void mapClipsSpritesToInnerArea()
    {
        Form1 window;
        QCOMPARE(window.Picture2->frameShadow(), QFrame::Sunken);
        QVERIFY(window.Picture2->frameWidth() > 0 && window.Picture2->frameWidth() <= 2);
        QWidget *inside = window.findChild<QWidget *>(u"Picture2Inside"_s);
        QCOMPARE(inside->geometry(), window.Picture2->contentsRect());
        QCOMPARE(window.Image6->Left(), 1680.0f);
        QCOMPARE(window.Image6->Top(), 2160.0f);
    }

    // Stacking, top first: Image6 to Image1 inside the map, "●" above "다음..".
    void stackingOrder()
    {
        Form1 window;
        QWidget *map = window.Image1->parentWidget();
        // Where two sprites overlap, the one laid out further right is on top and takes the
        // click; the unit lies over the map, the map under everything else.
        const auto at = [](const char *name) { return expectedPlace(name).topLeft(); };
        const int row = at("Form1.Picture2.Image2").y() + 5;
        QCOMPARE(map->childAt(at("Form1.Picture2.Image3").x(), row), window.Image3);
        QCOMPARE(map->childAt(at("Form1.Picture2.Image3").x() - 1, row), window.Image2);
        QCOMPARE(map->childAt(at("Form1.Picture2.Image4").x(), row), window.Image4);
        QCOMPARE(map->childAt(at("Form1.Picture2.Image5").x(), row), window.Image5);
        QCOMPARE(map->childAt(at("Form1.Picture2.Image6") + QPoint(5, 5)), window.Image6);
        QCOMPARE(map->childAt(5, 5), window.Image1);
        const QPoint panelButton = at("Form1.Command2") + QPoint(0, 5);
        QCOMPARE(window.childAt(panelButton), window.Command2);
        QCOMPARE(window.childAt(panelButton - QPoint(1, 0)), window.Command1);
    }

    // Focus runs map, dialogue box, "다음..", "●", and the map has it when the window is first
    // activated; labels and images never take it, and neither button is default or cancel.
    void focusOrderAndButtons()
    {
        PictureFolder folder;
        Form1 *window = registry().reach<Form1>();
        registry().close(portrait());
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(QApplication::focusWidget(), window->Picture2);
        // Tab, from the dialogue box too, walks past the title and the pictures.
        for (QWidget *expected : {static_cast<QWidget *>(window->Text1), static_cast<QWidget *>(window->Command1),
                                  static_cast<QWidget *>(window->Command2), static_cast<QWidget *>(window->Picture2)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // A click on the title leaves the focus where it was.
        window->Command1->setFocus();
        QTest::mouseClick(window->Label1, Qt::LeftButton, {}, window->Label1->rect().center());
        QCOMPARE(QApplication::focusWidget(), window->Command1);
        for (QPushButton *button : {window->Command1, window->Command2}) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        // Enter on a focused button does not press it.
        window->Command1->setFocus();
        QSignalSpy clicks(window->Command1, &QPushButton::clicked);
        QTest::keyClick(window->Command1, Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
    }

    // The dialogue box: navy with pale yellow text, wraps, no scroll bars, editable, its
    // whole text replaced by each line.
    void dialogueBox()
    {
        Form1 window;
        QPlainTextEdit *box = window.Text1;
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), QColor(0, 0, 128));
        QCOMPARE(box->palette().color(QPalette::Inactive, QPalette::Text), QColor(255, 255, 128));
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!box->isReadOnly());
        QVERIFY(box->toPlainText().isEmpty());
        QCOMPARE(window.Label1->text(), u" "_s);
    }

    void portraitWindowFrameAndLayout()
    {
        Form2 window;
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.Image1->geometry(), expectedPlace("Form2.Image1"));
        QCOMPARE(window.Label1->geometry(), expectedPlace("Form2.Label1"));
        QVERIFY(window.Image1->picture().isNull());
        QVERIFY(window.Label1->text().isEmpty());
    }

    // Enter closes the portrait window whatever modifiers are held; other keys do nothing.
    void portraitKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Alt+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::AltModifier) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << false;
        QTest::newRow("letter M") << int(Qt::Key_M) << 0 << false;
        QTest::newRow("digit 3") << int(Qt::Key_3) << 0 << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << false;
        QTest::newRow("arrow down") << int(Qt::Key_Down) << 0 << false;
    }
    void portraitKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        PictureFolder folder;
        QVERIFY(Program::start());
        QPointer<Form2> window = portrait();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(QApplication::activeWindow(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(registry().state(WindowKind::Form2),
                 closes ? WindowRegistry::State::Closed : WindowRegistry::State::Open);
        if (closes) {
            QTRY_VERIFY(window.isNull());
            QCOMPARE(registry().state(WindowKind::Form1), WindowRegistry::State::Open);
        } else {
            QVERIFY(window->isVisible());
            QCOMPARE(window->Label1->text(), u"오르베인"_s);
        }
    }

    // A picture that cannot be loaded stops the load at that step: what the steps before did
    // is on screen when the report comes, nothing after it has happened, and once the report is
    // dismissed every window is gone.
    void missingPictureLeavesPartialState_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("picturesShown");
        QTest::addColumn<bool>("portraitOpen");
        QTest::newRow("map background") << u"back1.bmp"_s << 0 << false;
        QTest::newRow("commanded unit") << u"vessarin(s).bmp"_s << 5 << false;
        QTest::newRow("first portrait") << u"orvane.bmp"_s << 6 << true;
    }
    void missingPictureLeavesPartialState()
    {
        QFETCH(QString, file);
        QFETCH(int, picturesShown);
        QFETCH(bool, portraitOpen);
        PictureFolder folder;
        folder.remove(file);
        QELVO_EXPECT_REPORT(u"picture\\"_s + file, [&] {
            Form1 *main = briefing();
            QVERIFY(main && main->isVisible());
            QCOMPARE(main->Label1->text(), u"미션1:이벨라로 부터의 탈출"_s);
            QCOMPARE(main->DialogueStep, 0);
            const QList<ImageControl *> images = {main->Image1, main->Image2, main->Image3,
                                                  main->Image4, main->Image5, main->Image6};
            for (int i = 0; i < images.size(); ++i)
                QCOMPARE(!images[i]->picture().isNull(), i < picturesShown);
            QCOMPARE(portrait() != nullptr, portraitOpen);
            if (portraitOpen) {
                QVERIFY(portrait()->isVisible());
                QVERIFY(portrait()->Image1->picture().isNull());
                QVERIFY(portrait()->Label1->text().isEmpty());
            }
            QVERIFY(main->Text1->toPlainText().isEmpty());
        });
    }

    // The report is a modal box in Korean titled with the program's name that says what went
    // wrong and with which file; the program ends once it is dismissed.
    void errorReportNamesFailure()
    {
        PictureFolder folder;
        folder.removeFolder();
        BoxAnswerer report(QMessageBox::Ok);
        QCOMPARE(Program::run(), 1);
        QVERIFY(report.answered);
        QCOMPARE(report.title, u"qelvo"_s);
        QCOMPARE(report.icon, QMessageBox::Critical);
        QCOMPARE(report.buttonTexts, QStringList{u"확인"_s});
        QVERIFY2(report.text.contains(u"그림 폴더"_s), qPrintable(report.text));
        QVERIFY2(report.text.contains(u"picture\\back1.bmp"_s), qPrintable(report.text));
        QVERIFY(nothingLeft());
    }
};

QELVO_TEST_MAIN(BriefingTest)
#include "tst_briefing.moc"
