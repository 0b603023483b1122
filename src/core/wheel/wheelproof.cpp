// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheelproof.h"

#include <QStringList>

#include "core/platform/bitcount.h"

namespace divoziz {

namespace {

// Each of the numbers 1..54 gets its own bit in a 64-bit mask.
constexpr int kHighestNumber = 54;

quint64 numberBit(int number)
{
    // Number n sets bit n, so bit 0 stays unused and 54 takes bit 54.
    return quint64{1} << number;
}

QString rowText(const WheelRow& row)
{
    QStringList items;
    for (const int number : row)
        items.append(QString::number(number));
    return items.join(u',');
}

} // namespace

WheelProof
proveWheel(const QList<int>& numbers, WheelGuarantee guarantee, const std::vector<WheelRow>& rows)
{
    WheelProof proof;
    quint64 own = 0;
    for (const int number : numbers) {
        // Numbers outside 1..54 are left out of the player's set, and a repeated number sets the
        // same bit again.
        if (number >= 1 && number <= kHighestNumber)
            own |= numberBit(number);
    }
    std::vector<quint64> masks;
    masks.reserve(rows.size());
    for (const WheelRow& row : rows) {
        quint64 mask = 0;
        for (const int number : row) {
            if (number >= 1 && number <= kHighestNumber)
                mask |= numberBit(number);
        }
        // A row fails if its mask has fewer bits than the row has entries, which happens with a
        // repeated or out-of-range number, or if it holds a number outside the player's set. For
        // example, row 1,1,2,3,4 gives four bits for five entries. The first failing row ends the
        // check with proven false and nothing counted.
        if (bitCount(mask) != static_cast<int>(row.size()) || (mask & ~own) != 0) {
            proof.badRow = rowText(row);
            return proof;
        }
        masks.push_back(mask);
    }

    QList<int> sorted;
    for (int number = 1; number <= kHighestNumber; ++number) {
        if ((own & numberBit(number)) != 0)
            sorted.append(number);
    }
    const int n = static_cast<int>(sorted.size());
    const int m = guarantee.m;
    const int t = guarantee.t;
    // A guarantee outside 1 <= t <= m <= n returns with proven false and no subsets checked.
    if (m < 1 || m > n || t < 1 || t > m)
        return proof;

    // Every m-subset in lexicographic order; neighbours share most numbers, so the row that
    // held the last one is tried first.
    std::vector<int> at(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
        at[static_cast<size_t>(i)] = i;
    size_t hint = 0;
    while (true) {
        quint64 subset = 0;
        for (const int i : at)
            subset |= numberBit(sorted[i]);
        ++proof.checked;
        bool held = false;
        // Starts at the row that covered the previous subset and wraps around, so each row is
        // still tried at most once per subset.
        for (size_t k = 0; k < masks.size() && !held; ++k) {
            const size_t r = (hint + k) % masks.size();
            if (bitCount(masks[r] & subset) >= t) {
                held = true;
                hint = r;
            }
        }
        if (!held) {
            // Only the first uncovered subset is kept, in ascending order; later ones only raise
            // the count.
            if (proof.uncovered == 0) {
                for (const int i : at)
                    proof.firstUncovered.append(sorted[i]);
            }
            ++proof.uncovered;
        }
        // Finds the rightmost position that can still grow, since position i can reach at most n -
        // m + i. For example, with n = 6 and m = 3, {0,4,5} becomes {1,2,3}.
        int i = m - 1;
        while (i >= 0 && at[static_cast<size_t>(i)] == n - m + i)
            --i;
        // Every position is at its maximum, so the last subset has been checked.
        if (i < 0)
            break;
        ++at[static_cast<size_t>(i)];
        for (int j = i + 1; j < m; ++j)
            at[static_cast<size_t>(j)] = at[static_cast<size_t>(j - 1)] + 1;
    }
    proof.proven = proof.uncovered == 0;
    return proof;
}

} // namespace divoziz
