// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/model/drawrecord.h"

namespace divoziz {

class FormControls;

// One test of the randomness report: how far the draws of the window stand from what pure
// chance gives, as a chi-square statistic with its degrees of freedom and p-value.
struct RandomnessTest
{
    enum class Kind
    {
        Numbers,
        Keys,
        Gaps,
        Pairs,
    };

    Kind kind = Kind::Numbers;
    // False when the window holds too few draws for the test: every expected count must be at
    // least kMinimumExpected.
    bool computed = false;
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 1;

    // "numbers", "keys", "gaps", "pairs": the name in the command-line program's lines and CSV.
    QString name() const;
    // The test's title and its plain sentence in the user's language.
    QString title() const;
    QString sentence() const;
};

// The smallest expected count of a class of a chi-square test, below which it is not made.
inline constexpr double kMinimumExpected = 5.0;

// The report over the draws dated from..to (day counts, both included). Draws whose numbers are
// not five different numbers 1..54 with a key 0..9 are left out and counted.
struct RandomnessReport
{
    qint64 draws = 0;
    qint64 leftOut = 0;
    std::vector<RandomnessTest> tests; // numbers, keys, gaps, pairs; none for an empty window

    // Notes before the tests (an empty window, left-out draws) and the closing sentences.
    QStringList notes() const;
    QString closing() const;
    // The lines of the command-line program: per test "name<TAB>statistic<TAB>df<TAB>p" (3 and
    // 4 decimals, "-" for a test not made), then the sentences.
    QStringList lines() const;
    // The report as CSV rows: a header "test,statistic,df,p_value,draws", a row per test.
    QList<QStringList> csv() const;
};

RandomnessReport randomnessReport(const std::vector<DrawRecord>& records, double from, double to);
// The report over the chart window, from the chart start date to the end date, of `records`.
RandomnessReport randomnessReport(const FormControls& controls,
                                  const std::vector<DrawRecord>& records);

// One class of the gap test: gaps first..last (last -1: and every longer gap) and the count
// expected there.
struct GapClass
{
    int first = 0;
    int last = 0;
    double expected = 0;
};

// Pools the expected counts of the gaps 0, 1, 2, ... into classes from the shortest gap up: a
// gap stays a class of its own while its expected count and that of all longer gaps together
// are each at least kMinimumExpected; the rest forms the last class (last = -1).
std::vector<GapClass> poolGapClasses(const std::vector<double>& expected);

} // namespace divoziz
