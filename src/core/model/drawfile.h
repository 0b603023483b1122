// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>

#include "core/model/drawrecord.h"
#include "core/platform/commanderror.h"

namespace divoziz {

// The draw history: "ZahlenGor.dat" in the program folder, 16-byte records in ascending date
// order. Every command opens, reads or writes and closes it again; nothing is cached. Both
// rewrites write a complete temporary file, flush it to disk and rename it over the draw file,
// so the draw file is at every moment either the old or the new complete file.
class DrawFile
{
public:
    static constexpr auto kFileName = u"ZahlenGor.dat";

    struct Contents
    {
        std::vector<DrawRecord> records;
        // Bytes of an incomplete last record, ignored by every reader.
        qint64 ignoredTailBytes = 0;
        // Set when reading stopped at an error after the file was opened (KeepWhatWasRead).
        QString readError;
    };

    enum class ReadFailure
    {
        Throw,           // an error while reading ends the command
        KeepWhatWasRead, // the records before the error come back, with readError set
    };

    // `home` is the program folder with its trailing separator.
    explicit DrawFile(const QString& home);

    QString path() const { return m_home + QString::fromUtf16(kFileName); }
    QString orderedRewriteTempPath() const { return path() + u'~'; }
    QString deleteRewriteTempPath() const;
    // Where the rebuild keeps the old history until it has stored a new draw.
    QString backupPath() const;

    bool exists() const;
    // Reads every whole record from the first to the end. Throws CommandError when the file is
    // missing or cannot be opened, and when reading fails unless told to keep what was read.
    Contents read(ReadFailure onFailure = ReadFailure::Throw) const;

    // Creates an empty draw file when there is none, as the download does before it appends.
    void ensureExists() const;
    // Appends one record after the last and syncs it to disk, so a record once appended
    // survives a crash; a caller uses it only for a date not earlier than the last stored
    // date. An incomplete tail is dropped rather than written behind.
    void append(const DrawRecord& record) const;
    // Stores `record` before the first record dated on or after it; every record of exactly
    // its date is replaced.
    void orderedRewrite(const DrawRecord& record) const;
    // Removes every record dated `date`; the others keep their order.
    void deleteRewrite(double date) const;
    // Creates (or replaces) the file holding only the seed record.
    void createWithSeed() const;

    // Moves the draw file to the backup path; nothing happens when there is no draw file.
    // Returns whether a backup was made. An existing backup is never replaced: it may be the
    // only whole history, so that ends the command.
    bool moveToBackup() const;
    // Puts the backup back in place of whatever draw file exists now.
    void restoreBackup() const;
    void removeBackup() const;

    // Writes `records` into `tempPath`, flushes it to disk and renames it over the draw file.
    void replaceWith(const std::vector<DrawRecord>& records, const QString& tempPath) const;

private:
    QString m_home;
};

} // namespace divoziz
