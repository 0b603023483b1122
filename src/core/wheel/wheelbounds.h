// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace divoziz {

// How many m-subsets of v points one row of five meets in at least t points.
qint64 subsetsMetByRow(int v, int t, int m);

// The Schönheim bound: no fewer rows of five can hold every t-subset of v points.
qint64 schoenheimBound(int v, int t);

// No fewer rows can meet every m-subset of v points in t: each row meets only so many.
qint64 countingBound(int v, int t, int m);

// The lower bound a t-if-m system of v numbers is measured against: the Schönheim bound when
// t = m, else the counting bound (a row may meet an m-subset in t of its points without
// holding any fixed t of them, so the Schönheim argument does not carry over).
qint64 wheelLowerBound(int v, int t, int m);

} // namespace divoziz
