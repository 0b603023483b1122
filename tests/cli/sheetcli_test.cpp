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

using test::record;

// The sheet commands on a small draw history and a tip file.
class SheetCliTest : public ::testing::Test
{
protected:
    using Result = test::CliResult;

    // The same two draws as in the settings tests; the tip file has a full row, a row of three
    // values and a row of six, with CRLF line ends.
    SheetCliTest()
    {
        test::writeDrawFile(dir.path() + u'/',
                            {record(QDate(2024, 1, 7), {3, 9, 17, 30, 41}, 4),
                             record(QDate(2024, 1, 14), {1, 2, 3, 4, 5}, 0)});
        sheet = dir.path() + u"/t.qtp"_s;
        QFile file(sheet);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("9,3,41,17,22,4\r\n1,2,3\r\n1,2,3,4,5,9\r\n");
    }

    Result run(const QStringList& args)
    {
        return test::runCliIn(dir.path(), u"2024-06-01"_s, args);
    }

    QTemporaryDir dir;
    QString sheet;
};

TEST_F(SheetCliTest, EvaluatePrintsTheCheckedSheetAndTheScore)
{
    // Row one's values 9,3,41,17,22,4 print as five ascending numbers with the key last; against
    // 3,9,17,30,41 with key 4 it hits 3, 9, 17 and 41 plus the key, shown as "4 + R".
    const Result r = run({u"evaluate"_s, u"--sheet"_s, sheet, u"--end"_s, u"2024-01-07"_s});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Row two shows only 1 and 2; row three hits only the 3, so it shows 1.
    QString expected = u"1. 3,9,17,22,41,4 | 4 + R | 92\n"
                       u"2. 1,2,,,, |  | \n"
                       u"3. 1,2,3,4,5,9 | 1 | 15\n"_s;
    // The sheet always prints twelve rows; rows four to twelve are empty.
    for (int row = 4; row <= 12; ++row)
        expected += QString::number(row) + u". ,,,,, |  | \n"_s;
    expected += u"score: 401\n"_s;
    EXPECT_EQ(r.out, expected);

    // Without --end the draw of today is shown: the last one.
    const Result latest = run({u"evaluate"_s, u"--sheet"_s, sheet});
    EXPECT_TRUE(latest.out.startsWith(u"1. 3,9,17,22,41,4 | 1 | 92\n"_s))
        << latest.out.toStdString();
    EXPECT_TRUE(latest.out.contains(u"3. 1,2,3,4,5,9 | 5 | 15\n"_s));
    EXPECT_TRUE(latest.out.endsWith(u"score: 500\n"_s));
}

TEST_F(SheetCliTest, SearchReportsEveryRowAtTheThreshold)
{
    // Each line gives date, row and hits for every draw and row at the threshold or above: row one
    // with 4 on the first draw, row three with 5 on the second; row two reaches only 2.
    const Result r = run({u"search"_s, u"--sheet"_s, sheet, u"--threshold"_s, u"3"_s});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, u"2024-01-07 1 4\n2024-01-14 3 5\n"_s);

    // With CheckBox31=1 the matching key counts as a hit too, so row one reaches 5 on the first
    // draw.
    const Result keyed = run({u"search"_s,
                              u"--sheet"_s,
                              sheet,
                              u"--set"_s,
                              u"CheckBox31=1"_s,
                              u"--threshold"_s,
                              u"5"_s});
    EXPECT_EQ(keyed.out, u"2024-01-07 1 5\n2024-01-14 3 5\n"_s);
    // The default threshold 5 without the key option.
    EXPECT_EQ(run({u"search"_s, u"--sheet"_s, sheet}).out, u"2024-01-14 3 5\n"_s);

    // A threshold that is not a number fails with code 1 and quotes the value.
    const Result bad = run({u"search"_s, u"--sheet"_s, sheet, u"--threshold"_s, u"x"_s});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains(u"'x'"_s));
}

TEST_F(SheetCliTest, PrintWritesTippTxt)
{
    const QString tips = dir.path() + u"/ok.qtp"_s;
    QFile file(tips);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Rows two and three are empty.
    file.write("9,3,41,17,22,4\r\n\r\n\r\n5,10,20,30,44,0\r\n");
    file.close();
    const Result r = run({u"print"_s, u"--sheet"_s, tips, u"--end"_s, u"2024-01-07"_s});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QString path = dir.path() + u"/Tipp.txt"_s;
    // The only output is the path of the written file, which lies next to the draws.
    EXPECT_EQ(r.out, path + u'\n');
    const QByteArray bytes = test::readBytes(path);
    // The file is UTF-8: "für" is written with the bytes c3 bc.
    EXPECT_TRUE(bytes.startsWith("Zelvanes Lotto-Tipp f\xc3\xbcr ")) << bytes.toStdString();
    // Empty rows are skipped, but rows keep their sheet numbers, so the second tip is " 4. Tipp".
    EXPECT_TRUE(bytes.endsWith("~\r\n\r\n"
                               " 1. Tipp:  3    9   17   22   41   Sterne:  4\r\n"
                               " 4. Tipp:  5   10   20   30   44   Sterne:  0\r\n"));

    // The checked sheet of the first file has a row without numbers beyond the second.
    const Result bad = run({u"print"_s, u"--sheet"_s, sheet});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains(u"''"_s)) << bad.err.toStdString();

    // A missing sheet gives code 1 and names the file; an extra positional argument is a usage
    // error, code 2.
    const Result missing = run({u"print"_s, u"--sheet"_s, dir.path() + u"/none.qtp"_s});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(u"none.qtp"_s));
    EXPECT_EQ(run({u"print"_s, u"extra"_s}).code, 2);
}

} // namespace
} // namespace divoziz
