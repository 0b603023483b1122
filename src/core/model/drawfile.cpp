// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/drawfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Builds messages of the form `Cannot open "<path>": <reason>`, used by every error thrown in this
// file except the one from renameOver.
QString describe(const QString& action, const QString& path, const QString& reason)
{
    return action + u" \""_s + path + u"\": "_s + reason;
}

// Concatenates the fixed-size encodings in order, so n records give exactly n × kSize bytes. The
// reserve makes one allocation for the whole file.
QByteArray encodeAll(const std::vector<DrawRecord>& records)
{
    QByteArray data;
    data.reserve(static_cast<qsizetype>(records.size()) * DrawRecord::kSize);
    for (const DrawRecord& record : records) {
        const auto bytes = record.encode();
        data.append(bytes.data(), DrawRecord::kSize);
    }
    return data;
}

} // namespace

DrawFile::DrawFile(const QString& home)
    : m_home(home)
{}

QString DrawFile::deleteRewriteTempPath() const
{
    // Lies in the program folder under a name different from orderedRewriteTempPath, so the two
    // rewrites never share a temporary file.
    return m_home + u"Zahlen.da~"_s;
}

QString DrawFile::backupPath() const
{
    return path() + u".bak"_s;
}

bool DrawFile::exists() const
{
    // QFileInfo follows symbolic links. A missing path, a folder or a dangling link all count as
    // no draw file.
    return QFileInfo(path()).isFile();
}

DrawFile::Contents DrawFile::read(ReadFailure onFailure) const
{
    QFile file(path());
    // Unlike exists(), a missing or unopenable file ends the command here.
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError(describe(u"Cannot open"_s, path(), file.errorString()));
    const QByteArray data = file.readAll();
    Contents contents;
    // With KeepWhatWasRead, the bytes that did arrive are still decoded below, and readError tells
    // the caller the list may be short.
    if (file.error() != QFileDevice::NoError) {
        contents.readError = describe(u"Cannot read"_s, path(), file.errorString());
        if (onFailure == ReadFailure::Throw)
            throw CommandError(contents.readError);
    }
    // Integer division drops an incomplete last record. With 16-byte records, 50 bytes give 3
    // records and 2 ignored tail bytes.
    const qsizetype whole = data.size() / DrawRecord::kSize;
    contents.records.reserve(static_cast<size_t>(whole));
    for (qsizetype i = 0; i < whole; ++i)
        contents.records.push_back(DrawRecord::decode(data.constData() + i * DrawRecord::kSize));
    contents.ignoredTailBytes = data.size() % DrawRecord::kSize;
    return contents;
}

void DrawFile::replaceWith(const std::vector<DrawRecord>& records,
                           const QString& givenTempPath) const
{
    // A draw file that is a symbolic link stays one: its target is replaced, through a
    // temporary file beside the target so the rename stays on one file system.
    const QString target = writeTarget(path());
    // For a link, the temporary file keeps its given name but moves into the target's folder.
    const QString tempPath = target == path() ? givenTempPath
                                              : QFileInfo(target).absolutePath() + u'/' +
                                                    QFileInfo(givenTempPath).fileName();
    QFile temp(tempPath);
    if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw CommandError(describe(u"Cannot create"_s, tempPath, temp.errorString()));
    const QByteArray data = encodeAll(records);
    // The checks short-circuit, so flush and fsync run only after a full write. Any failure leaves
    // written false.
    const bool written =
        temp.write(data) == data.size() && temp.flush() && ::fsync(temp.handle()) == 0;
    // The reason is taken before close; close can still fail, which the error() check below
    // catches.
    const QString reason = temp.errorString();
    temp.close();
    if (!written || temp.error() != QFileDevice::NoError) {
        // The temporary file is removed and the draw file is never touched, so the old contents
        // remain.
        QFile::remove(tempPath);
        throw CommandError(describe(u"Cannot write"_s, tempPath, reason));
    }
    // rename() replaces the target in one step, unlike QFile::rename.
    if (std::rename(QFile::encodeName(tempPath).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        // errno is read right after rename, before QFile::remove can change it.
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(tempPath);
        // The message names the draw file path the user knows, even when a link target was being
        // replaced.
        throw CommandError(describe(u"Cannot replace"_s, path(), error));
    }
    // The rename is only durable once the folder is on disk too.
    if (!syncFolderOf(target))
        throw CommandError(
            describe(u"Cannot write"_s, path(), u"the folder could not be synced"_s));
}

void DrawFile::append(const DrawRecord& record) const
{
    // Recorded before the open, because opening ReadWrite creates a missing file, and a newly
    // created file also needs its folder synced.
    const bool existed = exists();
    QFile file(path());
    if (!file.open(QIODevice::ReadWrite))
        throw CommandError(describe(u"Cannot open"_s, path(), file.errorString()));
    const qint64 size = file.size();
    // A size that is not a whole number of records falls back to a full rewrite. With 16-byte
    // records, 50 bytes read as 3 records; the new one is added and 64 bytes are written.
    if (size % DrawRecord::kSize != 0) {
        // Closed first so that read and the rename in replaceWith do not run against this open
        // handle.
        file.close();
        Contents contents = read();
        contents.records.push_back(record);
        replaceWith(contents.records, orderedRewriteTempPath());
        return;
    }
    const auto bytes = record.encode();
    // Each appended record is on disk before the command goes on, so a download cut off later
    // keeps every draw it stored.
    if (!file.seek(size) || file.write(bytes.data(), DrawRecord::kSize) != DrawRecord::kSize ||
        !file.flush() || ::fsync(file.handle()) != 0) {
        // Taken before resize, which could overwrite the error string.
        const QString reason = file.errorString();
        // Take a partly written record back so the file stays whole.
        file.resize(size);
        throw CommandError(describe(u"Cannot write"_s, path(), reason));
    }
    if (!existed && !syncFolderOf(path()))
        throw CommandError(
            describe(u"Cannot write"_s, path(), u"the folder could not be synced"_s));
}

void DrawFile::ensureExists() const
{
    if (exists())
        return;
    QFile file(path());
    // NewOnly refuses a file that appeared since the check, so an existing history is never
    // truncated here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw CommandError(describe(u"Cannot create"_s, path(), file.errorString()));
}

void DrawFile::orderedRewrite(const DrawRecord& record) const
{
    const Contents contents = read();
    std::vector<DrawRecord> out;
    out.reserve(contents.records.size() + 1);
    // Insertion happens before the first record dated on or after the new one. For dates 1, 3, 3,
    // 5, inserting 3 gives 1, 3 (new), 5, and inserting 4 gives 1, 3, 3, 4, 5.
    bool pending = true;
    for (const DrawRecord& stored : contents.records) {
        if (stored.date >= record.date && pending) {
            out.push_back(record);
            pending = false;
        }
        if (stored.date != record.date)
            out.push_back(stored);
    }
    // Callers only rewrite for a date not later than the last one; should one ever get here
    // with a later date, the record still must not be lost.
    if (pending)
        out.push_back(record);
    replaceWith(out, orderedRewriteTempPath());
}

void DrawFile::deleteRewrite(double date) const
{
    const Contents contents = read();
    std::vector<DrawRecord> out;
    out.reserve(contents.records.size());
    for (const DrawRecord& stored : contents.records) {
        // Dates are compared exactly as doubles. When no record matches, the file is still
        // rewritten with the same records.
        if (stored.date != date)
            out.push_back(stored);
    }
    replaceWith(out, deleteRewriteTempPath());
}

void DrawFile::createWithSeed() const
{
    // Any existing history is replaced, so callers needing it keep it first with moveToBackup.
    replaceWith({DrawRecord::seed()}, orderedRewriteTempPath());
}

namespace {

void renameOver(const QString& from, const QString& to)
{
    // On POSIX, rename replaces an existing destination in one step.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        throw CommandError(u"Cannot rename \""_s + from + u"\" to \""_s + to + u"\": "_s +
                           QString::fromLocal8Bit(std::strerror(errno)));
    }
}

} // namespace

bool DrawFile::moveToBackup() const
{
    if (!exists())
        return false;
    const QFileInfo backup(backupPath());
    // isSymLink is checked too, because exists() is false for a dangling link that rename would
    // otherwise overwrite.
    if (backup.exists() || backup.isSymLink())
        throw CommandError(describe(
            u"Cannot move"_s, path(), u"\""_s + backupPath() + u"\" exists and is kept"_s));
    renameOver(path(), backupPath());
    return true;
}

void DrawFile::restoreBackup() const
{
    // Throws when there is no backup. Otherwise the current draw file is replaced in one step.
    renameOver(backupPath(), path());
}

void DrawFile::removeBackup() const
{
    QFile backup(backupPath());
    // A missing backup is not an error; only a failed removal of an existing backup ends the
    // command.
    if (backup.exists() && !backup.remove())
        throw CommandError(describe(u"Cannot remove"_s, backupPath(), backup.errorString()));
}

} // namespace divoziz
