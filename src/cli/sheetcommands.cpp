// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheetcommands.h"

#include "cli/cliapp.h"
#include "cli/insightcommands.h"
#include "core/analysis/chartexport.h"
#include "core/analysis/historysearch.h"
#include "core/analysis/prizecategories.h"
#include "core/draws/drawview.h"
#include "core/evaluation/sheetcheck.h"
#include "core/model/formmodel.h"
#include "core/model/scriptedui.h"
#include "core/model/tipsheet.h"
#include "core/sheet/tipfiles.h"
#include "core/sheet/tipprintout.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The sheet of --sheet, or else an empty sheet with the draw of the end date shown, as the
// desktop program stands after its start.
void prepareSheet(CliContext& context, const QString& usage)
{
    // applySheetOption returns false when no sheet was loaded, and then the draw of the end date
    // is shown; the positional check comes after the option is taken.
    if (!applySheetOption(context))
        showDrawOfDate(context.model);
    if (!context.positionals().isEmpty())
        throw UsageError{u"usage: divoziz-cli "_s + usage};
}

} // namespace

int cmdEvaluate(CliContext& context)
{
    // --csv is taken before prepareSheet checks the positionals.
    const std::optional<QString> csv = context.takeOption(u"--csv"_s);
    prepareSheet(context, u"evaluate [--sheet FILE] [--end DATE] [--csv FILE]"_s);
    const TipSheet& sheet = context.model.sheet();
    // Rows are numbered from 1 to kRows, the numbering that rowTexts, hitsDisplay and
    // crossSumDisplay take.
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        QStringList fields;
        for (const QString& text : sheet.rowTexts(row))
            fields.append(text);
        context.out << row << u". "_s << fields.join(u',') << u" | "_s << sheet.hitsDisplay(row)
                    << u" | "_s << sheet.crossSumDisplay(row) << u'\n';
    }
    // The sheet is already checked; a second check changes nothing and yields the score.
    context.out << u"score: "_s << Komplettcheck(context.model).best << u'\n';
    // The CSV is built after the printout, from the checked sheet and the model's Zahl.
    if (csv)
        writeExport(*csv, csvText(evaluationCsv(context.model.sheet(), context.model.Zahl)));
    return 0;
}

int cmdSearch(CliContext& context)
{
    // --threshold is not parsed here; it is queued as the answer to an input question that the
    // search asks through the scripted UI.
    if (const std::optional<QString> threshold = context.takeOption(u"--threshold"_s))
        context.ui.inputAnswers.push_back(*threshold);
    const std::optional<QString> csv = context.takeOption(u"--csv"_s);
    QStringList& args = context.options.arguments;
    // removeAll both detects and removes every copy of the flag, so a repeated --categories is
    // accepted.
    const bool categories = args.removeAll(u"--categories"_s) > 0;
    prepareSheet(context, u"search [--sheet FILE] [--threshold N] [--categories] [--csv FILE]"_s);
    // Yes/no questions asked during the search are answered yes.
    context.ui.defaultYesNo = true;
    std::vector<HistorySearchHit> hits;
    // Each hit is printed as it arrives and also kept, so the CSV written afterwards holds the
    // same hits in the same order.
    searchHistory(context.model, [&](const HistorySearchHit& hit) {
        context.out << hit.date.toString(u"yyyy-MM-dd"_s) << u' ' << hit.row << u' ' << hit.count;
        if (categories) {
            // With --categories, a hit that falls in no prize category prints "-".
            const std::optional<PrizeCategory> category = prizeCategory(hit.hits, hit.keyHit);
            context.out << u' ' << (category ? categoryName(*category) : u"-"_s);
        }
        context.out << u'\n';
        hits.push_back(hit);
    });
    if (csv)
        writeExport(*csv, csvText(searchCsv(hits)));
    return 0;
}

int cmdPrint(CliContext& context)
{
    prepareSheet(context, u"print [--sheet FILE] [--end DATE]"_s);
    printTips(context.model);
    // Prints the path of the printout under the model's Home folder.
    context.out << tipPrintoutPath(context.model.Home) << u'\n';
    return 0;
}

} // namespace divoziz
