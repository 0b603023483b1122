// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "clisupport.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

class PlayerCliTest : public ::testing::Test
{
protected:
    // Today defaults to 2026-08-20; tests that need another date pass it as the second argument.
    test::CliResult run(const QStringList& args, const QString& today = u"2026-08-20"_s)
    {
        return test::runCliIn(dir.path(), today, args);
    }
    QString path(const QString& name) const { return dir.path() + u'/' + name; }

    QTemporaryDir dir;
};

TEST_F(PlayerCliTest, RandomnessPrintsEachTestThenItsSentences)
{
    // realHistory holds the 1114 draws that the count line below reports.
    test::writeDrawFile(dir.path() + u'/', test::realHistory());
    const test::CliResult r = run({u"randomness"_s, u"--csv"_s, path(u"r.csv"_s)});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // Ten non-empty lines: four test rows, one count line and five more, the last of which is
    // checked below.
    ASSERT_EQ(lines.size(), 4 + 1 + 4 + 1) << r.out.toStdString();
    // Each row is tab-separated: the name, the statistic with three decimals, whole degrees of
    // freedom, and a p-value from 0 to 1 with four decimals.
    const QRegularExpression figures(
        u"^(numbers|keys|gaps|pairs)\t\\d+\\.\\d{3}\t\\d+\t[01]\\.\\d{4}$"_s);
    const QStringList names = {u"numbers"_s, u"keys"_s, u"gaps"_s, u"pairs"_s};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(figures.match(lines[i]).hasMatch()) << lines[i].toStdString();
        EXPECT_TRUE(lines[i].startsWith(names[i] + u'\t')) << lines[i].toStdString();
    }
    // Degrees of freedom are 53 for numbers, 9 for keys and 1377 for pairs.
    EXPECT_TRUE(lines[0].contains(u"\t53\t"_s));
    EXPECT_TRUE(lines[1].contains(u"\t9\t"_s));
    EXPECT_TRUE(lines[3].contains(u"\t1377\t"_s));
    // The count in the chosen language's digits.
    EXPECT_EQ(lines[4], u"Ausgewertet: %1 Ziehungen."_s.arg(QLocale().toString(1114)));
    EXPECT_TRUE(lines.last().startsWith(u"Vergangene Ziehungen ändern die Chancen"_s));

    // The CSV has CRLF line ends. Row 0 is the header and row 4 the pairs, ending with the draw
    // count 1114.
    const QStringList csv = QString::fromUtf8(test::readBytes(path(u"r.csv"_s))).split(u"\r\n"_s);
    ASSERT_GE(csv.size(), 5);
    EXPECT_EQ(csv[0], u"test,statistic,df,p_value,draws"_s);
    EXPECT_TRUE(csv[4].startsWith(u"pairs,"_s) && csv[4].endsWith(u",1114"_s))
        << csv[4].toStdString();

    // A window of half a year is too short for the pairs; an empty one says so.
    const test::CliResult shortWindow = run({u"randomness"_s, u"--start"_s, u"2026-02-01"_s});
    // When pairs cannot be tested, the statistic and p-value print as "-" while the degrees of
    // freedom stay 1377.
    EXPECT_TRUE(shortWindow.out.contains(u"pairs\t-\t1377\t-\n"_s))
        << shortWindow.out.toStdString();
    // A window without any draw still exits with 0 and prints only the sentence that no draw lies
    // in it.
    const test::CliResult empty =
        run({u"randomness"_s, u"--start"_s, u"2030-01-06"_s, u"--end"_s, u"2030-02-01"_s},
            u"2030-02-01"_s);
    EXPECT_EQ(empty.code, 0);
    EXPECT_EQ(empty.out, u"Im gewählten Zeitraum liegt keine Ziehung.\n"_s);
}

TEST_F(PlayerCliTest, PopularityPrintsScoreAndReasonsPerRow)
{
    // The only stored draw, of 2026-08-16, is also the sheet's third row, which gives that row the
    // "drawn before" reason.
    test::writeDrawFile(dir.path() + u'/', {record(QDate(2026, 8, 16), {7, 8, 11, 31, 35}, 1)});
    test::writeFile(path(u"s.qtp"_s), "3,12,19,24,28,1\r\n4,18,27,39,52,2\r\n7,8,11,31,35,1\r\n");
    const test::CliResult r = run({u"popularity"_s, u"--sheet"_s, path(u"s.qtp"_s)});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // Twelve non-empty lines in all; only the first four are checked here.
    ASSERT_EQ(lines.size(), 12);
    // Row 1 (3,12,19,24,28) uses only numbers up to 31, which is the first reason given with its
    // score of 30.
    EXPECT_TRUE(lines[0].startsWith(u"1\t30\tnur Zahlen bis 31"_s)) << lines[0].toStdString();
    // Row 2 holds 39 and 52 and scores 0, with an empty reason column after the trailing tab.
    EXPECT_EQ(lines[1], u"2\t0\t"_s);
    // The last draw itself: an earlier draw, and 7 11 are lucky but only two of them.
    EXPECT_TRUE(lines[2].startsWith(u"3\t35\tschon einmal gezogen"_s)) << lines[2].toStdString();
    EXPECT_EQ(lines[3], u"4"_s);
}

TEST_F(PlayerCliTest, PlayedAddListAndCheck)
{
    // One draw on 2024-01-07 with key 6, and a sheet of two rows.
    test::writeDrawFile(dir.path() + u'/', {record(QDate(2024, 1, 7), {1, 8, 19, 28, 44}, 6)});
    test::writeFile(path(u"s.qtp"_s), "1,2,3,4,5,0\r\n3,9,17,30,41,4\r\n");
    const QStringList add = {
        u"played"_s, u"add"_s, u"--sheet"_s, path(u"s.qtp"_s), u"--end"_s, u"2024-01-07"_s};
    // With --end 2024-01-07 and today 2024-01-08, the output gives the draw date 2024-01-14, two
    // rows and a cost of 3.00.
    const test::CliResult recorded = run(add, u"2024-01-08"_s);
    ASSERT_EQ(recorded.code, 0) << recorded.err.toStdString();
    EXPECT_EQ(recorded.out, u"recorded\t2024-01-14\t2\t3.00\n"_s);
    // Adding the same sheet again is detected and not recorded twice.
    EXPECT_EQ(run(add, u"2024-01-08"_s).out, u"already recorded\t2024-01-14\n"_s);
    // Without --sheet the sheet is empty and add exits with 1.
    EXPECT_EQ(run({u"played"_s, u"add"_s}, u"2024-01-08"_s).code, 1) << "an empty sheet";

    // A pending sheet lists its date, rows, cost, "pending" and "-", then the totals; the balance
    // is won minus spent, 0.00 - 3.00 = -3.00.
    EXPECT_EQ(run({u"played"_s, u"list"_s}, u"2024-01-08"_s).out,
              u"2024-01-14\t2\t3.00\tpending\t-\n"
              u"sheets\t1\nchecked\t0\nspent\t3.00\nwon\t0.00\nbalance\t-3.00\n"_s);

    // The top-level add stores the draw of 2024-01-14 (3 9 17 22 50, key 4), so the recorded sheet
    // can be checked.
    ASSERT_EQ(run({u"add"_s, u"2024-01-14"_s, u"3"_s, u"9"_s, u"17"_s, u"22"_s, u"50"_s, u"4"_s},
                  u"2024-01-15"_s)
                  .code,
              0);
    // A line damaged by hand is named and skipped; the sheet before it still counts.
    QFile journal(path(u"Gespielt.jsonl"_s));
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("{\"kind\":\"won\",\"id\"\n");
    journal.close();
    const test::CliResult checked = run({u"played"_s, u"check"_s}, u"2024-01-15"_s);
    EXPECT_EQ(checked.code, 0);
    // Row 1 (1,2,3,4,5,0) matches only 3, with no key. Row 2 (3,9,17,30,41,4) matches 3, 9 and 17
    // plus key 4, giving the class "3 + Nº Clave". Won stays 0.00.
    EXPECT_EQ(checked.out,
              u"2024-01-14\t1\t1+0\t-\n"
              u"2024-01-14\t2\t3+1\t3 + Nº Clave\n"
              u"sheets\t1\nchecked\t1\nspent\t3.00\nwin\t3 + Nº Clave\t1\nwon\t0.00\n"
              u"balance\t-3.00\n"_s);
    EXPECT_TRUE(checked.err.contains(u"Gespielt.jsonl, Zeile 2 übersprungen: kein gültiger "
                                     u"Eintrag"_s))
        << checked.err.toStdString();
    // --language en before the command switches the messages to English.
    const test::CliResult english =
        run({u"--language"_s, u"en"_s, u"played"_s, u"check"_s}, u"2024-01-15"_s);
    EXPECT_TRUE(english.err.contains(u"Gespielt.jsonl, line 2 skipped: not a valid entry"_s))
        << english.err.toStdString();
    // Filtering by 2023 leaves no sheet, so every total is zero.
    EXPECT_EQ(run({u"played"_s, u"list"_s, u"--year"_s, u"2023"_s}, u"2024-01-15"_s).out,
              u"sheets\t0\nchecked\t0\nspent\t0.00\nwon\t0.00\nbalance\t0.00\n"_s);
    // played without a subcommand exits with 2.
    EXPECT_EQ(run({u"played"_s}).code, 2);
}

} // namespace
} // namespace divoziz
