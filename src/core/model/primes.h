// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace divoziz {

// The prime set of the charts' colours and the generator's prime rule: 2 to 47. 53, although
// prime, is not in it: the charts draw it green and the prime rule does not count it.
inline constexpr std::array<int, 15> kPrimes = {
    2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};

constexpr bool isPrime(int n)
{
    for (int p : kPrimes) {
        if (p == n)
            return true;
    }
    return false;
}

} // namespace divoziz
