// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/draws/importsummary.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class DrawFile;

// Draw histories from elsewhere: the export format and the usual published CSV layouts
// (optional header, "," or ";", dates YYYYMMDD, YYYY-MM-DD or DD/MM/YYYY, five numbers and the
// key, rows in any order). Every line is checked before anything is written.
struct DrawImport
{
    // No real line comes near this; a longer one is refused without being decoded.
    static constexpr int kMaximumLineLength = 1000;

    std::vector<DrawRecord> records; // in the order of the lines
    QStringList errors;              // "line N: reason", one per bad line; "no draw found"

    // A first line without any number is a header. Text that holds no draw at all is an error.
    static DrawImport parse(const QByteArray& data);
};

// Stores the draws in date order: later than the last stored draw by appending, otherwise as
// the ordered rewrite does (every stored record of an imported date is replaced). One write.
// Returns what it stored (nothing refused).
ImportSummary storeImportedDraws(const DrawFile& file, std::vector<DrawRecord> records);

// The import of a history file in the window: every line that holds a draw is stored, the
// others are refused and counted. Throws CommandError naming the file and the first problem,
// with the draw file untouched, for a file that cannot be read, is empty, is no text, is
// larger than kMaximumImportBytes or holds no draw at all.
ImportSummary importDrawFile(const DrawFile& file, const QString& path);

// Far above any real history (about 30 bytes a draw, two draws a week).
inline constexpr qint64 kMaximumImportBytes = 8 * 1024 * 1024;

} // namespace divoziz
