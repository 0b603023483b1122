// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheelcoverage.h"

#include <algorithm>
#include <vector>

#include "core/wheel/subsetindex.h"
#include "core/wheel/wheelsystem.h"

namespace divoziz {

double WheelCoverage::share(int k, int atLeast) const
{
    const auto kk = static_cast<size_t>(k);
    // A k that wheelCoverage did not count (below `from`, or above min(5, v)) has zero subsets and
    // reads as share 0.
    if (subsets[kk] == 0)
        return 0.0;
    qint64 reached = 0;
    // A negative atLeast is clipped to 0, so the h=0 count of draws that no row touches is
    // included.
    for (int h = std::max(atLeast, 0); h <= k; ++h)
        reached += best[kk][static_cast<size_t>(h)];
    return static_cast<double>(reached) / static_cast<double>(subsets[kk]);
}

WheelCoverage wheelCoverage(const WheelSystem& system)
{
    WheelCoverage coverage;
    coverage.from = system.guarantee.t;
    const auto v = static_cast<int>(system.numbers.size());
    // With more than 30 numbers, every count stays zero, so every share is 0.
    if (v > 30)
        return coverage;
    // held[h][J]: some row holds the h-subset J of the player's numbers (by position).
    std::array<std::vector<char>, 6> held;
    for (int h = 1; h <= 5; ++h)
        held[static_cast<size_t>(h)].assign(static_cast<size_t>(SubsetIndex::binomial(v, h)), 0);
    for (const WheelRow& row : system.rows) {
        std::array<quint32, 5> bits{};
        int count = 0;
        // A row number that is not among the player's numbers is skipped, so `count` can be below
        // five.
        for (const int number : row) {
            const qsizetype position = system.numbers.indexOf(number);
            if (position >= 0)
                bits[static_cast<size_t>(count++)] = quint32{1} << position;
        }
        // Every nonempty subset of the row's present points is marked in the table of its size,
        // indexed by its colex rank.
        for (int h = 1; h <= count; ++h)
            forEachSubset(bits.data(), count, h, [&](quint32 part) {
                held[static_cast<size_t>(h)][static_cast<size_t>(SubsetIndex::rank(part))] = 1;
            });
    }
    std::array<quint32, SubsetIndex::kPoints> points{};
    for (int i = 0; i < v; ++i)
        points[static_cast<size_t>(i)] = quint32{1} << i;
    for (int k = coverage.from; k <= std::min(5, v); ++k) {
        auto& best = coverage.best[static_cast<size_t>(k)];
        forEachSubset(points.data(), v, k, [&](quint32 drawn) {
            std::array<quint32, 5> bits{};
            pointBits(drawn, bits.data());
            int found = 0;
            // This searches from h=k downward and stops at the first size that has a held subset.
            // For example, if the drawn points are {0,1,2} and a row holds {0,1} but no row holds
            // all three, then found=2 and best[3][2] grows by one; with no hit at all, found stays
            // 0.
            for (int h = k; h >= 1 && found == 0; --h) {
                forEachSubset(bits.data(), k, h, [&](quint32 part) {
                    if (found == 0 &&
                        held[static_cast<size_t>(h)][static_cast<size_t>(SubsetIndex::rank(part))])
                        found = h;
                });
            }
            ++best[static_cast<size_t>(found)];
        });
        // The total C(v, k) is set only for the k values counted here, which is the case `share`
        // relies on.
        coverage.subsets[static_cast<size_t>(k)] = SubsetIndex::binomial(v, k);
    }
    return coverage;
}

} // namespace divoziz
