// SPDX-License-Identifier: GPL-3.0-or-later
#include "clisupport.h"

#include <QTextStream>

#include "cli/cliapp.h"

using namespace Qt::StringLiterals;

namespace divoziz::test {

CliResult runCliIn(const QString& home, const QString& today, QStringList args)
{
    args << u"--home"_s << home << u"--today"_s << today;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = runCli(args, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

} // namespace divoziz::test
