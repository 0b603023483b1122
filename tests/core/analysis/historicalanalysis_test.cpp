// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/analysis/historicalanalysis.h"
#include "core/analysis/insighttexts.h"
#include "core/model/chartdata.h"
#include "core/model/drawfile.h"
#include "core/model/notices.h"
#include "core/shell/startup.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Week 0 is Sunday 2024-01-07 and each step adds seven days, so week(3) is 2024-01-28.
QDate week(int i)
{
    return QDate(2024, 1, 7).addDays(7 * i);
}

class AnalysisTest : public ::testing::Test
{
protected:
    FormModel& model() { return *fx.model; }
    FormControls& controls() { return fx.model->controls(); }
    // Dates in the dialog texts come out in the model's locale and short format, so expected texts
    // are built the same way.
    QString shortDate(QDate date) const
    {
        return fx.model->locale().toString(date, QLocale::ShortFormat);
    }
    // Splitting on CR LF leaves an empty last element after the final line ending; taking it off
    // and checking that it is empty proves the last line ends with CR LF too.
    QStringList reportFileLines() const
    {
        const QByteArray bytes = test::readBytes(analysisReportPath(*fx.model));
        QStringList lines = QString::fromUtf8(bytes).split(u"\r\n"_s);
        EXPECT_EQ(lines.takeLast(), QString()); // every line ends with CR LF
        return lines;
    }

    test::ModelFixture fx;
};

class RepetitionTest : public AnalysisTest
{
protected:
    // Week 1 shares 1, 2 and 3 with week 0, week 2 shares 1 and 2 with both, and week 3 shares
    // only 1. The chart bar is there to show that the analysis clears the chart.
    RepetitionTest()
    {
        fx.writeDraws({test::record(week(0), {1, 2, 3, 4, 5}, 1),
                       test::record(week(1), {1, 2, 3, 10, 11}, 2),
                       test::record(week(2), {1, 2, 20, 21, 22}, 3),
                       test::record(week(3), {1, 30, 31, 32, 33}, 4)});
        controls().setEndDate(week(0));
        model().chart().append(1, 1, ChartData::Colour::Green);
    }

    // The threshold is queued for the input box that the analysis asks after its confirmation.
    AnalysisResult run(const QString& threshold)
    {
        fx.ui.inputAnswers.push_back(threshold);
        return runRepetitionAnalysis(model());
    }

    // The first yes/no box asks whether to run at all; any later one is a box for a match that
    // reached the threshold.
    QStringList matchBoxes() const
    {
        QStringList boxes = fx.ui.texts(u"yesno"_s);
        boxes.removeFirst(); // the confirmation
        return boxes;
    }
};

TEST_F(RepetitionTest, CountsEarlierAndFollowingDraws)
{
    // No two draws share five numbers, so with threshold 5 no match box comes up.
    const AnalysisResult result = run(u"5"_s);
    ASSERT_EQ(result.outcome, AnalysisResult::Outcome::Completed);
    // Earlier: 1-2-3-10-11 against 1-2-3-4-5 (3); 1-2-20-21-22 against both (2, 2).
    // Following: 3, 2 and 1 numbers of the previous draw come again.
    const QStringList expected = {u"Treffer von Ziehungen in der Datenbank"_s,
                                  u"0x    =>0"_s,
                                  u"1x    =>0"_s,
                                  u"2x    =>2"_s,
                                  u"3x    =>1"_s,
                                  u"4x    =>0"_s,
                                  u"5x    =>0"_s,
                                  u" "_s,
                                  u"Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"_s,
                                  u"0x    =>0"_s,
                                  u"1x    =>1"_s,
                                  u"2x    =>1"_s,
                                  u"3x    =>1"_s,
                                  u"4x    =>0"_s,
                                  u"5x    =>0"_s};
    EXPECT_EQ(result.report, expected);
    EXPECT_EQ(reportFileLines(), expected);
    // A completed run opens the report file through the shell exactly once.
    EXPECT_EQ(fx.ui.texts(u"shell"_s), QStringList{analysisReportPath(model())});
    EXPECT_EQ(
        fx.ui.texts(u"yesno"_s).first(),
        u"aktuellen Tipps werden dabei gelöscht?: Soll die Analyse der Datenbank jetzt ab dem "_s +
            shortDate(week(0)) + u" durchgeführt werden??"_s);
    EXPECT_TRUE(matchBoxes().isEmpty());

    // The last draw is shown, row 1 holds the one before it, the chart has no bars.
    EXPECT_EQ(model().Datum1, week(3));
    EXPECT_EQ(controls().endDate(), week(3));
    const auto row1 = model().sheet().rowTexts(1);
    // Week 2's draw: numbers 1, 2, 20, 21, 22 and key 3.
    EXPECT_EQ(QStringList(row1.begin(), row1.end()).join(u','), u"1,2,20,21,22,3"_s);
    EXPECT_EQ(model().chart().count(), 0);
    EXPECT_FALSE(fx.ui.busy);
}

TEST_F(RepetitionTest, ThresholdDecidesWhichMatchesAreShown)
{
    // Six is more than any pair of these draws shares, so no box is shown.
    run(u"6"_s);
    EXPECT_TRUE(matchBoxes().isEmpty());

    // The old events are cleared so that matchBoxes sees only this run's boxes. The start date is
    // set again because a completed run has moved it to the last draw.
    fx.ui.events.clear();
    controls().setEndDate(week(0));
    run(u"0"_s);
    EXPECT_EQ(matchBoxes().size(), 3);

    fx.ui.events.clear();
    controls().setEndDate(week(0));
    // Only the three shared numbers of week 1 and week 0 reach 3, and the box names week 0's date.
    run(u"3"_s);
    EXPECT_EQ(matchBoxes(),
              QStringList{u"Ziehung gefunden: Ein Treffer gefunden am :  "_s + shortDate(week(0)) +
                          u". Weiter?"_s});
}

TEST_F(RepetitionTest, NoToAMatchStopsWithoutReport)
{
    // Yes to the confirmation, then No to the first match box.
    fx.ui.yesNoAnswers = {true, false};
    const AnalysisResult result = run(u"3"_s);
    EXPECT_EQ(result.outcome, AnalysisResult::Outcome::Stopped);
    EXPECT_FALSE(QFile::exists(analysisReportPath(model())));
    EXPECT_TRUE(fx.ui.texts(u"shell"_s).isEmpty());
    EXPECT_FALSE(fx.ui.busy);
}

TEST_F(RepetitionTest, ThresholdThatIsNoNumberEndsTheCommand)
{
    // The analysis throws on the threshold before it writes to the sheet, so this field keeps its
    // 9.
    model().sheet().setField(5, 1, u"9"_s);
    EXPECT_THROW(run(u"fünf"_s), CommandError);
    EXPECT_EQ(model().sheet().field(5, 1), u"9"_s);
    EXPECT_FALSE(QFile::exists(analysisReportPath(model())));
}

// Progress is reported while the analysis runs; the stop button ends it without a report.
TEST_F(RepetitionTest, StopEndsWithoutReport)
{
    std::vector<bool> running;
    const WorkState& state = model().work().analysis;
    // Only changes while working, or after the run ended, are recorded. The first must show it
    // running and the last must show it no longer running.
    QObject::connect(&state, &WorkState::changed, [&] {
        if (state.isWorking() || !state.isRunning())
            running.push_back(state.isRunning());
    });
    // The stop is requested on the first pass through the event loop.
    fx.ui.onProcessEvents = [this] { model().work().analysis.requestStop(); };
    EXPECT_EQ(run(u"5"_s).outcome, AnalysisResult::Outcome::Stopped);
    EXPECT_FALSE(QFile::exists(analysisReportPath(model())));
    ASSERT_GE(running.size(), 2u);
    EXPECT_TRUE(running.front());
    EXPECT_FALSE(running.back());
    EXPECT_FALSE(state.isStopRequested()); // the next analysis starts afresh

    fx.ui.onProcessEvents = nullptr;
    fx.ui.yesNoAnswers.push_back(true);
    controls().setEndDate(week(0));
    EXPECT_EQ(run(u"5"_s).outcome, AnalysisResult::Outcome::Completed);
    // The second run completes and also writes the CSV file next to the report.
    EXPECT_TRUE(QFile::exists(analysisCsvPath(model())));
}

TEST_F(RepetitionTest, ClosingTheWindowStopsIt)
{
    // stopRunningWork is what closing the window calls; it ends the analysis the same way the stop
    // button does.
    fx.ui.onProcessEvents = [this] { stopRunningWork(model()); };
    EXPECT_EQ(run(u"5"_s).outcome, AnalysisResult::Outcome::Stopped);
    EXPECT_FALSE(QFile::exists(analysisReportPath(model())));
}

TEST_F(RepetitionTest, DeclinedAnalysisDoesNothing)
{
    fx.ui.yesNoAnswers = {false};
    EXPECT_EQ(runRepetitionAnalysis(model()).outcome, AnalysisResult::Outcome::Declined);
    // After No to the confirmation no threshold is asked, and the chart keeps the bar the fixture
    // added.
    EXPECT_TRUE(fx.ui.texts(u"input"_s).isEmpty());
    EXPECT_EQ(model().chart().count(), 1);
}

class BacktestTest : public AnalysisTest
{
protected:
    BacktestTest()
    {
        // Twenty weekly draws, each with different numbers.
        std::vector<DrawRecord> draws;
        // For i = 3: a = 22, numbers 22, 23, 24, 51, 54, key 3. The steps of 7 modulo 50 keep the
        // first numbers apart from week to week.
        for (int i = 0; i < 20; ++i) {
            const int a = 1 + (i * 7) % 50;
            draws.push_back(
                test::record(week(i), {a, a + 1 + i % 3, a + 2 + i % 3, 52 - i % 2, 54}, i % 10));
        }
        fx.writeDraws(draws);
        // The option is on so the tests can check that the backtest keeps the list closed and
        // turns the option back on. onNumberSelection counts any opening of the list.
        controls().setChecked(Check::ShowSelectionList, true);
        fx.ui.onNumberSelection = [this](NumberSelectionModel&) {
            ++listShown;
            return SelectionResult::Ok;
        };
    }

    // The end date is where the passes start; the seed answers the input box for the random
    // generator.
    AnalysisResult run(QDate from, const QString& seed)
    {
        controls().setEndDate(from);
        fx.ui.inputAnswers.push_back(seed);
        return runSettingsBacktest(model());
    }

    int listShown = 0;
};

TEST_F(BacktestTest, TwentyWeeksOfTwelveTips)
{
    // Twelve tips per pass over 20 draws make the 240 rows named in the last line.
    controls().setPosition(Spin::RowCount, 12);
    const AnalysisResult result = run(week(0), u"4711"_s);
    ASSERT_EQ(result.outcome, AnalysisResult::Outcome::Completed);
    // Title, blank line, column heads, six lines for 0x to 5x, blank line, totals: eleven lines.
    ASSERT_EQ(result.report.size(), 11);
    EXPECT_EQ(result.report[0], u"Aktuelle Einstellung brachten"_s);
    EXPECT_EQ(result.report[1], QString());
    EXPECT_EQ(result.report[2], u"Anzahl ohne Sterne\t1x Sterne\t2x Sterne"_s);
    int rows = 0;
    for (int h = 0; h <= 5; ++h) {
        // A line reads like "0x\t=> 0\t\t=> 0\t\t=> 0", so cells 1, 3 and 5 hold the counts and
        // mid(3) drops the "=> ".
        const QStringList cells = result.report[3 + h].split(u'\t');
        ASSERT_EQ(cells.size(), 6) << h;
        EXPECT_EQ(cells[0], QString::number(h) + u'x');
        EXPECT_EQ(cells[5], u"=> 0"_s); // the third column is never counted
        rows += cells[1].mid(3).toInt() + cells[3].mid(3).toInt();
    }
    // The rows counted without a key and with one key can't exceed the 240 rows played.
    EXPECT_LE(rows, 240);
    EXPECT_GT(rows, 0);
    EXPECT_EQ(result.report[9], QString());
    EXPECT_EQ(result.report[10], u"Ziehungen : 20      Tipp: 12 => 240Reihen"_s);
    EXPECT_EQ(reportFileLines(), result.report);
    EXPECT_EQ(fx.ui.texts(u"shell"_s), QStringList{analysisReportPath(model())});
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), model().message(MessageId::TipsComputed));
    EXPECT_EQ(
        fx.ui.texts(u"yesno"_s).first(),
        u"aktuellen Tipps werden dabei gelöscht?: Soll die Analyse der Einstellungen jetzt ab dem  "_s +
            shortDate(week(0)) + u" durchgeführt werden??"_s);
    // The list stays closed during the passes and its option comes back.
    EXPECT_EQ(listShown, 0);
    EXPECT_TRUE(controls().isChecked(Check::ShowSelectionList));

    // Every pass starts from the seed: the same seed gives the same report.
    EXPECT_EQ(run(week(0), u"4711"_s).report, result.report);
}

TEST_F(BacktestTest, BaselineFollowsTheUnchangedReport)
{
    // From week 10 the passes run over weeks 10 to 19, which gives the ten weeks checked below.
    const AnalysisResult plain = run(week(10), u"4711"_s);
    ASSERT_EQ(plain.outcome, AnalysisResult::Outcome::Completed);
    controls().setEndDate(week(10));
    fx.ui.inputAnswers.push_back(u"4711"_s);
    // The baseline adds a comparison with 100 random sheets after the unchanged report and writes
    // the CSV.
    const AnalysisResult compared = runSettingsBacktestWithBaseline(model(), 100);
    ASSERT_EQ(compared.outcome, AnalysisResult::Outcome::Completed);
    ASSERT_GT(compared.report.size(), plain.report.size());
    EXPECT_EQ(compared.report.mid(0, plain.report.size()), plain.report);
    // One line separates the plain report from the heading of the comparison.
    EXPECT_EQ(compared.report[plain.report.size() + 1], u"Vergleich mit Zufallstipps"_s);
    EXPECT_EQ(reportFileLines(), compared.report);
    ASSERT_EQ(compared.weeks.size(), 10u);
    // Of week 19's values only its key, 19 % 10, is 9.
    EXPECT_EQ(compared.weeks.back().draw[7], 9); // the last pass is evaluated against week 19
    const QString csv = QString::fromUtf8(test::readBytes(analysisCsvPath(model())));
    EXPECT_TRUE(csv.startsWith(u"hits,without_key,with_key,third\r\n"_s));
    EXPECT_TRUE(csv.contains(u"\r\npasses,10\r\n"_s));
    EXPECT_TRUE(csv.contains(u"\r\nrandom_sheets,100\r\n"_s));
}

TEST_F(BacktestTest, StopEndsAfterThePassInProgress)
{
    // The generation run of the first pass lets events run; the stop is noticed after it.
    fx.ui.onProcessEvents = [this] { model().work().backtest.requestStop(); };
    const AnalysisResult result = run(week(0), u"4711"_s);
    EXPECT_EQ(result.outcome, AnalysisResult::Outcome::Stopped);
    EXPECT_TRUE(result.report.isEmpty());
    EXPECT_FALSE(QFile::exists(analysisReportPath(model())));
    // The end date has moved one week on: the first pass ran before the stop was seen.
    EXPECT_EQ(controls().endDate(), week(1));
    EXPECT_TRUE(controls().isChecked(Check::ShowSelectionList));
}

TEST_F(BacktestTest, TheStopEndsTheComparisonWithRandomSheetsToo)
{
    // The stop comes once the passes are done and the random sheets are being simulated, which
    // the progress tells by its larger total.
    qint64 passesTotal = 0;
    qint64 latestTotal = 0;
    // The guard ties the connection to this test, so the lambda and its references can't be called
    // after they are gone.
    QObject guard;
    WorkState& state = model().work().backtest;
    QObject::connect(&state, &WorkState::changed, &guard, [&] {
        if (passesTotal == 0)
            passesTotal = state.total();
        latestTotal = state.total();
    });
    fx.ui.onProcessEvents = [&] {
        if (latestTotal > passesTotal)
            state.requestStop();
    };
    controls().setEndDate(week(10));
    fx.ui.inputAnswers.push_back(u"4711"_s);
    const AnalysisResult result = runSettingsBacktestWithBaseline(model(), kMaxBaselineSheets);
    EXPECT_EQ(result.outcome, AnalysisResult::Outcome::Stopped);
    // Ten passes plus every random sheet: the stop came during the sheet simulation.
    EXPECT_EQ(latestTotal, 10 + kMaxBaselineSheets);
    EXPECT_TRUE(result.report.isEmpty());
    EXPECT_FALSE(QFile::exists(analysisReportPath(model())));
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), insight::stopped());
    EXPECT_TRUE(controls().isChecked(Check::ShowSelectionList));
}

TEST_F(BacktestTest, AfterTheLastDrawTwoPassesRun)
{
    // Starting after the last draw still runs two passes, and the end date lands on the last draw,
    // week 19.
    const AnalysisResult result = run(week(30), u"1"_s);
    ASSERT_EQ(result.outcome, AnalysisResult::Outcome::Completed);
    EXPECT_EQ(result.report.last(), u"Ziehungen : 2      Tipp: 5 => 10Reihen"_s);
    EXPECT_EQ(controls().endDate(), week(19));
}

TEST_F(BacktestTest, StartingTodayRunsNoPass)
{
    // No draw follows today, so no pass runs and every count stays zero; 5 is the row count the
    // fixture starts with.
    const AnalysisResult result = run(fx.clock.today(), u"1"_s);
    ASSERT_EQ(result.outcome, AnalysisResult::Outcome::Completed);
    EXPECT_EQ(result.report.last(), u"Ziehungen : 0      Tipp: 5 => 0Reihen"_s);
    for (int h = 0; h <= 5; ++h)
        EXPECT_EQ(result.report[3 + h], QString::number(h) + u"x\t=> 0\t\t=> 0\t\t=> 0"_s);
}

TEST_F(BacktestTest, SeedThatIsNoNumberShowsMessage46)
{
    const AnalysisResult result = run(week(0), u"zwölf"_s);
    EXPECT_EQ(result.outcome, AnalysisResult::Outcome::Failed);
    EXPECT_EQ(fx.ui.texts(u"message"_s), QStringList{u"Fehler bei Eingabe der Zufallszahl"_s});
    EXPECT_FALSE(QFile::exists(analysisReportPath(model())));
    EXPECT_TRUE(controls().isChecked(Check::ShowSelectionList));
}

TEST_F(BacktestTest, SeedBoxOffersTheCurrentSeed)
{
    // The seed is kept as quint32, so -5 becomes 2^32 - 5 = 4294967291.
    model().random().setSeed(-5);
    controls().setEndDate(fx.clock.today());
    runSettingsBacktest(model());
    // The seed is offered as the unsigned number it is; taking it keeps the same seed.
    EXPECT_EQ(fx.ui.texts(u"input"_s),
              QStringList{u"Ihre Glückszahl (1-99999999)?: Geben Sie Ihre Glückszahl für den "
                          u"Zufallsgenerator ein! [4294967291]"_s});
    EXPECT_EQ(controls().statusText(StatusPanel::Hint), u"Glückszahl 4294967291 gesetzt"_s);
    EXPECT_EQ(model().random().seed(), static_cast<quint32>(-5));
}

TEST_F(BacktestTest, EndsOnDrawFilesItsEndDateCannotFollow)
{
    // A draw before the pickers' minimum, and dates that go backwards.
    for (const std::vector<DrawRecord>& draws :
         {std::vector<DrawRecord>{test::record(QDate(1990, 6, 3), {1, 2, 3, 4, 5}, 1)},
          std::vector<DrawRecord>{test::record(week(5), {1, 2, 3, 4, 5}, 1),
                                  test::record(week(2), {6, 7, 8, 9, 10}, 2),
                                  test::record(week(1), {11, 12, 13, 14, 15}, 3)}}) {
        fx.writeDraws(draws);
        const AnalysisResult result = run(week(0), u"1"_s);
        EXPECT_EQ(result.outcome, AnalysisResult::Outcome::Completed);
    }
}

TEST_F(BacktestTest, ClosingTheWindowEndsItWithoutReport)
{
    int eventsRun = 0;
    // Counting the event-loop passes shows that no week after the first let events run.
    fx.ui.onProcessEvents = [&] {
        // The close comes while the first week's run lets events run.
        if (++eventsRun == 1)
            stopRunningWork(model());
    };
    const AnalysisResult result = run(week(0), u"4711"_s);
    EXPECT_EQ(result.outcome, AnalysisResult::Outcome::Stopped);
    EXPECT_EQ(eventsRun, 1); // that run stopped and no later week ran
    EXPECT_FALSE(QFile::exists(analysisReportPath(model())));
    EXPECT_TRUE(fx.ui.texts(u"shell"_s).isEmpty());
    // The run button gets its caption back once the backtest is ended.
    EXPECT_EQ(controls().text(u"BitBtn4"_s), model().Tippsberechnen);
    EXPECT_FALSE(model().work().run.isRunning());
    EXPECT_FALSE(model().work().backtest.isRunning());
    EXPECT_FALSE(fx.ui.busy);
}

TEST_F(BacktestTest, AReportNoProgramCanShowIsNamed)
{
    // The report is still written; only opening it fails, and the message names the file.
    fx.ui.shellOpens = false;
    run(fx.clock.today(), u"1"_s);
    EXPECT_TRUE(QFile::exists(analysisReportPath(model())));
    EXPECT_EQ(fx.ui.texts(u"message"_s),
              QStringList{notices::fileNotOpened(analysisReportPath(model()))});
}

TEST_F(BacktestTest, AReportThatCannotBeWrittenEndsWithTheWriteError)
{
    // The write fails, the command throws, and no message box is shown for it.
    ASSERT_TRUE(QDir(fx.home()).mkdir(u"Test.rtf"_s)); // a folder stands where the report goes
    controls().setEndDate(fx.clock.today());
    fx.ui.inputAnswers.push_back(u"1"_s);
    EXPECT_THROW(runSettingsBacktest(model()), CommandError);
    EXPECT_TRUE(fx.ui.texts(u"message"_s).isEmpty());
}

} // namespace
} // namespace divoziz
