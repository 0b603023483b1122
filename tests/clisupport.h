// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace divoziz::test {

// Runs divoziz-cli in `home` with the clock at `today` and captures both streams.
struct CliResult
{
    int code;
    QString out;
    QString err;
};
CliResult runCliIn(const QString& home, const QString& today, QStringList args);

} // namespace divoziz::test
