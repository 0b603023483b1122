// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/analysis/systembacktest.h"
#include "core/platform/commanderror.h"
#include "core/wheel/wheelsystem.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

// Every pair of 1..6 in three rows, each with the key number 3.
WheelSystem systemOfSix()
{
    WheelSystem system =
        provenWheelSystem({1, 2, 3, 4, 5, 6}, {2, 2}, {0b011111, 0b101111, 0b110111});
    system.keys = {3, 3, 3};
    return system;
}

QString csvValue(const AnalysisResult& result, const QString& name)
{
    for (const QStringList& row : result.csv) {
        if (row.value(0) == name)
            return row.value(1);
    }
    return {};
}

TEST(SystemBacktest, CountsEveryRowAgainstEveryDrawFromTheStartDate)
{
    test::ModelFixture fx(QDate(2024, 3, 1));
    fx.writeDraws({
        record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 3), // before the start: not counted
        record(QDate(2024, 1, 14), {1, 2, 3, 10, 11}, 3),
        record(QDate(2024, 1, 21), {4, 5, 6, 20, 21}, 0),
        record(QDate(2024, 1, 28), {1, 2, 3, 4, 5}, 9),
    });
    fx.model->controls().setEndDate(QDate(2024, 1, 10));
    const WheelSystem system = systemOfSix();
    ASSERT_TRUE(system.proof.proven);
    const AnalysisResult result = runSystemBacktest(*fx.model, system, 10);
    EXPECT_EQ(result.outcome, AnalysisResult::Outcome::Completed);

    // 14 Jan: three rows with 1 2 3 and the key; 21 Jan: two numbers in each row; 28 Jan: all
    // five in the first row, four in the others.
    const std::map<QString, QString> expected = {
        {u"5 + Nº Clave"_s, u"0"_s},
        {u"5"_s, u"1"_s},
        {u"4 + Nº Clave"_s, u"0"_s},
        {u"4"_s, u"2"_s},
        {u"3 + Nº Clave"_s, u"3"_s},
        {u"3"_s, u"0"_s},
        {u"2 + Nº Clave"_s, u"0"_s},
        {u"2"_s, u"3"_s},
        {u"Reintegro"_s, u"0"_s},
    };
    for (const auto& [category, count] : expected)
        EXPECT_EQ(csvValue(result, category), count) << category.toStdString();
    EXPECT_EQ(csvValue(result, u"draws"_s), u"3"_s);
    EXPECT_EQ(csvValue(result, u"cost_cents"_s), u"1350"_s); // 9 rows at 1.50
    // 3 hits in each row, then 2 in each, then 5 + 4 + 4: 9 + 6 + 13 hits.
    EXPECT_EQ(csvValue(result, u"system_hits"_s), u"28"_s);
    EXPECT_EQ(csvValue(result, u"random_sheets"_s), u"10"_s);

    const QString report = result.report.join(u'\n');
    EXPECT_TRUE(report.contains(QLocale().toCurrencyString(13.5, u"€"_s))) << report.toStdString();
    EXPECT_TRUE(report.contains(u"Ziehungen mit mindestens 2 Ihrer Zahlen: 3; in 3 davon"_s))
        << report.toStdString();
    // Written and opened as the analyses' reports are.
    EXPECT_EQ(test::readBytes(fx.home() + u"Test.rtf"_s).count("\r\n"), result.report.size());
    EXPECT_EQ(fx.ui.texts(u"shell"_s).size(), 1);
}

TEST(SystemBacktest, RefusesASystemWithoutProof)
{
    test::ModelFixture fx;
    WheelSystem system = systemOfSix();
    system.rows.pop_back();
    system.proof = proveWheel(system.numbers, system.guarantee, system.rows);
    EXPECT_THROW(runSystemBacktest(*fx.model, system, 0), CommandError);
}

} // namespace
} // namespace divoziz
