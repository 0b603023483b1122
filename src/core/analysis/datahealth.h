// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "core/model/drawfile.h"
#include "core/model/drawrecord.h"

namespace divoziz {

// One thing the health check found in the draw history.
struct HealthFinding
{
    enum class Kind
    {
        NoDraws,
        InvalidDate,
        OutOfOrder,     // a record dated before the record stored before it
        DuplicateDate,  // two draws on one date
        MissingWeeks,   // weeks without a draw
        Pause,          // the weeks without a draw of the known pause in spring 2020
        ScheduleChange, // draws on another weekday than usual
        NumberOutOfRange,
        KeyOutOfRange,
        RepeatedNumber,
        Stale,            // the newest draw is more than eight days old
        IncompleteRecord, // bytes after the last whole record, which are not read
    };

    Kind kind = Kind::NoDraws;
    QDate first; // the date concerned, or the first of a span
    QDate last;  // the last of a span; equal to `first` for one date
    QString text;

    // Faults are data that is wrong: a number out of range or repeated, two draws on one date,
    // a record that cannot be placed, or no draws at all. Weeks without a draw (a pause, or
    // dates the download could not fetch), a change of the draw day and a history that is not
    // up to date are notes: what is stored is right, only not complete.
    bool isProblem() const
    {
        return kind != Kind::Pause && kind != Kind::ScheduleChange && kind != Kind::MissingWeeks &&
               kind != Kind::Stale;
    }
    // Whether the finding concerns a date from `from` to `to`.
    bool touches(QDate from, QDate to) const { return first <= to && last >= from; }
    // "2025-03-16 Fehler: ..." or "2020-03-22..2020-05-24 Hinweis: ...".
    QString line() const;
};

// A history is stale when its newest draw is more than this many days before today.
inline constexpr int kStaleAfterDays = 8;

// Checks the records as stored (in stored order) against `today`.
std::vector<HealthFinding> checkDrawHealth(const std::vector<DrawRecord>& records, QDate today);
// Checks the contents of a draw file: its records as above, and a rest of a record at its end
// (dated with the last whole record, or `today` when there is none).
std::vector<HealthFinding> checkDrawFileContents(const DrawFile::Contents& contents, QDate today);

// The days since the newest of the records when they are more than kStaleAfterDays, else
// nullopt (also without a draw: the draw view says so).
std::optional<qint64> staleHistoryAge(const std::vector<DrawRecord>& records, QDate today);
// The note for the tip page when the newest of the records is stale, else empty.
QString staleHistoryNote(const std::vector<DrawRecord>& records, QDate today);

} // namespace divoziz
