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
#include "core/model/readdraws.h"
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
qint64 drawsAfter(FormModel& model, QDate date)
{
    const double day = dayCountFromDate(date);
    qint64 count = 0;
    for (const DrawRecord& record : readDraws(model))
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

AnalysisResult settingsBacktest(FormModel& model, int baselineSheets)
{
    FormControls& controls = model.controls();
    UiPort& ui = model.ui();
    AnalysisResult result;
    if (!ui.askYesNo(model.message(42),
                     model.message(40) + u' ' + shortDate(model, controls.dateTimePicker1()) +
                         u' ' + model.message(41)))
        return result;

    const ListOptionRestorer restorer(controls);
    controls.setChecked(Check::ShowSelectionList, false);
    QDate cur = controls.dateTimePicker1();
    showDrawOfDate(model);
    const QString answer =
        ui.inputBox(model.message(35), model.message(36), QString::number(model.random().seed()));

    const std::optional<Seed> seed = parseSeed(answer);
    if (!seed) {
        ui.showMessage(model.message(46));
        result.outcome = AnalysisResult::Outcome::Failed;
        return result;
    }
    const qint32 bits = static_cast<qint32>(seed->bits);
    model.random().setSeed(bits);
    controls.setStatusText(1, model.message(37) + u' ' + seed->text + u' ' + model.message(38));

    std::array<std::array<qint32, 3>, 7> sum{};
    QDate prev = model.today();
    qint32 passes = 0;
    // Each pass moves the end date on to a later draw, so there are never more passes than
    // draws and one; a draw file whose dates go backwards or that the end date cannot follow (a
    // date before the pickers' minimum) would otherwise keep the loop going for ever. Without a
    // draw the runs have nothing to move through: no pass.
    const qint64 draws = static_cast<qint64>(readDraws(model).size());
    const qint64 maximumPasses = draws == 0 ? 0 : draws + 1;
    WorkProgress progress(model, std::min(drawsAfter(model, cur) + 1, maximumPasses), false);
    while (passes < maximumPasses && prev != cur) {
        prev = cur;
        model.random().setSeed(bits);
        calculateTips(model);
        // Closing the window stops the run under way and the back-test with it: no report.
        if (model.isClosing()) {
            result.outcome = AnalysisResult::Outcome::Stopped;
            return result;
        }
        controls.setDateTimePicker1(controls.dateTimePicker1().addDays(7));
        showDrawOfDate(model);
        ++passes;
        for (size_t h = 0; h <= 5; ++h) {
            for (size_t k = 0; k <= 2; ++k)
                sum[h][k] += model.Statistik[h][k];
        }
        result.weeks.push_back({model.Zahl, model.Statistik});
        cur = controls.dateTimePicker1();
        if (!progress.advance(passes)) {
            controls.setStatusText(1, insight::stopped());
            result.weeks.clear();
            result.outcome = AnalysisResult::Outcome::Stopped;
            return result;
        }
    }

    QStringList& lines = result.report;
    const QString star = model.message(33);
    lines << model.message(43) << QString();
    lines << model.message(44) + u"\t1x "_s + star + u"\t2x "_s + star;
    for (size_t h = 0; h <= 5; ++h) {
        lines << QString::number(h) + u"x\t=> "_s + QString::number(sum[h][0]) + u"\t\t=> "_s +
                     QString::number(sum[h][1]) + u"\t\t=> "_s + QString::number(sum[h][2]);
    }
    const int tips = controls.position(Spin::RowCount);
    lines << QString();
    lines << model.message(7) + QString::number(passes) + u"      "_s + model.message(28) +
                 u": "_s + QString::number(tips) + u" => "_s +
                 QString::number(qint64(tips) * passes) + model.message(45);
    result.csv << QStringList{u"hits"_s, u"without_key"_s, u"with_key"_s, u"third"_s};
    for (size_t h = 0; h <= 5; ++h) {
        result.csv << QStringList{QString::number(h),
                                  QString::number(sum[h][0]),
                                  QString::number(sum[h][1]),
                                  QString::number(sum[h][2])};
    }
    result.csv << QStringList{u"passes"_s, QString::number(passes)}
               << QStringList{u"rows_per_pass"_s, QString::number(tips)};
    if (baselineSheets > 0) {
        progress.setTotal(passes + baselineSheets);
        const BacktestBaseline baseline = computeBaseline(
            result.weeks, baselineSheets, static_cast<quint32>(bits), [&](int done) {
                return progress.advance(passes + done);
            });
        if (baseline.stopped) {
            controls.setStatusText(1, insight::stopped());
            result.report.clear();
            result.csv.clear();
            result.weeks.clear();
            result.outcome = AnalysisResult::Outcome::Stopped;
            return result;
        }
        lines << baselineReport(baseline);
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

AnalysisResult runRepetitionAnalysis(FormModel& model)
{
    FormControls& controls = model.controls();
    UiPort& ui = model.ui();
    TipSheet& sheet = model.sheet();
    AnalysisResult result;
    const QDate chosen = controls.dateTimePicker1();
    if (!ui.askYesNo(model.message(57),
                     model.message(55) + u' ' + shortDate(model, chosen) + u' ' +
                         model.message(56)))
        return result;

    showDrawOfDate(model);
    ui.setActivePage(Page::Tips);
    QDate last = controls.dateTimePicker1().addDays(10);
    const QString answer = ui.inputBox(model.message(58), model.message(59), u"5"_s);
    const int threshold = toInteger(answer);

    std::array<qint32, 7> earlier{};
    std::array<qint32, 7> following{};
    const auto count = [](std::array<qint32, 7>& histogram, int hits) {
        ++histogram[static_cast<size_t>(std::clamp(hits, 0, 6))];
    };
    {
        const BusyCursor busy(ui);
        bool firstPass = true;
        const bool any = !readDraws(model).empty();
        WorkProgress progress(model, drawsAfter(model, model.Datum1) + 1);
        qint64 step = 0;
        while (any && last > model.Datum1) {
            sheet.clearAll();
            for (int column = 1; column <= 5; ++column)
                sheet.setField(1, column, QString::number(model.Zahl[static_cast<size_t>(column)]));
            sheet.setField(1, TipSheet::kKeyColumn, QString::number(model.Zahl[7]));
            controls.setStatusText(0, shortDate(model, last));
            controls.setStatusText(1, shortDate(model, model.Datum1));
            ui.repaint();

            model.chart().clear();
            model.chart().publish();
            // The window's start is inclusive, its end exclusive.
            const double from = dayCountFromDate(firstPass ? chosen : controls.dateTimePicker2());
            const double to = dayCountFromDate(model.Datum1);
            const std::array<QString, TipSheet::kFields> tip = sheet.rowTexts(1);
            for (const DrawRecord& record : readDraws(model)) {
                if (!progress.advance(step)) {
                    controls.setStatusText(1, insight::stopped());
                    result.outcome = AnalysisResult::Outcome::Stopped;
                    return result;
                }
                last = record.qdate();
                if (!(from <= record.date && record.date < to))
                    continue;
                model.Datum1 = record.qdate();
                for (int i = 1; i <= 8; ++i)
                    model.Zahl[static_cast<size_t>(i)] = record.value(i);
                Zettelcheck(model, tip[0], tip[1], tip[2], tip[3], tip[4], tip[5]);
                count(earlier, model.Gewinn);
                if (model.Gewinn >= threshold &&
                    !ui.askYesNo(model.message(62),
                                 model.message(60) + u" :  "_s + shortDate(model, record.qdate()) +
                                     u". "_s + model.message(61))) {
                    result.outcome = AnalysisResult::Outcome::Stopped;
                    return result;
                }
            }
            nextDraw(model);
            count(following, model.Gewinn);
            firstPass = false;
            ++step;
        }
    }

    QStringList& lines = result.report;
    lines << model.message(63);
    for (size_t h = 0; h <= 5; ++h)
        lines << QString::number(h) + u"x    =>"_s + QString::number(earlier[h]);
    lines << u" "_s;
    lines << model.message(64);
    for (size_t h = 0; h <= 5; ++h)
        lines << QString::number(h) + u"x    =>"_s + QString::number(following[h]);
    result.csv << QStringList{u"hits"_s, u"earlier_draws"_s, u"next_draw"_s};
    for (size_t h = 0; h <= 5; ++h) {
        result.csv << QStringList{
            QString::number(h), QString::number(earlier[h]), QString::number(following[h])};
    }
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
