// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheelbounds.h"

#include <algorithm>

#include "core/wheel/subsetindex.h"

namespace divoziz {

namespace {

constexpr int kRow = 5;

qint64 ceilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

} // namespace

qint64 subsetsMetByRow(int v, int t, int m)
{
    qint64 met = 0;
    // For each overlap size, this counts the m-subsets that share exactly that many of the row's
    // five points and take the rest from the v - 5 points outside. For example, v=10, t=m=2 gives
    // C(5,2)*C(5,0) = 10.
    for (int shared = t; shared <= std::min(m, kRow); ++shared)
        met += qint64{SubsetIndex::binomial(kRow, shared)} *
               SubsetIndex::binomial(v - kRow, m - shared);
    return met;
}

qint64 schoenheimBound(int v, int t)
{
    qint64 bound = 1;
    // This applies the nested ceilings from the inside out: for v=7 and t=2, i=1 gives
    // ceil(6*1/4)=2, then i=0 gives ceil(7*2/5)=3.
    for (int i = t - 1; i >= 0; --i)
        bound = ceilDiv((v - i) * bound, kRow - i);
    return bound;
}

qint64 countingBound(int v, int t, int m)
{
    return ceilDiv(SubsetIndex::binomial(v, m), subsetsMetByRow(v, t, m));
}

qint64 wheelLowerBound(int v, int t, int m)
{
    if (t == m)
        return std::max(schoenheimBound(v, t), countingBound(v, t, m));
    return countingBound(v, t, m);
}

} // namespace divoziz
