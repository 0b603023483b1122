// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/randomness.h"

#include <algorithm>
#include <array>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

#include <QCoreApplication>
#include <QLocale>

#include "core/analysis/insighttexts.h"
#include "core/analysis/prizecategories.h"
#include "core/model/drawfile.h"
#include "core/model/formcontrols.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

constexpr int kNumbers = 54;
constexpr int kDrawn = 5;
constexpr int kKeys = 10;
constexpr int kPairs = kNumbers * (kNumbers - 1) / 2; // 1,431
// Below this a p-value is called unusual. Four tests are made, so one of them falls below 0.05
// in about a fifth of all fair histories; 0.01 keeps the alarm for what chance rarely does.
constexpr double kUnusual = 0.01;

QString translated(const char* text)
{
    return QCoreApplication::translate("Randomness", text);
}

double upperTail(double statistic, int degreesOfFreedom)
{
    if (degreesOfFreedom <= 0)
        return 1.0;
    const boost::math::chi_squared distribution(degreesOfFreedom);
    return boost::math::cdf(boost::math::complement(distribution, std::max(statistic, 0.0)));
}

RandomnessTest made(RandomnessTest::Kind kind, double statistic, int degreesOfFreedom)
{
    RandomnessTest test;
    test.kind = kind;
    test.computed = true;
    test.statistic = statistic;
    test.degreesOfFreedom = degreesOfFreedom;
    test.pValue = upperTail(statistic, degreesOfFreedom);
    return test;
}

RandomnessTest notMade(RandomnessTest::Kind kind, int degreesOfFreedom)
{
    RandomnessTest test;
    test.kind = kind;
    test.degreesOfFreedom = degreesOfFreedom;
    return test;
}

struct Draw
{
    std::array<int, kDrawn> numbers{};
    int key = 0;
};

bool isValid(const DrawRecord& record)
{
    quint64 seen = 0;
    for (int i = 1; i <= kDrawn; ++i) {
        const int n = record.number(i);
        if (n < 1 || n > kNumbers || ((seen >> n) & 1u) != 0)
            return false;
        seen |= quint64{1} << n;
    }
    return record.key() >= 0 && record.key() < kKeys;
}

// Numbers: Pearson's statistic of the 54 counts against 5N/54 each. A draw takes its five
// numbers without putting them back, so a count varies less than in a multinomial sample: its
// variance is (54 - 5) / (54 - 1) of that, and the plain statistic would average 49 instead of
// 53. Multiplied by 53/49 it follows the chi-square law with 53 degrees of freedom (54 counts
// with a fixed sum).
RandomnessTest numbersTest(const std::vector<Draw>& draws)
{
    const double n = static_cast<double>(draws.size());
    const double expected = n * kDrawn / kNumbers;
    if (expected < kMinimumExpected)
        return notMade(RandomnessTest::Kind::Numbers, kNumbers - 1);
    std::array<double, kNumbers + 1> counts{};
    for (const Draw& d : draws) {
        for (int v : d.numbers)
            counts[static_cast<size_t>(v)] += 1;
    }
    double sum = 0;
    for (int v = 1; v <= kNumbers; ++v) {
        const double deviation = counts[static_cast<size_t>(v)] - expected;
        sum += deviation * deviation / expected;
    }
    const double withoutReplacement = double(kNumbers - 1) / double(kNumbers - kDrawn);
    return made(RandomnessTest::Kind::Numbers, sum * withoutReplacement, kNumbers - 1);
}

// Keys: Pearson's statistic of the ten counts against N/10 each; one key a draw is a plain
// multinomial sample, so 9 degrees of freedom.
RandomnessTest keysTest(const std::vector<Draw>& draws)
{
    const double expected = static_cast<double>(draws.size()) / kKeys;
    if (expected < kMinimumExpected)
        return notMade(RandomnessTest::Kind::Keys, kKeys - 1);
    std::array<double, kKeys> counts{};
    for (const Draw& d : draws)
        counts[static_cast<size_t>(d.key)] += 1;
    double sum = 0;
    for (double count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return made(RandomnessTest::Kind::Keys, sum, kKeys - 1);
}

// Gaps: a gap is the number of draws between two appearances of the same number, taken over all
// 54 numbers. By chance a number is in a draw with p = 5/54, independently from draw to draw,
// so a gap is geometric: g absences, then a hit, with chance p q^g (q = 1 - p). In a window of
// N draws a gap of g fits at N - g - 1 places, so the expected share of gap g among all gaps
// seen is (N - g - 1) q^g over the sum of these for g = 0 .. N - 2; without this, the long gaps
// a short window cannot hold would count as missing. The expected counts (the number of gaps
// seen times these shares) are pooled into classes of at least kMinimumExpected; Pearson's
// statistic over the classes has their number less one degrees of freedom.
RandomnessTest gapsTest(const std::vector<Draw>& draws)
{
    const int n = static_cast<int>(draws.size());
    std::vector<double> observed(static_cast<size_t>(std::max(n - 1, 0)), 0.0);
    std::array<int, kNumbers + 1> last;
    last.fill(-1);
    double gaps = 0;
    for (int t = 0; t < n; ++t) {
        for (int v : draws[static_cast<size_t>(t)].numbers) {
            int& previous = last[static_cast<size_t>(v)];
            if (previous >= 0) {
                observed[static_cast<size_t>(t - previous - 1)] += 1;
                gaps += 1;
            }
            previous = t;
        }
    }
    if (observed.empty() || gaps == 0)
        return notMade(RandomnessTest::Kind::Gaps, 0);

    const double q = 1.0 - double(kDrawn) / kNumbers;
    std::vector<double> expected(observed.size());
    double weights = 0;
    double power = 1; // q^g
    for (size_t g = 0; g < expected.size(); ++g) {
        expected[g] = (n - static_cast<double>(g) - 1) * power;
        weights += expected[g];
        power *= q;
    }
    for (double& e : expected)
        e *= gaps / weights;

    const std::vector<GapClass> classes = poolGapClasses(expected);
    if (classes.size() < 2)
        return notMade(RandomnessTest::Kind::Gaps, 0);
    double sum = 0;
    for (const GapClass& c : classes) {
        const size_t end = c.last < 0 ? observed.size() : static_cast<size_t>(c.last) + 1;
        double count = 0;
        for (size_t g = static_cast<size_t>(c.first); g < end; ++g)
            count += observed[g];
        sum += (count - c.expected) * (count - c.expected) / c.expected;
    }
    return made(RandomnessTest::Kind::Gaps, sum, static_cast<int>(classes.size()) - 1);
}

// Pairs: n_ij counts the draws holding both i and j, against its binomial expectation N P with
// P = C(52,3) / C(54,5) = 10/1431. The plain sum of (n_ij - N P)^2 / (N P (1 - P)) mixes two
// things: a number drawn often lifts all 53 of its pairs at once, and that part varies almost
// four times as much as a pair on its own, so the plain sum has no chi-square law (its spread
// is a third too wide). The test therefore takes from each count what its two numbers'
// frequencies explain, the fit (r_i + r_j) / 52 - 2 S / (53 * 52) with r_i the pairs of number
// i and S = 10 N all pairs, and sums the squares of what remains. Under chance that rest has the
// variance N (P2 - 2 P3 + P4) in each of the 1,431 - 54 = 1,377 directions left, where Pk is the
// chance that k given numbers are all drawn; the sum over that variance is chi-square with
// 1,377 degrees of freedom. Every expected pair count must be at least kMinimumExpected.
RandomnessTest pairsTest(const std::vector<Draw>& draws)
{
    const int dimensions = kPairs - kNumbers;
    const double n = static_cast<double>(draws.size());
    const double all = static_cast<double>(binomial(kNumbers, kDrawn));
    const double p2 = static_cast<double>(binomial(kNumbers - 2, kDrawn - 2)) / all;
    if (n * p2 < kMinimumExpected)
        return notMade(RandomnessTest::Kind::Pairs, dimensions);
    const double p3 = static_cast<double>(binomial(kNumbers - 3, kDrawn - 3)) / all;
    const double p4 = static_cast<double>(binomial(kNumbers - 4, kDrawn - 4)) / all;
    const double variance = n * (p2 - 2 * p3 + p4);

    std::array<std::array<double, kNumbers + 1>, kNumbers + 1> together{};
    std::array<double, kNumbers + 1> pairsOf{};
    for (const Draw& d : draws) {
        for (size_t a = 0; a < kDrawn; ++a) {
            for (size_t b = a + 1; b < kDrawn; ++b) {
                const size_t i = static_cast<size_t>(std::min(d.numbers[a], d.numbers[b]));
                const size_t j = static_cast<size_t>(std::max(d.numbers[a], d.numbers[b]));
                together[i][j] += 1;
                pairsOf[i] += 1;
                pairsOf[j] += 1;
            }
        }
    }
    const double allPairs = n * kDrawn * (kDrawn - 1) / 2;
    const double shift = 2 * allPairs / ((kNumbers - 1) * (kNumbers - 2));
    double sum = 0;
    for (size_t i = 1; i <= kNumbers; ++i) {
        for (size_t j = i + 1; j <= kNumbers; ++j) {
            const double fit = (pairsOf[i] + pairsOf[j]) / (kNumbers - 2) - shift;
            const double rest = together[i][j] - fit;
            sum += rest * rest;
        }
    }
    return made(RandomnessTest::Kind::Pairs, sum / variance, dimensions);
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

QString RandomnessTest::name() const
{
    switch (kind) {
    case Kind::Numbers:
        return u"numbers"_s;
    case Kind::Keys:
        return u"keys"_s;
    case Kind::Gaps:
        return u"gaps"_s;
    case Kind::Pairs:
        return u"pairs"_s;
    }
    return {};
}

QString RandomnessTest::title() const
{
    switch (kind) {
    case Kind::Numbers:
        return QCoreApplication::translate("Randomness", "Zahlen");
    case Kind::Keys:
        return QCoreApplication::translate("Randomness", "Nº Clave");
    case Kind::Gaps:
        return QCoreApplication::translate("Randomness", "Pausen");
    case Kind::Pairs:
        return QCoreApplication::translate("Randomness", "Paare");
    }
    return {};
}

QString RandomnessTest::sentence() const
{
    if (!computed)
        return QCoreApplication::translate(
                   "Randomness", "%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.")
            .arg(title());
    const bool unusual = pValue < kUnusual;
    const char* text = nullptr;
    switch (kind) {
    case Kind::Numbers:
        text = unusual ? QT_TRANSLATE_NOOP("Randomness",
                                           "Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei "
                                           "reinem Zufall meist vorkommt (p = %1).")
                       : QT_TRANSLATE_NOOP("Randomness",
                                           "Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei "
                                           "reinem Zufall zu erwarten ist (p = %1).");
        break;
    case Kind::Keys:
        text = unusual ? QT_TRANSLATE_NOOP("Randomness",
                                           "Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei "
                                           "reinem Zufall meist vorkommt (p = %1).")
                       : QT_TRANSLATE_NOOP("Randomness",
                                           "Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei "
                                           "reinem Zufall zu erwarten ist (p = %1).");
        break;
    case Kind::Gaps:
        text = unusual ? QT_TRANSLATE_NOOP("Randomness",
                                           "Die Pausen zwischen zwei Ziehungen derselben Zahl "
                                           "weichen stärker ab, als es bei reinem Zufall meist "
                                           "vorkommt (p = %1).")
                       : QT_TRANSLATE_NOOP("Randomness",
                                           "Die Pausen zwischen zwei Ziehungen derselben Zahl sind "
                                           "so lang, wie es bei reinem Zufall zu erwarten ist "
                                           "(p = %1).");
        break;
    case Kind::Pairs:
        text = unusual ? QT_TRANSLATE_NOOP("Randomness",
                                           "Manche Zahlenpaare kamen öfter oder seltener zusammen, "
                                           "als es bei reinem Zufall meist vorkommt (p = %1).")
                       : QT_TRANSLATE_NOOP("Randomness",
                                           "Die Zahlenpaare kamen so oft zusammen, wie es der "
                                           "Zufall und die Häufigkeit ihrer Zahlen erwarten lassen "
                                           "(p = %1).");
        break;
    }
    return translated(text).arg(QLocale().toString(pValue, 'f', 4));
}

QStringList RandomnessReport::notes() const
{
    QStringList list;
    const int drawCount = static_cast<int>(draws);
    if (draws == 0)
        list << insight::windowWithoutDraws();
    else
        list << QCoreApplication::translate(
            "Randomness", "Ausgewertet: %Ln Ziehungen.", nullptr, drawCount);
    if (leftOut > 0)
        list << QCoreApplication::translate(
                    "Randomness", "Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.")
                    .arg(QLocale().toString(leftOut));
    return list;
}

QString RandomnessReport::closing() const
{
    return QCoreApplication::translate(
        "Randomness",
        "Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei "
        "jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner "
        "p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.");
}

QStringList RandomnessReport::lines() const
{
    QStringList list;
    for (const RandomnessTest& test : tests) {
        list << test.name() + u'\t' + (test.computed ? fixed(test.statistic, 3) : u"-"_s) + u'\t' +
                    QString::number(test.degreesOfFreedom) + u'\t' +
                    (test.computed ? fixed(test.pValue, 4) : u"-"_s);
    }
    list << notes();
    for (const RandomnessTest& test : tests)
        list << test.sentence();
    if (draws > 0)
        list << closing();
    return list;
}

QList<QStringList> RandomnessReport::csv() const
{
    QList<QStringList> rows{{u"test"_s, u"statistic"_s, u"df"_s, u"p_value"_s, u"draws"_s}};
    for (const RandomnessTest& test : tests) {
        rows << QStringList{test.name(),
                            test.computed ? fixed(test.statistic, 3) : QString(),
                            QString::number(test.degreesOfFreedom),
                            test.computed ? fixed(test.pValue, 4) : QString(),
                            QString::number(draws)};
    }
    return rows;
}

std::vector<GapClass> poolGapClasses(const std::vector<double>& expected)
{
    std::vector<double> tail(expected.size() + 1, 0.0); // tail[g]: gaps g and longer
    for (size_t g = expected.size(); g-- > 0;)
        tail[g] = tail[g + 1] + expected[g];
    std::vector<GapClass> classes;
    size_t g = 0;
    while (g < expected.size()) {
        if (expected[g] >= kMinimumExpected && tail[g + 1] >= kMinimumExpected) {
            classes.push_back({static_cast<int>(g), static_cast<int>(g), expected[g]});
            ++g;
            continue;
        }
        classes.push_back({static_cast<int>(g), -1, tail[g]});
        break;
    }
    return classes;
}

RandomnessReport randomnessReport(const std::vector<DrawRecord>& records, double from, double to)
{
    RandomnessReport report;
    std::vector<Draw> draws;
    for (const DrawRecord& record : records) {
        if (!(from <= record.date && record.date <= to))
            continue;
        if (!isValid(record)) {
            ++report.leftOut;
            continue;
        }
        Draw d;
        for (int i = 1; i <= kDrawn; ++i)
            d.numbers[static_cast<size_t>(i - 1)] = record.number(i);
        d.key = record.key();
        draws.push_back(d);
    }
    report.draws = static_cast<qint64>(draws.size());
    if (draws.empty())
        return report;
    report.tests = {numbersTest(draws), keysTest(draws), gapsTest(draws), pairsTest(draws)};
    return report;
}

RandomnessReport randomnessReport(const FormControls& controls,
                                  const std::vector<DrawRecord>& records)
{
    return randomnessReport(
        records, dayCountFromDate(controls.chartStartDate()), dayCountFromDate(controls.endDate()));
}

} // namespace divoziz
