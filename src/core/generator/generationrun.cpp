// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/generationrun.h"

#include <QObject>

#include "core/charts/drawcharts.h"
#include "core/draws/drawview.h"
#include "core/evaluation/sheetcheck.h"
#include "core/generator/candidaterules.h"
#include "core/generator/keynumber.h"
#include "core/generator/numberselection.h"
#include "core/generator/runoptions.h"
#include "core/generator/statisticsphase.h"
#include "core/model/chartdata.h"
#include "core/model/formmodel.h"
#include "core/model/numberselectionmodel.h"
#include "core/model/uiport.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// Finds the last three draws through the draw view: the draw of the end date, then two steps
// back, each moving the view and checking the sheet; then shows the draw of the end date again.
// With fewer than three draws the first draw is found again. `records` is the draw file as
// the run reads it.
PastDraws findPastDraws(FormModel& model, std::vector<DrawRecord>& records)
{
    PastDraws past;
    const QDate end = model.controls().endDate();
    // Reads the draw file itself: without one it makes one and downloads.
    past.draws[0] = showDrawOfDate(model).draw;
    records = model.readDraws();
    past.draws[1] = previousDraw(model, records).draw;
    past.draws[2] = previousDraw(model, records).draw;
    model.controls().setEndDate(end);
    showDrawOfDate(model, records);
    return past;
}

namespace {

const QString kStartButton = control::name(control::kCalculateButton);

// The statistics phase of a run as the user follows it: each step's chart drawn with its
// message, the chart page where the step shows it, a repaint, then the step's threshold lines;
// then, with `CheckBox20`, the pool in the number selection list. Returns false when the list
// was cancelled, which ends the run.
bool runStatisticsPhase(FormModel& model,
                        const std::vector<DrawRecord>& draws,
                        const PastDraws& past,
                        NumberPool& pool)
{
    FormControls& controls = model.controls();
    UiPort& ui = model.ui();
    StatisticsPhase phase = buildNumberPool(controls, draws, past);
    for (const StatisticsStep& step : phase.steps) {
        if (step.message) {
            controls.setStatusText(StatusPanel::Hint, model.message(*step.message));
            showDrawChart(model, step.chart, step.statistics);
            if (step.showsChartPage)
                ui.setActivePage(Page::Chart);
            ui.repaint();
            ui.setBusy(true);
        }
        for (const QString& line : step.statusLines)
            controls.setStatusText(StatusPanel::Hint, line);
    }
    if (phase.neighbours)
        controls.setStatusText(StatusPanel::Hint, model.message(MessageId::NeighbourStep));
    pool = std::move(phase.pool);

    if (!controls.isChecked(Check::ShowSelectionList))
        return true;
    NumberSelectionModel& list = model.numberSelection();
    fillSelectionFromPool(model, pool.positions(), pool.end());
    const SelectionResult result = list.showModal(ui);
    ui.setBusy(true);
    if (result == SelectionResult::Retry) {
        pool.setEnd(rebuildPoolFromSelection(model, pool.positions()));
        pool.setFillCount(pool.end());
    } else if (result != SelectionResult::Ok) {
        return false;
    }
    return true;
}

// Makes a draw the draw-history rules compared the shown draw's date and numbers, as they
// leave it.
void showComparedDraw(FormModel& model, const DrawRecord& record)
{
    model.Datum1 = record.qdate();
    model.Zahl = record.values();
}

// One run, from the start of a click to the end step.
class GenerationRun
{
public:
    GenerationRun(FormModel& model, std::chrono::nanoseconds eventInterval)
        : m_model(model)
        , m_controls(model.controls())
        , m_state(model.work().run)
        , m_eventInterval(eventInterval)
    {}

    void execute();

private:
    enum class ChartShown
    {
        Earlier, // what the statistics phase left
        Cleared,
        KeyDistribution,
        KeyOverdue,
    };

    void start();
    void finish();
    void restoreCommands();
    void rowPhase();
    std::optional<Candidate> candidateLoop(int row);
    // Between two candidates for which the loop has more to do (events, the forced pair, a
    // relaxation step, the limit), a candidate that fails the sheet rules changes nothing but
    // the counter and the random generator: such candidates are drawn here without the rest.
    // True when one passes the sheet rules; it is in `candidate`, and counted.
    bool drawQuietly(int row, Candidate& candidate);
    int chooseKey();
    void relax();
    // No stop has been asked for.
    bool isRunning() const { return !m_state.isStopRequested(); }
    const RunOptions& options();
    void letEventsRun();
    void flush();
    void showKeyChart(KeyChooser::Chart chart);
    void reportProgress();

    FormModel& m_model;
    FormControls& m_controls;
    WorkState& m_state;
    std::chrono::nanoseconds m_eventInterval;
    std::chrono::steady_clock::time_point m_lastEvents{};

    // Saved at the start and restored at the end.
    bool m_savedForcedPair = false;
    int m_savedLastDraw = 0;
    int m_savedSecondLastDraw = 0;
    int m_savedNeverDrawn = 0;
    QList<QString> m_disabledCommands;

    DrawHistory m_history;
    PastDraws m_past;
    std::array<NumberRow, 3> m_pastRows{};
    NumberPool m_pool;
    bool m_poolUsable = false;
    bool m_poolFitsMasks = false;
    bool m_starved = false;
    std::array<NumberRow, 13> m_table{};
    std::optional<KeyChooser> m_keys;
    qint32 m_counter = 0;
    // The chart options' key depends on the options alone; it is chosen again when they were
    // read again.
    bool m_keyKnown = false;
    int m_knownKey = 0;
    ChartShown m_knownKeyChart = ChartShown::Earlier; // Earlier: no chart read

    // Options are re-read whenever a control changes.
    QObject m_watch;
    RunOptions m_options;
    bool m_optionsStale = true;
    int m_optionsReads = 0;
    int m_keyOptionsRead = -1;

    // What a candidate left on screen, written to the model before events run, before a
    // repaint and at the end, instead of for every candidate.
    bool m_lineStale = false;
    int m_lineRow = 0;
    Candidate m_lineCandidate;
    bool m_shownStale = false;
    int m_shownIndex = -1;
    ChartShown m_chartWanted = ChartShown::Earlier;
    ChartShown m_chartActual = ChartShown::Earlier;
};

void GenerationRun::execute()
{
    start();
    try {
        std::vector<DrawRecord> records;
        m_past = findPastDraws(m_model, records);
        for (size_t i = 0; i < 3; ++i)
            m_pastRows[i] = NumberRow::of(m_past.draws[i]);
        m_history = DrawHistory(std::move(records));

        m_model.sheet().clearAll();
        m_table.fill(NumberRow::of(std::array<int, 5>{}));
        m_pool.clear();

        if (!runStatisticsPhase(m_model, m_history.records(), m_past, m_pool)) {
            m_controls.setText(kStartButton, m_model.Tippsberechnen);
            m_model.sortieren = true;
            m_model.ui().setBusy(false);
            restoreCommands();
            m_state.finish();
            return;
        }
        rowPhase();
        finish();
    } catch (...) {
        // Leave the program able to start the next run.
        m_model.sortieren = true;
        m_controls.setChecked(Check::ForcedPair, m_savedForcedPair);
        m_controls.setPosition(Spin::LastDrawMaximum, m_savedLastDraw);
        m_controls.setPosition(Spin::SecondLastDrawMaximum, m_savedSecondLastDraw);
        m_controls.setPosition(Spin::NeverDrawnHits, m_savedNeverDrawn);
        m_controls.setText(kStartButton, m_model.Tippsberechnen);
        m_model.ui().setBusy(false);
        restoreCommands();
        m_state.finish();
        throw;
    }
}

void GenerationRun::start()
{
    m_state.start();
    m_state.setCurrentDate(m_controls.endDate());
    m_controls.setText(kStartButton, m_model.message(MessageId::Stop));
    m_model.sortieren = false;
    m_model.LaufMax = m_controls.position(Spin::RunLimitThousands) * 1000;
    m_savedForcedPair = m_controls.isChecked(Check::ForcedPair);
    m_savedLastDraw = m_controls.position(Spin::LastDrawMaximum);
    m_savedSecondLastDraw = m_controls.position(Spin::SecondLastDrawMaximum);
    m_savedNeverDrawn = m_controls.position(Spin::NeverDrawnHits);
    m_model.ui().setBusy(true);
    for (const QString& name : commandsLockedDuringRun()) {
        if (m_controls.isEnabled(name)) {
            m_controls.setEnabled(name, false);
            m_disabledCommands.append(name);
        }
    }

    auto optionsChanged = [this] { m_optionsStale = true; };
    QObject::connect(&m_controls, &FormControls::checkBoxChanged, &m_watch, optionsChanged);
    QObject::connect(&m_controls, &FormControls::spinnerChanged, &m_watch, optionsChanged);
    QObject::connect(&m_controls, &FormControls::keyOptionChanged, &m_watch, optionsChanged);
    QObject::connect(&m_controls, &FormControls::datePickerChanged, &m_watch, optionsChanged);
}

void GenerationRun::restoreCommands()
{
    for (const QString& name : m_disabledCommands)
        m_controls.setEnabled(name, true);
    m_disabledCommands.clear();
}

const RunOptions& GenerationRun::options()
{
    if (m_optionsStale) {
        m_options = RunOptions::read(m_controls);
        m_optionsStale = false;
        ++m_optionsReads;
    }
    return m_options;
}

void GenerationRun::rowPhase()
{
    m_controls.setStatusText(StatusPanel::Hint, m_model.message(MessageId::RowPhaseBegins));
    m_counter = 0;
    // From here the run counts its candidates, which is what the overdue key chart and the
    // progress bar follow.
    reportProgress();
    m_model.ui().setActivePage(Page::Tips);
    m_poolUsable = m_pool.distinctNumbers() >= 5;
    m_poolFitsMasks = poolFitsMasks(m_pool);
    m_keys.emplace(m_history.records(), m_model.random());

    TipSheet& sheet = m_model.sheet();
    int row1Key = 0;
    for (int r = 1; r <= TipSheet::kRows; ++r) {
        if (sheet.isLocked(r)) {
            std::array<int, 5> numbers{};
            for (int column = 1; column <= 5; ++column) {
                numbers[static_cast<size_t>(column - 1)] =
                    parseInteger(sheet.field(r, column)).value_or(0);
            }
            m_table[static_cast<size_t>(r)] = NumberRow::of(numbers);
        } else {
            std::optional<Candidate> accepted;
            if (r == 1 ||
                (r <= m_controls.position(Spin::RowCount) && m_counter < m_model.LaufMax)) {
                if (m_poolUsable)
                    accepted = candidateLoop(r);
                else
                    m_starved = true;
                if (m_counter >= m_model.LaufMax)
                    accepted.reset();
            }
            const std::array<int, 5> numbers = accepted ? accepted->z() : std::array<int, 5>{};
            for (int column = 1; column <= 5; ++column)
                sheet.setField(
                    r, column, QString::number(numbers[static_cast<size_t>(column - 1)]));
            // A row left without numbers has no cross sum to show.
            sheet.setCrossSumDisplay(r, accepted ? QString::number(accepted->crossSum) : QString());
            if (r == 1)
                row1Key = accepted ? accepted->key : 0;
            sheet.setField(r,
                           TipSheet::kKeyColumn,
                           r == 1 ? QString::number(row1Key)
                                  : sheet.field(1, TipSheet::kKeyColumn));
            m_table[static_cast<size_t>(r)] = NumberRow::of(numbers);
        }
        flush();
        m_model.ui().repaint();
    }
}

int GenerationRun::chooseKey()
{
    const RunOptions& o = options();
    if (!m_keyKnown || m_keyOptionsRead != m_optionsReads) {
        m_knownKey = m_keys->choose(o, m_past);
        m_knownKeyChart = ChartShown::Earlier;
        const KeyChooser::Chart chart = m_keys->lastChart();
        if (chart != KeyChooser::Chart::None) {
            m_knownKeyChart = chart == KeyChooser::Chart::Distribution ? ChartShown::KeyDistribution
                                                                       : ChartShown::KeyOverdue;
            // A chart counted afresh is drawn at once, as its routine draws it.
            if (m_keys->countedChart()) {
                showKeyChart(chart);
                m_chartActual = m_knownKeyChart;
            }
        }
        // The random option takes a random value for every candidate.
        m_keyKnown = o.keyOption != 0;
        m_keyOptionsRead = m_optionsReads;
    }
    if (m_knownKeyChart != ChartShown::Earlier)
        m_chartWanted = m_knownKeyChart;
    return m_knownKey;
}

std::optional<Candidate> GenerationRun::candidateLoop(int row)
{
    while (m_counter < m_model.LaufMax && isRunning()) {
        // Reading the clock costs about as much as drawing a candidate: with an interval it is
        // read for every 64th candidate only, a few microseconds apart.
        if (m_eventInterval.count() == 0 || (m_counter & 63) == 0)
            letEventsRun();
        ++m_counter;
        if (m_counter == m_model.LaufMax / 2)
            m_controls.setChecked(Check::ForcedPair, false);
        // Rows 1 and 2 never relax.
        if (row >= 3)
            relax();

        // The candidate is drawn where the status line takes it from.
        Candidate& candidate = m_lineCandidate;
        candidate.key = 10;
        if (m_poolFitsMasks)
            drawCandidate(m_model.random(), m_pool, candidate);
        else
            candidate.row.values = drawCandidateNumbers(m_model.random(), m_pool);
        if (isRunning())
            candidate.key = chooseKey();
        if (!m_poolFitsMasks)
            candidate.finish();
        m_lineStale = true;
        m_lineRow = row;

        if (row >= 2 && !passesSheetRules(candidate, row, m_table, options()) &&
            !drawQuietly(row, candidate))
            continue;
        HistoryTrace trace;
        const bool passes =
            passesRowRules(candidate, row, options(), m_past, m_pastRows, m_history, trace);
        if (trace.scanned)
            m_chartWanted = ChartShown::Cleared;
        if (trace.lastShown >= 0) {
            m_shownStale = true;
            m_shownIndex = trace.lastShown;
        }
        if (passes)
            return candidate;
    }
    return std::nullopt;
}

bool GenerationRun::drawQuietly(int row, Candidate& candidate)
{
    // Only with the key known for the options in force: the random key draws per candidate.
    if (!m_poolFitsMasks || m_eventInterval.count() == 0 || candidate.key == 10 || !m_keyKnown ||
        m_optionsStale || m_keyOptionsRead != m_optionsReads)
        return false;
    // The next candidate for which the loop does more: events run before every 64th, then
    // the forced pair, the relaxation steps and the limit.
    const qint32 limit = m_model.LaufMax;
    qint32 end = ((m_counter + 63) & ~63) + 1;
    const auto stopAt = [this, &end](qint32 n) {
        if (n > m_counter && n < end)
            end = n;
    };
    stopAt(limit / 2);
    if (row >= 3) {
        stopAt(limit - 20000);
        stopAt(limit - 10000);
        stopAt(limit - 5000);
    }
    stopAt(limit + 1);
    RandomGenerator& random = m_model.random();
    while (m_counter + 1 < end) {
        ++m_counter;
        drawCandidate(random, m_pool, candidate);
        if (passesSheetRules(candidate, row, m_table, m_options))
            return true;
    }
    return false;
}

void GenerationRun::showKeyChart(KeyChooser::Chart chart)
{
    showDrawChart(m_model, KeyChooser::drawChart(chart), m_keys->statistics(chart));
}

void GenerationRun::relax()
{
    const qint32 limit = m_model.LaufMax;
    if (m_counter == limit - 20000)
        m_controls.setPosition(Spin::NeverDrawnHits, 6);
    if (m_counter == limit - 10000) {
        m_controls.setPosition(Spin::SecondLastDrawMaximum, 2);
        m_controls.setPosition(Spin::LastDrawMaximum, 1);
    }
    if (m_counter == limit - 5000) {
        m_controls.setPosition(Spin::SecondLastDrawMaximum, 3);
        m_controls.setPosition(Spin::LastDrawMaximum, 2);
    }
}

void GenerationRun::letEventsRun()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastEvents < m_eventInterval)
        return;
    flush();
    reportProgress();
    m_model.ui().processEvents();
    m_lastEvents = std::chrono::steady_clock::now();
    // Anything may have changed meanwhile.
    m_optionsStale = true;
}

void GenerationRun::flush()
{
    if (m_lineStale) {
        m_controls.setStatusText(
            StatusPanel::Hint,
            candidateLine(m_model.message(MessageId::Tip), m_lineRow, m_lineCandidate));
        m_lineStale = false;
    }
    if (m_shownStale) {
        showComparedDraw(m_model, m_history.records()[static_cast<size_t>(m_shownIndex)]);
        m_shownStale = false;
    }
    if (m_chartWanted != m_chartActual) {
        if (m_chartWanted == ChartShown::Cleared) {
            m_model.chart().clear();
            m_model.chart().publish();
        } else {
            showKeyChart(m_chartWanted == ChartShown::KeyDistribution
                             ? KeyChooser::Chart::Distribution
                             : KeyChooser::Chart::Overdue);
        }
        m_chartActual = m_chartWanted;
    }
}

void GenerationRun::finish()
{
    flush();
    m_model.sortieren = true;
    Komplettcheck(m_model);
    m_model.ui().setBusy(false);
    const bool limitReached = m_counter >= m_model.LaufMax || m_starved;
    m_controls.setStatusText(
        StatusPanel::Hint,
        m_model.message(limitReached ? MessageId::LimitReached : MessageId::TipsComputed));
    m_controls.setChecked(Check::ForcedPair, m_savedForcedPair);
    m_controls.setPosition(Spin::LastDrawMaximum, m_savedLastDraw);
    m_controls.setPosition(Spin::SecondLastDrawMaximum, m_savedSecondLastDraw);
    m_controls.setPosition(Spin::NeverDrawnHits, m_savedNeverDrawn);
    reportProgress();
    m_state.finish();
    m_controls.setText(kStartButton, m_model.Tippsberechnen);
    restoreCommands();
}

void GenerationRun::reportProgress()
{
    m_state.setProgress(m_counter, m_model.LaufMax);
}

} // namespace

const QStringList& commandsLockedDuringRun()
{
    static const QStringList names = [] {
        QStringList list;
        for (const char16_t* name : control::kLockedDuringRun)
            list.append(control::name(name));
        return list;
    }();
    return names;
}

void calculateTips(FormModel& model)
{
    calculateTips(model, kRunEventInterval);
}

void calculateTips(FormModel& model, std::chrono::nanoseconds eventInterval)
{
    FormControls& controls = model.controls();
    if (model.Tippsberechnen.isEmpty())
        model.Tippsberechnen = controls.text(kStartButton);
    if (model.work().run.isRunning()) {
        stopCalculation(model);
        return;
    }
    if (model.isClosing())
        return;
    GenerationRun run(model, eventInterval);
    run.execute();
}

void stopCalculation(FormModel& model)
{
    WorkState& run = model.work().run;
    if (!run.isRunning() || run.isStopRequested())
        return;
    // The run sees the request the next time it checks; the button is free again at once.
    run.requestStop();
    model.controls().setText(kStartButton, model.Tippsberechnen);
}

void followRunLimit(FormModel& model)
{
    model.LaufMax = model.controls().position(Spin::RunLimitThousands) * 1000;
}

std::optional<NumberPool> computeNumberPool(FormModel& model)
{
    std::vector<DrawRecord> draws;
    const PastDraws past = findPastDraws(model, draws);
    NumberPool pool;
    const bool kept = runStatisticsPhase(model, draws, past, pool);
    model.ui().setBusy(false);
    if (!kept)
        return std::nullopt;
    return pool;
}

} // namespace divoziz
