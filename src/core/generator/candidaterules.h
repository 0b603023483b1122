// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include <QtGlobal>

#include "core/generator/pastdraws.h"
#include "core/generator/popularity.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class FormModel;
class NumberPool;
class RandomGenerator;
struct RunOptions;

// Five numbers kept with a bit set of them, so that counting the numbers two rows share is a
// popcount. Values 1..63 fit the set; a row with a larger value, or with a number twice, is
// compared number by number, exactly as the hit counter counts.
struct NumberRow
{
    std::array<int, 5> values{};
    quint64 mask = 0;
    bool narrow = true; // every value fits the set
    bool plain = true;  // narrow, and no non-zero value occurs twice

    static NumberRow of(const std::array<int, 5>& values);
    static NumberRow of(const DrawValues& draw);
};

// One candidate row: five different numbers, sorted before the rules run, its provisional
// key number (10 while none is chosen) and its cross sum.
struct Candidate
{
    NumberRow row;
    int key = 10;
    int crossSum = 0;

    const std::array<int, 5>& z() const { return row.values; }
    // Sorts the numbers ascending and computes the cross sum and the bit set.
    void finish();
};

// The draw file as one run read it, with every draw prepared for comparison.
class DrawHistory
{
public:
    struct Draw
    {
        double date = 0;
        NumberRow row;
        int key = 0;
    };

    DrawHistory() = default;
    explicit DrawHistory(std::vector<DrawRecord> records);

    const std::vector<DrawRecord>& records() const { return m_records; }
    const std::vector<Draw>& draws() const { return m_draws; }
    bool empty() const { return m_records.empty(); }
    // The rows drawn so far, for the popularity rule's earlier draws.
    const DrawnRows& drawnRows() const { return m_drawnRows; }

private:
    std::vector<DrawRecord> m_records;
    std::vector<Draw> m_draws;
    DrawnRows m_drawnRows;
};

// How many of the draw's five numbers are among the tip's numbers, counted as the hit
// counter does: each drawn number against every tip number.
int tipHits(const Candidate& tip, const NumberRow& drawn);
// How many of the candidate's numbers are among the row's numbers.
int sharedNumbers(const Candidate& candidate, const NumberRow& row);

// Draws five different numbers from pool positions 0..end, taking one random value per
// pick; an empty position or a repeat is picked again. The pool must hold at least five
// different numbers. Returns the numbers in drawing order.
std::array<int, 5> drawCandidateNumbers(RandomGenerator& random, const NumberPool& pool);

// The sheet rules for row `row` (2..12) against the rows 1..row-1 of `table`.
bool passesSheetRules(const Candidate& candidate,
                      int row,
                      const std::array<NumberRow, 13>& table,
                      const RunOptions& options);

// Where the draw-history rules left the shown draw and the hit counter.
struct HistoryTrace
{
    bool scanned = false; // a draw-history rule ran (it clears the chart)
    int lastShown = -1;   // index of the last draw it made the shown draw, or -1
};

// The draw-history rule: false as soon as a draw with from < date <= to shares `hits`
// numbers with the tip (the key counting as one more when `keyCounts` is set).
bool passesHistoryRule(const Candidate& tip,
                       const DrawHistory& history,
                       double from,
                       double to,
                       int hits,
                       bool keyCounts,
                       HistoryTrace& trace);

// The per-row rules in their order, for row `row` (1..12). The first rule that fails
// decides; later rules are not evaluated.
bool passesRowRules(const Candidate& candidate,
                    int row,
                    const RunOptions& options,
                    const PastDraws& past,
                    const std::array<NumberRow, 3>& pastRows,
                    const DrawHistory& history,
                    HistoryTrace& trace);

// Makes draw `index` of the history the shown draw (`Datum1`, `Zahl`) and runs the hit
// counter with the tip, as the draw-history rules leave them.
void showComparedDraw(FormModel& model,
                      const DrawHistory& history,
                      int index,
                      const Candidate& tip);

// The status line of a candidate, e.g. "1.Tipp:  3 17  22  40  51  QS: 133".
QString candidateLine(const FormModel& model, int row, const Candidate& candidate);

} // namespace divoziz
