// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli/cliapp.h"
#include "clisupport.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

// The commands of the odds, the rule census, the health check and the exports on a small history.
class InsightCliTest : public ::testing::Test
{
protected:
    using Result = test::CliResult;

    // Runs the insight commands of the command-line program (rules, check, odds, categories,
    // chart, evaluate, search and backtest with its baseline) on a history of four Sunday draws
    // that the fixture constructor writes into a temporary folder. run() pins "today" to
    // 2024-06-01 unless a test passes another date, and path() names files in the same folder.
    // Several tests overwrite the draw file mid-test to set up another history before the next
    // run. Results are checked as exact text, CSV and PNG bytes and exit codes, and across
    // --language choices, where dates and figures must match the German output.
    InsightCliTest()
    {
        test::writeDrawFile(dir.path() + u'/',
                            {record(QDate(2024, 5, 5), {1, 2, 3, 4, 5}, 0),
                             record(QDate(2024, 5, 12), {1, 2, 3, 10, 11}, 0),
                             record(QDate(2024, 5, 19), {20, 21, 30, 40, 50}, 1),
                             record(QDate(2024, 5, 26), {20, 22, 31, 41, 51}, 1)});
    }

    // Tests that need a history to look stale or recent pass their own date.
    Result run(const QStringList& args, const QString& today = u"2024-06-01"_s)
    {
        return test::runCliIn(dir.path(), today, args);
    }

    QString path(const QString& name) const { return dir.path() + u'/' + name; }

    QTemporaryDir dir;
};

TEST_F(InsightCliTest, RulesPrintsOneLinePerActiveRuleAndAllTogether)
{
    // Each --set names a control and a value; this combination leaves four active rules, so five
    // lines with the combined one.
    const Result r = run({u"rules"_s,
                          u"--start"_s,
                          u"2024-05-12"_s,
                          u"--set"_s,
                          u"CheckBox9=0"_s,
                          u"--set"_s,
                          u"CheckBox28=0"_s,
                          u"--set"_s,
                          u"CheckBox23=0"_s,
                          u"--set"_s,
                          u"CheckBox4=1"_s,
                          u"--set"_s,
                          u"UpDown4=1"_s,
                          u"--set"_s,
                          u"UpDown5=5"_s});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // The count 31625099 in the fourth line is one less than the 31.625.100 total of the odds
    // table.
    ASSERT_EQ(lines.size(), 5) << r.out.toStdString();
    // Each rule by its caption with its settings in place, the control --set takes last.
    EXPECT_TRUE(lines[0].startsWith(u"keine Dreier, Vierer... Gruppen\t"_s))
        << lines[0].toStdString();
    // A rule line ends with the name of the control that switches it, after a tab.
    EXPECT_TRUE(lines[0].endsWith(u"\tCheckBox18"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"Quersummen von 50 bis 200 im Tipp zulassen\t"_s))
        << lines[1].toStdString();
    // A rule bound to two controls names them as a range.
    EXPECT_TRUE(lines[1].endsWith(u"\tUpDown1-UpDown2"_s));
    // Against the newest draw (26 May, key 1) two shared numbers, or one with the key, are out.
    EXPECT_EQ(lines[2],
              u"maximal zu verwendente Zahlen der letzten Ziehung: 1\t"_s +
                  QString::number(1906884 * 10 + 1059380 * 9) + u"\t2\tCheckBox4"_s);
    // Five allowed: only the second-last draw itself with its key number is out.
    EXPECT_EQ(lines[3],
              u"maximal zu verwendente Zahlen der vorletzten Ziehung: 5\t31625099\t0\tCheckBox5"_s);
    // The combined line has four tab-separated fields, like the single rules.
    EXPECT_TRUE(lines[4].startsWith(u"alle Regeln zusammen\t"_s)) << lines[4].toStdString();
    EXPECT_EQ(lines[4].split(u'\t').size(), 4);
}

TEST_F(InsightCliTest, CheckExitsWithOneOnlyForFaults)
{
    // With the last draw six days before today, a sound history prints nothing.
    const Result fine = run({u"check"_s});
    EXPECT_EQ(fine.code, 0) << fine.out.toStdString();
    EXPECT_TRUE(fine.out.isEmpty());

    // A history that is not up to date is a note.
    const Result stale = run({u"check"_s}, u"2024-06-20"_s);
    // 26 May to 20 June is 25 days; that is only a note, so the exit code stays 0.
    EXPECT_EQ(stale.code, 0);
    EXPECT_EQ(stale.out, u"2024-05-26 Hinweis: letzte Ziehung ist 25 Tage alt\n"_s);

    // A week missing, a schedule change and numbers in drawn order are no faults.
    test::writeDrawFile(dir.path() + u'/',
                        {record(QDate(2024, 4, 28), {1, 2, 3, 4, 5}, 0),
                         record(QDate(2024, 5, 12), {1, 2, 3, 10, 11}, 0),
                         record(QDate(2024, 5, 18), {1, 2, 3, 10, 11}, 0),
                         record(QDate(2024, 5, 26), {5, 3, 12, 40, 50}, 1)});
    // The missing Sunday 5 May between 28 April and 12 May is dated as the empty week, 18 May is
    // noted as a Saturday draw, and the unsorted numbers of 26 May give no line.
    const Result notes = run({u"check"_s});
    EXPECT_EQ(notes.code, 0);
    EXPECT_EQ(notes.out,
              u"2024-05-05 Hinweis: 1 Woche ohne Ziehung\n"
              u"2024-05-18 Hinweis: Wechsel des Ziehungstags: 1 Ziehung am Samstag statt am "
              u"Sonntag\n"_s);

    // Two draws on one date are.
    test::writeDrawFile(dir.path() + u'/',
                        {record(QDate(2024, 5, 19), {1, 2, 3, 4, 5}, 0),
                         record(QDate(2024, 5, 26), {5, 3, 12, 40, 50}, 1),
                         record(QDate(2024, 5, 26), {6, 7, 8, 9, 10}, 1)});
    // The duplicate date is a fault, so check exits with 1 and reports it once.
    const Result damaged = run({u"check"_s});
    EXPECT_EQ(damaged.code, 1);
    EXPECT_EQ(damaged.out, u"2024-05-26 Fehler: zwei Ziehungen am selben Tag\n"_s);
}

TEST_F(InsightCliTest, CheckNamesTheRestOfARecordInItsFormat)
{
    // Appending three bytes leaves an incomplete record after the last full one.
    QFile file(path(u"ZahlenGor.dat"_s));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\x01\x02\x03", 3);
    file.close();
    const Result r = run({u"check"_s});
    EXPECT_EQ(r.code, 1);
    // The fault is dated by the last full draw, 26 May, and goes to standard output with nothing
    // on standard error.
    EXPECT_EQ(r.out, u"2024-05-26 Fehler: Datensatzrest ignoriert\n"_s);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

TEST_F(InsightCliTest, OddsAndCategories)
{
    const Result odds = run({u"odds"_s});
    EXPECT_EQ(odds.code, 0);
    // Each line of the prize table holds the class, a count and the odds; the table has nine
    // lines.
    EXPECT_TRUE(odds.out.startsWith(u"5 + Nº Clave\t1\t1 : 31.625.100\n5\t9\t1 : 3.513.900\n"_s))
        << odds.out.toStdString();
    EXPECT_EQ(odds.out.count(u'\n'), 9);
    // The columns are the same in every language.
    for (const QString& code : {u"en"_s, u"fr"_s}) {
        SCOPED_TRACE(code.toStdString());
        // en and fr must give exactly the German output.
        EXPECT_EQ(run({u"--language"_s, code, u"odds"_s}).out, odds.out);
    }

    const QString sheet = test::writeFile(path(u"t.qtp"_s), "20,21,30,1,2,1\r\n7,8,9,10,11,1\r\n");
    const Result categories =
        run({u"categories"_s, u"--sheet"_s, sheet, u"--end"_s, u"2024-05-19"_s});
    EXPECT_EQ(categories.code, 0) << categories.err.toStdString();
    // Row 1 shares 20, 21 and 30 and the key 1 with the draw of 19 May; row 2 shares only the key,
    // shown as Reintegro; the third row, absent from the file, prints only its number.
    EXPECT_TRUE(categories.out.startsWith(u"1\t3\t1\t3 + Nº Clave\t1 : "_s))
        << categories.out.toStdString();
    EXPECT_TRUE(categories.out.contains(u"\n2\t0\t1\tReintegro\t1 : 10,66\n3\n"_s))
        << categories.out.toStdString();
}

TEST_F(InsightCliTest, ExportsChartsAndReportsAsCsvAndPng)
{
    const Result chart = run({u"chart"_s,
                              u"keys"_s,
                              u"--csv"_s,
                              path(u"keys.csv"_s),
                              u"--png"_s,
                              path(u"keys.png"_s),
                              u"--scale"_s,
                              u"2"_s});
    EXPECT_EQ(chart.code, 0) << chart.err.toStdString();
    // The four draws have keys 0, 0, 1 and 1, so keys 0 and 1 count two each and keys 2 to 9 count
    // zero.
    QString csv = u"x,y,colour\r\n0,2,green\r\n1,2,green\r\n"_s;
    for (int key = 2; key <= 9; ++key)
        csv += QString::number(key) + u",0,green\r\n"_s;
    EXPECT_EQ(QString::fromUtf8(test::readBytes(path(u"keys.csv"_s))), csv);
    const QByteArray png = test::readBytes(path(u"keys.png"_s));
    // 8 signature bytes, a 4-byte length, the 4-byte IHDR tag, 13 data bytes and a 4-byte CRC make
    // the 33 bytes of a complete header chunk.
    ASSERT_GT(png.size(), 33);
    EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // IHDR: twice the command's picture size of 640 x 400.
    EXPECT_EQ(png.mid(16, 8), QByteArray("\x00\x00\x05\x00\x00\x00\x03\x20", 8));

    const QString sheet = test::writeFile(path(u"t.qtp"_s), "20,21,30,1,2,1\r\n");
    const Result evaluate = run({u"evaluate"_s,
                                 u"--sheet"_s,
                                 sheet,
                                 u"--end"_s,
                                 u"2024-05-19"_s,
                                 u"--csv"_s,
                                 path(u"eval.csv"_s)});
    EXPECT_EQ(evaluate.code, 0) << evaluate.err.toStdString();
    // The row is printed with its five numbers sorted, then the key.
    EXPECT_TRUE(evaluate.out.startsWith(u"1. 1,2,20,21,30,1 | 3 + R | 74\n"_s))
        << evaluate.out.toStdString();
    const QString evaluation = QString::fromUtf8(test::readBytes(path(u"eval.csv"_s)));
    // The CSV has one line per sheet row; row 2, absent from the file, has only its number and
    // empty fields.
    EXPECT_TRUE(evaluation.startsWith(u"row,n1,n2,n3,n4,n5,key,hits,key_hit,category\r\n"
                                      u"1,1,2,20,21,30,1,3,1,3 + Nº Clave\r\n2,,,,,,,,,\r\n"_s))
        << evaluation.toStdString();

    const Result search = run({u"search"_s,
                               u"--sheet"_s,
                               sheet,
                               u"--threshold"_s,
                               u"2"_s,
                               u"--categories"_s,
                               u"--csv"_s,
                               path(u"search.csv"_s)});
    EXPECT_EQ(search.code, 0) << search.err.toStdString();
    // Row 1 hits 1 and 2 on 5 and 12 May and 20, 21, 30 plus the key on 19 May; on 26 May it hits
    // only 20, below the threshold of 2, so that date is left out.
    EXPECT_EQ(search.out, u"2024-05-05 1 2 2\n2024-05-12 1 2 2\n2024-05-19 1 3 3 + Nº Clave\n"_s);
    EXPECT_EQ(QString::fromUtf8(test::readBytes(path(u"search.csv"_s))),
              u"date,row,count,hits,key_hit,category\r\n2024-05-05,1,2,2,0,2\r\n"
              u"2024-05-12,1,2,2,0,2\r\n2024-05-19,1,3,3,1,3 + Nº Clave\r\n"_s);
}

// The reports of check, rules and the baseline read in the language of --language, with the
// same dates and figures as in German.
TEST_F(InsightCliTest, ReportsFollowTheChosenLanguage)
{
    // The rules are named by their captions, which the language files carry.
    const QDir shipped(QStringLiteral(DIVOZIZ_LANGUAGE_FOLDER));
    // The program folder needs a land folder with the language files for --language to find them.
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"land"_s));
    for (const QString& file : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), dir.path() + u"/land/"_s + file));
    // The same history as in the check test, giving two notes to compare across languages.
    test::writeDrawFile(dir.path() + u'/',
                        {record(QDate(2024, 4, 28), {1, 2, 3, 4, 5}, 0),
                         record(QDate(2024, 5, 12), {1, 2, 3, 10, 11}, 0),
                         record(QDate(2024, 5, 18), {1, 2, 3, 10, 11}, 0),
                         record(QDate(2024, 5, 26), {5, 3, 12, 40, 50}, 1)});
    // Only the runs of digits are compared, so the wording of each language is ignored.
    const auto figures = [](const QString& text) {
        static const QRegularExpression number(u"\\d+"_s);
        QStringList found;
        for (QRegularExpressionMatchIterator it = number.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        return found;
    };
    const QStringList baseline = {
        u"backtest"_s, u"--from"_s, u"2024-05-12"_s, u"--seed"_s, u"5"_s, u"--baseline"_s, u"20"_s};
    const Result germanCheck = run({u"check"_s});
    // stderr must carry the German word "Ziehung" here, which each translated run must not.
    const Result germanRules = run({u"rules"_s}, u"2024-08-01"_s);
    // The same backtest without --baseline and its count.
    const QStringList plain = baseline.mid(0, 5);
    // The baseline's section follows the plain report, whose dates are in the language's form.
    const auto baselineSection = [&](const QStringList& language) {
        const Result report = run(language + plain);
        const Result compared = run(language + baseline);
        EXPECT_EQ(compared.code, 0) << compared.err.toStdString();
        EXPECT_TRUE(compared.out.startsWith(report.out));
        // The plain report's length is cut off, leaving only the baseline section.
        return compared.out.mid(report.out.size());
    };
    const QString germanBaseline = baselineSection({});
    ASSERT_TRUE(germanBaseline.contains(u"Zufallsscheinen"_s)) << germanBaseline.toStdString();
    ASSERT_TRUE(germanRules.err.contains(u"Ziehung"_s)) << germanRules.err.toStdString();
    for (const QString& code : {u"en"_s, u"fr"_s, u"tr"_s}) {
        SCOPED_TRACE(code.toStdString());
        const Result check = run({u"--language"_s, code, u"check"_s});
        const QStringList lines = check.out.split(u'\n', Qt::SkipEmptyParts);
        const QStringList germanLines = germanCheck.out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), germanLines.size()) << check.out.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_NE(lines[i], germanLines[i]);
            // The first ten characters are the ISO date, the same in every language.
            EXPECT_EQ(lines[i].left(10), germanLines[i].left(10));
            EXPECT_EQ(figures(lines[i]), figures(germanLines[i])) << lines[i].toStdString();
            for (const QString& word : {u"Hinweis"_s, u"Woche"_s, u"Samstag"_s, u"Sonntag"_s})
                EXPECT_FALSE(lines[i].contains(word)) << lines[i].toStdString();
        }
        // The rules' names are captions in the language; counts and control names are data, and
        // so are the notes' figures.
        const Result rules = run({u"--language"_s, code, u"rules"_s}, u"2024-08-01"_s);
        const QStringList ruleLines = rules.out.split(u'\n');
        const QStringList germanRuleLines = germanRules.out.split(u'\n');
        ASSERT_EQ(ruleLines.size(), germanRuleLines.size()) << rules.out.toStdString();
        for (qsizetype i = 0; i < ruleLines.size(); ++i) {
            // section from field 1 drops only the caption; counts and control names must match
            // German exactly, and only lines with data must differ as a whole.
            const QString data = ruleLines[i].section(u'\t', 1);
            EXPECT_EQ(data, germanRuleLines[i].section(u'\t', 1)) << ruleLines[i].toStdString();
            if (!data.isEmpty()) {
                EXPECT_NE(ruleLines[i], germanRuleLines[i]);
            }
        }
        EXPECT_NE(rules.err, germanRules.err);
        EXPECT_FALSE(rules.err.contains(u"Ziehung"_s)) << rules.err.toStdString();

        const QString compared = baselineSection({u"--language"_s, code});
        EXPECT_EQ(figures(compared), figures(germanBaseline)) << compared.toStdString();
        for (const QString& word : {u"Vergleich"_s, u"Zufallsscheinen"_s, u"Ergebnis"_s})
            EXPECT_FALSE(compared.contains(word)) << compared.toStdString();
    }
}

TEST_F(InsightCliTest, BacktestBaselineFollowsTheReport)
{
    const Result plain = run({u"backtest"_s, u"--from"_s, u"2024-05-12"_s, u"--seed"_s, u"5"_s});
    ASSERT_EQ(plain.code, 0) << plain.err.toStdString();
    const Result compared = run({u"backtest"_s,
                                 u"--from"_s,
                                 u"2024-05-12"_s,
                                 u"--seed"_s,
                                 u"5"_s,
                                 u"--baseline"_s,
                                 u"50"_s,
                                 u"--csv"_s,
                                 path(u"backtest.csv"_s)});
    ASSERT_EQ(compared.code, 0) << compared.err.toStdString();
    EXPECT_TRUE(compared.out.startsWith(plain.out));
    const QString extra = compared.out.mid(plain.out.size());
    // The section opens with a blank line, its heading, another blank line and the number of
    // evaluated rows.
    EXPECT_TRUE(extra.startsWith(u"\nVergleich mit Zufallstipps\n\nAusgewertete Reihen: 15\n"_s))
        << extra.toStdString();
    EXPECT_TRUE(extra.contains(u" von 50 Zufallsscheinen (Startwert 5)"_s)) << extra.toStdString();
    EXPECT_TRUE(extra.contains(u"Ergebnis: Die Einstellungen waren"_s));
    const QString csv = QString::fromUtf8(test::readBytes(path(u"backtest.csv"_s)));
    EXPECT_TRUE(csv.startsWith(u"hits,without_key,with_key,third\r\n"_s));
    EXPECT_TRUE(csv.contains(u"random_sheets,50\r\n"_s));

    // Zero, one past 100000, the largest 32-bit int and a value beyond 32 bits are all refused
    // with exit 2 and a message giving the range 1 to 100000.
    for (const QString& count : {u"0"_s, u"100001"_s, u"2147483647"_s, u"1000000000000"_s}) {
        const Result bad =
            run({u"backtest"_s, u"--from"_s, u"2024-05-12"_s, u"--baseline"_s, count});
        EXPECT_EQ(bad.code, 2) << count.toStdString();
        EXPECT_TRUE(bad.err.contains(u"1 bis 100000"_s)) << bad.err.toStdString();
    }
}

TEST_F(InsightCliTest, BacktestShowsItsProgressOnATerminalOnly)
{
    const QStringList args = {u"backtest"_s,
                              u"--from"_s,
                              u"2024-05-05"_s,
                              u"--seed"_s,
                              u"5"_s,
                              u"--baseline"_s,
                              u"20000"_s};
    // CliParts with errIsTerminal set makes the program treat standard error as a terminal.
    test::CliResult terminal = test::runCliWith(dir.path(), u"2024-06-01"_s, args, [] {
        CliParts parts;
        parts.errIsTerminal = true;
        return parts;
    }());
    ASSERT_EQ(terminal.code, 0) << terminal.err.toStdString();
    const QStringList progress = terminal.err.split(u'\n').filter(u"% erledigt"_s);
    // At least two progress lines must appear on the simulated terminal.
    EXPECT_GE(progress.size(), 2) << terminal.err.toStdString();
    // Rising, one line per step of five percent at most.
    int last = 0;
    for (const QString& line : progress) {
        const int percent = line.section(u' ', 0, 0).toInt();
        // Each line must enter a higher band of five percent: 5 then 10 passes, 5 then 9 fails
        // because both fall in band 1.
        EXPECT_GT(percent / 5, last / 5) << line.toStdString();
        EXPECT_LE(percent, 100);
        last = percent;
    }
    const Result piped = run(args);
    ASSERT_EQ(piped.code, 0);
    // Without a terminal the standard output is the same, and no progress is written.
    EXPECT_EQ(piped.out, terminal.out);
    EXPECT_FALSE(piped.err.contains(u"erledigt"_s)) << piped.err.toStdString();
}

} // namespace
} // namespace divoziz
