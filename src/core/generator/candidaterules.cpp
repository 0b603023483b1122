// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/candidaterules.h"

#include <algorithm>
#include <bit>

#include "core/evaluation/hitcounter.h"
#include "core/generator/numberpool.h"
#include "core/generator/runoptions.h"
#include "core/model/chartdata.h"
#include "core/model/formmodel.h"
#include "core/model/primes.h"
#include "core/model/randomgenerator.h"
#include "core/model/readdraws.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

bool consecutive(int a, int b)
{
    return a + 1 == b;
}

// Rules 4..6: the candidate's numbers among the draw's numbers, plus one for the key.
bool exceedsPastDraw(const Candidate& candidate, const NumberRow& drawRow, int drawKey, int maximum)
{
    const int count = sharedNumbers(candidate, drawRow) + (candidate.key == drawKey ? 1 : 0);
    return count > maximum;
}

} // namespace

NumberRow NumberRow::of(const std::array<int, 5>& values)
{
    NumberRow r;
    r.values = values;
    for (int v : values) {
        if (v < 0 || v > 63) {
            r.narrow = false;
            r.plain = false;
            continue;
        }
        const quint64 bit = quint64(1) << v;
        if (v != 0 && (r.mask & bit) != 0)
            r.plain = false;
        if (v != 0)
            r.mask |= bit;
    }
    return r;
}

NumberRow NumberRow::of(const DrawValues& draw)
{
    return of(std::array<int, 5>{draw[1], draw[2], draw[3], draw[4], draw[5]});
}

void Candidate::finish()
{
    std::array<int, 5> z = row.values;
    std::sort(z.begin(), z.end());
    crossSum = z[0] + z[1] + z[2] + z[3] + z[4];
    row = NumberRow::of(z);
}

DrawHistory::DrawHistory(std::vector<DrawRecord> records)
    : m_records(std::move(records))
    , m_drawnRows(m_records)
{
    m_draws.reserve(m_records.size());
    for (const DrawRecord& record : m_records) {
        Draw d;
        d.date = record.date;
        d.row = NumberRow::of(std::array<int, 5>{record.number(1),
                                                 record.number(2),
                                                 record.number(3),
                                                 record.number(4),
                                                 record.number(5)});
        d.key = record.key();
        m_draws.push_back(d);
    }
}

int tipHits(const Candidate& tip, const NumberRow& drawn)
{
    if (tip.row.plain && drawn.plain)
        return std::popcount(tip.row.mask & drawn.mask);
    int hits = 0;
    for (int d : drawn.values) {
        for (int t : tip.row.values)
            hits += d == t ? 1 : 0;
    }
    return hits;
}

int sharedNumbers(const Candidate& candidate, const NumberRow& row)
{
    if (candidate.row.plain && row.narrow)
        return std::popcount(candidate.row.mask & row.mask);
    int shared = 0;
    for (int c : candidate.row.values) {
        if (std::find(row.values.begin(), row.values.end(), c) != row.values.end())
            ++shared;
    }
    return shared;
}

std::array<int, 5> drawCandidateNumbers(RandomGenerator& random, const NumberPool& pool)
{
    std::array<int, 5> z{};
    const quint32 span = static_cast<quint32>(pool.end() + 1);
    int k = 0;
    while (k < 5) {
        const int v = pool.at(static_cast<int>(random.nextBelow(span)));
        if (v == 0 || std::find(z.begin(), z.begin() + k, v) != z.begin() + k)
            continue;
        z[static_cast<size_t>(k++)] = v;
    }
    return z;
}

bool passesSheetRules(const Candidate& candidate,
                      int row,
                      const std::array<NumberRow, 13>& table,
                      const RunOptions& options)
{
    int smallest = 6;
    int largest = 0;
    for (int j = 1; j < row; ++j) {
        const int overlap = tipHits(candidate, table[static_cast<size_t>(j)]);
        largest = std::max(largest, overlap);
        smallest = std::min(smallest, overlap);
        // With every row measured on its own, one row out of bounds decides.
        if (options.overlapEveryRow &&
            (overlap > options.maximumOverlap || overlap < options.minimumOverlap))
            return false;
    }
    if (options.maximumOverlapRule && smallest > options.maximumOverlap)
        return false;
    if (options.minimumOverlapRule && largest < options.minimumOverlap)
        return false;
    return true;
}

bool passesHistoryRule(const Candidate& tip,
                       const DrawHistory& history,
                       double from,
                       double to,
                       int hits,
                       bool keyCounts,
                       HistoryTrace& trace)
{
    trace.scanned = true;
    const std::vector<DrawHistory::Draw>& draws = history.draws();
    for (size_t i = 0; i < draws.size(); ++i) {
        const DrawHistory::Draw& d = draws[i];
        if (!(from < d.date && d.date <= to))
            continue;
        trace.lastShown = static_cast<int>(i);
        int count = tipHits(tip, d.row);
        if (keyCounts && tip.key == d.key)
            ++count;
        if (count >= hits)
            return false;
    }
    return true;
}

bool passesRowRules(const Candidate& candidate,
                    int row,
                    const RunOptions& options,
                    const PastDraws& past,
                    const std::array<NumberRow, 3>& pastRows,
                    const DrawHistory& history,
                    HistoryTrace& trace)
{
    const std::array<int, 5>& z = candidate.z();

    if (options.forcedPair) {
        bool pair = false;
        for (size_t i = 0; i < 4; ++i)
            pair = pair || consecutive(z[i], z[i + 1]);
        if (!pair)
            return false;
    }
    if (options.noGroups) {
        const bool triple = (consecutive(z[0], z[1]) && consecutive(z[1], z[2])) ||
                            (consecutive(z[1], z[2]) && consecutive(z[2], z[3])) ||
                            (consecutive(z[2], z[3]) && consecutive(z[3], z[4]));
        if (triple)
            return false;
        if (row == 5) {
            if (consecutive(z[3], z[4]) && candidate.key == z[4] + 1)
                return false;
        } else if (consecutive(z[3], z[4])) {
            return false;
        }
    }
    if (candidate.crossSum < options.crossSumFrom || candidate.crossSum > options.crossSumTo)
        return false;
    if (options.lastDrawRule && options.lastDrawMaximum > 0 &&
        exceedsPastDraw(candidate, pastRows[0], past.key(0), options.lastDrawMaximum))
        return false;
    if (options.secondLastDrawRule && options.secondLastDrawMaximum > 0 &&
        exceedsPastDraw(candidate, pastRows[1], past.key(1), options.secondLastDrawMaximum))
        return false;
    if (options.thirdLastDrawRule && options.thirdLastDrawMaximum > 0 &&
        exceedsPastDraw(candidate, pastRows[2], past.key(2), options.thirdLastDrawMaximum))
        return false;
    if (options.minimumEven) {
        const auto even = std::count_if(z.begin(), z.end(), [](int v) { return v % 2 == 0; });
        if (even < options.evenCount)
            return false;
    }
    if (options.minimumOdd) {
        const auto odd = std::count_if(z.begin(), z.end(), [](int v) { return v % 2 != 0; });
        if (odd < options.oddCount)
            return false;
    }
    if (options.neverDrawnRule && !passesHistoryRule(candidate,
                                                     history,
                                                     options.windowStart,
                                                     options.windowEnd,
                                                     options.neverDrawnHits,
                                                     options.keyCountsAsHit,
                                                     trace))
        return false;
    if (options.recentDrawsRule &&
        !passesHistoryRule(candidate,
                           history,
                           options.windowEnd - 14.0 * options.recentDrawsCount,
                           options.windowEnd,
                           options.recentDrawsHits,
                           options.keyCountsAsHit,
                           trace))
        return false;
    if (options.minimumPrimes) {
        int primes = isPrime(candidate.key) ? 1 : 0;
        for (int v : z)
            primes += isPrime(v) ? 1 : 0;
        if (primes < options.primeCount)
            return false;
    }
    // Last, so a run without it tests and draws exactly as before.
    if (options.avoidPopular &&
        popularityOf(z,
                     candidate.row.mask,
                     history.drawnRows().drawnBy(candidate.row.mask, options.windowEnd))
                .score > options.popularityMaximum)
        return false;
    return true;
}

void showComparedDraw(FormModel& model, const DrawHistory& history, int index, const Candidate& tip)
{
    const DrawRecord& record = history.records()[static_cast<size_t>(index)];
    model.Datum1 = record.qdate();
    for (int i = 1; i <= 8; ++i)
        model.Zahl[static_cast<size_t>(i)] = record.value(i);
    const std::array<int, 5>& z = tip.z();
    Zettelcheck(model,
                QString::number(z[0]),
                QString::number(z[1]),
                QString::number(z[2]),
                QString::number(z[3]),
                QString::number(z[4]),
                QString::number(tip.key));
}

QString candidateLine(const FormModel& model, int row, const Candidate& candidate)
{
    const std::array<int, 5>& z = candidate.z();
    QString line = QString::number(row) + u'.' + model.message(28) + u":  "_s +
                   QString::number(z[0]) + u' ' + QString::number(z[1]) + u"  "_s +
                   QString::number(z[2]) + u"  "_s + QString::number(z[3]) + u"  "_s +
                   QString::number(z[4]);
    if (row == 7 || row == 9)
        line += u"  "_s + QString::number(candidate.key);
    if (row == 3)
        line += u"    "_s;
    else if (row == 2 || row == 4)
        line += u"   "_s;
    else
        line += u"  "_s;
    return line + u"QS: "_s + QString::number(candidate.crossSum);
}

} // namespace divoziz
