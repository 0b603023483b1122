// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/analysis/backtestbaseline.h"

namespace divoziz {

class FormModel;

// How an analysis ended, with the report it wrote.
struct AnalysisResult
{
    enum class Outcome
    {
        Declined,  // the confirmation was not answered yes
        Completed, // the report was written and opened
        Failed,    // the back-test showed message 46
        Stopped,   // a match was answered no, the stop button was pressed or the window closed
    };

    Outcome outcome = Outcome::Declined;
    QStringList report;
    // The report's figures as CSV rows, written beside the report as "Test.csv".
    QList<QStringList> csv;
    // Back-test: every pass with the draw it was evaluated against.
    std::vector<BacktestWeek> weeks;
};

// "Test.rtf" in the program folder: the report of the last analysis, as plain text.
QString analysisReportPath(const FormModel& model);
// "Test.csv" beside it: the figures of the same report as CSV.
QString analysisCsvPath(const FormModel& model);

// The settings back-test: week by week from DateTimePicker1, a generation run with the draws
// known so far, evaluated against the following draw; the hit statistics are summed.
AnalysisResult runSettingsBacktest(FormModel& model);
// The same with the report extended by the comparison with `sheets` random sheets (simulated
// from the entered seed) and the exact expectation for random rows. The simulation reports its
// progress and stops with the back-test's stop.
AnalysisResult runSettingsBacktestWithBaseline(FormModel& model, int sheets);
// The draw repetition analysis: every draw from DateTimePicker1 against the earlier draws of
// the window and against the draw after it. A threshold that is not a whole number ends it
// with a CommandError.
AnalysisResult runRepetitionAnalysis(FormModel& model);

// The buttons "Historische Analyse der Parameter ..." and "Historische Analyse ...".
void backtestSettings(FormModel& model);
void analyseRepetitions(FormModel& model);
// The back-test with the comparison with 1,000 random sheets.
void backtestSettingsWithBaseline(FormModel& model);

inline constexpr int kDefaultBaselineSheets = 1000;
// Each random sheet replays every row of every pass: for a year of weekly passes this many
// take seconds, for the whole history minutes; more would run for hours and tell no more.
inline constexpr int kMaxBaselineSheets = 100000;

} // namespace divoziz
