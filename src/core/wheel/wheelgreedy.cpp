// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheelgreedy.h"

#include <algorithm>

#include "core/wheel/subsetindex.h"
#include "core/wheel/wheelbounds.h"
#include "core/wheel/wheeldesigns.h"

namespace divoziz {

namespace {

constexpr int kRow = 5;

// The state both ways of counting share: the rows in order and which m-subsets are met.
struct GreedyState
{
    GreedyState(int points, int least, int drawn)
        : v(points)
        , t(least)
        , m(drawn)
        , rows(fullSystem(points))
        , met(static_cast<size_t>(SubsetIndex::binomial(points, drawn)), 0)
        , unmet(static_cast<qint64>(met.size()))
    {}

    // Marks what `row` meets; calls `newlyMet(subset)` for each m-subset met for the first time.
    template <typename NewlyMet> void take(quint32 row, NewlyMet&& newlyMet)
    {
        chosen.push_back(row);
        forEachMeeting(row, v, m, t, [&](quint32 subset) {
            quint8& flag = met[static_cast<size_t>(SubsetIndex::rank(subset))];
            if (flag == 0) {
                flag = 1;
                --unmet;
                newlyMet(subset);
            }
        });
    }

    double share() const
    {
        return 1.0 - static_cast<double>(unmet) / static_cast<double>(met.size());
    }

    int v;
    int t;
    int m;
    std::vector<quint32> rows;
    std::vector<quint8> met;
    qint64 unmet;
    std::vector<quint32> chosen;
};

std::optional<std::vector<quint32>> greedyPerSubset(GreedyState& state,
                                                    const std::function<bool(double)>& keepGoing)
{
    const size_t count = state.rows.size();
    // Row numbers by the colexicographic rank of the row.
    std::vector<int> lexicographic(count);
    for (size_t i = 0; i < count; ++i)
        lexicographic[static_cast<size_t>(SubsetIndex::rank(state.rows[i]))] = static_cast<int>(i);
    std::vector<qint32> gain(count,
                             static_cast<qint32>(subsetsMetByRow(state.v, state.t, state.m)));

    // Counts only fall, so the first row at the highest count lies at or after the place where
    // the last one was found; a count is searched anew only when none is left at it.
    qint32 level = gain.empty() ? 0 : gain.front();
    size_t cursor = 0;
    while (state.unmet > 0) {
        if (keepGoing && !keepGoing(state.share()))
            return std::nullopt;
        while (cursor < count && gain[cursor] != level)
            ++cursor;
        if (cursor == count) {
            level = *std::max_element(gain.begin(), gain.end());
            cursor = static_cast<size_t>(std::find(gain.begin(), gain.end(), level) - gain.begin());
        }
        state.take(state.rows[cursor], [&](quint32 subset) {
            forEachMeeting(subset, state.v, kRow, state.t, [&](quint32 row) {
                --gain[static_cast<size_t>(
                    lexicographic[static_cast<size_t>(SubsetIndex::rank(row))])];
            });
        });
    }
    return state.chosen;
}

std::optional<std::vector<quint32>> greedyPerRow(GreedyState& state,
                                                 const std::function<bool(double)>& keepGoing)
{
    const int t = state.t;
    const int m = state.m;
    // unmetAbove[j][J]: the unmet m-subsets holding the j-subset J. A row's count follows by
    // inclusion and exclusion: an m-subset sharing s >= t points with the row is counted
    // sum over j = t..s of (-1)^(j-t) C(j-1, t-1) C(s, j) = 1 times, one sharing fewer 0 times.
    std::vector<std::vector<qint32>> unmetAbove(static_cast<size_t>(m + 1));
    std::vector<qint32> factor(static_cast<size_t>(m + 1), 0);
    for (int j = t; j <= m; ++j) {
        unmetAbove[static_cast<size_t>(j)].assign(
            static_cast<size_t>(SubsetIndex::binomial(state.v, j)),
            SubsetIndex::binomial(state.v - j, m - j));
        factor[static_cast<size_t>(j)] =
            ((j - t) % 2 == 0 ? 1 : -1) * SubsetIndex::binomial(j - 1, t - 1);
    }
    // Per row, its j-subsets' ranks for j = t..m, in that order.
    int terms = 0;
    for (int j = t; j <= m; ++j)
        terms += SubsetIndex::binomial(kRow, j);
    const size_t count = state.rows.size();
    std::vector<qint32> ranks;
    ranks.reserve(count * static_cast<size_t>(terms));
    for (const quint32 row : state.rows) {
        std::array<quint32, kRow> bits{};
        pointBits(row, bits.data());
        for (int j = t; j <= m; ++j)
            forEachSubset(bits.data(), kRow, j, [&](quint32 part) {
                ranks.push_back(SubsetIndex::rank(part));
            });
    }

    while (state.unmet > 0) {
        if (keepGoing && !keepGoing(state.share()))
            return std::nullopt;
        qint64 best = -1;
        size_t chosen = 0;
        const qint32* rank = ranks.data();
        for (size_t i = 0; i < count; ++i) {
            qint64 gain = 0;
            for (int j = t; j <= m; ++j) {
                const std::vector<qint32>& above = unmetAbove[static_cast<size_t>(j)];
                qint64 sum = 0;
                for (int k = SubsetIndex::binomial(kRow, j); k > 0; --k)
                    sum += above[static_cast<size_t>(*rank++)];
                gain += factor[static_cast<size_t>(j)] * sum;
            }
            if (gain > best) {
                best = gain;
                chosen = i;
            }
        }
        state.take(state.rows[chosen], [&](quint32 subset) {
            std::array<quint32, kRow> bits{};
            const int size = pointBits(subset, bits.data());
            for (int j = t; j <= m; ++j)
                forEachSubset(bits.data(), size, j, [&](quint32 part) {
                    --unmetAbove[static_cast<size_t>(j)]
                                [static_cast<size_t>(SubsetIndex::rank(part))];
                });
        });
    }
    return state.chosen;
}

} // namespace

std::optional<std::vector<quint32>> greedyWheel(
    int v, int t, int m, const std::function<bool(double)>& keepGoing, GreedyCounting counting)
{
    GreedyState state(v, t, m);
    if (counting == GreedyCounting::Automatic) {
        // Per subset costs a row count for every row meeting every m-subset once; per row
        // costs every row's small subsets at every step, of which there are about twice the
        // counting bound.
        const qint64 met = subsetsMetByRow(v, t, m);
        const qint64 perSubset = SubsetIndex::binomial(v, m) * met;
        qint64 terms = 0;
        for (int j = t; j <= m; ++j)
            terms += SubsetIndex::binomial(kRow, j);
        const qint64 perRow = 2 * countingBound(v, t, m) * SubsetIndex::binomial(v, kRow) * terms;
        counting = perSubset <= perRow ? GreedyCounting::PerSubset : GreedyCounting::PerRow;
    }
    if (counting == GreedyCounting::PerSubset)
        return greedyPerSubset(state, keepGoing);
    return greedyPerRow(state, keepGoing);
}

} // namespace divoziz
