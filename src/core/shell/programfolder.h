// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace divoziz {

// The places that decide the program folder. Both programs take them from where their
// executable lies; tests build them from temporary folders.
struct ProgramFolderPlaces
{
    // The folder given with --home; empty when none was given.
    QString given;
    QString executableFolder;
    // The installed data ("share/divoziz" of the installation): the seed of a per-user folder.
    QString sharedDataFolder;
    // The user's own data folder, used when the executable lies in an installation.
    QString perUserFolder;
};

// The places of the running program: its executable's folder, the shared data folder of the
// installation it lies in and the per-user data folder of the application's identity.
ProgramFolderPlaces programFolderPlaces(const QString& given);

// The chosen program folder, how it was chosen, and what the user should be told about it.
struct ProgramFolder
{
    enum class Kind
    {
        Given,    // --home
        Portable, // the executable's own folder: a portable copy or the build folder
        PerUser,  // the per-user data folder of an installed program
        Fallback, // the per-user folder could not be made: the installed data, read only
    };

    QString path;
    Kind kind = Kind::Portable;
    // One clear sentence per problem met; the program starts all the same.
    QStringList problems;
};

// Chooses the program folder: the given one; else the executable's folder when it holds a
// writable draw file, or when it is writable and not the "bin" folder of an installation;
// else the per-user folder, created when missing and seeded from the shared data folder.
ProgramFolder prepareProgramFolder(const ProgramFolderPlaces& places);

// Copies every file below `source` whose relative path is free below `target` (a file or a
// folder the user has there is never replaced). Returns one problem text per failure.
QStringList seedMissingFiles(const QString& source, const QString& target);

} // namespace divoziz
