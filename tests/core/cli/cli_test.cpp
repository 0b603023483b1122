// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cliapp.h"
#include "draws/drawfile.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Runs the command-line program in a temporary program folder.
class CliTest : public ::testing::Test
{
protected:
    // The outcome of one run: the exit code and everything written to standard output and to
    // standard error.
    struct Result
    {
        int code;
        QString out;
        QString err;
    };

    Result run(QStringList args)
    {
        // The options go after the command; --home points the program folder at the temporary
        // directory and --today fixes the date, so results do not depend on the real clock.
        args << u"--home"_s << dir.path() << u"--today"_s << u"2024-06-01"_s;
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int code = runCli(args, outStream, errStream);
        // QTextStream buffers its writes, so the strings hold the whole output only after these
        // flushes.
        outStream.flush();
        errStream.flush();
        return {code, out, err};
    }

    QTemporaryDir dir;
};

TEST_F(CliTest, ShowOnAFreshFolderStartsWithTheSeed)
{
    const Result r = run({u"show"_s});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.contains(u"Lesen Sie zuerst die Daten der Ziehungen ein"_s));
    // 222 is 34 + 42 + 47 + 48 + 51, the sum of the seed draw's numbers; its key number 5 is not
    // added.
    EXPECT_TRUE(r.out.endsWith(u"34  42  47  48  51   R: 5\nQuersumme: 222\n"_s))
        << r.out.toStdString();
    EXPECT_TRUE(QFile::exists(dir.path() + u"/ZahlenGor.dat"_s));
}

TEST_F(CliTest, AddDeleteExportRoundTrip)
{
    // The first show creates the draw file with the seed draw in it.
    ASSERT_EQ(run({u"show"_s}).code, 0);
    // Options may stand before or after the command name.
    EXPECT_EQ(
        run({u"add"_s, u"2024-01-07"_s, u"40"_s, u"12"_s, u"7"_s, u"33"_s, u"1"_s, u"4"_s}).code,
        0);
    // The numbers entered as 40 12 7 33 1 come back sorted; only the last 24 characters of the
    // first output line are compared.
    EXPECT_EQ(run({u"--end"_s, u"2024-01-07"_s, u"show"_s}).out.section(u'\n', 0, 0).right(24),
              u"1  7  12  33  40   R: 4"_s.rightJustified(24, u' '));
    const QString exported = dir.path() + u"/z.txt"_s;
    EXPECT_EQ(run({u"export"_s, exported}).code, 0);
    // Each exported line is the date as yyyyMMdd, the five numbers in ascending order, the key and
    // a 0, ended by CR LF, with the seed draw first.
    EXPECT_EQ(test::readBytes(exported),
              QByteArray("20050206,34,42,47,48,51,5,0\r\n20240107,1,7,12,33,40,4,0\r\n"));

    EXPECT_EQ(run({u"delete"_s, u"2024-01-07"_s}).code, 0);
    const Result missing = run({u"delete"_s, u"2024-01-07"_s});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(u"no draw on 2024-01-07"_s));

    EXPECT_EQ(run({u"import"_s, exported}).out, u"imported 2 draws\n"_s);
    EXPECT_EQ(run({u"export"_s, exported + u"2"_s}).code, 0);
    // Importing the export and exporting again gives the same bytes, so the round trip loses
    // nothing.
    EXPECT_EQ(test::readBytes(exported + u"2"_s), test::readBytes(exported));
}

TEST_F(CliTest, BadArgumentsAndFailuresExitNonZeroWithAMessage)
{
    struct Case
    {
        QStringList args;
        int code;
        QString errorPart;
    };
    // Exit code 2 marks arguments refused before any work, 1 a failure while working, such as no
    // draw file yet or an input that cannot be opened. An end date before the seed draw of 6
    // February 2005 is refused with that date in the message.
    const Case cases[] = {
        {{}, 2, u"usage"_s},
        {{u"frobnicate"_s}, 2, u"unknown command"_s},
        {{u"show"_s, u"--end"_s, u"2004-01-01"_s}, 2, u"06.02.2005"_s},
        {{u"show"_s, u"--end"_s, u"yesterday"_s}, 2, u"not a date"_s},
        {{u"add"_s, u"2024-01-07"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"55"_s, u"1"_s}, 2, u"N5"_s},
        {{u"add"_s, u"2024-01-07"_s, u"1"_s}, 2, u"usage"_s},
        {{u"delete"_s, u"2024-01-07"_s}, 1, u"ZahlenGor.dat"_s},
        {{u"import"_s, u"/nonexistent/file.csv"_s}, 1, u"Cannot open"_s},
        {{u"show"_s, u"--bogus"_s}, 2, u"unknown option"_s},
        {{u"show"_s, u"--set"_s, u"UpDown99=1"_s}, 2, u"UpDown99"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.errorPart)) << r.err.toStdString();
    }
}

TEST_F(CliTest, ImportWithABadLineWritesNothing)
{
    const QString csv = dir.path() + u"/bad.csv"_s;
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line is valid; the key 60 on the second rejects the whole import.
    file.write("2024-01-07,1,2,3,4,5,6\n2024-01-14,1,2,3,4,5,60\n");
    file.close();
    const Result r = run({u"import"_s, csv});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(u"line 2: key number is not 0..9"_s)) << r.err.toStdString();
    // No draw file is created, so not even the valid first line was stored.
    EXPECT_FALSE(QFile::exists(dir.path() + u"/ZahlenGor.dat"_s));
}

TEST_F(CliTest, TruncatedDrawFileIsReadAndTheTailReported)
{
    test::writeDrawFile(dir.path() + u'/', {DrawRecord::seed()});
    QFile file(dir.path() + u"/ZahlenGor.dat"_s);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The seven bytes of "garbage" trail the last whole record; show still reads the seed draw and
    // reports them.
    file.write("garbage");
    file.close();
    const Result r = run({u"show"_s});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(u"R: 5"_s));
    EXPECT_TRUE(r.err.contains(u"7 Bytes"_s)) << r.err.toStdString();
}

} // namespace
} // namespace divoziz
