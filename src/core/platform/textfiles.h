// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace divoziz {

// Text of a file as read with byte-order-mark detection: UTF-8 or UTF-16 by their mark;
// without a mark UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString decodeText(const QByteArray& data);
// The lines of a text: CR LF, LF or a lone CR end a line; a last line without an ending still
// counts, and an ending at the very end adds no empty line.
QStringList textLines(const QString& text);
// The whole file; throws CommandError when it cannot be opened or read.
QByteArray readFileBytes(const QString& path);
// The whole of a regular file, also behind a symbolic link, of at most `maxBytes`. A folder,
// pipe or device is never read (opening a pipe would wait for a writer, a device may never
// end), nor a larger file: CommandError for them and when the file cannot be opened or read.
QByteArray readRegularFile(const QString& path, qint64 maxBytes);
// Whether `path` names a regular file, also behind a symbolic link.
bool isRegularFile(const QString& path);
// Lines joined with CR LF after each, UTF-8 encoded.
QByteArray crlfText(const QStringList& lines);
// Writes a temporary file, syncs it and renames it over `path`, then syncs the folder, so a
// failure or a power cut leaves the old file whole. A symbolic link is written through to the
// file it names; a device or pipe is written in place. Throws CommandError when any step fails.
void writeFileAtomically(const QString& path, const QByteArray& bytes);
// The file a write of `path` goes to: the target of a symbolic link, else `path` itself.
QString writeTarget(const QString& path);
// Syncs the folder that holds `path`, so a rename or a new file in it is durable.
bool syncFolderOf(const QString& path);

} // namespace divoziz
