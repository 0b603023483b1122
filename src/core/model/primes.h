// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QtGlobal>

namespace divoziz {

// The prime set of the charts' colours and the generator's prime rule: 2 to 47. 53, although
// prime, is not in it: the charts draw it green and the prime rule does not count it.
inline constexpr std::array<int, 15> kPrimes = {
    2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};

// The prime set as bits 0..63, for the generator's per-candidate test.
inline constexpr quint64 kPrimeMask = [] {
    quint64 mask = 0;
    for (int p : kPrimes)
        mask |= quint64{1} << p;
    return mask;
}();

constexpr bool isPrime(int n)
{
    return n >= 0 && n < 64 && ((kPrimeMask >> n) & 1u) != 0;
}

} // namespace divoziz
