// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <string_view>

class Form1;
class Form2;
class Form3;
class QPushButton;
class WindowRegistry;

// The game's windows as the registry holds them now, without creating any, and a click as
// the mouse gives it.
namespace Game {
WindowRegistry &registry();
Form1 *briefing();
Form2 *portrait();
Form3 *panel();
void click(QPushButton *button);
// Presses a window's close box, as the window system delivers it; true if it closed at once.
bool pressCloseBox(QWidget *window);
// Clicks "다음.." once for each line not shown yet, shown being how many are, which ends the
// briefing and opens the command panel.
void showRemainingLines(int shown = 1);
} // namespace Game

// Where the tests expect a window or control (tests/layout.txt): in its container, or a
// window's on the screen; and a control's within its window.
QRect expectedPlace(std::string_view name);
QRect expectedInWindow(std::string_view name);

// A copy of the game's picture folder in a fresh directory, which is the current directory as
// long as the object lives, so that a test may take files away or spoil them.
class PictureFolder
{
public:
    PictureFolder();
    ~PictureFolder();
    PictureFolder(const PictureFolder &) = delete;
    PictureFolder &operator=(const PictureFolder &) = delete;

    QString root() const { return directory.path(); }
    // name is a file name within picture/, such as "back1.bmp".
    void remove(const QString &name);
    void write(const QString &name, const QByteArray &bytes);
    void removeFolder();

private:
    QTemporaryDir directory;
    QString previous;
};

// The bytes of one of the game's own pictures, straight from the repository.
QByteArray gamePicture(const QString &name);
// The game's own picture as the program shows it.
QImage gameImage(const QString &name);

// Answers the next modal message box: records what it shows, runs whileShown (to look at the
// program's state while the box is up), then presses answer. Polls, so it works wherever the
// box's own event loop runs. When no box comes within BoxTimeoutMs it says so, stops, and
// ends a running event loop with exit code 98.
class BoxAnswerer : public QObject
{
public:
    static constexpr int BoxTimeoutMs = 30000;

    explicit BoxAnswerer(QMessageBox::StandardButton answer, std::function<void()> whileShown = {});

    // Answers with a key press on the box instead of a click.
    void answerWithKey(Qt::Key key) { answerKey = key; }
    // Answers by closing the box, as its close box does.
    void answerByClosing() { closing = true; }

    bool answered = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QStringList buttonTexts;

private:
    void poll();

    QMessageBox::StandardButton answerWith;
    Qt::Key answerKey = Qt::Key_unknown;
    bool closing = false;
    std::function<void()> inspect;
    QTimer timer;
    QElapsedTimer waited;
};

// Runs an action once, as soon as start-up is over and the event loop runs, for tests that
// run the whole program.
class AfterStartUp : public QObject
{
public:
    explicit AfterStartUp(std::function<void()> action);

private:
    std::function<void()> act;
    QTimer timer;
};

// Drops the offscreen platform's notes that it cannot raise windows or pass on size hints,
// which would otherwise drown what a long test has to say.
void quietOffscreenNotes();

// What is out of step between the registry and the windows that exist, empty when nothing
// is: a window that is no registry window (leaked, or a box left open), or an entry whose
// window is gone. Windows closed a moment ago are deleted first.
QString windowsOutOfStep();
// Closes whatever the game left open and lets Qt delete it.
void closeEverything();
// True when no window of the game exists any more, in the registry or on screen.
bool nothingLeft();

// Runs the program, which must end in the error report naming file ("picture\\back1.bmp"):
// whileShown looks at the program while the report is up; text gets the report's text.
// Use QELVO_EXPECT_REPORT, which returns from the test once this has failed.
void expectReport(const QString &file, const std::function<void()> &whileShown = {}, QString *text = nullptr);
#define QELVO_EXPECT_REPORT(...)                                                                 \
    do {                                                                                         \
        expectReport(__VA_ARGS__);                                                               \
        if (QTest::currentTestFailed())                                                          \
            return;                                                                              \
    } while (false)

// The check and the clean-up after every test of the game's windows.
#define QELVO_CHECK_AND_CLEAN_UP()                                                               \
    do {                                                                                         \
        const QString outOfStep = windowsOutOfStep();                                            \
        closeEverything();                                                                       \
        QVERIFY2(outOfStep.isEmpty(), qPrintable(outOfStep));                                    \
        QVERIFY(nothingLeft());                                                                  \
    } while (false)
