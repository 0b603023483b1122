// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QtGlobal>

namespace divoziz {

// A known system of rows of five for v points and the guarantee t-if-m, as bit masks over the
// points 0..v-1, that no search can better: the full system and the designs in which every
// t-subset lies in exactly one row. Empty when none is known.
std::vector<quint32> knownWheel(int v, int t, int m);

// Every row of five of the points 0..v-1, in lexicographic order of its points.
std::vector<quint32> fullSystem(int v);

} // namespace divoziz
