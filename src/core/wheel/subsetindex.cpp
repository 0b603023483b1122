// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/subsetindex.h"

namespace divoziz {

quint32 SubsetIndex::unrank(int size, int rank)
{
    quint32 mask = 0;
    for (int k = size; k >= 1; --k) {
        // The largest point p with C(p, k) <= rank is the subset's k-th point.
        int point = k - 1;
        while (point + 1 < kPoints && binomial(point + 1, k) <= rank)
            ++point;
        mask |= quint32{1} << point;
        rank -= binomial(point, k);
    }
    return mask;
}

} // namespace divoziz
