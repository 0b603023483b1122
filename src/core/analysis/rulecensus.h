// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "core/generator/runoptions.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class FormControls;

// What one active per-row rule does as the rule of row 1 of a run.
struct RuleCensusLine
{
    QString name;        // the rule's check box, or "UpDown1-UpDown2" for the cross sum
    QString caption;     // what the user reads: the check box's caption and its setting
    qint64 passing = 0;  // rows of all possible rows that pass this rule alone
    qint64 rejected = 0; // draws of the analysis window that this rule alone would have rejected
};

// The exact effect of the per-row rules, counted over every possible row.
//
// "Row 1 of a run at date E" means: the rules as they stand (no relaxation; row 1 never relaxes),
// rule 2 with the extra test z4 + 1 = z5 of row 1, the past-draw rules (CheckBox4, CheckBox5,
// CheckBox23) against the three draws the run finds for end date E (the first stored draw dated
// on or after E, else the newest draw, and the two draws stored before it; with fewer draws the
// first draw stands in again; without any draw there is nothing to share), the history rules
// (CheckBox9, CheckBox28) over their windows ending at E, and the popularity rule (CheckBox32)
// with the draws dated up to E as its earlier draws.
//
// The key number: a row is five numbers and one key number, and every one of the 31,625,100
// rows is counted with its own key. The rules that look at the key (the past-draw rules, the
// history rules with CheckBox31, the prime rule) therefore count each five-number combination
// once per key number that lets it pass. The key option (RadioGroup1, CheckBox16) only chooses
// which key row 1 gets; it rejects no row and is not counted.
//
// PASSING is counted at the end date DateTimePicker1 over all rows. REJECTED takes every draw of
// the analysis window (DateTimePicker2 <= date <= DateTimePicker1) as the row (its five numbers
// and its key number) of row 1 of a run on the day before that draw, made with the draws stored
// up to that day: the past-draw rules see the three draws before it, the history rules their
// windows ending the day before.
struct RuleCensus
{
    std::vector<RuleCensusLine> rules; // the active rules in the order the run tests them
    qint64 allPassing = 0;             // rows that pass every active rule
    qint64 possibleRows = 0;           // all rows of five numbers 1..highest and a key 0..9
    qint64 windowDraws = 0;            // draws of the analysis window
    QStringList notes;                 // why a figure may say less than it seems
};

// Counts for the options and draws given; `highestNumber` below 54 counts a smaller game (rows
// of five numbers 1..highestNumber), which lets the counts be checked against every row.
RuleCensus computeRuleCensus(const RunOptions& options,
                             const std::vector<DrawRecord>& records,
                             int highestNumber = 54);

// The census of the settings of `controls` and the draws stored, with each rule's caption as
// the calculation page shows it.
RuleCensus ruleCensus(const FormControls& controls, const std::vector<DrawRecord>& stored);

} // namespace divoziz
