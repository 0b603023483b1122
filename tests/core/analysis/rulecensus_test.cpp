// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <map>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "core/analysis/insighttexts.h"
#include "core/analysis/rulecensus.h"
#include "core/generator/candidaterules.h"
#include "core/model/controltable.h"
#include "core/model/formmodel.h"
#include "core/shell/localization.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

double day(int y, int m, int d)
{
    return dayCountFromDate(QDate(y, m, d));
}

RunOptions noRules()
{
    RunOptions o;
    o.crossSumFrom = 0;
    o.crossSumTo = 1000;
    o.windowStart = day(2005, 2, 6);
    o.windowEnd = day(2024, 6, 1);
    return o;
}

// The past draws as the run finds them for the end date, through the run's own rules.
PastDraws runPastDraws(const std::vector<DrawRecord>& records, double end)
{
    PastDraws past;
    size_t found = records.size() - 1;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].date >= end) {
            found = i;
            break;
        }
    }
    for (size_t age = 0; age < 3; ++age) {
        const DrawRecord& r = records[found >= age ? found - age : 0];
        for (int i = 1; i <= 8; ++i)
            past.draws[age][static_cast<size_t>(i)] = r.value(i);
    }
    return past;
}

// Every row of five numbers 1..n and key 0..9 through the run's rule function.
qint64 bruteForcePassing(const RunOptions& options, const std::vector<DrawRecord>& records, int n)
{
    const DrawHistory history(records);
    const PastDraws past = runPastDraws(records, options.windowEnd);
    std::array<NumberRow, 3> rows{};
    for (size_t i = 0; i < 3; ++i)
        rows[i] = NumberRow::of(past.draws[i]);
    qint64 passing = 0;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            for (int c = b + 1; c <= n; ++c)
                for (int d = c + 1; d <= n; ++d)
                    for (int e = d + 1; e <= n; ++e)
                        for (int key = 0; key <= 9; ++key) {
                            Candidate candidate;
                            candidate.row.values = {a, b, c, d, e};
                            candidate.key = key;
                            candidate.finish();
                            HistoryTrace trace;
                            passing +=
                                passesRowRules(candidate, 1, options, past, rows, history, trace)
                                    ? 1
                                    : 0;
                        }
    return passing;
}

// The options with only the named rule of `all` on (the cross sum open unless it is named).
RunOptions only(const RunOptions& all, const QString& name)
{
    RunOptions o = noRules();
    o.windowStart = all.windowStart;
    o.windowEnd = all.windowEnd;
    o.keyCountsAsHit = all.keyCountsAsHit;
    o.lastDrawMaximum = all.lastDrawMaximum;
    o.secondLastDrawMaximum = all.secondLastDrawMaximum;
    o.thirdLastDrawMaximum = all.thirdLastDrawMaximum;
    o.evenCount = all.evenCount;
    o.oddCount = all.oddCount;
    o.neverDrawnHits = all.neverDrawnHits;
    o.recentDrawsHits = all.recentDrawsHits;
    o.recentDrawsCount = all.recentDrawsCount;
    o.primeCount = all.primeCount;
    o.popularityMaximum = all.popularityMaximum;
    if (name == u"CheckBox8"_s)
        o.forcedPair = true;
    if (name == u"CheckBox18"_s)
        o.noGroups = true;
    if (name == u"UpDown1-UpDown2"_s) {
        o.crossSumFrom = all.crossSumFrom;
        o.crossSumTo = all.crossSumTo;
    }
    o.lastDrawRule = name == u"CheckBox4"_s;
    o.secondLastDrawRule = name == u"CheckBox5"_s;
    o.thirdLastDrawRule = name == u"CheckBox23"_s;
    o.minimumEven = name == u"CheckBox25"_s;
    o.minimumOdd = name == u"CheckBox26"_s;
    o.neverDrawnRule = name == u"CheckBox9"_s;
    o.recentDrawsRule = name == u"CheckBox28"_s;
    o.minimumPrimes = name == u"CheckBox22"_s;
    o.avoidPopular = name == u"CheckBox32"_s;
    return o;
}

TEST(RuleCensusTest, WithoutRulesEveryRowPasses)
{
    const RuleCensus census = computeRuleCensus(noRules(), test::realHistory());
    EXPECT_EQ(census.possibleRows, 31625100);
    ASSERT_EQ(census.rules.size(), 1u);
    EXPECT_EQ(census.rules[0].name, u"UpDown1-UpDown2"_s);
    EXPECT_EQ(census.rules[0].passing, 31625100);
    EXPECT_EQ(census.rules[0].rejected, 0);
    EXPECT_EQ(census.allPassing, 31625100);

    // The cross sums of five numbers of 54 run from 15 to 260.
    RunOptions narrow = noRules();
    narrow.crossSumFrom = 16;
    narrow.crossSumTo = 259;
    EXPECT_EQ(computeRuleCensus(narrow, {}).allPassing, 31625100 - 20);
}

struct SmallCase
{
    const char* name;
    bool keyCounts;
    int neverDrawnHits;
    int recentHits;
};

void PrintTo(const SmallCase& c, std::ostream* os)
{
    *os << c.name;
}

class RuleCensusBruteForceTest : public ::testing::TestWithParam<SmallCase>
{};

// A game of 14 numbers: every count against every row through the run's own rule function.
TEST_P(RuleCensusBruteForceTest, CountsEqualTheRunsRulesOverEveryRow)
{
    const SmallCase& c = GetParam();
    const std::vector<DrawRecord> records = {
        record(QDate(2024, 1, 7), {1, 2, 3, 9, 12}, 3),
        record(QDate(2024, 1, 14), {2, 4, 6, 8, 10}, 5),
        record(QDate(2024, 1, 21), {3, 5, 7, 11, 13}, 7),
        record(QDate(2024, 1, 28), {1, 5, 9, 13, 14}, 2),
        record(QDate(2024, 2, 4), {4, 4, 7, 12, 30}, 9), // a damaged record: 4 twice, 30
        record(QDate(2024, 2, 11), {6, 7, 8, 12, 14}, 0),
    };
    RunOptions all = noRules();
    all.windowStart = day(2024, 1, 7); // excluded by the never-drawn rule
    all.windowEnd = day(2024, 2, 8);   // the run finds the draw of 11 February
    all.forcedPair = true;
    all.noGroups = true;
    all.crossSumFrom = 20;
    all.crossSumTo = 50;
    all.lastDrawRule = true;
    all.lastDrawMaximum = 2;
    all.secondLastDrawRule = true;
    all.secondLastDrawMaximum = 1;
    all.thirdLastDrawRule = true;
    all.thirdLastDrawMaximum = 2;
    all.minimumEven = true;
    all.evenCount = 2;
    all.minimumOdd = true;
    all.oddCount = 1;
    all.neverDrawnRule = true;
    all.neverDrawnHits = c.neverDrawnHits;
    all.recentDrawsRule = true;
    all.recentDrawsHits = c.recentHits;
    all.recentDrawsCount = 2;
    all.keyCountsAsHit = c.keyCounts;
    all.minimumPrimes = true;
    all.primeCount = 3;
    // Every row of 14 numbers is a date row (30): a run of three passes, longer runs, small
    // numbers only, lines of the grid, lucky numbers and the earlier draws do not.
    all.avoidPopular = true;
    all.popularityMaximum = 40;

    const RuleCensus census = computeRuleCensus(all, records, 14);
    EXPECT_EQ(census.possibleRows, 2002 * 10);
    ASSERT_EQ(census.rules.size(), 12u);
    EXPECT_EQ(census.rules.back().name, u"CheckBox32"_s);
    EXPECT_GT(census.rules.back().passing, 0);
    EXPECT_LT(census.rules.back().passing, census.possibleRows);
    for (const RuleCensusLine& line : census.rules)
        EXPECT_EQ(line.passing, bruteForcePassing(only(all, line.name), records, 14))
            << line.name.toStdString();
    EXPECT_EQ(census.allPassing, bruteForcePassing(all, records, 14));
    EXPECT_GT(census.allPassing, 0);
    EXPECT_LT(census.allPassing, census.rules[0].passing);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         RuleCensusBruteForceTest,
                         ::testing::Values(SmallCase{"plain", false, 4, 3},
                                           SmallCase{"keyCounts", true, 4, 3},
                                           SmallCase{"keyCountsLow", true, 3, 3}),
                         [](const ::testing::TestParamInfo<SmallCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// The past draws of each window draw are the three draws stored before it.
TEST(RuleCensusTest, RejectedCountsTheWindowDrawsARuleWouldHaveThrownOut)
{
    const std::vector<DrawRecord> records = {
        record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 0),
        record(QDate(2024, 1, 14), {1, 2, 3, 10, 11}, 0),    // 3 of the draw before
        record(QDate(2024, 1, 21), {20, 21, 30, 40, 50}, 1), // none of the draw before
        record(QDate(2024, 1, 28), {20, 22, 31, 41, 51}, 1), // one and the key
    };
    RunOptions o = noRules();
    o.windowStart = day(2024, 1, 14);
    o.windowEnd = day(2024, 1, 28);
    o.lastDrawRule = true;
    o.lastDrawMaximum = 1;
    o.noGroups = true;
    const RuleCensus census = computeRuleCensus(o, records);
    EXPECT_EQ(census.windowDraws, 3);
    ASSERT_EQ(census.rules.size(), 3u);
    EXPECT_EQ(census.rules[0].name, u"CheckBox18"_s);
    EXPECT_EQ(census.rules[0].rejected, 1); // 1 2 3 of 14 January; 20 21 are not the highest
    EXPECT_EQ(census.rules[1].name, u"UpDown1-UpDown2"_s);
    EXPECT_EQ(census.rules[1].rejected, 0);
    EXPECT_EQ(census.rules[2].name, u"CheckBox4"_s);
    EXPECT_EQ(census.rules[2].rejected, 2); // 14 January (3 numbers), 28 January (1 + key)
}

TEST(RuleCensusTest, EmptyAndTinyHistoriesGiveClearAnswers)
{
    RunOptions o = noRules();
    o.lastDrawRule = true;
    o.lastDrawMaximum = 1;
    o.neverDrawnRule = true;
    o.neverDrawnHits = 5;
    const RuleCensus empty = computeRuleCensus(o, {});
    EXPECT_EQ(empty.windowDraws, 0);
    EXPECT_EQ(empty.allPassing, 31625100);
    EXPECT_FALSE(empty.notes.isEmpty());

    const RuleCensus one = computeRuleCensus(o, {record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 0)});
    // The one draw is the last draw: rows sharing two or more numbers, or one and the key, fail.
    const qint64 sharingNone = 1906884 * 10;
    const qint64 sharingOne = 1059380 * 9;
    EXPECT_EQ(one.rules[1].passing, sharingNone + sharingOne);
    // The never-drawn rule throws out the one five-number row, with every key.
    EXPECT_EQ(one.rules[2].passing, 31625100 - 10);
    EXPECT_EQ(one.windowDraws, 1);
    EXPECT_EQ(one.rules[1].rejected, 0); // nothing stored before it
}

// Every rule of the census as the user reads it: its caption with each setting in place, in the
// chosen language, and no designer name.
TEST(RuleCensusTest, NamesEveryRuleByItsCaptionWithItsSettings)
{
    test::ModelFixture fx;
    QDir(fx.home()).mkpath(u"land"_s);
    const QDir shipped(QStringLiteral(DIVOZIZ_LANGUAGE_FOLDER));
    for (const QString& file : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), fx.home() + u"land/"_s + file));
    fx.writeDraws({record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 0),
                   record(QDate(2024, 1, 14), {6, 7, 8, 9, 10}, 1),
                   record(QDate(2024, 1, 21), {11, 12, 13, 14, 15}, 2)});
    FormControls& controls = fx.model->controls();
    for (Check box : {Check::ForcedPair,
                      Check::NoGroups,
                      Check::LastDrawRule,
                      Check::SecondLastDrawRule,
                      Check::ThirdLastDrawRule,
                      Check::MinimumEven,
                      Check::MinimumOdd,
                      Check::NeverDrawnRule,
                      Check::RecentDrawsRule,
                      Check::MinimumPrimes,
                      Check::AvoidPopular})
        controls.setChecked(box, true);
    // The settings of each rule, in the order its fields stand in the caption.
    const std::map<QString, std::vector<std::pair<Spin, int>>> settings = {
        {u"UpDown1-UpDown2"_s, {{Spin::CrossSumFrom, 60}, {Spin::CrossSumTo, 180}}},
        {u"CheckBox4"_s, {{Spin::LastDrawMaximum, 2}}},
        {u"CheckBox5"_s, {{Spin::SecondLastDrawMaximum, 3}}},
        {u"CheckBox23"_s, {{Spin::ThirdLastDrawMaximum, 4}}},
        {u"CheckBox25"_s, {{Spin::EvenCount, 1}}},
        {u"CheckBox26"_s, {{Spin::OddCount, 2}}},
        {u"CheckBox9"_s, {{Spin::NeverDrawnHits, 5}}},
        {u"CheckBox28"_s, {{Spin::RecentDrawsHits, 3}, {Spin::RecentDrawsCount, 17}}},
        {u"CheckBox22"_s, {{Spin::PrimeCount, 2}}},
        {u"CheckBox32"_s, {{Spin::PopularityMaximum, 35}}},
    };
    for (const auto& [rule, fields] : settings) {
        for (const auto& [spinner, value] : fields)
            controls.setPosition(spinner, value);
    }

    const QRegularExpression designerName(u"(CheckBox|UpDown|Label|Edit)\\d"_s);
    for (const int language : {1, 2}) { // German, English
        chooseLanguage(*fx.model, language);
        const RuleCensus census = ruleCensus(controls, fx.model->storedDraws());
        ASSERT_EQ(census.rules.size(), 12u);
        for (const RuleCensusLine& line : census.rules) {
            SCOPED_TRACE(line.caption.toStdString());
            EXPECT_FALSE(line.caption.contains(designerName));
            EXPECT_FALSE(line.caption.contains(u"  "_s));
            EXPECT_EQ(line.caption, line.caption.trimmed());
            // Each value stands once in its place, in the order of the fields.
            qsizetype from = 0;
            const auto fields = settings.find(line.name);
            if (fields == settings.end())
                continue;
            for (const auto& [spinner, value] : fields->second) {
                const QRegularExpression alone(u"(^|\\D)%1(\\D|$)"_s.arg(value));
                const QRegularExpressionMatch match = alone.match(line.caption, from);
                ASSERT_TRUE(match.hasMatch()) << value;
                from = match.capturedEnd(0) - 1;
            }
        }
        const QString recent = census.rules[9].caption;
        EXPECT_EQ(recent,
                  language == 1 ? u"Tipp darf keinen 3er aus den letzten 17 Ziehungen sein"_s
                                : u"Tip must not be a 3-match of the last 17 draws"_s);
    }
}

// The note on the last-draw rule at 0 names the rule as the user reads it.
TEST(RuleCensusTest, NoteOnTheLastDrawRuleNamesItsCaption)
{
    test::ModelFixture fx;
    fx.model->controls().setChecked(Check::LastDrawRule, true);
    fx.model->controls().setPosition(Spin::LastDrawMaximum, 0);
    const RuleCensus census = ruleCensus(fx.model->controls(), {});
    EXPECT_TRUE(census.notes.contains(
        insight::lastDrawActsOnPool(u"maximal zu verwendente Zahlen der letzten Ziehung"_s)))
        << census.notes.join(u'\n').toStdString();
}

} // namespace
} // namespace divoziz
