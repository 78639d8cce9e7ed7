#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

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
} // namespace Game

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
// box's own event loop runs.
class BoxAnswerer : public QObject
{
public:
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
};

// Drops the offscreen platform's notes that it cannot raise windows or pass on size hints,
// which would otherwise drown what a long test has to say.
void quietOffscreenNotes();

// Closes whatever the game left open and lets Qt delete it.
void closeEverything();
// True when no window of the game exists any more, in the registry or on screen.
bool nothingLeft();
