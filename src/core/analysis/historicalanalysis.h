// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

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
        Stopped,   // a match was answered no, or the window closed during the back-test
    };

    Outcome outcome = Outcome::Declined;
    QStringList report;
};

// "Test.rtf" in the program folder: the report of the last analysis, as plain text.
QString analysisReportPath(const FormModel& model);

// The settings back-test: week by week from DateTimePicker1, a generation run with the draws
// known so far, evaluated against the following draw; the hit statistics are summed.
AnalysisResult runSettingsBacktest(FormModel& model);
// The draw repetition analysis: every draw from DateTimePicker1 against the earlier draws of
// the window and against the draw after it. A threshold that is not a whole number ends it
// with a CommandError.
AnalysisResult runRepetitionAnalysis(FormModel& model);

// The buttons "Historische Analyse der Parameter ..." and "Historische Analyse ...".
void backtestSettings(FormModel& model);
void analyseRepetitions(FormModel& model);

} // namespace divoziz
