// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/model/drawfile.h"
#include "core/model/notices.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// An installation puts the programs into "bin" and their data into "share" beside it.
constexpr auto kSharedDataFromBin = u"../share/divoziz";

// An installation is recognised only when the folder is named "bin" and a "share" folder lies
// beside it; a "bin" folder without "share" counts as portable.
bool liesInInstallation(const QString& executableFolder)
{
    const QDir bin(executableFolder);
    return bin.dirName() == u"bin"_s && QFileInfo(bin.filePath(u"../share"_s)).isDir();
}

bool keepsExecutableFolder(const QString& executableFolder)
{
    // A writable draw file keeps the executable's folder even inside an installation; without one,
    // the folder itself must be writable and must not be an installation's "bin".
    const QFileInfo drawFile(
        QDir(executableFolder).filePath(QString::fromUtf16(DrawFile::kFileName)));
    if (drawFile.isFile() && drawFile.isWritable())
        return true;
    return QFileInfo(executableFolder).isWritable() && !liesInInstallation(executableFolder);
}

} // namespace

ProgramFolderPlaces programFolderPlaces(const QString& given)
{
    const QString executableFolder = QCoreApplication::applicationDirPath();
    // The shared data folder is built relative to the executable folder and cleaned, e.g.
    // "/usr/bin" gives "/usr/share/divoziz"; the per-user folder is the application data location
    // Qt derives from the application's identity.
    return {given,
            executableFolder,
            QDir::cleanPath(executableFolder + u"/"_s + QString::fromUtf16(kSharedDataFromBin)),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

ProgramFolder prepareProgramFolder(const ProgramFolderPlaces& places)
{
    // The checks run in order: a given folder wins without any check of its own, then the
    // executable's folder, then the per-user folder.
    if (!places.given.isEmpty())
        return {places.given, ProgramFolder::Kind::Given, {}};
    if (keepsExecutableFolder(places.executableFolder))
        return {places.executableFolder, ProgramFolder::Kind::Portable, {}};

    ProgramFolder folder{places.perUserFolder, ProgramFolder::Kind::PerUser, {}};
    const bool shared = QFileInfo(places.sharedDataFolder).isDir();
    // An empty per-user path or a failed mkpath falls back to the shared data, or to the
    // executable folder when there is none, with one problem reported; nothing is seeded then.
    if (places.perUserFolder.isEmpty() || !QDir().mkpath(places.perUserFolder)) {
        folder.kind = ProgramFolder::Kind::Fallback;
        folder.path = shared ? places.sharedDataFolder : places.executableFolder;
        folder.problems.append(notices::perUserFolderNotCreated(places.perUserFolder, folder.path));
        return folder;
    }
    // Seeding runs on every call, not only when the folder is new, so files that appear in the
    // shared data later are still copied into an existing per-user folder.
    if (shared)
        folder.problems.append(seedMissingFiles(places.sharedDataFolder, places.perUserFolder));
    else
        folder.problems.append(notices::sharedDataMissing(places.sharedDataFolder));
    return folder;
}

QStringList seedMissingFiles(const QString& source, const QString& target)
{
    QStringList problems;
    const QDir sourceDir(source);
    const QDir targetDir(target);
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = sourceDir.relativeFilePath(from);
        const QString to = targetDir.filePath(relative);
        // A dangling link is the user's too.
        const QFileInfo existing(to);
        if (existing.exists() || existing.isSymLink())
            continue;
        // mkpath creates the file's subfolders below the target first; a failure of either step
        // records the pair and goes on with the next file.
        if (!QDir().mkpath(existing.absolutePath()) || !QFile::copy(from, to)) {
            problems.append(notices::fileNotSeeded(from, to));
            continue;
        }
        // The user owns the copy: an installation's read-only file must not stay read-only.
        QFile copy(to);
        copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner);
    }
    return problems;
}

} // namespace divoziz
