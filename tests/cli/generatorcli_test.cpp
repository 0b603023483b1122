// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cli/cliapp.h"
#include "clisupport.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// The generator commands on the real draw history.
class GeneratorCliTest : public ::testing::Test
{
protected:
    using Result = test::CliResult;

    // Runs the generator commands of the command-line program (generate, pool, backtest,
    // repetition) against a real draw history that the fixture constructor imports into a fresh
    // temporary folder before each test body. Every command goes through run(), which fixes the
    // program folder to that temporary folder and "today" to 2026-08-20, so dated output does not
    // drift. The tests check the shape of the printed sheet and reports, the exit codes of bad
    // arguments, and that a fixed --seed gives byte-identical output while another seed changes
    // it.
    GeneratorCliTest()
    {
        // A failed import is only reported here, so the test body still runs and its own checks
        // then fail against an empty history.
        const Result imported = run({u"import"_s, test::realHistoryPath()});
        EXPECT_EQ(imported.code, 0) << imported.err.toStdString();
    }

    Result run(const QStringList& args)
    {
        // Pinning the date keeps every report that depends on the current day identical from run
        // to run.
        return test::runCliIn(dir.path(), u"2026-08-20"_s, args);
    }

    // Each test gets its own folder, removed when the fixture is destroyed, so no test sees files
    // another one wrote.
    QTemporaryDir dir;
};

TEST_F(GeneratorCliTest, GeneratePrintsTwelveRowsAndTheStatus)
{
    // With UpDown8=3 the sheet holds three filled rows out of twelve; the checks below are tied to
    // that count.
    const QStringList args = {u"generate"_s, u"--seed"_s, u"7"_s, u"--set"_s, u"UpDown8=3"_s};
    const Result r = run(args);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QStringList lines = r.out.split(u'\n');
    // Twelve rows, the status line and the empty part after the final newline make 14 parts.
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines.takeLast(), QString());
    EXPECT_EQ(lines.takeLast(), u"status: Tipps wurden neu berechnet"_s);
    // Field 5 is the sixth and last field of a row; all three filled rows must carry the same
    // value there.
    const QString key = lines[0].section(u',', 5, 5);
    for (int row = 0; row < 3; ++row) {
        const QStringList fields = lines[row].split(u',');
        ASSERT_EQ(fields.size(), 6);
        for (const QString& field : fields)
            EXPECT_FALSE(field.isEmpty()) << row;
        EXPECT_EQ(fields[5], key);
    }
    // Unfilled rows are printed as five commas, that is six empty fields.
    for (int row = 3; row < 12; ++row)
        EXPECT_EQ(lines[row], u",,,,,"_s);

    // Repeating the same seed must reproduce the output exactly, while seed 8 must give a
    // different sheet.
    EXPECT_EQ(run(args).out, r.out);
    EXPECT_NE(run({u"generate"_s, u"--seed"_s, u"8"_s, u"--set"_s, u"UpDown8=3"_s}).out, r.out);
}

TEST_F(GeneratorCliTest, GenerateKeepsLockedRowsOfALoadedSheet)
{
    // Two rows of six fields with CRLF line ends.
    const QString sheet = dir.path() + u"/t.qtp"_s;
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2,4,6,9,40,5\r\n10,20,30,40,50,1\r\n");
    file.close();
    // With --lock 2 the second row of the loaded sheet must come out unchanged, while the first
    // row is generated anew.
    const Result r = run({u"generate"_s,
                          u"--sheet"_s,
                          sheet,
                          u"--lock"_s,
                          u"2"_s,
                          u"--seed"_s,
                          u"3"_s,
                          u"--set"_s,
                          u"UpDown8=2"_s});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n');
    EXPECT_EQ(lines[1], u"10,20,30,40,50,1"_s);
    EXPECT_NE(lines[0], u"2,4,6,9,40,5"_s);
    EXPECT_EQ(lines[0].split(u',').size(), 6);

    // A --lock list of "0,3" is rejected before anything runs, with exit code 2 and a message
    // naming the option.
    const Result bad = run({u"generate"_s, u"--lock"_s, u"0,3"_s});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.contains(u"--lock"_s));
}

TEST_F(GeneratorCliTest, PoolListsItsPositions)
{
    const Result r = run({u"pool"_s});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QStringList lines = r.out.split(u'\n');
    EXPECT_EQ(lines.takeLast(), QString());
    // The last line has the form "end: N", and the lines before it number N + 1.
    const QString end = lines.takeLast();
    ASSERT_TRUE(end.startsWith(u"end: "_s));
    EXPECT_EQ(lines.size(), end.mid(5).toInt() + 1);
    // The default pool of this history (see the statistics phase tests): 1 eight times.
    EXPECT_EQ(lines.count(u"1"_s), 8);
    EXPECT_EQ(lines.count(u"7"_s), 0);
}

TEST_F(GeneratorCliTest, BacktestAndRepetitionPrintTheirReports)
{
    // Backtest from 1 June with a fixed seed, so the report can be compared exactly.
    const Result backtest =
        run({u"backtest"_s, u"--from"_s, u"2026-06-01"_s, u"--seed"_s, u"99"_s});
    ASSERT_EQ(backtest.code, 0) << backtest.err.toStdString();
    const QStringList report = backtest.out.split(u'\n');
    EXPECT_EQ(report.first(), u"Aktuelle Einstellung brachten"_s);
    // One pass for each draw from 7 June to 16 August; the last compares with itself.
    EXPECT_EQ(report[report.size() - 2], u"Ziehungen : 11      Tipp: 5 => 55Reihen"_s);
    // Same seed, same report.
    EXPECT_EQ(run({u"backtest"_s, u"--from"_s, u"2026-06-01"_s, u"--seed"_s, u"99"_s}).out,
              backtest.out);
    // The backtest also writes Test.rtf into the program folder.
    EXPECT_TRUE(QFile::exists(dir.path() + u"/Test.rtf"_s));

    const Result repetition =
        run({u"repetition"_s, u"--from"_s, u"2026-01-01"_s, u"--threshold"_s, u"4"_s});
    ASSERT_EQ(repetition.code, 0) << repetition.err.toStdString();
    const QStringList lines = repetition.out.split(u'\n');
    // Fifteen report lines plus the empty part after the final newline.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], u"Treffer von Ziehungen in der Datenbank"_s);
    EXPECT_EQ(lines[7], u" "_s);
    EXPECT_TRUE(lines[13].startsWith(u"4x    =>"_s));

    const Result bad =
        run({u"repetition"_s, u"--from"_s, u"2026-01-01"_s, u"--threshold"_s, u"vier"_s});
    // A threshold that is not a number exits with 1 and names the bad value, while backtest
    // without --from exits with 2.
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains(u"vier"_s));
    EXPECT_EQ(run({u"backtest"_s}).code, 2);
}

} // namespace
} // namespace divoziz
