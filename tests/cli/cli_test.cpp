// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <map>

#include <QFile>
#include <QTemporaryDir>

#include "cli/cliapp.h"
#include "clisupport.h"
#include "core/draws/drawdownload.h"
#include "core/model/drawfile.h"
#include "core/model/notices.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Runs the command-line program in a temporary program folder.
class CliTest : public ::testing::Test
{
protected:
    using Result = test::CliResult;

    // Each call is a fresh program run against the same folder, so files written by one run are
    // seen by the next run in the same test. The run date is fixed so date-dependent output stays
    // the same.
    Result run(const QStringList& args)
    {
        return test::runCliIn(dir.path(), u"2024-06-01"_s, args);
    }

    // The folder is removed with its contents when the test ends.
    QTemporaryDir dir;
};

TEST_F(CliTest, ShowOnAFreshFolderStartsWithTheSeed)
{
    const Result r = run({u"show"_s});
    EXPECT_EQ(r.code, 0);
    // On a fresh folder the program warns on standard error but still exits with 0.
    EXPECT_TRUE(r.err.contains(u"Lesen Sie zuerst die Daten der Ziehungen ein"_s));
    // The seed draw is shown last. Its cross sum is 34+42+47+48+51 = 222.
    EXPECT_TRUE(r.out.endsWith(u"34  42  47  48  51   R: 5\nQuersumme: 222\n"_s))
        << r.out.toStdString();
    // Showing also creates the draw file in the program folder.
    EXPECT_TRUE(QFile::exists(dir.path() + u"/ZahlenGor.dat"_s));
}

// The download that show starts on a fresh folder gives up at its first request when the
// service cannot be reached; the seed draw is shown and the reason named.
TEST_F(CliTest, ShowOnAFreshFolderWithTheServiceUnreachableAsksOnce)
{
    // The program's download, remembering how each run went.
    class RecordingDownload final : public DrawDownload
    {
    public:
        // Holds a reference to the test's vector, which outlives every run.
        explicit RecordingDownload(std::vector<DownloadResult>& results)
            : m_results(results)
        {}
        DownloadResult run(FormModel& model) override
        {
            // Delegates to the real service download and records each result before returning it.
            m_results.push_back(m_download.run(model));
            return m_results.back();
        }

    private:
        ServiceDrawDownload m_download;
        std::vector<DownloadResult>& m_results;
    };
    std::vector<DownloadResult> results;
    CliParts parts;
    // CliParts lets the test replace the download that the program creates.
    parts.download = [&results] { return std::make_unique<RecordingDownload>(results); };

    // A host under the reserved .invalid domain never resolves, so the service is unreachable
    // without any network setup.
    const Result r =
        test::runCliWith(dir.path(),
                         u"2026-08-16"_s,
                         {u"--service"_s, u"https://service.zelvane.invalid"_s, u"show"_s},
                         parts);

    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(u"Quersumme: 222\n"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(u"Dienst nicht erreichbar: service.zelvane.invalid"_s))
        << r.err.toStdString();
    // Exactly one download run with exactly one request: the run stops at the first unreachable
    // answer.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].requested, 1);
    EXPECT_TRUE(results[0].unreachable);
}

// A rebuild that was killed left the old history as its backup beside a partial draw file:
// whatever command runs next puts it back and says so.
TEST_F(CliTest, AnyCommandRestoresTheBackupOfAKilledRebuild)
{
    // DrawFile is used here only for its file and backup paths.
    const DrawFile file(dir.path() + u'/');
    test::writeDrawFile(dir.path() + u'/',
                        {test::record(QDate(2024, 5, 19), {1, 2, 3, 4, 5}, 0),
                         test::record(QDate(2024, 5, 26), {6, 7, 8, 9, 10}, 1)});
    const QByteArray history = test::readBytes(file.path());
    // The full history is moved to the backup path, as a rebuild does before it rewrites the file.
    ASSERT_TRUE(QFile::rename(file.path(), file.backupPath()));
    // Only the first record's bytes remain: the partial draw file a killed rebuild leaves behind.
    test::writeFile(file.path(), history.left(DrawRecord::kSize));

    // Any command starts the restore; odds is the one used here.
    const Result r = run({u"odds"_s});

    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.contains(u"Neuaufbau unterbrochen: alte Daten wiederhergestellt"_s))
        << r.err.toStdString();
    // The whole history is back byte for byte, and the backup is gone.
    EXPECT_EQ(test::readBytes(file.path()), history);
    EXPECT_FALSE(QFile::exists(file.backupPath()));

    // The notice comes in the chosen language.
    ASSERT_TRUE(QFile::rename(file.path(), file.backupPath()));
    // The same damage is set up again for the second run.
    test::writeFile(file.path(), history.left(DrawRecord::kSize));
    const Result english = run({u"--language"_s, u"en"_s, u"odds"_s});
    EXPECT_EQ(english.code, 0);
    EXPECT_TRUE(english.err.contains(u"Rebuild interrupted: old data restored"_s))
        << english.err.toStdString();
    EXPECT_EQ(test::readBytes(file.path()), history);
}

TEST_F(CliTest, AddDeleteExportRoundTrip)
{
    // The first show creates the draw file with the seed, so the later commands have a file to
    // work on.
    ASSERT_EQ(run({u"show"_s}).code, 0);
    // Options may stand before or after the command name.
    EXPECT_EQ(
        run({u"add"_s, u"2024-01-07"_s, u"40"_s, u"12"_s, u"7"_s, u"33"_s, u"1"_s, u"4"_s}).code,
        0);
    // Only the last 24 characters of the first line are compared. The numbers come out sorted,
    // although they were added out of order.
    EXPECT_EQ(run({u"--end"_s, u"2024-01-07"_s, u"show"_s}).out.section(u'\n', 0, 0).right(24),
              u"1  7  12  33  40   R: 4"_s.rightJustified(24, u' '));
    const QString exported = dir.path() + u"/z.txt"_s;
    EXPECT_EQ(run({u"export"_s, exported}).code, 0);
    // Export writes the seed draw and the added one, each as date digits, five numbers, the key
    // and one more field, with CRLF line endings.
    EXPECT_EQ(test::readBytes(exported),
              QByteArray("20050206,34,42,47,48,51,5,0\r\n20240107,1,7,12,33,40,4,0\r\n"));

    EXPECT_EQ(run({u"delete"_s, u"2024-01-07"_s}).code, 0);
    // Deleting the same draw a second time fails with exit code 1.
    const Result missing = run({u"delete"_s, u"2024-01-07"_s});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(u"no draw on 2024-01-07"_s));

    // Importing the two exported draws, seed included, reports two draws. Re-exporting then gives
    // the same bytes as before.
    EXPECT_EQ(run({u"import"_s, exported}).out, u"imported 2 draws\n"_s);
    EXPECT_EQ(run({u"export"_s, exported + u"2"_s}).code, 0);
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
    // Exit code 2 marks a usage error in the arguments, and 1 a failure while running. Each case
    // names the text its message must contain.
    const Case cases[] = {
        {{}, 2, u"usage"_s},
        {{u"frobnicate"_s}, 2, u"unknown command"_s},
        {{u"show"_s, u"--end"_s, u"2004-01-01"_s}, 2, u"06.02.2005"_s},
        // Said before the command runs, and still in the chosen language.
        {{u"--language"_s, u"en"_s, u"show"_s, u"--end"_s, u"2004-01-01"_s},
         2,
         u"Only a date from 06.02.2005"_s},
        {{u"--language"_s, u"en"_s, u"--ca-file"_s, u"/nonexistent/ca.pem"_s, u"show"_s},
         2,
         u"Cannot open \"/nonexistent/ca.pem\""_s},
        {{u"show"_s, u"--end"_s, u"yesterday"_s}, 2, u"not a date"_s},
        {{u"add"_s, u"2024-01-07"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"55"_s, u"1"_s}, 2, u"N5"_s},
        {{u"add"_s, u"2024-01-07"_s, u"1"_s}, 2, u"usage"_s},
        {{u"delete"_s, u"2024-01-07"_s}, 1, u"ZahlenGor.dat"_s},
        {{u"import"_s, u"/nonexistent/file.csv"_s}, 1, u"kann nicht geöffnet werden"_s},
        {{u"show"_s, u"--bogus"_s}, 2, u"unknown option"_s},
        {{u"--bogus"_s}, 2, u"unknown option --bogus"_s},
        {{u"show"_s, u"--set"_s, u"UpDown99=1"_s}, 2, u"UpDown99"_s},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case's arguments to any failure message.
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.errorPart)) << r.err.toStdString();
    }
}

// A file error is the program's own sentence in the chosen language, with the reason after it.
TEST_F(CliTest, FileErrorsSpeakTheChosenLanguage)
{
    // A draw file must exist, so that export gets as far as writing.
    test::writeDrawFile(dir.path() + u'/', {test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1)});
    struct Case
    {
        QStringList args;
        QString message;
    };
    const QString folder = dir.path();
    // The folder itself is given as the export target, so the write must fail.
    const Case cases[] = {
        {{u"export"_s, folder}, u"\"%1\" kann nicht geschrieben werden (es ist ein Ordner)"_s},
        {{u"--language"_s, u"en"_s, u"export"_s, folder},
         u"Cannot write \"%1\" (it is a folder)"_s},
        {{u"--language"_s, u"en"_s, u"import"_s, u"/nonexistent/file.csv"_s},
         u"Cannot open \"/nonexistent/file.csv\" ("_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Result r = run(c.args);
        EXPECT_EQ(r.code, 1);
        // Messages holding %1 get the folder path filled in; the others are matched as they stand.
        // The trailing "(" in the last case checks that a reason follows.
        EXPECT_TRUE(r.err.contains(c.message.contains(u"%1"_s) ? c.message.arg(folder) : c.message))
            << r.err.toStdString();
    }
}

TEST_F(CliTest, HelpAndVersionAnswerOnStandardOutput)
{
    const Result help = run({u"--help"_s});
    EXPECT_EQ(help.code, 0);
    // Help goes to standard output with exit code 0, and nothing appears on standard error.
    EXPECT_TRUE(help.out.startsWith(u"usage: divoziz-cli"_s)) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(u"  show [--end DATE]\n"_s));
    EXPECT_TRUE(help.err.isEmpty());

    // --version still wins when it stands after a command.
    const Result version = run({u"show"_s, u"--version"_s});
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.startsWith(u"divoziz-cli 1.8"_s)) << version.out.toStdString();
    // It answers before anything else: no draw file is made.
    EXPECT_FALSE(QFile::exists(dir.path() + u"/ZahlenGor.dat"_s));
}

TEST_F(CliTest, ImportWithABadLineWritesNothing)
{
    const QString csv = dir.path() + u"/bad.csv"_s;
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line is valid, and the second has a key outside 0..9.
    file.write("2024-01-07,1,2,3,4,5,6\n2024-01-14,1,2,3,4,5,60\n");
    file.close();
    const Result r = run({u"import"_s, csv});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(u"Zeile 2: Nº Clave liegt nicht in 0..9"_s)) << r.err.toStdString();
    // No draw file exists at all: the failed import wrote nothing, not even the valid first line
    // or the seed.
    EXPECT_FALSE(QFile::exists(dir.path() + u"/ZahlenGor.dat"_s));
}

TEST_F(CliTest, TruncatedDrawFileIsReadAndTheTailReported)
{
    test::writeDrawFile(dir.path() + u'/', {DrawRecord::seed()});
    QFile file(dir.path() + u"/ZahlenGor.dat"_s);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Bytes appended after the last whole record form an incomplete trailing record.
    file.write("garbage");
    file.close();
    const Result r = run({u"show"_s});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(u"R: 5"_s));
    // The whole records are still shown, and the dropped tail is reported as a notice.
    EXPECT_TRUE(r.err.contains(notices::incompleteRecordIgnored())) << r.err.toStdString();
}

TEST_F(CliTest, ChartPrintsCaptionAxisAndBars)
{
    test::writeDrawFile(dir.path() + u'/',
                        {test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 0),
                         test::record(QDate(2024, 1, 14), {2, 3, 10, 11, 30}, 3)});
    // Both draws fall inside this window.
    const QStringList window = {u"--start"_s, u"2024-01-07"_s, u"--end"_s, u"2024-01-31"_s};

    const Result keys = run(QStringList{u"chart"_s, u"keys"_s} + window);
    EXPECT_EQ(keys.code, 0);
    // Keys 0 and 3 were each drawn once, so the fixed axis ends at the highest count, 1.
    EXPECT_EQ(keys.out,
              u"caption: Wie oft wurden die einzelnen Sternenzahlen gezogen?\n"
              u"axis: fixed 0 1\n"
              u"0 1 green\n1 0 green\n2 0 green\n3 1 green\n4 0 green\n"
              u"5 0 green\n6 0 green\n7 0 green\n8 0 green\n9 0 green\n"_s);

    // The pairs leave the draw on the start date out.
    const Result pairs = run(QStringList{u"chart"_s, u"pairs"_s} + window);
    EXPECT_EQ(pairs.code, 0);
    QString expected = u"caption: Ziehungen : 1        Paare gefunden :  2\naxis: fixed 0 1\n"_s;
    for (int x = 1; x <= 53; ++x)
        expected += u"%1 %2 green\n"_s.arg(x).arg(x == 2 || x == 10 ? 1 : 0);
    EXPECT_EQ(pairs.out, expected);

    const Result numbers = run(QStringList{u"chart"_s, u"numbers"_s} + window);
    // 2 and 3 are in both draws, so they count 2. The cross sum 36 is the mean of 15 and 56, that
    // is 71/2 rounded.
    EXPECT_TRUE(numbers.out.startsWith(
        u"caption: Zahlenverteilung     Ziehungen : 2    Quersumme: 36\naxis: fixed 0 2\n"
        u"1 1 green\n2 2 red\n3 2 red\n4 1 green\n"_s))
        << numbers.out.toStdString();

    const Result sums = run(QStringList{u"chart"_s, u"cross-sums"_s} + window);
    // Only the second draw is counted here, with 2+3+10+11+30 = 56.
    EXPECT_TRUE(sums.out.startsWith(u"caption: Quersummenverteilung    Ziehungen : 1     "
                                    u"Quersumme: 56\naxis: auto 0 1\n56 1 green\n"_s))
        << sums.out.toStdString();

    const Result unknown = run({u"chart"_s, u"weather"_s});
    EXPECT_EQ(unknown.code, 2);
    // The error lists the chart names that are allowed.
    EXPECT_TRUE(unknown.err.contains(u"overdue-keys|tips"_s)) << unknown.err.toStdString();
}

TEST_F(CliTest, ChartOfTipsTakesTheSheetOfATipFile)
{
    const Result overdue = run({u"chart"_s, u"overdue"_s});
    EXPECT_EQ(overdue.code, 1);
    // Without a draw file the overdue chart fails and names the missing file.
    EXPECT_TRUE(overdue.err.contains(u"ZahlenGor.dat"_s)) << overdue.err.toStdString();

    const Result empty = run({u"chart"_s, u"tips"_s});
    EXPECT_EQ(empty.code, 0);
    // Without a sheet every count is 0, and the fixed axis ends at 0.
    EXPECT_TRUE(empty.out.startsWith(
        u"caption: Zahlenverteilung des Tippes\naxis: fixed 0 0\n1 0 green\n2 0 red\n"_s));
    // Two header lines, plus one line for each number from 1 to 54.
    EXPECT_EQ(empty.out.count(u'\n'), 2 + 54);

    test::writeDrawFile(dir.path() + u'/', {test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 0)});
    const QString tipFile = dir.path() + u"/t.qtp"_s;
    QFile file(tipFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("9,3,41,17,22,4\r\n1,2,3,4,5,\r\n6,7,8,10,11,2\r\n");
    file.close();
    // Counting stops at the first empty field, the key of row 2; keys count as numbers.
    const Result loaded = run({u"chart"_s, u"tips"_s, u"--sheet"_s, tipFile});
    EXPECT_EQ(loaded.code, 0);
    QString expected = u"caption: Zahlenverteilung des Tippes\naxis: fixed 0 2\n"_s;
    // Only rows 1 and 2 are counted. 3 and 4 appear in both, so they count twice, and row 3 is
    // never reached.
    const std::map<int, int> counts = {
        {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 1}, {9, 1}, {17, 1}, {22, 1}, {41, 1}};
    for (int x = 1; x <= 54; ++x) {
        const auto it = counts.find(x);
        // Primes are drawn red, and all other numbers green.
        const bool prime =
            QList<int>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}.contains(x);
        expected += u"%1 %2 %3\n"_s.arg(x)
                        .arg(it == counts.end() ? 0 : it->second)
                        .arg(prime ? u"red"_s : u"green"_s);
    }
    EXPECT_EQ(loaded.out, expected);

    const Result refused = run({u"chart"_s, u"keys"_s, u"--sheet"_s, tipFile});
    EXPECT_EQ(refused.code, 2);
    // --sheet belongs to the tips chart alone; the keys chart rejects it as an unknown option.
    EXPECT_TRUE(refused.err.contains(u"unknown option --sheet"_s)) << refused.err.toStdString();
}

} // namespace
} // namespace divoziz
