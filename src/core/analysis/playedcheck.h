// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/analysis/prizecategories.h"
#include "core/model/drawrecord.h"
#include "core/sheet/playedsheets.h"

namespace divoziz {

class FormModel;

// "Kategorie N" of the win message: 1 for 5 + Nº Clave down to 9 for the refund.
int categoryNumber(PrizeCategory category);

// The draw a sheet recorded for `date` is played for: the newest stored draw dated in the seven
// days up to that date. Draws are weekly and the hand-over names its tip file a week after the
// end date, so that is the draw of the week the sheet was played in; a date that is itself a
// draw day gives that draw.
std::optional<DrawRecord> drawPlayedFor(QDate date, const std::vector<DrawRecord>& records);

struct PlayedRowResult
{
    int row = 0;
    int hits = 0;
    bool keyHit = false;
    std::optional<PrizeCategory> category;
};

// A recorded sheet with its draw, once that is stored, and each row against it.
struct CheckedSheet
{
    PlayedSheet sheet;
    std::optional<DrawRecord> draw;
    std::vector<PlayedRowResult> rows;
    std::optional<PrizeCategory> best;
};

struct PlayedTotals
{
    int sheets = 0;
    int checked = 0;
    qint64 spentCents = 0;
    std::array<int, kPrizeCategories.size()> wins{}; // winning rows per category, best first
    qint64 wonCents = 0;                             // the amounts the user entered

    qint64 balanceCents() const { return wonCents - spentCents; }
};

struct PlayedOverview
{
    std::vector<CheckedSheet> sheets; // by draw date, then in recorded order
    PlayedTotals totals;
    QList<int> years; // the years of all recorded sheets, ascending
    QStringList notes;
};

// Every recorded sheet (of `year` only, when given) against the stored draws.
PlayedOverview checkPlayedSheets(const PlayedJournal& journal,
                                 const std::vector<DrawRecord>& records,
                                 std::optional<int> year = std::nullopt);
// The same for the program folder's journal and draw file.
PlayedOverview playedOverview(FormModel& model, std::optional<int> year = std::nullopt);

// The message of a sheet's wins: a line "Gewinn am …: Kategorie N in Reihe R" per winning row.
QStringList winLines(const CheckedSheet& checked);

// After a download or a rebuild that stored draws, and on demand: the wins of recorded sheets
// whose draw is now stored are shown in one message, each sheet's only once. Returns the lines
// shown (none when nothing new was won).
QStringList announcePlayedWins(FormModel& model);

// The overview as CSV rows: a header, then a row per sheet.
QList<QStringList> playedCsv(const PlayedOverview& overview);

} // namespace divoziz
