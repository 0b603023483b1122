// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <bit>

#include <QtGlobal>

#include "core/platform/bitcount.h"

namespace divoziz {

// n choose k for n = 0..32 and k = 0..6.
constexpr std::array<std::array<int, 7>, 33> subsetBinomials()
{
    std::array<std::array<int, 7>, 33> table{};
    for (size_t n = 0; n < table.size(); ++n) {
        table[n][0] = 1;
        for (size_t k = 1; k < table[n].size(); ++k)
            table[n][k] = n == 0 ? 0 : table[n - 1][k - 1] + table[n - 1][k];
    }
    return table;
}

// Subsets of at most five of the points 0..31, held as bit masks and numbered in
// colexicographic order: the subsets of one size of the points 0..v-1 get the numbers
// 0 .. C(v, size) - 1, whatever v is, so one table of counts serves every system.
class SubsetIndex
{
public:
    static constexpr int kPoints = 32;
    static constexpr int kLargest = 5;

    // n choose k for 0 <= n <= 32 and 0 <= k <= 5.
    static int binomial(int n, int k)
    {
        return kBinomials[static_cast<size_t>(n)][static_cast<size_t>(k)];
    }

    // The number of a subset of at most five points.
    static int rank(quint32 mask)
    {
        int result = 0;
        size_t size = 1;
        while (mask != 0) {
            result += kBinomials[static_cast<size_t>(std::countr_zero(mask))][size];
            ++size;
            mask &= mask - 1;
        }
        return result;
    }

    // The subset of `size` points with the number `rank`.
    static quint32 unrank(int size, int rank);

private:
    static constexpr auto kBinomials = subsetBinomials();
};

// Calls `visit(mask)` for every subset of `size` of the `count` points whose bits are in
// `bits`, each as the union of its points' bits.
template <typename Visit>
void forEachSubset(const quint32* bits, int count, int size, Visit&& visit)
{
    if (size == 0) {
        visit(quint32{0});
        return;
    }
    if (size > count)
        return;
    std::array<int, SubsetIndex::kLargest> at{};
    for (int i = 0; i < size; ++i)
        at[static_cast<size_t>(i)] = i;
    while (true) {
        quint32 mask = 0;
        for (int i = 0; i < size; ++i)
            mask |= bits[at[static_cast<size_t>(i)]];
        visit(mask);
        int i = size - 1;
        while (i >= 0 && at[static_cast<size_t>(i)] == count - size + i)
            --i;
        if (i < 0)
            return;
        ++at[static_cast<size_t>(i)];
        for (int j = i + 1; j < size; ++j)
            at[static_cast<size_t>(j)] = at[static_cast<size_t>(j - 1)] + 1;
    }
}

// The single-point bits of `mask`, lowest first; returns how many there are.
inline int pointBits(quint32 mask, quint32* bits)
{
    int count = 0;
    while (mask != 0) {
        bits[count++] = mask & (~mask + 1);
        mask &= mask - 1;
    }
    return count;
}

// Calls `visit(subset)` for every subset of `size` points of 0..points-1 that shares at least
// `least` points with `mask`.
template <typename Visit>
void forEachMeeting(quint32 mask, int points, int size, int least, Visit&& visit)
{
    std::array<quint32, SubsetIndex::kPoints> inside{};
    std::array<quint32, SubsetIndex::kPoints> outside{};
    const quint32 all = points >= 32 ? ~quint32{0} : (quint32{1} << points) - 1;
    const int in = pointBits(mask & all, inside.data());
    const int out = pointBits(all & ~mask, outside.data());
    for (int shared = least; shared <= std::min(in, size); ++shared) {
        forEachSubset(inside.data(), in, shared, [&](quint32 part) {
            forEachSubset(
                outside.data(), out, size - shared, [&](quint32 rest) { visit(part | rest); });
        });
    }
}

} // namespace divoziz
