// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace divoziz {

// Texts of this program that the message table has no line for, kept in one place.
namespace notices {

// The rebuild stored no draw and has put the old draw file back (status panel 0).
QString oldDrawsKept();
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
