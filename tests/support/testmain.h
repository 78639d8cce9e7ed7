// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/gamewindows.h"
#include "toolkit/application.h"

#include <QTest>

// QTEST_MAIN with the game's own application object, so that tests run event delivery as the
// game does, and the game's windows defined with the registry, as the entry points define them.
#define QELVO_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                             \
    {                                                                                            \
        Application app(argc, argv);                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                 \
        defineGameWindows();                                                                     \
        TestObject tc;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                               \
        return QTest::qExec(&tc, argc, argv);                                                    \
    }
