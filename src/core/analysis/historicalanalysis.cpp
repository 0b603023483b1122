// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/historicalanalysis.h"

#include <algorithm>
#include <array>

#include "core/analysis/chartexport.h"
#include "core/analysis/insighttexts.h"
#include "core/analysis/workprogress.h"
#include "core/draws/drawview.h"
#include "core/evaluation/hitcounter.h"
#include "core/generator/generationrun.h"
#include "core/generator/luckynumber.h"
#include "core/model/busycursor.h"
#include "core/model/chartdata.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/shellopen.h"
#include "core/model/uiport.h"
#include "core/platform/integertext.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

QString shortDate(const FormModel& model, QDate date)
{
    return model.locale().toString(date, QLocale::ShortFormat);
}

void saveReport(const FormModel& model, const AnalysisResult& result)
{
    writeFileAtomically(analysisReportPath(model), crlfText(result.report));
    writeFileAtomically(analysisCsvPath(model), csvText(result.csv));
}

// Draws stored after `date`: about the steps an analysis starting there makes.
qint64 drawsAfter(const std::vector<DrawRecord>& records, QDate date)
{
    const double day = dayCountFromDate(date);
    qint64 count = 0;
    for (const DrawRecord& record : records)
        count += record.date > day ? 1 : 0;
    return count;
}

// Puts CheckBox20 back however the back-test ends.
class ListOptionRestorer
{
public:
    explicit ListOptionRestorer(FormControls& controls)
        : m_controls(controls)
        , m_checked(controls.isChecked(Check::ShowSelectionList))
    {}
    ~ListOptionRestorer() { m_controls.setChecked(Check::ShowSelectionList, m_checked); }
    ListOptionRestorer(const ListOptionRestorer&) = delete;
    ListOptionRestorer& operator=(const ListOptionRestorer&) = delete;

private:
    FormControls& m_controls;
    bool m_checked;
};

} // namespace

QString analysisReportPath(const FormModel& model)
{
    return model.Home + u"Test.rtf"_s;
}

QString analysisCsvPath(const FormModel& model)
{
    return model.Home + u"Test.csv"_s;
}

namespace {

// Asks for the seed of the back-test's runs and sets it; a text that is no seed shows message
// 46 and gives nothing.
std::optional<qint32> askBacktestSeed(FormModel& model)
{
    UiPort& ui = model.ui();
    const QString answer = ui.inputBox(model.message(MessageId::LuckyNumberTitle),
                                       model.message(MessageId::LuckyNumberPrompt),
                                       QString::number(model.random().seed()));
    const std::optional<Seed> seed = parseSeed(answer);
    if (!seed) {
        ui.showMessage(model.message(MessageId::SeedInputError));
        return std::nullopt;
    }
    const qint32 bits = static_cast<qint32>(seed->bits);
    model.random().setSeed(bits);
    model.controls().setStatusText(StatusPanel::Hint,
                                   model.message(MessageId::LuckyNumber) + u' ' + seed->text +
                                       u' ' + model.message(MessageId::LuckyNumberSet));
    return bits;
}

// The back-test's report: the summed statistic of `passes` passes of `tips` rows each.
QStringList
backtestReport(const MessageTable& messages, const HitStatistic& sum, qint32 passes, int tips)
{
    QStringList lines;
    const QString star = messages.text(MessageId::Stars);
    lines << messages.text(MessageId::BacktestReportTitle) << QString();
    lines << messages.text(MessageId::WithoutStars) + u"\t1x "_s + star + u"\t2x "_s + star;
    for (size_t h = 0; h <= 5; ++h) {
        lines << QString::number(h) + u"x\t=> "_s + QString::number(sum[h][0]) + u"\t\t=> "_s +
                     QString::number(sum[h][1]) + u"\t\t=> "_s + QString::number(sum[h][2]);
    }
    lines << QString();
    lines << messages.text(MessageId::DrawCount) + QString::number(passes) + u"      "_s +
                 messages.text(MessageId::Tip) + u": "_s + QString::number(tips) + u" => "_s +
                 QString::number(qint64(tips) * passes) + messages.text(MessageId::Rows);
    return lines;
}

QList<QStringList> backtestCsv(const HitStatistic& sum, qint32 passes, int tips)
{
    QList<QStringList> csv{{u"hits"_s, u"without_key"_s, u"with_key"_s, u"third"_s}};
    for (size_t h = 0; h <= 5; ++h) {
        csv << QStringList{QString::number(h),
                           QString::number(sum[h][0]),
                           QString::number(sum[h][1]),
                           QString::number(sum[h][2])};
    }
    csv << QStringList{u"passes"_s, QString::number(passes)}
        << QStringList{u"rows_per_pass"_s, QString::number(tips)};
    return csv;
}

// The comparison with `sheets` random sheets after the report and its figures, counted on
// `progress` after the `passes` passes. Returns false, adding nothing, when it was stopped.
bool addBaseline(
    AnalysisResult& result, int sheets, quint32 seed, WorkProgress& progress, qint32 passes)
{
    progress.setTotal(passes + sheets);
    const BacktestBaseline baseline = computeBaseline(
        result.weeks, sheets, seed, [&](int done) { return progress.advance(passes + done); });
    if (baseline.stopped)
        return false;
    result.report << baselineReport(baseline);
    for (size_t h = 0; h <= 5; ++h) {
        result.csv << QStringList{u"expected_random"_s,
                                  QString::number(h),
                                  QString::number(baseline.expected[h][0], 'f', 4),
                                  QString::number(baseline.expected[h][1], 'f', 4)};
    }
    result.csv << QStringList{u"rules_hits"_s, QString::number(baseline.rulesHits)}
               << QStringList{u"expected_random_hits"_s,
                              QString::number(baseline.expectedHits, 'f', 4)}
               << QStringList{u"random_sheets"_s, QString::number(baseline.sheets)}
               << QStringList{u"random_sheets_at_least_as_good"_s,
                              QString::number(baseline.atLeastAsGood)}
               << QStringList{u"better_than_chance"_s, baseline.better ? u"yes"_s : u"no"_s};
    return true;
}

// The back-test's passes from the chosen date `cur` on, at most `maximumPasses`: a run, the
// next week's draw shown and the sheet checked against it, the statistic summed. Returns false
// when the window closed or the stop button ended them.
bool runBacktestPasses(FormModel& model,
                       qint32 bits,
                       QDate cur,
                       qint64 maximumPasses,
                       WorkProgress& progress,
                       AnalysisResult& result,
                       HitStatistic& sum,
                       qint32& passes)
{
    FormControls& controls = model.controls();
    WorkState& state = model.work().backtest;
    QDate prev = model.today();
    while (passes < maximumPasses && prev != cur) {
        prev = cur;
        state.setCurrentDate(cur);
        model.random().setSeed(bits);
        calculateTips(model);
        // Closing the window stops the run under way and the back-test with it: no report.
        if (model.isClosing())
            return false;
        controls.setEndDate(controls.endDate().addDays(7));
        const SheetCheck check = showDrawOfDate(model);
        ++passes;
        for (size_t h = 0; h <= 5; ++h) {
            for (size_t k = 0; k <= 2; ++k)
                sum[h][k] += check.statistic[h][k];
        }
        result.weeks.push_back({check.draw, check.statistic});
        cur = controls.endDate();
        if (!progress.advance(passes)) {
            controls.setStatusText(StatusPanel::Hint, insight::stopped());
            result.weeks.clear();
            return false;
        }
    }
    return true;
}

AnalysisResult settingsBacktest(FormModel& model, int baselineSheets)
{
    FormControls& controls = model.controls();
    UiPort& ui = model.ui();
    AnalysisResult result;
    if (!ui.askYesNo(model.message(MessageId::BacktestTitle),
                     model.message(MessageId::BacktestQuestion) + u' ' +
                         shortDate(model, controls.endDate()) + u' ' +
                         model.message(MessageId::BacktestQuestionEnd)))
        return result;

    const ListOptionRestorer restorer(controls);
    controls.setChecked(Check::ShowSelectionList, false);
    // The passes start from the chosen date, before the view moves the picker to its draw.
    const QDate chosen = controls.endDate();
    showDrawOfDate(model);
    const std::optional<qint32> bits = askBacktestSeed(model);
    if (!bits) {
        result.outcome = AnalysisResult::Outcome::Failed;
        return result;
    }

    // Each pass moves the end date on to a later draw, so there are never more passes than
    // draws and one; a draw file whose dates go backwards or that the end date cannot follow (a
    // date before the pickers' minimum) would otherwise keep the loop going for ever. Without a
    // draw the runs have nothing to move through: no pass.
    const std::vector<DrawRecord> stored = model.readDraws();
    const qint64 draws = static_cast<qint64>(stored.size());
    const qint64 maximumPasses = draws == 0 ? 0 : draws + 1;
    WorkProgress progress(model.work().backtest,
                          controls,
                          ui,
                          std::min(drawsAfter(stored, chosen) + 1, maximumPasses),
                          false);
    HitStatistic sum{};
    qint32 passes = 0;
    if (!runBacktestPasses(model, *bits, chosen, maximumPasses, progress, result, sum, passes)) {
        result.outcome = AnalysisResult::Outcome::Stopped;
        return result;
    }
    const int tips = controls.position(Spin::RowCount);
    result.report = backtestReport(model.messages(), sum, passes, tips);
    result.csv = backtestCsv(sum, passes, tips);
    if (baselineSheets > 0 &&
        !addBaseline(result, baselineSheets, static_cast<quint32>(*bits), progress, passes)) {
        controls.setStatusText(StatusPanel::Hint, insight::stopped());
        result.report.clear();
        result.csv.clear();
        result.weeks.clear();
        result.outcome = AnalysisResult::Outcome::Stopped;
        return result;
    }
    saveReport(model, result);
    openWrittenFile(ui, analysisReportPath(model));
    result.outcome = AnalysisResult::Outcome::Completed;
    return result;
}

} // namespace

AnalysisResult runSettingsBacktest(FormModel& model)
{
    return settingsBacktest(model, 0);
}

AnalysisResult runSettingsBacktestWithBaseline(FormModel& model, int sheets)
{
    return settingsBacktest(model, sheets);
}

namespace {

using Histogram = std::array<qint32, 7>;

// A pass of the repetition analysis begins: the shown draw becomes row 1 of an otherwise empty
// sheet, the status bar shows `last` and the draw's date, and the chart is emptied.
void showRepetitionPass(FormModel& model, QDate last)
{
    TipSheet& sheet = model.sheet();
    FormControls& controls = model.controls();
    sheet.clearAll();
    for (int column = 1; column <= 5; ++column)
        sheet.setField(1, column, QString::number(model.Zahl[static_cast<size_t>(column)]));
    sheet.setField(1, TipSheet::kKeyColumn, QString::number(model.Zahl[7]));
    controls.setStatusText(StatusPanel::Status, shortDate(model, last));
    controls.setStatusText(StatusPanel::Hint, shortDate(model, model.Datum1));
    model.ui().repaint();
    model.chart().clear();
    model.chart().publish();
}

QStringList
repetitionReport(const MessageTable& messages, const Histogram& earlier, const Histogram& following)
{
    QStringList lines;
    lines << messages.text(MessageId::RepetitionEarlierReport);
    for (size_t h = 0; h <= 5; ++h)
        lines << QString::number(h) + u"x    =>"_s + QString::number(earlier[h]);
    lines << u" "_s;
    lines << messages.text(MessageId::RepetitionNextReport);
    for (size_t h = 0; h <= 5; ++h)
        lines << QString::number(h) + u"x    =>"_s + QString::number(following[h]);
    return lines;
}

// The repetition analysis's figures: per number of hits, the earlier draws and the next draws.
QList<QStringList> repetitionCsv(const Histogram& earlier, const Histogram& following)
{
    QList<QStringList> csv{{u"hits"_s, u"earlier_draws"_s, u"next_draw"_s}};
    for (size_t h = 0; h <= 5; ++h) {
        csv << QStringList{
            QString::number(h), QString::number(earlier[h]), QString::number(following[h])};
    }
    return csv;
}

} // namespace

AnalysisResult runRepetitionAnalysis(FormModel& model)
{
    FormControls& controls = model.controls();
    UiPort& ui = model.ui();
    TipSheet& sheet = model.sheet();
    AnalysisResult result;
    const QDate chosen = controls.endDate();
    if (!ui.askYesNo(model.message(MessageId::RepetitionTitle),
                     model.message(MessageId::RepetitionQuestion) + u' ' +
                         shortDate(model, chosen) + u' ' +
                         model.message(MessageId::RepetitionQuestionEnd)))
        return result;

    // The hit counter's last count: the next draw's count comes from the sheet check, which
    // keeps it when it can judge no row.
    int lastHits = showDrawOfDate(model).lastHits().value_or(0);
    ui.setActivePage(Page::Tips);
    QDate last = controls.endDate().addDays(10);
    const QString answer = ui.inputBox(model.message(MessageId::RepetitionThresholdTitle),
                                       model.message(MessageId::RepetitionThresholdPrompt),
                                       u"5"_s);
    const int threshold = toInteger(answer);

    Histogram earlier{};
    Histogram following{};
    const auto count = [](Histogram& histogram, int hits) {
        ++histogram[static_cast<size_t>(std::clamp(hits, 0, 6))];
    };
    {
        const BusyCursor busy(ui);
        bool firstPass = true;
        const std::vector<DrawRecord> stored = model.readDraws();
        const bool any = !stored.empty();
        WorkState& state = model.work().analysis;
        WorkProgress progress(state, controls, ui, drawsAfter(stored, model.Datum1) + 1);
        qint64 step = 0;
        while (any && last > model.Datum1) {
            state.setCurrentDate(model.Datum1);
            showRepetitionPass(model, last);
            // The window's start is inclusive, its end exclusive.
            const double from = dayCountFromDate(firstPass ? chosen : controls.chartStartDate());
            const double to = dayCountFromDate(model.Datum1);
            const TipSheet::RowTexts tip = sheet.rowTexts(1);
            for (const DrawRecord& record : model.readDraws()) {
                if (!progress.advance(step)) {
                    controls.setStatusText(StatusPanel::Hint, insight::stopped());
                    result.outcome = AnalysisResult::Outcome::Stopped;
                    return result;
                }
                last = record.qdate();
                if (!(from <= record.date && record.date < to))
                    continue;
                // Each draw compared becomes the shown draw; where the analysis stops, it stays.
                model.Datum1 = record.qdate();
                model.Zahl = record.values();
                lastHits = Zettelcheck(tip, model.Zahl).count;
                count(earlier, lastHits);
                if (lastHits >= threshold &&
                    !ui.askYesNo(model.message(MessageId::RepetitionFoundTitle),
                                 model.message(MessageId::RepetitionFound) + u" :  "_s +
                                     shortDate(model, record.qdate()) + u". "_s +
                                     model.message(MessageId::RepetitionContinue))) {
                    result.outcome = AnalysisResult::Outcome::Stopped;
                    return result;
                }
            }
            lastHits = nextDraw(model).lastHits().value_or(lastHits);
            count(following, lastHits);
            firstPass = false;
            ++step;
        }
    }

    result.report = repetitionReport(model.messages(), earlier, following);
    result.csv = repetitionCsv(earlier, following);
    saveReport(model, result);
    openWrittenFile(ui, analysisReportPath(model));
    result.outcome = AnalysisResult::Outcome::Completed;
    return result;
}

void backtestSettings(FormModel& model)
{
    runSettingsBacktest(model);
}

void analyseRepetitions(FormModel& model)
{
    runRepetitionAnalysis(model);
}

void backtestSettingsWithBaseline(FormModel& model)
{
    runSettingsBacktestWithBaseline(model, kDefaultBaselineSheets);
}

} // namespace divoziz
