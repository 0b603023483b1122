// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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

} // namespace divoziz::test
