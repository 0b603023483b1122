// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include <QCoreApplication>

#include "cli/cliapp.h"
#include "core/shell/programidentity.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    divoziz::applyProgramIdentity();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    // Drops the program name, so runCli sees only the command and its arguments.
    arguments.removeFirst();
    const int code = divoziz::runCli(arguments, out, err);
    // Both streams are flushed before the exit code is returned, so buffered output is not lost.
    out.flush();
    err.flush();
    return code;
}
