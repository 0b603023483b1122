// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <benchmark/benchmark.h>
#include <stdexcept>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "benchsupport.h"
#include "core/analysis/backtestbaseline.h"
#include "core/analysis/datahealth.h"
#include "core/analysis/historicalanalysis.h"
#include "core/analysis/randomness.h"
#include "core/analysis/rulecensus.h"
#include "core/charts/drawcharts.h"
#include "core/charts/tipchart.h"
#include "core/draws/drawimport.h"
#include "core/draws/drawview.h"
#include "core/evaluation/sheetcheck.h"
#include "core/generator/generationrun.h"
#include "core/generator/popularity.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/randomgenerator.h"
#include "core/model/scriptedui.h"
#include "core/platform/clock.h"
#include "core/platform/registryfile.h"
#include "core/platform/valuestore.h"
#include "core/shell/localization.h"
#include "core/shell/settings.h"
#include "core/shell/startup.h"
#include "realhistory.h"

using namespace Qt::StringLiterals;
using namespace divoziz;

using bench::RealHistory;

namespace {

void BM_ReadDrawFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const DrawFile file(dir.path() + u'/');
    file.replaceWith(bench::syntheticDraws(static_cast<int>(state.range(0))),
                     file.orderedRewriteTempPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(file.read());
}
BENCHMARK(BM_ReadDrawFile)->Arg(1100)->Arg(2000);

void BM_ShowDrawOfDate(benchmark::State& state)
{
    QTemporaryDir dir;
    FixedClock clock(QDate(2026, 12, 16));
    ScriptedUi ui;
    FormModel model(dir.path(), clock, ui);
    model.drawFile().replaceWith(bench::syntheticDraws(2000),
                                 model.drawFile().orderedRewriteTempPath());
    model.controls().setEndDate(QDate(2026, 12, 16));
    for (auto _ : state)
        showDrawOfDate(model);
}
BENCHMARK(BM_ShowDrawOfDate);

void BM_OrderedRewrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const DrawFile file(dir.path() + u'/');
    const std::vector<DrawRecord> draws = bench::syntheticDraws(2000);
    file.replaceWith(draws, file.orderedRewriteTempPath());
    for (auto _ : state)
        file.orderedRewrite(draws[1000]);
}
BENCHMARK(BM_OrderedRewrite);

void BM_RandomNextBelow(benchmark::State& state)
{
    RandomGenerator random;
    for (auto _ : state)
        benchmark::DoNotOptimize(random.nextBelow(54u));
}
BENCHMARK(BM_RandomNextBelow);

// A model whose window takes every one of 2,000 synthetic draws, stored in its draw file.
struct ChartBench
{
    ChartBench()
        : clock(QDate(2046, 12, 31))
        , model(dir.path(), clock, ui)
        , draws(bench::syntheticDraws(2000))
    {
        model.drawFile().replaceWith(draws, model.drawFile().orderedRewriteTempPath());
        model.controls().setChartStartDate(FormControls::kMinimumDate);
        model.controls().setEndDate(QDate(2046, 12, 31));
    }

    QTemporaryDir dir;
    FixedClock clock;
    ScriptedUi ui;
    FormModel model;
    std::vector<DrawRecord> draws;
};

using FileChart = void (*)(FormModel&);
using DrawsChart = void (*)(FormModel&, const std::vector<DrawRecord>&);

void BM_ChartFromFile(benchmark::State& state, FileChart routine)
{
    ChartBench bench;
    for (auto _ : state)
        routine(bench.model);
}

void BM_ChartFromDraws(benchmark::State& state, DrawsChart routine)
{
    ChartBench bench;
    for (auto _ : state)
        routine(bench.model, bench.draws);
}

#define DIVOZIZ_CHART_BENCH(routine)                                                               \
    BENCHMARK_CAPTURE(BM_ChartFromFile, routine, static_cast<FileChart>(&routine));                \
    BENCHMARK_CAPTURE(BM_ChartFromDraws, routine, static_cast<DrawsChart>(&routine))

DIVOZIZ_CHART_BENCH(showNumberChart);
DIVOZIZ_CHART_BENCH(showCrossSumChart);
DIVOZIZ_CHART_BENCH(showPairChart);
DIVOZIZ_CHART_BENCH(showTripleChart);
DIVOZIZ_CHART_BENCH(showQuadrupleChart);
DIVOZIZ_CHART_BENCH(showOverdueChart);
DIVOZIZ_CHART_BENCH(showKeyChart);
DIVOZIZ_CHART_BENCH(showOverdueKeyChart);

void BM_TipChart(benchmark::State& state)
{
    ChartBench bench;
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        for (int column = 1; column <= 5; ++column)
            bench.model.sheet().setField(row, column, QString::number(row + 10 * (column - 1)));
        bench.model.sheet().setField(row, TipSheet::kKeyColumn, QString::number(row % 10));
    }
    for (auto _ : state)
        showTipChart(bench.model);
}
BENCHMARK(BM_TipChart);

// Twelve rows that must share exactly one number with each other: the run uses its whole
// default limit of 50,000 candidates (all other options at their defaults). With "beliebte
// Reihen meiden" at its designed highest score, the same run measures the cost of the
// popularity of every candidate that reaches the rule.
void runWholeLimit(benchmark::State& state, bool avoidPopular)
{
    RealHistory h;
    h.model.controls().setPosition(Spin::RowCount, 12);
    h.model.controls().setPosition(Spin::MaximumOverlap, 1);
    h.model.controls().setChecked(Check::AvoidPopular, avoidPopular);
    for (auto _ : state) {
        h.model.random().setSeed(1);
        calculateTips(h.model);
        if (h.model.controls().statusText(StatusPanel::Hint) !=
            h.model.message(MessageId::LimitReached))
            state.SkipWithError("the run did not reach its limit");
    }
    state.SetItemsProcessed(state.iterations() * h.model.LaufMax);
}

void BM_GenerationRunWholeLimit(benchmark::State& state)
{
    runWholeLimit(state, false);
}
BENCHMARK(BM_GenerationRunWholeLimit)->Unit(benchmark::kMillisecond);

void BM_GenerationRunWholeLimitAvoidingPopular(benchmark::State& state)
{
    runWholeLimit(state, true);
}
BENCHMARK(BM_GenerationRunWholeLimitAvoidingPopular)->Unit(benchmark::kMillisecond);

// Twelve rows with the default options; the run completes the sheet.
void BM_GenerationRunDefaults(benchmark::State& state)
{
    RealHistory h;
    h.model.controls().setPosition(Spin::RowCount, 12);
    for (auto _ : state) {
        h.model.random().setSeed(1);
        calculateTips(h.model);
    }
}
BENCHMARK(BM_GenerationRunDefaults)->Unit(benchmark::kMillisecond);

// The settings back-test over the last 1,000 draws of the history: 1,000 weekly passes of
// the default five rows.
void BM_SettingsBacktest(benchmark::State& state)
{
    RealHistory h;
    const std::vector<DrawRecord> records = h.model.drawFile().read().records;
    const QDate from = records[records.size() - 1000].qdate();
    h.ui.keepEvents = false;
    for (auto _ : state) {
        h.model.controls().setEndDate(from);
        h.ui.yesNoAnswers.push_back(true);
        h.ui.inputAnswers.push_back(u"4711"_s);
        const AnalysisResult result = runSettingsBacktest(h.model);
        if (result.outcome != AnalysisResult::Outcome::Completed ||
            !result.report.last().startsWith(u"Ziehungen : 1000 "_s))
            state.SkipWithError("the back-test did not make 1,000 passes");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SettingsBacktest)->Unit(benchmark::kMillisecond);

// The whole rule table (every active rule alone and all together over the 31,625,100 rows, and
// the rejected draws of the window) on the real history with the default rules, reading the
// draw file as the command does.
void BM_RuleCensusDefaults(benchmark::State& state)
{
    RealHistory h;
    for (auto _ : state) {
        const RuleCensus census = ruleCensus(h.model.controls(), h.model.storedDraws());
        if (census.possibleRows != 31625100 || census.rules.empty())
            state.SkipWithError("the census did not count every row");
    }
}
BENCHMARK(BM_RuleCensusDefaults)->Unit(benchmark::kMillisecond);

// The same with the key number counting as a hit (CheckBox31): the history rules then mark the
// combinations one number short of their limit per key number.
void BM_RuleCensusKeyCounts(benchmark::State& state)
{
    RealHistory h;
    h.model.controls().setChecked(Check::KeyCountsAsHit, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(ruleCensus(h.model.controls(), h.model.storedDraws()));
}
BENCHMARK(BM_RuleCensusKeyCounts)->Unit(benchmark::kMillisecond);

// The randomness report over the whole real history, reading the draw file as the command does.
void BM_RandomnessReport(benchmark::State& state)
{
    RealHistory h;
    h.model.controls().setChartStartDate(FormControls::kMinimumDate);
    for (auto _ : state) {
        const RandomnessReport report = randomnessReport(h.model.controls(), h.model.storedDraws());
        if (report.draws != 1114 || report.tests.size() != 4 || !report.tests[3].computed)
            state.SkipWithError("the report did not cover the whole history");
    }
}
BENCHMARK(BM_RandomnessReport)->Unit(benchmark::kMillisecond);

// The popularity of one candidate row, as the rule computes it, over a spread of rows.
void BM_PopularityOfACandidate(benchmark::State& state)
{
    RealHistory h;
    const DrawnRows drawn(h.model.drawFile().read().records);
    RandomGenerator random;
    random.setSeed(3);
    std::vector<std::array<int, 5>> rows;
    for (int i = 0; i < 1024; ++i) {
        std::array<int, 5> row{};
        quint64 mask = 0;
        for (int k = 0; k < 5;) {
            const int n = static_cast<int>(random.nextBelow(54u)) + 1;
            if (((mask >> n) & 1u) == 0) {
                mask |= quint64{1} << n;
                row[static_cast<size_t>(k++)] = n;
            }
        }
        std::sort(row.begin(), row.end());
        rows.push_back(row);
    }
    size_t i = 0;
    for (auto _ : state) {
        const std::array<int, 5>& row = rows[i++ & 1023];
        quint64 mask = 0;
        for (int n : row)
            mask |= quint64{1} << n;
        benchmark::DoNotOptimize(popularityOf(row, mask, drawn.drawnBy(mask, 1e9)).score);
    }
}
BENCHMARK(BM_PopularityOfACandidate);

void BM_DrawHealthCheck(benchmark::State& state)
{
    RealHistory h;
    for (auto _ : state)
        benchmark::DoNotOptimize(checkDrawHealth(h.model.storedDraws(), h.model.today()));
}
BENCHMARK(BM_DrawHealthCheck)->Unit(benchmark::kMillisecond);

// The baseline's simulation: 1,000 random sheets of five rows over 1,000 weeks.
void BM_BacktestBaseline(benchmark::State& state)
{
    std::vector<BacktestWeek> weeks(1000);
    for (size_t i = 0; i < weeks.size(); ++i) {
        weeks[i].draw = {0, 3, 9, 17, 30, 41, 0, static_cast<int>(i % 10), 0};
        weeks[i].statistik[0][0] = 3;
        weeks[i].statistik[1][0] = 2;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(computeBaseline(weeks, 1000, 4711));
}
BENCHMARK(BM_BacktestBaseline)->Unit(benchmark::kMillisecond);

void BM_Komplettcheck(benchmark::State& state)
{
    ChartBench bench;
    FormModel& model = bench.model;
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        for (int column = 1; column <= 5; ++column)
            model.sheet().setField(row, column, QString::number(55 - row - 4 * (column - 1)));
        model.sheet().setField(row, TipSheet::kKeyColumn, QString::number(row % 10));
    }
    const int drawn[] = {3, 9, 17, 30, 41};
    for (size_t i = 1; i <= 5; ++i)
        model.Zahl[i] = drawn[i - 1];
    model.Zahl[7] = 4;
    model.sortieren = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(Komplettcheck(model).best);
}
BENCHMARK(BM_Komplettcheck);

// Applying a language to all windows: the base file, its translation, the radio items and the
// messages, read and applied; English and Russian in turn, so every text changes.
void BM_ApplyLanguage(benchmark::State& state)
{
    QTemporaryDir dir;
    bench::copyLanguageFiles(dir.path());
    FixedClock clock(QDate(2024, 6, 1));
    ScriptedUi ui;
    FormModel model(dir.path(), clock, ui);
    bool english = true;
    for (auto _ : state) {
        chooseLanguage(model, english ? 2 : 6);
        english = !english;
    }
}
BENCHMARK(BM_ApplyLanguage)->Unit(benchmark::kMillisecond);

// A key of the settings' size: 29 bools, 19 spinner positions, the 72 tip fields and 45 others
// (slip positions, window, print font, prices, proxy, addresses, the chart start date).
KeyValues settingsSizedKey(int variant)
{
    KeyValues key;
    for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                  16, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31})
        key.setBoolean(u"Chekcbox"_s + QString::number(n), (n + variant) % 2 == 0);
    for (int n = 1; n <= 19; ++n)
        key.setInteger(u"UpDown"_s + QString::number(n), n + variant);
    for (int n = 1; n <= 79; ++n) {
        if ((n >= 37 && n <= 42) || n == 55)
            continue;
        key.setText(u"Edit"_s + QString::number(n), QString::number(1 + (n + variant) % 54));
    }
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 21, 23})
        key.setText(u"Edit"_s + QString::number(n) + u"F8"_s, QString::number(200 + n));
    for (const QString& name : {u"NeuerSchein"_s,
                                u"Land"_s,
                                u"height"_s,
                                u"width"_s,
                                u"TippTop"_s,
                                u"TippLeft"_s,
                                u"Sprache"_s,
                                u"RadioGroup1"_s,
                                u"RadioF8"_s,
                                u"Onlineabgabe"_s,
                                u"DruckFontColor"_s,
                                u"DruckFontSize"_s,
                                u"Browser"_s})
        key.setInteger(name, 600 + variant);
    key.setBinary(u"DruckSchrift"_s, QByteArray(1, '\0'));
    key.setBinary(u"DateTimePicker2"_s, QByteArray::fromHex("0000000000e0e240"));
    for (const QString& name : {u"DruckFontName"_s,
                                u"ZWEIPREIS"_s,
                                u"EINPREIS"_s,
                                u"URLEdit"_s,
                                u"ProxyHostEdit"_s,
                                u"ProxyPortEdit"_s,
                                u"ServiceBase"_s,
                                u"HomePage"_s,
                                u"ProductPage"_s,
                                u"ResultsPage"_s,
                                u"InstallerDownload"_s})
        key.setText(name, u"https://www.zelvane.example/divoziz/"_s + QString::number(variant));
    return key;
}

// Opening the key from its file and reading every value with its type, as the load does.
void BM_SettingsKeyLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const ValueStore store(dir.path());
    const KeyValues values = settingsSizedKey(0);
    {
        StoreKey key = store.openKey(ValueStore::kProgramKey);
        for (const NamedValue& v : values.list())
            key.set(v.name, v.value);
        key.save();
    }
    state.counters["values"] = static_cast<double>(values.count());
    for (auto _ : state) {
        const StoreKey key = store.openKey(ValueStore::kProgramKey);
        qint64 sum = 0;
        for (const NamedValue& v : values.list()) {
            switch (v.value.type()) {
            case RegistryType::Integer:
                sum += key.integer(v.name).value_or(0);
                break;
            case RegistryType::Text:
                sum += key.text(v.name).value_or(QString()).size();
                break;
            default:
                sum += key.binary(v.name).value_or(QByteArray()).size();
                break;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SettingsKeyLoad)->Unit(benchmark::kMicrosecond);

// Writing every value, all changed, and saving: lock, read the file again, write it, commit.
void BM_SettingsKeySave(benchmark::State& state)
{
    QTemporaryDir dir;
    const ValueStore store(dir.path());
    StoreKey key = store.openKey(ValueStore::kProgramKey);
    int variant = 0;
    for (auto _ : state) {
        for (const NamedValue& v : settingsSizedKey(++variant).list())
            key.set(v.name, v.value);
        key.save();
    }
}
BENCHMARK(BM_SettingsKeySave)->Unit(benchmark::kMicrosecond);

// The same work without the disk: parsing and formatting the file's text alone.
void BM_SettingsFileParse(benchmark::State& state)
{
    const QByteArray bytes = formatRegistryFile(
        {{u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz"_s, settingsSizedKey(0), {}}});
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(parseRegistryFile(bytes));
}
BENCHMARK(BM_SettingsFileParse)->Unit(benchmark::kMicrosecond);

void BM_SettingsFileFormat(benchmark::State& state)
{
    const std::vector<RegistrySection> sections{
        {u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz"_s, settingsSizedKey(0), {}}};
    for (auto _ : state)
        benchmark::DoNotOptimize(formatRegistryFile(sections));
}
BENCHMARK(BM_SettingsFileFormat)->Unit(benchmark::kMicrosecond);

// A model with every stored value away from its design: a full sheet, changed rules.
void fillForSettings(FormModel& model, int variant)
{
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        for (int column = 1; column <= TipSheet::kFields; ++column)
            model.sheet().setField(row,
                                   column,
                                   QString::number(column == TipSheet::kKeyColumn
                                                       ? (row + variant) % 10
                                                       : 1 + (row * 7 + column + variant) % 54));
    }
    for (const ControlSpec& spec : controlTable())
        model.controls().setValue(spec, spec.minimum + (spec.number + variant) % 2);
    model.controls().setText(u"ProxyHostEdit"_s, u"proxy.example"_s);
    model.controls().setChartStartDate(QDate(2010, 3, 7));
}

// The create step's load of the whole key: open the key from its file, then read every value
// into the model in the load order.
void BM_LoadSettings(benchmark::State& state)
{
    QTemporaryDir dir;
    const ValueStore store(dir.path());
    FixedClock clock(QDate(2024, 6, 1));
    ScriptedUi ui;
    FormModel model(dir.path(), clock, ui);
    createForm(model, 447);
    fillForSettings(model, 1);
    StoreKey written = store.openKey(ValueStore::kProgramKey);
    if (!saveSettings(model, written, true).isEmpty())
        throw std::runtime_error("saving the settings failed");
    state.counters["values"] = static_cast<double>(written.count());
    for (auto _ : state) {
        const StoreKey key = store.openKey(ValueStore::kProgramKey);
        loadSettings(model, key);
        benchmark::DoNotOptimize(model.sheet().field(12, 6));
    }
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The close handler's save of the whole key, with a changed sheet each time so every save
// writes: lock, read the file again, write it beside, sync, replace.
void BM_SaveSettings(benchmark::State& state)
{
    QTemporaryDir dir;
    const ValueStore store(dir.path());
    FixedClock clock(QDate(2024, 6, 1));
    ScriptedUi ui;
    FormModel model(dir.path(), clock, ui);
    createForm(model, 447);
    StoreKey key = store.openKey(ValueStore::kProgramKey);
    int variant = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillForSettings(model, ++variant);
        state.ResumeTiming();
        if (!saveSettings(model, key, true).isEmpty())
            throw std::runtime_error("saving the settings failed");
    }
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
