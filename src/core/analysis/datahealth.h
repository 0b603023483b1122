// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "core/model/drawrecord.h"

namespace divoziz {

class FormModel;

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
// Checks the program's draw file, a rest of a record at its end too (dated with the last
// whole record); throws CommandError when it cannot be read.
std::vector<HealthFinding> checkDrawHealth(FormModel& model);

// To call after an import or a download has stored draws dated `from` to `to`: checks the draw
// file and reports only what concerns those dates, the faults in one message box, the notes
// in status panel 0. Returns the reported findings.
std::vector<HealthFinding> reportDrawHealth(FormModel& model, QDate from, QDate to);

// "Daten prüfen": shows every finding, or that there is none, in a message box.
void showDrawHealth(FormModel& model);

// The note for the tip page when the newest stored draw is stale, else empty.
QString staleHistoryNote(FormModel& model);
// The days since the newest stored draw when they are more than kStaleAfterDays, else nullopt.
std::optional<qint64> staleHistoryAge(FormModel& model);

} // namespace divoziz
