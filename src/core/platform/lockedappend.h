// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

namespace divoziz {

// Appends `lines` (whole lines, each ended by a line break) to the file at `path`, creating it
// when missing, while holding an exclusive lock on the file, so that programs appending at the
// same time never mix or lose lines. Under the lock `accept` (when given) sees the file as it
// stands and may decline the append. A file whose last line lacks its ending (a write cut off)
// gets one first, so the new lines stand on lines of their own. The lines are synced to disk
// before the lock ends. Returns whether they were appended; throws CommandError when the file
// cannot be locked, read or written.
bool appendLinesLocked(const QString& path,
                       const QByteArray& lines,
                       const std::function<bool(const QByteArray& current)>& accept = {});

// Takes an exclusive flock on the open file `fd`, waiting while another program holds it: a
// writer holds it for milliseconds, so after five seconds the lock is taken to stay. Returns
// the reason when the lock cannot be had.
std::optional<QString> lockExclusively(int fd);

} // namespace divoziz
