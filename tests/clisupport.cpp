// SPDX-License-Identifier: GPL-3.0-or-later
#include "clisupport.h"

#include <QTextStream>

#include "cli/cliapp.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz::test {

CliResult runCliIn(const QString& home, const QString& today, QStringList args, bool realDownload)
{
    CliParts parts;
    if (!realDownload)
        parts.download = [] { return std::make_unique<CountingDownload>(); };
    args << u"--home"_s << home << u"--today"_s << today;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = runCli(args, outStream, errStream, parts);
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

} // namespace divoziz::test
