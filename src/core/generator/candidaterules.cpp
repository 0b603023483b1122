// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/candidaterules.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "core/generator/numberpool.h"
#include "core/generator/runoptions.h"
#include "core/model/primes.h"
#include "core/model/randomgenerator.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The numbers 0, 2, 4, ... as bits.
constexpr quint64 kEvenBits = 0x5555555555555555u;

bool consecutive(int a, int b)
{
    return a + 1 == b;
}

// The candidate's numbers among the draw's numbers, plus one for the key.
bool exceedsPastDraw(const Candidate& candidate, const NumberRow& drawRow, int drawKey, int maximum)
{
    // The key adds one when it equals the draw's key; e.g. two shared numbers plus the same key
    // give 3, which exceeds a maximum of 2.
    const int count = sharedNumbers(candidate, drawRow) + (candidate.key == drawKey ? 1 : 0);
    return count > maximum;
}

// Two neighbouring sorted numbers are consecutive. For a whole row that is any two consecutive
// numbers in the set.
bool hasPair(const NumberRow& r)
{
    // Shifting by one lines bit i+1 up with bit i, so a set result bit means both i and i+1 are in
    // the row; e.g. {4,5,...} leaves bit 4 set.
    if (r.whole)
        return (r.mask & (r.mask >> 1)) != 0;
    // Otherwise the values are taken as sorted, so only neighbouring positions need comparing.
    const std::array<int, 5>& z = r.values;
    for (size_t i = 0; i < 4; ++i) {
        if (consecutive(z[i], z[i + 1]))
            return true;
    }
    return false;
}

// Three neighbouring sorted numbers, each one apart, or the two highest consecutive (in row 5
// only together with a key that continues them).
bool formsGroup(const NumberRow& r, int row, int key)
{
    bool triple = false;
    bool highestPair = false;
    int highest = 0;
    if (r.whole) {
        triple = (r.mask & (r.mask >> 1) & (r.mask >> 2)) != 0;
        // A whole row has five bits, so the mask is non-zero and its highest bit is the largest
        // number; e.g. {3,4,10,20,21} gives 21, and bit 20 being set makes the highest pair.
        highest = 63 - std::countl_zero(r.mask);
        highestPair = ((r.mask >> (highest - 1)) & 1u) != 0;
    } else {
        const std::array<int, 5>& z = r.values;
        triple = (consecutive(z[0], z[1]) && consecutive(z[1], z[2])) ||
                 (consecutive(z[1], z[2]) && consecutive(z[2], z[3])) ||
                 (consecutive(z[2], z[3]) && consecutive(z[3], z[4]));
        highest = z[4];
        highestPair = consecutive(z[3], z[4]);
    }
    if (triple)
        return true;
    // A triple always forms a group; a highest pair does too, except in row 5, where the key must
    // continue it: for the row above, only key 22.
    return highestPair && (row != 5 || key == highest + 1);
}

int evenNumbers(const NumberRow& r)
{
    // kEvenBits includes bit 0, but masks never set it because zero is skipped when the set is
    // built, so only the even numbers 2..62 count; the complement picks the odd ones.
    if (r.whole)
        return bitCount(r.mask & kEvenBits);
    return static_cast<int>(
        std::count_if(r.values.begin(), r.values.end(), [](int v) { return v % 2 == 0; }));
}

int oddNumbers(const NumberRow& r)
{
    if (r.whole)
        return bitCount(r.mask & ~kEvenBits);
    return static_cast<int>(
        std::count_if(r.values.begin(), r.values.end(), [](int v) { return v % 2 != 0; }));
}

int primeNumbers(const NumberRow& r)
{
    if (r.whole)
        return bitCount(r.mask & kPrimeMask);
    return static_cast<int>(
        std::count_if(r.values.begin(), r.values.end(), [](int v) { return isPrime(v); }));
}

} // namespace

// Zeros neither enter the set nor spoil plainness; a value outside 0..63 cannot be a bit and
// clears both narrow and plain; a repeated non-zero value keeps narrow but clears plain.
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
    // Needing exactly five bits means a row with a zero or a repeat is never whole; e.g.
    // {0,5,9,12,40} has only four bits.
    r.whole = r.plain && bitCount(r.mask) == 5;
    return r;
}

NumberRow NumberRow::of(const DrawValues& draw)
{
    // Takes the draw's entries 1..5 and leaves entry 0 out.
    return of(std::array<int, 5>{draw[1], draw[2], draw[3], draw[4], draw[5]});
}

void Candidate::finish()
{
    // Sorts a copy, then rebuilds the whole row from it, so values, mask and flags agree again.
    std::array<int, 5> z = row.values;
    std::sort(z.begin(), z.end());
    crossSum = z[0] + z[1] + z[2] + z[3] + z[4];
    row = NumberRow::of(z);
}

// m_drawnRows is built from m_records, which is declared first and so already holds the moved
// records.
DrawHistory::DrawHistory(std::vector<DrawRecord> records)
    : m_records(std::move(records))
    , m_drawnRows(m_records)
{
    m_draws.reserve(m_records.size());
    m_masks.reserve(m_records.size());
    // Starting below every date lets the first draw pass the order test; a NaN date fails the test
    // both as the current date and as the next draw's predecessor.
    double previous = -std::numeric_limits<double>::infinity();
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
        m_masks.push_back(d.row.mask);
        // A date that is not a number compares with nothing and ends the ordered search too.
        if (!d.row.plain || !(previous <= d.date))
            m_masked = false;
        previous = d.date;
    }
}

// Both searches take the first draw whose date exceeds the bound: first is the first later than
// from, last the first later than to; e.g. dates 1,2,3,4 with from 1 and to 3 give [1,3), the
// draws dated 2 and 3.
std::pair<size_t, size_t> DrawHistory::window(double from, double to) const
{
    const auto after = [](double date, const Draw& d) { return date < d.date; };
    const auto first = std::upper_bound(m_draws.begin(), m_draws.end(), from, after);
    // Searching from first means that with to below from the range comes out empty.
    const auto last = std::upper_bound(first, m_draws.end(), to, after);
    return {static_cast<size_t>(first - m_draws.begin()),
            static_cast<size_t>(last - m_draws.begin())};
}

int tipHits(const Candidate& tip, const NumberRow& drawn)
{
    // With both plain each shared number counts once. Otherwise every drawn number meets every tip
    // number, so a drawn number held twice that the tip contains counts twice: drawn {7,7,...}
    // against a tip with 7 gives 2.
    if (tip.row.plain && drawn.plain)
        return bitCount(tip.row.mask & drawn.mask);
    const std::array<int, 5> z = tip.z();
    int hits = 0;
    for (int d : drawn.values) {
        for (int t : z)
            hits += d == t ? 1 : 0;
    }
    return hits;
}

int sharedNumbers(const Candidate& candidate, const NumberRow& row)
{
    // Only the candidate must be free of repeats; the row need only fit, since its repeats merge
    // into one bit and each candidate number is still counted once.
    if (candidate.row.plain && row.narrow)
        return bitCount(candidate.row.mask & row.mask);
    int shared = 0;
    for (int c : candidate.z()) {
        if (std::find(row.values.begin(), row.values.end(), c) != row.values.end())
            ++shared;
    }
    return shared;
}

std::array<int, 5> drawCandidateNumbers(RandomGenerator& random, const NumberPool& pool)
{
    std::array<int, 5> z{};
    // Positions 0..end give end+1 choices; each pass takes one random value, discarded passes
    // included.
    const quint32 span = static_cast<quint32>(pool.end() + 1);
    int k = 0;
    while (k < 5) {
        const int v = pool.at(static_cast<int>(random.nextBelow(span)));
        // A zero marks an empty position and a repeat is already among the first k; both are drawn
        // again, which is why the pool needs five different numbers to end the loop.
        if (v == 0 || std::find(z.begin(), z.begin() + k, v) != z.begin() + k)
            continue;
        z[static_cast<size_t>(k++)] = v;
    }
    return z;
}

bool poolFitsMasks(const NumberPool& pool)
{
    for (int p = 0; p <= pool.end(); ++p) {
        // Zero passes, as drawing skips it before it could become bit 0.
        if (pool.at(p) < 0 || pool.at(p) > 63)
            return false;
    }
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
    // Set on entry, even for an empty window, so the trace records that a rule ran.
    trace.scanned = true;
    if (tip.row.plain && history.isMasked()) {
        const auto [first, last] = history.window(from, to);
        const quint64 tipMask = tip.row.mask;
        const std::vector<quint64>& masks = history.masks();
        // Most draws share at most one number with the tip; when that cannot reach the hits,
        // even with the key, they need no count.
        const bool oneIsTooFew = hits - (keyCounts ? 1 : 0) >= 2;
        for (size_t i = first; i < last; ++i) {
            const quint64 shared = tipMask & masks[i];
            // Clearing the lowest bit leaves zero exactly when at most one number is shared; e.g.
            // hits 3 with the key counting leaves 2, so such a draw reaches at most 1 + 1 = 2 and
            // is skipped.
            if (oneIsTooFew && (shared & (shared - 1)) == 0)
                continue;
            int count = bitCount(shared);
            if (keyCounts && tip.key == history.draws()[i].key)
                ++count;
            // The failing draw becomes the last shown one; when every draw passes, the window's
            // last draw does.
            if (count >= hits) {
                trace.lastShown = static_cast<int>(i);
                return false;
            }
        }
        if (last > first)
            trace.lastShown = static_cast<int>(last - 1);
        return true;
    }
    // Without a masked history the dates may be unordered or the rows not plain, so every draw is
    // visited and filtered by date, each one in the window becoming the shown draw in turn.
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
    const NumberRow& r = candidate.row;
    if (options.forcedPair && !hasPair(r))
        return false;
    if (options.noGroups && formsGroup(r, row, candidate.key))
        return false;
    // Each past-draw rule needs its switch and a maximum above zero; a maximum of 0 turns the rule
    // off instead of forbidding every shared number.
    if (options.secondLastDrawRule && options.secondLastDrawMaximum > 0 &&
        exceedsPastDraw(candidate, pastRows[1], past.key(1), options.secondLastDrawMaximum))
        return false;
    if (options.lastDrawRule && options.lastDrawMaximum > 0 &&
        exceedsPastDraw(candidate, pastRows[0], past.key(0), options.lastDrawMaximum))
        return false;
    if (candidate.crossSum < options.crossSumFrom || candidate.crossSum > options.crossSumTo)
        return false;
    if (options.thirdLastDrawRule && options.thirdLastDrawMaximum > 0 &&
        exceedsPastDraw(candidate, pastRows[2], past.key(2), options.thirdLastDrawMaximum))
        return false;
    if (options.minimumEven && evenNumbers(r) < options.evenCount)
        return false;
    if (options.minimumOdd && oddNumbers(r) < options.oddCount)
        return false;
    if (options.neverDrawnRule && !passesHistoryRule(candidate,
                                                     history,
                                                     options.windowStart,
                                                     options.windowEnd,
                                                     options.neverDrawnHits,
                                                     options.keyCountsAsHit,
                                                     trace))
        return false;
    // The window reaches back 14 date units per counted draw; e.g. a count of 10 takes the dates
    // after windowEnd minus 140.
    if (options.recentDrawsRule &&
        !passesHistoryRule(candidate,
                           history,
                           options.windowEnd - 14.0 * options.recentDrawsCount,
                           options.windowEnd,
                           options.recentDrawsHits,
                           options.keyCountsAsHit,
                           trace))
        return false;
    // A prime key counts as one more prime; e.g. 2 and 7 among the numbers with key 3 give 3.
    if (options.minimumPrimes &&
        primeNumbers(r) + (isPrime(candidate.key) ? 1 : 0) < options.primeCount)
        return false;
    // Last, so a run without it tests and draws exactly as before.
    if (options.avoidPopular &&
        popularityOf(candidate.z(),
                     candidate.row.mask,
                     history.drawnRows().drawnBy(candidate.row.mask, options.windowEnd))
                .score > options.popularityMaximum)
        return false;
    return true;
}

QString candidateLine(const QString& tipWord, int row, const Candidate& candidate)
{
    const std::array<int, 5>& z = candidate.z();
    QString line = QString::number(row) + u'.' + tipWord + u":  "_s + QString::number(z[0]) + u' ' +
                   QString::number(z[1]) + u"  "_s + QString::number(z[2]) + u"  "_s +
                   QString::number(z[3]) + u"  "_s + QString::number(z[4]);
    // Only rows 7 and 9 show their key after the numbers.
    if (row == 7 || row == 9)
        line += u"  "_s + QString::number(candidate.key);
    // The spacing before "QS: " depends on the row: four spaces for row 3, three for rows 2 and 4,
    // two otherwise.
    if (row == 3)
        line += u"    "_s;
    else if (row == 2 || row == 4)
        line += u"   "_s;
    else
        line += u"  "_s;
    return line + u"QS: "_s + QString::number(candidate.crossSum);
}

} // namespace divoziz
