// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/playercommands.h"

#include "cli/cliapp.h"
#include "cli/insightcommands.h"
#include "core/analysis/chartexport.h"
#include "core/analysis/playedcheck.h"
#include "core/analysis/randomness.h"
#include "core/generator/popularity.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/stake.h"
#include "core/model/tipsheet.h"
#include "core/platform/commanderror.h"
#include "core/sheet/playedsheets.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// One usage text shared by every played action, thrown on any wrong argument count.
constexpr auto kPlayedUsage = u"usage: divoziz-cli played add [--sheet FILE] [--date DATE] | "
                              u"list [--year YYYY] | check [--year YYYY]";

QString isoDate(QDate date)
{
    // A fixed yyyy-MM-dd form, whatever the locale.
    return date.toString(u"yyyy-MM-dd"_s);
}

// Without --year the result is nullopt. A given value must be an integer from 1 to 9999, else it
// is a UsageError, e.g. "--year 0" or "--year abc".
std::optional<int> takeYear(CliContext& context)
{
    const std::optional<QString> text = context.takeOption(u"--year"_s);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int year = text->toInt(&ok);
    if (!ok || year < 1 || year > 9999)
        throw UsageError{u"--year needs a year: "_s + *text};
    return year;
}

// Notes go to the error stream, keeping them out of the tab-separated output.
void printNotes(CliContext& context, const QStringList& notes)
{
    for (const QString& note : notes)
        context.err << note << Qt::endl;
}

void printTotals(CliContext& context, const PlayedTotals& totals)
{
    QTextStream& out = context.out;
    out << u"sheets\t"_s << totals.sheets << u'\n';
    out << u"checked\t"_s << totals.checked << u'\n';
    out << u"spent\t"_s << centsText(totals.spentCents) << u'\n';
    // Only categories with at least one win are listed; wins is indexed in the order of
    // kPrizeCategories.
    for (size_t i = 0; i < kPrizeCategories.size(); ++i) {
        if (totals.wins[i] > 0)
            out << u"win\t"_s << categoryName(kPrizeCategories[i]) << u'\t' << totals.wins[i]
                << u'\n';
    }
    out << u"won\t"_s << centsText(totals.wonCents) << u'\n';
    out << u"balance\t"_s << centsText(totals.balanceCents()) << u'\n';
}

int playedAdd(CliContext& context)
{
    // --date is optional; without it recordPlayedSheet gets nullopt for the date.
    const std::optional<QString> dateText = context.takeOption(u"--date"_s);
    const std::optional<QDate> date =
        dateText ? std::optional<QDate>(parseCliDate(*dateText)) : std::nullopt;
    applySheetOption(context);
    // Exactly one positional must remain: the "add" word itself, which cmdPlayed leaves in the
    // arguments.
    if (context.positionals().size() != 1)
        throw UsageError{QString::fromUtf16(kPlayedUsage)};
    const RecordResult result = recordPlayedSheet(context.model, PlayedVia::Marked, date);
    const PlayedSheet& sheet = result.sheet;
    // Recorded and AlreadyRecorded both exit with 0; only NothingToRecord falls through to the
    // error below.
    switch (result.outcome) {
    case RecordOutcome::Recorded:
        context.out << u"recorded\t"_s << isoDate(sheet.drawDate) << u'\t'
                    << static_cast<qsizetype>(sheet.rows.size()) << u'\t'
                    << centsText(sheet.stakeCents) << u'\n';
        return 0;
    case RecordOutcome::AlreadyRecorded:
        context.out << u"already recorded\t"_s << isoDate(sheet.drawDate) << u'\n';
        return 0;
    case RecordOutcome::NothingToRecord:
        break;
    }
    // Reached for NothingToRecord, and for any outcome the switch does not name.
    throw CommandError(u"no row of the sheet can be played (five numbers 1..54 and a key)"_s);
}

int playedList(CliContext& context)
{
    const std::optional<int> year = takeYear(context);
    if (context.positionals().size() != 1)
        throw UsageError{QString::fromUtf16(kPlayedUsage)};
    const PlayedOverview overview = playedOverview(context.model, year);
    // Notes are printed before the table, on the error stream.
    printNotes(context, overview.notes);
    for (const CheckedSheet& checked : overview.sheets) {
        const PlayedSheet& sheet = checked.sheet;
        // Columns: date, row count, stake, result, winnings. The result is "pending" without a
        // draw, else the best category, or '-' when no row won; winnings show '-' while unset.
        context.out << isoDate(sheet.drawDate) << u'\t' << static_cast<qsizetype>(sheet.rows.size())
                    << u'\t' << centsText(sheet.stakeCents) << u'\t'
                    << (!checked.draw  ? u"pending"_s
                        : checked.best ? categoryName(*checked.best)
                                       : u"-"_s)
                    << u'\t' << (sheet.wonCents ? centsText(*sheet.wonCents) : u"-"_s) << u'\n';
    }
    printTotals(context, overview.totals);
    return 0;
}

int playedCheck(CliContext& context)
{
    const std::optional<int> year = takeYear(context);
    if (context.positionals().size() != 1)
        throw UsageError{QString::fromUtf16(kPlayedUsage)};
    const PlayedOverview overview = playedOverview(context.model, year);
    printNotes(context, overview.notes);
    for (const CheckedSheet& checked : overview.sheets) {
        // Sheets without a known draw are left out of the per-row list.
        if (!checked.draw)
            continue;
        for (const PlayedRowResult& row : checked.rows) {
            // Hits and key print together, e.g. three hits with the key as "3+1".
            context.out << isoDate(checked.sheet.drawDate) << u'\t' << row.row << u'\t' << row.hits
                        << u'+' << (row.keyHit ? 1 : 0) << u'\t'
                        << (row.category ? categoryName(*row.category) : u"-"_s) << u'\n';
        }
    }
    printTotals(context, overview.totals);
    return 0;
}

} // namespace

int cmdRandomness(CliContext& context)
{
    const std::optional<QString> csv = context.takeOption(u"--csv"_s);
    context.expectNothingMore(u"randomness [--start DATE] [--end DATE] [--csv FILE]"_s);
    const RandomnessReport report =
        randomnessReport(context.model.controls(), context.model.storedDraws());
    // The report lines are always printed; the CSV file is written only when --csv was given,
    // after the printing.
    for (const QString& line : report.lines())
        context.out << line << u'\n';
    if (csv)
        writeExport(*csv, csvText(report.csv()));
    return 0;
}

int cmdPopularity(CliContext& context)
{
    applySheetOption(context);
    context.expectNothingMore(u"popularity [--sheet FILE]"_s);
    FormModel& model = context.model;
    // DrawnRows is built once from the stored draws and passed to the check of every row.
    const DrawnRows drawn(model.storedDraws());
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        context.out << row;
        // A row without a popularity result prints only its number; the others add the score and
        // the reasons joined by "; ".
        if (const std::optional<Popularity> popularity =
                sheetRowPopularity(model.sheet(), model.controls().endDate(), row, drawn))
            context.out << u'\t' << popularity->score << u'\t'
                        << popularity->reasons().join(u"; "_s);
        context.out << u'\n';
    }
    return 0;
}

int cmdPlayed(CliContext& context)
{
    const QStringList& arguments = context.options.arguments;
    // The first argument picks the action, and an empty list or an unknown word is a usage error.
    // The action word stays in the arguments, which is why each action expects exactly one
    // positional.
    const QString action = arguments.isEmpty() ? QString() : arguments.first();
    if (action == u"add"_s)
        return playedAdd(context);
    if (action == u"list"_s)
        return playedList(context);
    if (action == u"check"_s)
        return playedCheck(context);
    throw UsageError{QString::fromUtf16(kPlayedUsage)};
}

} // namespace divoziz
