// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "support/gamefixture.h"

#include "expectedlayout.h"

#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/dialoguescript.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "panel/form3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace Game {

WindowRegistry &registry()
{
    return WindowRegistry::instance();
}

Form1 *briefing()
{
    // A null from the registry passes through the cast as null, so a caller can test the result to
    // learn whether the window exists. portrait() and panel() work the same way.
    return qobject_cast<Form1 *>(registry().window(WindowKind::Form1));
}

Form2 *portrait()
{
    return qobject_cast<Form2 *>(registry().window(WindowKind::Form2));
}

Form3 *panel()
{
    return qobject_cast<Form3 *>(registry().window(WindowKind::Form3));
}

void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

bool pressCloseBox(QWidget *window)
{
    // The event goes to the native window handle rather than to the widget, so it takes the path a
    // real close request takes. The handle is there only once the window has been created
    // natively. sendEvent returns after delivery, so the accepted flag can be read at once.
    QCloseEvent press;
    QCoreApplication::sendEvent(window->windowHandle(), &press);
    return press.isAccepted();
}

void showRemainingLines(int shown)
{
    // Clicks ScriptRows - shown times: with two lines still to come it clicks twice, and with
    // shown equal to ScriptRows not at all. The window is looked up afresh for each click.
    for (int row = shown; row < ScriptRows; ++row)
        click(briefing()->Command1);
}

} // namespace Game

namespace {

// The game's pictures: the source tree's, or a copy where the test runs as a user who cannot
// reach the source tree (tests/unprivileged.sh).
QString pictureDir()
{
    // An unset variable and an empty one both read as empty and fall back to the built-in path.
    const QString copy = qEnvironmentVariable("QELVO_TEST_PICTURES");
    return copy.isEmpty() ? QStringLiteral(QELVO_PICTURE_DIR) : copy;
}

} // namespace

// The old current directory is noted before the body changes it, so the destructor can go back.
PictureFolder::PictureFolder() : previous(QDir::currentPath())
{
    const QDir source(pictureDir());
    QDir target(directory.path());
    target.mkdir(u"picture"_s);
    for (const QString &name : source.entryList({u"*.bmp"_s}, QDir::Files))
        QFile::copy(source.filePath(name), target.filePath(u"picture/"_s + name));
    QDir::setCurrent(directory.path());
}

PictureFolder::~PictureFolder()
{
    // This body runs before the members are destroyed, so the process has left the temporary
    // directory by the time QTemporaryDir deletes it.
    QDir::setCurrent(previous);
}

void PictureFolder::remove(const QString &name)
{
    QFile::remove(directory.filePath(u"picture/"_s + name));
}

void PictureFolder::write(const QString &name, const QByteArray &bytes)
{
    // Truncating lets shorter bytes replace a longer picture with no old tail left. The file is
    // closed on return, so the program can read it straight away.
    QFile file(directory.filePath(u"picture/"_s + name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void PictureFolder::removeFolder()
{
    // Only the subfolder goes; the directory above it stays, as it is the current one.
    QDir(directory.filePath(u"picture"_s)).removeRecursively();
}

QByteArray gamePicture(const QString &name)
{
    QFile file(pictureDir() + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage gameImage(const QString &name)
{
    // A picture that can't be read or decoded gives a null image. The one fixed pixel format keeps
    // comparisons independent of the file's colour depth.
    QImage image;
    image.loadFromData(gamePicture(name), "bmp");
    return image.convertToFormat(QImage::Format_RGB32);
}

BoxAnswerer::BoxAnswerer(QMessageBox::StandardButton answer, std::function<void()> whileShown)
    : answerWith(answer), inspect(std::move(whileShown))
{
    // A zero interval fires on each pass of whichever event loop runs, a box's nested one
    // included. The time limit counts from construction, not from the moment the program starts.
    connect(&timer, &QTimer::timeout, this, &BoxAnswerer::poll);
    timer.start(0);
    waited.start();
}

void BoxAnswerer::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        if (waited.elapsed() > BoxTimeoutMs) {
            timer.stop();
            qWarning("BoxAnswerer: no message box came within %d s", BoxTimeoutMs / 1000);
            QCoreApplication::exit(98);
        }
        return;
    }
    // Stopped before inspect runs, because inspect may turn the event loop itself and poll would
    // then enter again for the same box.
    timer.stop();
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    buttons = box->standardButtons();
    if (QPushButton *button = box->defaultButton())
        defaultButton = box->standardButton(button);
    for (QAbstractButton *button : box->buttons())
        buttonTexts << button->text();
    if (inspect)
        inspect();
    answered = true;
    // Closing takes precedence over a key, and a key over the button. A box without the wanted
    // button is rejected, so that its event loop still ends.
    if (closing)
        box->close();
    else if (answerKey != Qt::Key_unknown)
        QTest::keyClick(box, answerKey);
    else if (QAbstractButton *button = box->button(answerWith))
        button->click();
    else
        box->reject();
}

QRect expectedPlace(std::string_view name)
{
    const ExpectedLayout::Rect r = ExpectedLayout::pixels(name);
    return {r.left, r.top, r.width, r.height};
}

QRect expectedInWindow(std::string_view name)
{
    // For "A.B.C" the sum starts with C's place in A.B, adds the place and border of A.B, and
    // stops at A, the window. A name missing from the layout aborts the test program.
    const ExpectedLayout::Rect r = ExpectedLayout::inWindow(name);
    return {r.left, r.top, r.width, r.height};
}

AfterStartUp::AfterStartUp(std::function<void()> action) : act(std::move(action))
{
    connect(&timer, &QTimer::timeout, this, [this] {
        if (WindowRegistry::instance().state(WindowKind::Form1) != WindowRegistry::State::Open)
            return;
        // Stopped first, since the action may run a nested event loop in which another tick would
        // start it again.
        timer.stop();
        act();
    });
    timer.start(10);
}

namespace {
QtMessageHandler previousHandler = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"_s))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

void quietOffscreenNotes()
{
    // The handler returned here is the one dropPlatformNotes passes other messages to. Install it
    // once only: a second call would make the filter its own predecessor.
    previousHandler = qInstallMessageHandler(dropPlatformNotes);
}

QString windowsOutOfStep()
{
    // Deferred deletions are carried out now, or windows already on their way out would count as
    // leaked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const WindowRegistry &registry = WindowRegistry::instance();
    QStringList faults;
    QList<QWidget *> registered;
    for (WindowKind kind : {WindowKind::Form1, WindowKind::Form2, WindowKind::Form3}) {
        QWidget *window = registry.window(kind);
        const bool closed = registry.state(kind) == WindowRegistry::State::Closed;
        if (!closed && !window)
            faults << u"an entry is open without a window"_s;
        if (closed && window)
            faults << u"a closed entry still holds %1"_s.arg(window->objectName());
        if (window)
            registered << window;
    }
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!registered.contains(widget))
            faults << u"%1 \"%2\" is no window of the registry"_s.arg(
                QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
    }
    return faults.join(u"; "_s);
}

void closeEverything()
{
    WindowRegistry::instance().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleting one window may delete others with it (a box with its parent).
    QList<QPointer<QWidget>> left;
    for (QWidget *widget : QApplication::topLevelWidgets())
        left << widget;
    // A window deleted along with an earlier one has a null pointer here, and deleting null does
    // nothing.
    for (const QPointer<QWidget> &widget : left)
        delete widget.data();
}

bool nothingLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Hidden top-level widgets count too, so a window merely hidden makes this false.
    return !WindowRegistry::instance().anyOpen() && QApplication::topLevelWidgets().isEmpty();
}

void expectReport(const QString &file, const std::function<void()> &whileShown, QString *text)
{
    bool looked = false;
    // Must exist before the program runs, because run() returns only after the box has been
    // answered from within its event loop.
    BoxAnswerer report(QMessageBox::Ok, [&] {
        if (whileShown)
            whileShown();
        looked = true;
    });
    QCOMPARE(Program::run(), 1);
    QVERIFY2(report.answered, "no error report came");
    QVERIFY2(looked, "the look at the program while the report was up stopped short");
    QVERIFY2(report.text.contains(file), qPrintable(report.text));
    QVERIFY(nothingLeft());
    // Reached only when every check above has passed; otherwise text keeps its old value.
    if (text)
        *text = report.text;
}
