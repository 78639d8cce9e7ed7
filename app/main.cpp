// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/application.h"
#include "app/program.h"

int main(int argc, char *argv[])
{
    Program::choosePlatform();
    Application application(argc, argv);
    return Program::run();
}
