// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace divoziz {

// The program's own words for what went wrong with a file, a folder or a request, in the chosen
// language; the system's own description (`reason`) follows in brackets.
namespace errortexts {

QString cannotOpen(const QString& path, const QString& reason);
QString cannotRead(const QString& path, const QString& reason);
QString cannotWrite(const QString& path, const QString& reason);
QString cannotCreate(const QString& path, const QString& reason);
QString cannotReplace(const QString& path, const QString& reason);
QString cannotRemove(const QString& path, const QString& reason);
QString cannotMove(const QString& path, const QString& reason);
QString cannotRename(const QString& from, const QString& to, const QString& reason);
QString cannotLock(const QString& path, const QString& reason);
QString cannotLock(const QString& path);
QString cannotCreateFolder(const QString& folder);
// Reasons of our own, for the texts above.
QString isAFolder();
QString folderNotSynced();
QString lockHeldElsewhere();
QString permissionDenied();
QString unknownError();
QString backupKept(const QString& backupPath);
QString noSuchFile();
QString notARegularFile();

// Requests to the web service.
QString noCertificate(const QString& path);
QString noPrivateKey(const QString& path);
QString notAWebAddress(const QString& address);
QString onlyHttps(const QString& address);
QString tooManyRedirects(int limit);
QString connectTimedOut(int milliseconds);
QString answerTooSlow(int milliseconds);
QString requestCancelled();
QString noDataFor(int milliseconds);
QString cannotListen(const QString& address, int port, const QString& reason);

} // namespace errortexts
} // namespace divoziz
