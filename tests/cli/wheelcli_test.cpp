// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "clisupport.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

class WheelCliTest : public ::testing::Test
{
protected:
    test::CliResult run(QStringList args)
    {
        // The argument list is taken by value and moved on.
        return test::runCliIn(dir.path(), u"2024-06-01"_s, std::move(args));
    }

    QTemporaryDir dir;
};

TEST_F(WheelCliTest, PrintsTheRowsThenCountBoundAndProof)
{
    // 3,8-12,40 expands to 3, 8, 9, 10, 11, 12, 40: seven numbers, and every row carries key 4.
    const test::CliResult r = run({u"wheel"_s,
                                   u"--numbers"_s,
                                   u"3,8-12,40"_s,
                                   u"--guarantee"_s,
                                   u"2/2"_s,
                                   u"--key"_s,
                                   u"4"_s});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList rows = r.out.split(u'\n', Qt::SkipEmptyParts);
    // Seven numbers need three rows (the Schönheim bound), each "n1,n2,n3,n4,n5,key".
    ASSERT_EQ(rows.size(), 3);
    QStringList sorted = rows;
    // Compares the first five fields as integers, because as strings "10" sorts before "3"; rows
    // equal there count as not less.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        const QStringList x = a.split(u',');
        const QStringList y = b.split(u',');
        for (int i = 0; i < 5; ++i) {
            if (x[i].toInt() != y[i].toInt())
                return x[i].toInt() < y[i].toInt();
        }
        return false;
    });
    // The program must already print the rows in this order.
    EXPECT_EQ(rows, sorted);
    for (const QString& row : rows) {
        const QStringList items = row.split(u',');
        ASSERT_EQ(items.size(), 6) << row.toStdString();
        EXPECT_EQ(items[5], u"4"_s);
        // Within a row the five numbers rise strictly, so no number repeats.
        for (int i = 1; i < 5; ++i)
            EXPECT_LT(items[i - 1].toInt(), items[i].toInt()) << row.toStdString();
    }
    // The count, the bound and the proof go to stderr, which leaves only the rows on stdout.
    const QStringList err = r.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(err.size(), 3);
    EXPECT_EQ(err[0], u"3 Reihen"_s);
    EXPECT_EQ(err[1], u"Schönheim-Schranke: mindestens 3 Reihen"_s);
    // Seven numbers make 7·6/2 = 21 pairs, and the proof line says each of them is covered.
    EXPECT_TRUE(err[2].startsWith(u"Bewiesen: jede der 21 Kombinationen zu 2 Zahlen"_s))
        << err[2].toStdString();
}

TEST_F(WheelCliTest, SameSeedSameRowsAndOutWritesTheParts)
{
    const QString out = dir.path() + u"/out"_s;
    // 1-12 gives twelve numbers, and --key-cycle takes the place of a fixed key.
    const QStringList args = {u"wheel"_s,
                              u"--numbers"_s,
                              u"1-12"_s,
                              u"--guarantee"_s,
                              u"3/4"_s,
                              u"--key-cycle"_s,
                              u"--seed"_s,
                              u"17"_s};
    const test::CliResult first = run(args + QStringList{u"--out"_s, out});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    // The same seed gives the same stdout whether or not --out is given.
    EXPECT_EQ(run(args).out, first.out);

    const QStringList rows = first.out.split(u'\n', Qt::SkipEmptyParts);
    // This is rows/12 rounded up: 12 rows give 1 part, and 13 give (13+11)/12 = 2.
    const auto parts = (rows.size() + 11) / 12;
    QStringList written;
    for (int part = 1; part <= parts; ++part) {
        // File names carry 12 and the guarantee 3/4 written as 3-4, and parts are counted from 1.
        const QString path = out + u"/System_12_3-4_"_s + QString::number(part) + u".qtp"_s;
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        // Read in order and split on CRLF, the parts must give back stdout's rows, so no row is
        // lost or reordered across files.
        written << QString::fromUtf8(test::readBytes(path)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    EXPECT_EQ(written, rows);
    // No files other than the parts are in the folder.
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), parts);
    // Keys 0..9 in turn.
    for (qsizetype row = 0; row < rows.size(); ++row)
        EXPECT_EQ(rows[row].section(u',', 5), QString::number(row % 10));
}

TEST_F(WheelCliTest, BadInputNamesTheProblem)
{
    // Each case holds the arguments, the exit code and part of the message: code 1 for bad values,
    // such as five numbers where six are needed or 6 of a five-number row, and code 2 for options
    // that are missing or do not fit together.
    const struct
    {
        QStringList args;
        int code;
        QString message;
    } cases[] = {
        {{u"--numbers"_s, u"1-5"_s, u"--guarantee"_s, u"2/2"_s}, 1, u"mindestens 6"_s},
        {{u"--numbers"_s, u"1-31"_s, u"--guarantee"_s, u"2/2"_s}, 1, u"höchstens 30"_s},
        {{u"--numbers"_s, u"1-6,6"_s, u"--guarantee"_s, u"2/2"_s}, 1, u"6 ist mehrfach"_s},
        {{u"--numbers"_s, u"1-6,55"_s, u"--guarantee"_s, u"2/2"_s}, 1, u"55 liegt nicht"_s},
        {{u"--numbers"_s, u"1-8"_s, u"--guarantee"_s, u"4/3"_s}, 1, u"nicht mehr sein"_s},
        {{u"--numbers"_s, u"1-8"_s, u"--guarantee"_s, u"3/6"_s}, 1, u"nur 5 Zahlen"_s},
        {{u"--numbers"_s, u"1-13"_s, u"--full"_s}, 1, u"höchstens 12"_s},
        {{u"--numbers"_s, u"1-8"_s, u"--guarantee"_s, u"2/2"_s, u"--key"_s, u"10"_s},
         1,
         u"0 bis 9"_s},
        {{u"--numbers"_s, u"1-8"_s, u"--guarantee"_s, u"2/2"_s, u"--full"_s}, 2, u"either"_s},
        {{u"--numbers"_s, u"1-8"_s}, 2, u"either"_s},
        {{u"--guarantee"_s, u"2/2"_s}, 2, u"--numbers"_s},
    };
    for (const auto& c : cases) {
        const test::CliResult r = run(QStringList{u"wheel"_s} + c.args);
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        EXPECT_EQ(r.code, c.code);
        // No failing case writes anything to stdout.
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
}

TEST_F(WheelCliTest, BacktestTakesASystem)
{
    // Two draws after the --from date; the second has key 0.
    test::writeDrawFile(dir.path() + u'/',
                        {test::record(QDate(2024, 1, 14), {1, 2, 3, 10, 11}, 3),
                         test::record(QDate(2024, 1, 21), {4, 5, 6, 20, 21}, 0)});
    // Six numbers at 2/2 make the 3-row system named in the header; --baseline 20 compares the
    // system with 20 random sheets.
    const test::CliResult r = run({u"backtest"_s,
                                   u"--from"_s,
                                   u"2024-01-01"_s,
                                   u"--numbers"_s,
                                   u"1-6"_s,
                                   u"--guarantee"_s,
                                   u"2/2"_s,
                                   u"--key"_s,
                                   u"3"_s,
                                   u"--baseline"_s,
                                   u"20"_s});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"Back-Test des Systems 2 aus 2 mit den Zahlen 1-6: 3 Reihen"_s))
        << r.out.toStdString();
    // The class line is tab-separated, with the class name and then its count.
    EXPECT_TRUE(r.out.contains(u"3 + Nº Clave\t3\t"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"von 20 Zufallsscheinen"_s)) << r.out.toStdString();
}

} // namespace
} // namespace divoziz
