// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "core/wheel/wheelrequest.h"
#include "core/wheel/wheelsearch.h"

namespace divoziz {

struct WheelSystem;

// The texts of the system dialog and the wheel command, through the translation system with
// the German text as the source.
namespace wheeltext {

// "3 aus 4", or "Vollsystem".
QString guarantee(WheelGuarantee guarantee);
QString method(WheelMethod method);
// "%1 Reihen".
QString rows(qint64 rows);
// The cost of the rows at the stake per row, in the chosen language's currency format.
QString cost(qint64 rows, qint32 stakeCents);
// The lower bound with the way it was found.
QString lowerBound(const WheelSystem& system);
// How many rows the plain greedy system has.
QString greedyRows(qint64 rows);
// Whether the guarantee was proven, and over how many subsets.
QString proof(const WheelSystem& system);
// The summary lines: rows and cost, guarantee and proof, bounds, how it came about.
QStringList summary(const WheelSystem& system, qint32 stakeCents);

QString stopped();
QString searching();
QString noSystem();
// The coverage table's first column and its columns "at least h hits".
QString coverageDrawnColumn();
QString coverageDrawnRow(int drawn);
QString coverageAtLeast(int hits);
QString percent(double share);

} // namespace wheeltext
} // namespace divoziz
