// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"

#include "app/windowregistry.h"
#include "speech/accessibility.h"
#include "toolkit/failure.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace Program {

namespace {

std::function<void(int)> ending;

void end(int exitCode)
{
    if (ending)
        ending(exitCode);
}

} // namespace

QString version()
{
    return QStringLiteral(QELVO_VERSION);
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
    registry.setAllClosedHandler([] { end(Failure::hasFailed() ? 1 : 0); });
    // After a failure's report nothing goes on: every window closes, which ends the run.
    Failure::setEnd([] {
        WindowRegistry::instance().closeAll();
        end(1);
    });

    Failure::guard([&] {
        registry.reach(WindowKind::Form1);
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

void setEnd(std::function<void(int exitCode)> end)
{
    ending = std::move(end);
}

int run()
{
    configure();
    // Before the loop runs (a failure at start-up) there is nothing to end: run() returns by
    // itself.
    bool looping = false;
    setEnd([&looping](int exitCode) {
        if (looping)
            QCoreApplication::exit(exitCode);
    });
    int exitCode = 0;
    if (!start())
        exitCode = 1;
    else if (WindowRegistry::instance().anyOpen()) {
        looping = true;
        exitCode = QApplication::exec();
        looping = false;
    }
    setEnd({});
    return exitCode;
}

} // namespace Program
