// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"

#include "app/accessibility.h"
#include "app/failure.h"
#include "app/windowregistry.h"
#include "briefing/form1.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#ifdef Q_OS_WASM
#include <QTimer>
#include <emscripten.h>

#include <utility>
#endif

namespace Program {

#ifdef Q_OS_WASM
// In the browser the program does not end with main(), which has long returned by then: the
// page is told, with what a failure's report said, so that it can say so and offer a new start.
EM_JS(void, tellThePageJs, (int exitCode, const ushort *report), {
    if (typeof qelvoEnded === 'function')
        qelvoEnded(exitCode, UTF16ToString(report));
});
void tellThePage(int exitCode)
{
    static bool told = false;
    if (!std::exchange(told, true))
        tellThePageJs(exitCode, Failure::reportedMessage().utf16());
}
#else
void tellThePage(int) {}
#endif

namespace {
bool looping = false;
}

QString version()
{
    return QStringLiteral(QELVO_VERSION);
}

void choosePlatform()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}

void configure()
{
    QCoreApplication::setApplicationName(Name);
    QCoreApplication::setApplicationVersion(version());
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    QLocale::setDefault(korean);
    // Qt's own texts, such as the dialogue box's context menu, in Korean too.
    // Held by the application object, and gone with it.
    static QPointer<QTranslator> qtTexts;
    if (!qtTexts) {
        qtTexts = new QTranslator(qApp);
        // The texts the program carries where the system has none (Windows), else the system's.
        const auto load = [&](const QString &folder) {
            return qtTexts->load(korean, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
        };
        if (load(QStringLiteral(":/translations")) ||
            load(QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
    }
    // The same for the face: carried where the system lacks it, and added once.
    static bool faceAdded = false;
    const QString carriedFace = QStringLiteral(":/fonts/NanumBarunGothic.ttf");
    if (!faceAdded && QFile::exists(carriedFace))
        faceAdded = QFontDatabase::addApplicationFont(carriedFace) >= 0;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qelvo.ico")));
    Accessibility::install();
    // A Korean face with compact lines, so that the longest line of the script fits the
    // dialogue box whole.
    QFont font;
    font.setFamilies({QStringLiteral("NanumBarunGothic"), QStringLiteral("NanumGothic")});
    font.setPointSize(9);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
    // The registry knows when the last window is gone; Qt would also count message boxes.
    QApplication::setQuitOnLastWindowClosed(false);
}

bool start()
{
    Failure::reset();
    WindowRegistry &registry = WindowRegistry::instance();
    registry.setAllClosedHandler([] { quit(Failure::hasFailed() ? 1 : 0); });

    Failure::guard([&] {
        registry.reach<Form1>();
        // Made visible only if its load handler did not show it, and then without being put
        // in front of the portrait window.
        QWidget *briefing = registry.window(WindowKind::Form1);
        if (briefing && !briefing->isVisible()) {
            briefing->setAttribute(Qt::WA_ShowWithoutActivating);
            WindowRegistry::showInPlace(briefing);
            briefing->lower();
        }
    });
    return !Failure::hasFailed();
}

void quit(int exitCode)
{
    if (looping) {
#ifdef Q_OS_WASM
        tellThePage(exitCode);
#else
        QCoreApplication::exit(exitCode);
#endif
    }
}

int run()
{
    configure();
#ifdef Q_OS_WASM
    // In the browser exec() hands the program to the page's own event loop and never returns,
    // and only code run from that loop may wait in a modal box (a report at start): the game
    // starts from it.
    looping = true;
    QTimer::singleShot(0, [] {
        if (!start())
            tellThePage(1);
        else if (!WindowRegistry::instance().anyOpen())
            tellThePage(0);
    });
    return QApplication::exec();
#else
    if (!start())
        return 1;
    if (!WindowRegistry::instance().anyOpen())
        return 0;
    looping = true;
    const int exitCode = QApplication::exec();
    looping = false;
    return exitCode;
#endif
}

} // namespace Program
