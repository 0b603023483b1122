// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace divoziz {

// Texts of this program that the message table has no line for, kept in one place.
namespace notices {

// The rebuild stored no draw and has put the old draw file back (status panel 0).
QString oldDrawsKept();
// A rebuild was cut off (the program was killed): its backup is the draw file again.
QString rebuildInterrupted();
// Another program holds the rebuild's lock: it is rebuilding the same draw file right now.
QString rebuildRunningElsewhere(const QString& path);
// The download ended because the service cannot be reached: short for status panel 0, and
// the message of a download the user started.
QString serviceUnreachable(const QString& host);
QString serviceUnreachableMessage(const QString& host, const QString& error);
// Notes of the health check about the draws just stored, for status panel 0.
QString healthNotes(const QStringList& notes);
// The import of a draw history in the window.
QString importDrawsCaption();
QString importDrawsFilter();
QString importDone(const QString& path, int added, int replaced, int unchanged, int refused);
QString importFirstRefused(const QString& problem);
QString importNotReadable(const QString& path, const QString& reason);
QString importEmpty(const QString& path);
QString importNotText(const QString& path);
QString importTooLarge(const QString& path, qint64 bytes, qint64 limit);
QString importNothingUsable(const QString& path, const QString& problem);
// A proxy port that is a whole number but no port.
QString proxyPortOutOfRange(const QString& text);
// Short enough for the 150-pixel status panel it stands in.
QString incompleteRecordIgnored();
// Reading the draw file failed while showing a draw.
QString readError();
// A date outside the one range the pickers take and the draw file stores.
QString dateOutsideRange();
// A weight list whose line holds something else than a whole number is not loaded.
QString weightListLineNotANumber(const QString& path, int line, const QString& text);
QString poolTooLarge(qint64 positions, qint64 limit);
// The desktop found no program to show a file a command wrote, or no browser for an address.
QString fileNotOpened(const QString& path);
QString addressNotOpened(const QString& address);
// The program folder: the per-user folder cannot be made, so the program works in `fallback`.
QString perUserFolderNotCreated(const QString& folder, const QString& fallback);
// The installation's data folder, the seed of the per-user folder, is not there.
QString sharedDataMissing(const QString& folder);
QString fileNotSeeded(const QString& from, const QString& to);
// A cart address that a browser may not take whole; it is neither opened nor cut.
QString cartUrlTooLong(qsizetype length, qsizetype limit);
// The cart address built from the service's answer is no http or https address.
QString cartUrlInvalid(const QString& url);
// TEXT2 of the script dialog could not go into the desktop's secret store (status panel 0).
QString text2NotSaved();
// The click-script runner could not be started.
QString runnerNotStarted(const QString& path);
// A click script that cannot be handed over as it is.
QString scriptNotAFile(const QString& path);
QString scriptTooLarge(const QString& path, qint64 bytes, qint64 limit);
QString scriptNotText(const QString& path);
// The filled script holds a character the script's own encoding cannot write.
QString scriptNotEncodable(const QString& path);

} // namespace notices
} // namespace divoziz
