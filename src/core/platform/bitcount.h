// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace divoziz {

// The number of set bits. Written out because the plain x86-64 target has no popcount
// instruction and std::popcount becomes a library call there, once per compared row.
constexpr int bitCount(quint64 x)
{
    x = x - ((x >> 1) & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

} // namespace divoziz
