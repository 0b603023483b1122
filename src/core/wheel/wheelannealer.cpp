// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheelannealer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/model/randomgenerator.h"
#include "core/wheel/subsetindex.h"

namespace divoziz {

namespace {

constexpr int kRow = 5;
// An attempt's temperature falls from the first to the second of these multiples of the mean
// worsening; a move that leaves k more m-subsets unmet is taken with the chance
// exp(-k / temperature).
constexpr double kHot = 0.2;
constexpr double kCold = 0.02;
// A repair after taking out a row first gets this many moves per row, and twice as many each
// time it runs out, up to three times.
constexpr qint64 kFirstMovesPerRow = 40;
constexpr int kRepairs = 3;
// The first attempt from random rows gets this share of the budget.
constexpr double kFirstRestartShare = 1.0 / 16;
// Looking at this many rows for one near an unmet subset costs about one unit of work.
constexpr qint64 kRowsPerUnit = 16;
constexpr int kStepsBetweenQuestions = 64;

} // namespace

WheelAnnealer::WheelAnnealer(int v, int t, int m, RandomGenerator& random)
    : m_v(v)
    , m_t(t)
    , m_m(m)
    , m_random(random)
    , m_all(v >= 32 ? ~quint32{0} : (quint32{1} << v) - 1)
{
    const int count = SubsetIndex::binomial(v, m);
    m_subsets.resize(static_cast<size_t>(count));
    for (int rank = 0; rank < count; ++rank)
        m_subsets[static_cast<size_t>(rank)] = SubsetIndex::unrank(m, rank);
}

void WheelAnnealer::markUnmet(qint32 subset)
{
    m_unmetSlot[static_cast<size_t>(subset)] = static_cast<qint32>(m_unmet.size());
    m_unmet.push_back(subset);
}

void WheelAnnealer::markMet(qint32 subset)
{
    const qint32 slot = m_unmetSlot[static_cast<size_t>(subset)];
    const qint32 last = m_unmet.back();
    m_unmet[static_cast<size_t>(slot)] = last;
    m_unmetSlot[static_cast<size_t>(last)] = slot;
    m_unmet.pop_back();
    m_unmetSlot[static_cast<size_t>(subset)] = -1;
}

void WheelAnnealer::load(const std::vector<quint32>& rows)
{
    m_rows = rows;
    m_meeting.assign(m_subsets.size(), 0);
    m_unmetSlot.assign(m_subsets.size(), -1);
    m_unmet.clear();
    for (const quint32 row : m_rows) {
        forEachMeeting(row, m_v, m_m, m_t, [&](quint32 subset) {
            ++m_meeting[static_cast<size_t>(SubsetIndex::rank(subset))];
        });
    }
    for (size_t subset = 0; subset < m_meeting.size(); ++subset) {
        if (m_meeting[subset] == 0)
            markUnmet(static_cast<qint32>(subset));
    }
    m_work += static_cast<qint64>(m_subsets.size());
}

void WheelAnnealer::removeCheapestRow()
{
    // The row that alone meets the fewest m-subsets leaves the fewest unmet.
    size_t cheapest = 0;
    qint64 fewest = std::numeric_limits<qint64>::max();
    for (size_t r = 0; r < m_rows.size(); ++r) {
        qint64 alone = 0;
        forEachMeeting(m_rows[r], m_v, m_m, m_t, [&](quint32 subset) {
            alone += m_meeting[static_cast<size_t>(SubsetIndex::rank(subset))] == 1 ? 1 : 0;
            ++m_work;
        });
        if (alone < fewest) {
            fewest = alone;
            cheapest = r;
        }
    }
    forEachMeeting(m_rows[cheapest], m_v, m_m, m_t, [&](quint32 subset) {
        const qint32 rank = SubsetIndex::rank(subset);
        if (--m_meeting[static_cast<size_t>(rank)] == 0)
            markUnmet(rank);
    });
    m_rows[cheapest] = m_rows.back();
    m_rows.pop_back();
}

quint32 WheelAnnealer::randomPoint(quint32 mask)
{
    int index = m_random.nextBelow(bitCount(mask));
    while (index-- > 0)
        mask &= mask - 1;
    return mask & (~mask + 1);
}

double WheelAnnealer::uniform()
{
    constexpr quint32 kSteps = quint32{1} << 30;
    return static_cast<double>(m_random.nextBelow(kSteps)) / kSteps;
}

qint64 WheelAnnealer::evaluate(quint32 row, quint32 out, quint32 in)
{
    // A subset stops being met when it holds `out` but not `in` and exactly t points of the
    // row; it starts being met when it holds `in` but not `out` and t - 1 of the row's others.
    // Both are t - 1 of the row's other points, the one swapped, and m - t points outside.
    std::array<quint32, kRow> kept{};
    const int keptCount = pointBits(row & ~out, kept.data());
    std::array<quint32, SubsetIndex::kPoints> outside{};
    const int outsideCount = pointBits(m_all & ~row & ~in, outside.data());
    m_lost.clear();
    m_gained.clear();
    qint64 change = 0;
    forEachSubset(kept.data(), keptCount, m_t - 1, [&](quint32 shared) {
        forEachSubset(outside.data(), outsideCount, m_m - m_t, [&](quint32 rest) {
            const qint32 lost = SubsetIndex::rank(shared | rest | out);
            const qint32 gained = SubsetIndex::rank(shared | rest | in);
            m_lost.push_back(lost);
            m_gained.push_back(gained);
            change += m_meeting[static_cast<size_t>(lost)] == 1 ? 1 : 0;
            change -= m_meeting[static_cast<size_t>(gained)] == 0 ? 1 : 0;
        });
    });
    m_work += 2 * static_cast<qint64>(m_lost.size());
    return change;
}

void WheelAnnealer::apply(size_t row, quint32 out, quint32 in)
{
    for (const qint32 lost : m_lost) {
        if (--m_meeting[static_cast<size_t>(lost)] == 0)
            markUnmet(lost);
    }
    for (const qint32 gained : m_gained) {
        if (m_meeting[static_cast<size_t>(gained)]++ == 0)
            markMet(gained);
    }
    m_rows[row] = (m_rows[row] & ~out) | in;
}

void WheelAnnealer::step(double temperature)
{
    const quint32 unmet = m_subsets[static_cast<size_t>(
        m_unmet[static_cast<size_t>(m_random.nextBelow(static_cast<int>(m_unmet.size())))])];
    // A row sharing t - 1 points with the unmet subset meets it after one swap: the first such
    // row from a random place on, or that place's row when there is none.
    const size_t rows = m_rows.size();
    const auto from = static_cast<size_t>(m_random.nextBelow(static_cast<int>(rows)));
    const int wanted = m_t - 1;
    size_t chosen = from;
    size_t looked = 0;
    while (looked < rows && bitCount(m_rows[chosen] & unmet) != wanted) {
        ++looked;
        chosen = chosen + 1 == rows ? 0 : chosen + 1;
    }
    if (looked == rows)
        chosen = from;
    m_work += 1 + static_cast<qint64>(looked) / kRowsPerUnit;
    const quint32 row = m_rows[chosen];
    const quint32 in = randomPoint(unmet & ~row);
    const quint32 out = randomPoint(row & ~unmet);
    const qint64 change = evaluate(row, out, in);
    if (change > 0)
        m_worsening += (static_cast<double>(change) - m_worsening) / 256.0;
    if (change <= 0 || uniform() < std::exp(-static_cast<double>(change) / temperature))
        apply(chosen, out, in);
}

std::vector<quint32> WheelAnnealer::randomRows(size_t count)
{
    std::vector<quint32> rows;
    while (rows.size() < count) {
        quint32 row = 0;
        while (bitCount(row) < kRow)
            row |= quint32{1} << m_random.nextBelow(m_v);
        rows.push_back(row);
    }
    return rows;
}

bool WheelAnnealer::stopAsked()
{
    if (!m_stopped && m_keepGoing && *m_keepGoing &&
        !(*m_keepGoing)(1.0 - static_cast<double>(m_end - m_work) / static_cast<double>(m_budget)))
        m_stopped = true;
    return m_stopped;
}

bool WheelAnnealer::anneal(qint64 attempt)
{
    const qint64 begin = m_work;
    double temperature = kHot * m_worsening;
    int steps = 0;
    while (!m_unmet.empty()) {
        if (++steps == kStepsBetweenQuestions) {
            steps = 0;
            const qint64 spent = m_work - begin;
            if (spent >= attempt || m_work >= m_end || stopAsked())
                return false;
            const double share = static_cast<double>(spent) / static_cast<double>(attempt);
            temperature = kHot * std::pow(kCold / kHot, share) * m_worsening;
        }
        step(temperature);
    }
    return true;
}

std::vector<quint32>
WheelAnnealer::reduce(const std::vector<quint32>& start,
                      qint64 budget,
                      qint64 lowerBound,
                      const std::function<bool(double)>& keepGoing,
                      const std::function<void(const std::vector<quint32>&)>& found)
{
    std::vector<quint32> best = start;
    // The counts fit 16 bits while there are fewer rows than that.
    if (start.size() <= 1 || static_cast<qint64>(start.size()) <= lowerBound ||
        start.size() >= std::numeric_limits<quint16>::max())
        return best;
    m_budget = std::max<qint64>(budget, 1);
    m_end = m_work + m_budget;
    m_keepGoing = &keepGoing;
    m_stopped = false;
    const auto record = [&] {
        best = m_rows;
        if (found)
            found(best);
    };
    const auto touched = 2 * SubsetIndex::binomial(kRow - 1, m_t - 1) *
                         SubsetIndex::binomial(m_v - kRow - 1, m_m - m_t);

    // First from the start itself: take out the row that alone meets the fewest m-subsets and
    // repair, as long as repairs come cheap.
    load(start);
    bool descending = true;
    while (descending && static_cast<qint64>(m_rows.size()) > lowerBound && m_rows.size() > 1) {
        removeCheapestRow();
        qint64 attempt = kFirstMovesPerRow * static_cast<qint64>(m_rows.size()) * touched;
        descending = false;
        for (int repair = 0; repair < kRepairs && !descending && !m_stopped; ++repair) {
            descending = anneal(attempt);
            attempt *= 2;
        }
        if (descending)
            record();
    }

    // Then anneal from random rows, one fewer than the best so far, with more work after
    // each failure.
    auto attempt = static_cast<qint64>(static_cast<double>(m_budget) * kFirstRestartShare);
    while (!m_stopped && m_work<m_end&& static_cast<qint64>(best.size())> lowerBound &&
           best.size() > 1) {
        load(randomRows(best.size() - 1));
        if (anneal(attempt))
            record();
        else
            attempt *= 2;
    }
    m_keepGoing = nullptr;
    return best;
}

} // namespace divoziz
