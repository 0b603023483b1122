// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/insightcommands.h"

#include <QLocale>

#include "cli/cliapp.h"
#include "core/analysis/datahealth.h"
#include "core/analysis/insighttexts.h"
#include "core/analysis/prizecategories.h"
#include "core/analysis/rulecensus.h"
#include "core/draws/drawview.h"
#include "core/model/formmodel.h"
#include "core/model/tipsheet.h"
#include "core/platform/textfiles.h"
#include "core/shell/drawupdate.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The odds column has one form in every language, as scripts read it.
QLocale columnLocale()
{
    // cmdOdds and cmdCategories both format odds with this one fixed locale, so the column does
    // not depend on the system's locale.
    return QLocale(QLocale::German, QLocale::Germany);
}

} // namespace

void writeExport(const QString& path, const QByteArray& bytes)
{
    // All exports of the commands write through this one call.
    writeFileAtomically(path, bytes);
}

int cmdRules(CliContext& context)
{
    context.expectNothingMore(u"rules [--end DATE]"_s);
    // Rejects extra arguments before the census is computed.
    const RuleCensus census = ruleCensus(context.model.controls(), context.model.storedDraws());
    // Each rule by its caption; the last column names the control that --set switches or sets.
    for (const RuleCensusLine& line : census.rules) {
        // Tab-separated columns: caption, passing count, rejected count, control name.
        context.out << line.caption << u'\t' << line.passing << u'\t' << line.rejected << u'\t'
                    << line.name << u'\n';
    }
    // A closing line for all rules together; its two empty trailing columns keep the same column
    // count as the rows above.
    context.out << insight::censusAllRules() << u'\t' << census.allPassing << u"\t\t\n"_s;
    // Notes go to the error stream, so standard output holds only the table.
    for (const QString& note : census.notes)
        context.err << note << Qt::endl;
    return 0;
}

int cmdCheck(CliContext& context)
{
    context.expectNothingMore(u"check"_s);
    bool problem = false;
    // Every finding is printed; the exit code is 1 if any of them is a problem, else 0, so scripts
    // can test it.
    for (const HealthFinding& finding : checkDrawFile(context.model)) {
        context.out << finding.line() << u'\n';
        problem = problem || finding.isProblem();
    }
    return problem ? 1 : 0;
}

int cmdOdds(CliContext& context)
{
    context.expectNothingMore(u"odds"_s);
    // One line per prize category: name, number of rows in it, odds.
    for (PrizeCategory category : kPrizeCategories) {
        context.out << categoryName(category) << u'\t' << rowsInCategory(category) << u'\t'
                    << oddsText(category, columnLocale()) << u'\n';
    }
    return 0;
}

int cmdCategories(CliContext& context)
{
    const QString usage = u"categories [--sheet FILE] [--end DATE]"_s;
    // When applySheetOption reports that no sheet was applied, showDrawOfDate is called on the
    // model instead; both run before expectNothingMore.
    if (!applySheetOption(context))
        showDrawOfDate(context.model);
    context.expectNothingMore(usage);
    // Rows run from 1 to TipSheet::kRows. A row without a result prints only its number; a row
    // without a category prints hits, key flag and '-'.
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        const std::optional<RowCategory> result =
            rowCategory(context.model.sheet().rowTexts(row), context.model.Zahl);
        context.out << row;
        if (result) {
            context.out << u'\t' << result->hits << u'\t' << (result->keyHit ? 1 : 0) << u'\t';
            if (result->category)
                context.out << categoryName(*result->category) << u'\t'
                            << oddsText(*result->category, columnLocale());
            else
                context.out << u"-"_s;
        }
        context.out << u'\n';
    }
    return 0;
}

} // namespace divoziz
