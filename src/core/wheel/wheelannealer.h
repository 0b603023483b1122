// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QtGlobal>

namespace divoziz {

class RandomGenerator;

// Simulated annealing over rows of five of the points 0..v-1 (bit masks) for the guarantee
// t-if-m. It keeps, for every m-subset, how many rows meet it in t points, and the list of
// those no row meets, both updated exactly with every change of a row; a move swaps one point
// of a row for one of an unmet m-subset. Every random choice comes from the generator it is
// given, so the same seed and budget give the same systems.
class WheelAnnealer
{
public:
    WheelAnnealer(int v, int t, int m, RandomGenerator& random);

    // Starting from the valid system `start`, takes out a row and anneals until the rows meet
    // every m-subset again, then takes out the next, until `lowerBound` rows are reached or
    // `budget` units of work (an m-subset looked at is one) are spent. `found` hears of every
    // smaller valid system; `keepGoing` is asked now and then with the share of the budget
    // spent, and ends the search when it answers false. Returns the smallest valid system.
    std::vector<quint32> reduce(const std::vector<quint32>& start,
                                qint64 budget,
                                qint64 lowerBound,
                                const std::function<bool(double)>& keepGoing,
                                const std::function<void(const std::vector<quint32>&)>& found);

    // Units of work spent so far.

private:
    void load(const std::vector<quint32>& rows);
    void markUnmet(qint32 subset);
    void markMet(qint32 subset);
    void removeCheapestRow();
    std::vector<quint32> randomRows(size_t count);
    // Anneals until every m-subset is met (true) or `attempt` units of work are spent, the
    // budget's end is reached or the search is asked to stop (false).
    bool anneal(qint64 attempt);
    bool stopAsked();
    // One move at `temperature`.
    void step(double temperature);
    // The change of the unmet count if point `out` of row `row` gave way to point `in`; the
    // m-subsets the row would stop and start meeting are kept for apply().
    qint64 evaluate(quint32 row, quint32 out, quint32 in);
    void apply(size_t row, quint32 out, quint32 in);
    quint32 randomPoint(quint32 mask);
    double uniform();

    int m_v;
    int m_t;
    int m_m;
    RandomGenerator& m_random;
    quint32 m_all;
    std::vector<quint32> m_subsets; // every m-subset by rank
    std::vector<quint32> m_rows;
    std::vector<quint16> m_meeting;  // rows meeting each m-subset in t points
    std::vector<qint32> m_unmet;     // ranks of the m-subsets no row meets
    std::vector<qint32> m_unmetSlot; // each one's place in m_unmet, or -1
    std::vector<qint32> m_lost;
    std::vector<qint32> m_gained;
    qint64 m_work = 0;
    qint64 m_end = 0;
    qint64 m_budget = 1;
    bool m_stopped = false;
    const std::function<bool(double)>* m_keepGoing = nullptr;
    // The mean worsening of the moves that worsen, the measure of the temperature.
    double m_worsening = 1.0;
};

} // namespace divoziz
