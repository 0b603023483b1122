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
    // Only the download part is set here; every other part stays empty and runCliWith fills in the
    // secret store.
    if (!realDownload)
        parts.download = [] { return std::make_unique<CountingDownload>(); };
    return runCliWith(home, today, std::move(args), std::move(parts));
}

CliResult runCliWith(const QString& home, const QString& today, QStringList args, CliParts parts)
{
    if (!parts.secrets)
        parts.secrets = [] { return std::make_unique<MemorySecretStore>(); };
    // The value store stays in the test's folder too.
    if (!args.contains(u"--config"_s))
        args << u"--config"_s << home + u"config"_s;
    // These go after the test's own arguments, so every run gets its home and its day even when
    // the test passed options of its own.
    args << u"--home"_s << home << u"--today"_s << today;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = runCli(args, outStream, errStream, parts);
    // Flushing moves what the streams still buffer into out and err before they are copied into
    // the result.
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

} // namespace divoziz::test
