// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

#include <QtGlobal>

#include "core/generator/numberpool.h"
#include "core/generator/pastdraws.h"
#include "core/generator/popularity.h"
#include "core/generator/runoptions.h"
#include "core/model/drawrecord.h"
#include "core/model/randomgenerator.h"

namespace divoziz {

// Five numbers kept with a bit set of them, so that counting the numbers two rows share is a
// bit count. Values 1..63 fit the set; a row with a larger value, or with a number twice, is
// compared number by number, exactly as the hit counter counts.
struct NumberRow
{
    // The numbers as given; a candidate drawn into its bit set leaves them unwritten (see
    // Candidate::z).
    std::array<int, 5> values{};
    quint64 mask = 0;
    bool narrow = true; // every value fits the set
    bool plain = true;  // narrow, and no non-zero value occurs twice
    // Five different numbers 1..63: the set alone is the row, its bits from the lowest up
    // are the sorted numbers.
    bool whole = false;

    static NumberRow of(const std::array<int, 5>& values);
    static NumberRow of(const DrawValues& draw);
};

// One candidate row: five different numbers, sorted before the rules run, its provisional
// key number (10 while none is chosen) and its cross sum. The rules read the bit set; the
// numbers themselves are needed only for the rows kept and the status line.
struct Candidate
{
    NumberRow row;
    int key = 10;
    int crossSum = 0;

    // The numbers, sorted: of a whole row its set bits from the lowest up.
    std::array<int, 5> z() const
    {
        if (!row.whole)
            return row.values;
        std::array<int, 5> z{};
        quint64 mask = row.mask;
        for (int& v : z) {
            v = std::countr_zero(mask);
            mask &= mask - 1;
        }
        return z;
    }
    // Sorts the numbers ascending and computes the cross sum and the bit set.
    void finish();
    // The same from the bit set of five different numbers 1..63 and their sum.
    void finishFromMask(quint64 mask, int sum)
    {
        row.mask = mask;
        row.narrow = true;
        row.plain = true;
        row.whole = true;
        crossSum = sum;
    }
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

    // Every draw is plain and the dates ascend: the draw-history rules may then find their
    // window by its dates and compare the draws by their bit sets alone.
    bool isMasked() const { return m_masked; }
    // The bit sets of the draws, in their order.
    const std::vector<quint64>& masks() const { return m_masks; }
    // The draws with from < date <= to, as the index range [first, last); for a masked history.
    std::pair<size_t, size_t> window(double from, double to) const;

private:
    std::vector<DrawRecord> m_records;
    std::vector<Draw> m_draws;
    DrawnRows m_drawnRows;
    std::vector<quint64> m_masks;
    bool m_masked = true;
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
// Whether every number of pool positions 0..end lies in 0..63, so that candidates can be drawn
// straight into their bit set.
bool poolFitsMasks(const NumberPool& pool);

// The same draw with the same random values for such a pool, leaving the candidate's bit set
// and cross sum; the key stays as it was. Inline, like the sheet rules: both run for every
// candidate of a run.
inline void drawCandidate(RandomGenerator& random, const NumberPool& pool, Candidate& candidate)
{
    // A copy keeps the generator's state in a register while the pool is read.
    RandomGenerator local = random;
    const int* entries = pool.positions().data();
    const quint32 span = static_cast<quint32>(pool.end() + 1);
    quint64 mask = 0;
    int sum = 0;
    for (int k = 0; k < 5;) {
        const int v = entries[local.nextBelow(span)];
        const quint64 bit = quint64{1} << v;
        // An empty position or a number already drawn is drawn again.
        if (v == 0 || (mask & bit) != 0)
            continue;
        mask |= bit;
        sum += v;
        ++k;
    }
    random = local;
    candidate.finishFromMask(mask, sum);
}

// The sheet rules for row `row` (2..12) against the rows 1..row-1 of `table`.
inline bool passesSheetRules(const Candidate& candidate,
                             int row,
                             const std::array<NumberRow, 13>& table,
                             const RunOptions& options)
{
    const bool plain = candidate.row.plain;
    const quint64 mask = candidate.row.mask;
    const auto overlapWith = [&](const NumberRow& other) {
        return plain && other.plain ? bitCount(mask & other.mask) : tipHits(candidate, other);
    };
    // With every row measured on its own, the rows decide alone: within the limits each, they
    // keep both boxes' limits too.
    if (options.overlapEveryRow && row >= 2) {
        for (int j = 1; j < row; ++j) {
            const int overlap = overlapWith(table[static_cast<size_t>(j)]);
            if (overlap > options.maximumOverlap || overlap < options.minimumOverlap)
                return false;
        }
        return true;
    }
    int smallest = 6;
    int largest = 0;
    for (int j = 1; j < row; ++j) {
        const int overlap = overlapWith(table[static_cast<size_t>(j)]);
        largest = std::max(largest, overlap);
        smallest = std::min(smallest, overlap);
    }
    if (options.maximumOverlapRule && smallest > options.maximumOverlap)
        return false;
    if (options.minimumOverlapRule && largest < options.minimumOverlap)
        return false;
    return true;
}

// What the draw-history rules did that shows: they clear the chart, and they compare every
// draw of their window as the shown draw, so the last one compared stays the shown draw.
struct HistoryTrace
{
    bool scanned = false; // a draw-history rule ran
    int lastShown = -1;   // index of the last draw it compared, or -1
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

// The per-row rules for row `row` (1..12): false when one of them fails. The rules on the
// candidate alone are tried first, the one that rejects most often first; the draw-history
// rules, which leave a trace, run only when all of these pass, and the prime rule after them.
bool passesRowRules(const Candidate& candidate,
                    int row,
                    const RunOptions& options,
                    const PastDraws& past,
                    const std::array<NumberRow, 3>& pastRows,
                    const DrawHistory& history,
                    HistoryTrace& trace);

// The status line of a candidate, e.g. "1.Tipp:  3 17  22  40  51  QS: 133"; `tipWord` is
// message 28.
QString candidateLine(const QString& tipWord, int row, const Candidate& candidate);

} // namespace divoziz
