// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the published draw history the project carries as a draw file, through the import,
// so that every new program folder starts from it: divoziz_make_history HISTORY.csv FOLDER
// writes FOLDER/ZahlenGor.dat anew.
#include <QDir>
#include <QFile>
#include <QTextStream>

#include "core/draws/drawimport.h"
#include "core/model/drawfile.h"

using namespace Qt::StringLiterals;
using namespace divoziz;

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    if (argc != 3) {
        err << u"usage: divoziz_make_history HISTORY.csv FOLDER\n"_s;
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QFile csv(source);
    if (!csv.open(QIODevice::ReadOnly)) {
        err << u"Cannot open \""_s << source << u"\": "_s << csv.errorString() << u'\n';
        return 1;
    }
    const DrawImport parsed = DrawImport::parse(csv.readAll());
    if (!parsed.errors.isEmpty()) {
        for (const QString& error : parsed.errors)
            err << source << u": "_s << error << u'\n';
        return 1;
    }
    if (!QDir().mkpath(folder)) {
        err << u"Cannot create \""_s << folder << u"\"\n"_s;
        return 1;
    }
    const DrawFile file(QDir(folder).absolutePath() + u'/');
    // Written anew rather than merged into the file of an earlier build.
    QFile::remove(file.path());
    try {
        storeImportedDraws(file, parsed.records);
    } catch (const CommandError& error) {
        err << error.message() << u'\n';
        return 1;
    }
    return 0;
}
