// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/playedcheck.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLocale>

#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/stake.h"
#include "core/model/uiport.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// `hits` counts, for each of the five drawn numbers, how often it occurs in `row.numbers`. A row
// without a key number never has `keyHit`.
PlayedRowResult checkRow(const PlayedRow& row, const DrawRecord& draw)
{
    PlayedRowResult result;
    result.row = row.row;
    // Each drawn number against the row, as the hit counter counts.
    for (int i = 1; i <= 5; ++i)
        result.hits +=
            static_cast<int>(std::count(row.numbers.begin(), row.numbers.end(), draw.number(i)));
    result.keyHit = row.key && *row.key == draw.key();
    result.category = prizeCategory(result.hits, result.keyHit);
    return result;
}

} // namespace

// The position in kPrizeCategories plus one: Five with key gives 1, and Refund at index 8 gives 9.
int categoryNumber(PrizeCategory category)
{
    return static_cast<int>(categoryIndex(category)) + 1;
}

// Compares day counts over the inclusive window last - 6 .. last, seven days in all: a date with
// day count 100 accepts draws from 94 to 100. Because each match overwrites `found`, the last
// match in `records` order is returned. That is the newest match when the records are stored
// oldest first.
std::optional<DrawRecord> drawPlayedFor(QDate date, const std::vector<DrawRecord>& records)
{
    const double last = dayCountFromDate(date);
    const double first = last - 6;
    std::optional<DrawRecord> found;
    for (const DrawRecord& record : records) {
        if (first <= record.date && record.date <= last)
            found = record;
    }
    return found;
}

// Years are collected before the year filter, so the list still offers every year while one is
// selected. Stake and won amounts count for every selected sheet. Rows are checked, and counted
// under `checked`, only once a matching draw is stored; otherwise `rows` stays empty and `best`
// unset.
PlayedOverview checkPlayedSheets(const PlayedJournal& journal,
                                 const std::vector<DrawRecord>& records,
                                 std::optional<int> year)
{
    PlayedOverview overview;
    overview.notes = journal.notes;
    for (const PlayedSheet& sheet : journal.sheets) {
        if (!overview.years.contains(sheet.drawDate.year()))
            overview.years.append(sheet.drawDate.year());
        if (year && sheet.drawDate.year() != *year)
            continue;
        CheckedSheet checked;
        checked.sheet = sheet;
        checked.draw = drawPlayedFor(sheet.drawDate, records);
        PlayedTotals& totals = overview.totals;
        ++totals.sheets;
        totals.spentCents += sheet.stakeCents;
        totals.wonCents += sheet.wonCents.value_or(0);
        if (checked.draw) {
            ++totals.checked;
            for (const PlayedRow& row : sheet.rows) {
                const PlayedRowResult result = checkRow(row, *checked.draw);
                if (result.category) {
                    ++totals.wins[categoryIndex(*result.category)];
                    // PrizeCategory is listed best first, so the smaller enumerator is the better
                    // category.
                    if (!checked.best || *result.category < *checked.best)
                        checked.best = result.category;
                }
                checked.rows.push_back(result);
            }
        }
        overview.sheets.push_back(std::move(checked));
    }
    std::sort(overview.years.begin(), overview.years.end());
    // A stable sort keeps sheets with the same draw date in journal order, as
    // PlayedOverview::sheets promises.
    std::stable_sort(overview.sheets.begin(),
                     overview.sheets.end(),
                     [](const CheckedSheet& a, const CheckedSheet& b) {
                         return a.sheet.drawDate < b.sheet.drawDate;
                     });
    return overview;
}

// Reads the journal file and the stored draws afresh on every call.
PlayedOverview playedOverview(FormModel& model, std::optional<int> year)
{
    const PlayedJournal journal = readPlayedSheets(playedSheetsPath(model));
    const std::vector<DrawRecord> records = model.storedDraws();
    return checkPlayedSheets(journal, records, year);
}

// The date shown is the draw's date in the short locale format, not the date recorded for the
// sheet. A sheet without a stored draw yields no lines.
QStringList winLines(const CheckedSheet& checked)
{
    QStringList lines;
    if (!checked.draw)
        return lines;
    const QString date = QLocale().toString(checked.draw->qdate(), QLocale::ShortFormat);
    for (const PlayedRowResult& row : checked.rows) {
        if (row.category) {
            lines << QCoreApplication::translate("PlayedSheets",
                                                 "Gewinn am %1: Kategorie %2 in "
                                                 "Reihe %3")
                         .arg(date)
                         .arg(categoryNumber(*row.category))
                         .arg(row.row);
        }
    }
    return lines;
}

// An empty journal returns before the draws are read. Only sheets that have a winning row and are
// not yet marked announced contribute, each with all of its winning rows.
QStringList announcePlayedWins(FormModel& model)
{
    const QString path = playedSheetsPath(model);
    const PlayedJournal journal = readPlayedSheets(path);
    if (journal.sheets.empty())
        return {};
    const std::vector<DrawRecord> records = model.storedDraws();
    QStringList lines;
    QStringList ids;
    for (const CheckedSheet& checked : checkPlayedSheets(journal, records).sheets) {
        if (checked.best && !checked.sheet.announced) {
            lines << winLines(checked);
            ids << checked.sheet.id;
        }
    }
    if (lines.isEmpty())
        return lines;
    // Marked before the message shows, so a second check while it is open announces nothing.
    markWinsAnnounced(path, ids);
    model.ui().showMessage(lines.join(u'\n'));
    return lines;
}

// Seven columns. A missing draw, a sheet without a win, and a won amount the user never entered
// each leave an empty field. Dates use yyyy-MM-dd, and the rows' encodings are joined by spaces.
QList<QStringList> playedCsv(const PlayedOverview& overview)
{
    QList<QStringList> rows{{u"date"_s,
                             u"row_count"_s,
                             u"rows"_s,
                             u"stake"_s,
                             u"draw"_s,
                             u"best_category"_s,
                             u"won"_s}};
    for (const CheckedSheet& checked : overview.sheets) {
        QStringList tips;
        for (const PlayedRow& row : checked.sheet.rows)
            tips << row.encoding();
        rows << QStringList{
            checked.sheet.drawDate.toString(u"yyyy-MM-dd"_s),
            QString::number(static_cast<qsizetype>(checked.sheet.rows.size())),
            tips.join(u' '),
            centsText(checked.sheet.stakeCents),
            checked.draw ? checked.draw->qdate().toString(u"yyyy-MM-dd"_s) : QString(),
            checked.best ? categoryName(*checked.best) : QString(),
            checked.sheet.wonCents ? centsText(*checked.sheet.wonCents) : QString(),
        };
    }
    return rows;
}

} // namespace divoziz
