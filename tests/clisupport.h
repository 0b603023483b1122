// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "cli/cliapp.h"

namespace divoziz::test {

// Runs divoziz-cli in `home` with the clock at `today` and captures both streams. Its download
// asks no service (see CountingDownload) unless `realDownload` is set, for the tests that
// bring their own service on loopback.
struct CliResult
{
    int code;
    QString out;
    QString err;
};
CliResult
runCliIn(const QString& home, const QString& today, QStringList args, bool realDownload = false);
// The same with the program's parts given by the test. Without a secret store of the test's,
// a fresh one in memory stands in for the desktop's: a test never reaches the user's keyring.
CliResult runCliWith(const QString& home, const QString& today, QStringList args, CliParts parts);

} // namespace divoziz::test
