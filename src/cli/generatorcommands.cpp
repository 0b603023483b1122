// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/generatorcommands.h"

#include <optional>

#include <QCoreApplication>

#include "cli/cliapp.h"
#include "cli/insightcommands.h"
#include "cli/wheelcommands.h"
#include "core/analysis/chartexport.h"
#include "core/analysis/historicalanalysis.h"
#include "core/analysis/systembacktest.h"
#include "core/generator/generationrun.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/scriptedui.h"
#include "core/wheel/wheelsystem.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Each comma-separated part is trimmed: " 2, 5" gives {2, 5}; an empty part, as in "2,,5" or a
// trailing comma, fails toInt and raises the usage error. Repeated rows are kept.
std::vector<int> parseRows(const QString& text)
{
    std::vector<int> rows;
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        const int row = part.trimmed().toInt(&ok);
        if (!ok || row < 1 || row > TipSheet::kRows)
            throw UsageError{u"--lock needs row numbers 1..12 separated by commas: "_s + text};
        rows.push_back(row);
    }
    return rows;
}

// Sets the end date from the command's --from option.
void setStartDate(CliContext& context, const QString& usage)
{
    // Without --from the whole usage line is the error; a date the controls refuse gives the
    // out-of-range notice instead.
    const std::optional<QString> from = context.takeOption(u"--from"_s);
    if (!from)
        throw UsageError{u"usage: divoziz-cli "_s + usage};
    if (!context.model.controls().setEndDate(parseCliDate(*from)))
        throw UsageError{notices::dateOutsideRange()};
}

// An analysis's report on the output and its figures in the CSV file of --csv; exit code 1
// when it did not complete.
int reportAnalysis(CliContext& context,
                   const AnalysisResult& result,
                   const std::optional<QString>& csv)
{
    // An analysis that stopped early prints nothing and writes no CSV file.
    if (result.outcome != AnalysisResult::Outcome::Completed)
        return 1;
    for (const QString& line : result.report)
        context.out << line << u'\n';
    if (csv)
        writeExport(*csv, csvText(result.csv));
    return 0;
}

// A long analysis tells a person at the terminal how far it has come, a line every few
// percent; a script reading the error output gets none of these lines.
class ProgressLines
{
public:
    // A line is printed only when the percentage enters a new 5 % band.
    static constexpr int kStepPercent = 5;

    // Nothing is connected unless the error output is a terminal. The connection belongs to
    // m_receiver and ends with this object, so context and state must outlive it, and the lambda's
    // references are never used after it is gone.
    ProgressLines(CliContext& context, const WorkState& state)
    {
        if (!context.errIsTerminal)
            return;
        QObject::connect(&state, &WorkState::changed, &m_receiver, [this, &context, &state] {
            if (!state.isRunning() || state.total() <= 0)
                return;
            // 37 done of 200 is 18 %: 18/5 = 3 exceeds 12/5 = 2 for a last shown 12 %, so a line
            // is printed, while 14 % would not be. A jump across several bands prints a single
            // line, and nothing under 5 % is ever shown.
            const qint64 percent = state.done() * 100 / state.total();
            if (percent / kStepPercent <= m_shown / kStepPercent)
                return;
            m_shown = percent;
            context.err << QCoreApplication::translate("cli", "%1 % erledigt").arg(percent)
                        << Qt::endl;
        });
    }

private:
    QObject m_receiver;
    qint64 m_shown = 0;
};

} // namespace

int cmdGenerate(CliContext& context)
{
    const QString usage = u"generate [--sheet FILE] [--lock R,R,...]"_s;
    const std::optional<QString> lock = context.takeOption(u"--lock"_s);
    const std::vector<int> rows = lock ? parseRows(*lock) : std::vector<int>{};
    applySheetOption(context);
    context.expectNothingMore(usage);

    TipSheet& sheet = context.model.sheet();
    // The rows are locked on the sheet as the sheet option left it, before the tips are
    // calculated, so their fields are kept.
    for (int row : rows)
        sheet.setLocked(row, true);
    calculateTips(context.model);
    // Every row is printed, locked or not, as one comma-separated line.
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        const std::array<QString, TipSheet::kFields> texts = sheet.rowTexts(row);
        QStringList fields(texts.begin(), texts.end());
        context.out << fields.join(u',') << u'\n';
    }
    context.out << u"status: "_s << context.model.controls().statusText(StatusPanel::Hint) << u'\n';
    return 0;
}

int cmdBacktest(CliContext& context)
{
    const QString usage = u"backtest --from DATE [--baseline N] [--csv FILE] [--numbers LIST "
                          u"--guarantee T/M | --full [--key K | --key-cycle]]"_s;
    setStartDate(context, usage);
    const std::optional<QString> baseline = context.takeOption(u"--baseline"_s);
    const std::optional<QString> csv = context.takeOption(u"--csv"_s);
    int sheets = 0;
    if (baseline) {
        bool ok = false;
        const qlonglong number = baseline->toLongLong(&ok);
        // 0 is refused here; sheets stays 0 only when --baseline is absent, which selects the run
        // without baseline below.
        if (!ok || number < 1 || number > kMaxBaselineSheets)
            throw UsageError{
                QCoreApplication::translate(
                    "cli", "--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2")
                    .arg(kMaxBaselineSheets)
                    .arg(*baseline)};
        sheets = static_cast<int>(number);
    }
    // A system of the player's numbers takes the place of the calculated sheets.
    if (const std::optional<WheelSystem> system = takeWheelSystem(context)) {
        context.expectNothingMore(usage);
        const AnalysisResult result = runSystemBacktest(context.model, *system, sheets);
        for (const QString& line : result.report)
            context.out << line << u'\n';
        if (csv)
            writeExport(*csv, csvText(result.csv));
        return 0;
    }
    context.expectNothingMore(usage);
    // Held in scope for the whole run so that progress is reported while it works.
    const ProgressLines progress(context, context.model.work().backtest);
    // The run's yes/no question is answered yes, and a given seed is the prepared text input.
    context.ui.yesNoAnswers.push_back(true);
    if (context.options.seed)
        context.ui.inputAnswers.push_back(QString::number(*context.options.seed));
    return reportAnalysis(context,
                          sheets > 0 ? runSettingsBacktestWithBaseline(context.model, sheets)
                                     : runSettingsBacktest(context.model),
                          csv);
}

int cmdRepetition(CliContext& context)
{
    const QString usage = u"repetition --from DATE [--threshold N] [--csv FILE]"_s;
    setStartDate(context, usage);
    const std::optional<QString> threshold = context.takeOption(u"--threshold"_s);
    const std::optional<QString> csv = context.takeOption(u"--csv"_s);
    context.expectNothingMore(usage);
    // Every match is answered yes; there may be very many.
    context.ui.keepEvents = false;
    context.ui.defaultYesNo = true;
    // A given threshold is the one prepared text input; without it the run sees no input answer.
    if (threshold)
        context.ui.inputAnswers.push_back(*threshold);
    return reportAnalysis(context, runRepetitionAnalysis(context.model), csv);
}

int cmdPool(CliContext& context)
{
    context.expectNothingMore(u"pool"_s);
    const std::optional<NumberPool> pool = computeNumberPool(context.model);
    // No pool could be computed: exit code 1 with no output.
    if (!pool)
        return 1;
    // Positions 0 through end() inclusive are printed one per line, then end() itself on its own
    // labelled line.
    for (int p = 0; p <= pool->end(); ++p)
        context.out << pool->at(p) << u'\n';
    context.out << u"end: "_s << pool->end() << u'\n';
    return 0;
}

} // namespace divoziz
