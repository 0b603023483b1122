// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

#include <QFile>
#include <QFileInfo>

#include "core/draws/drawview.h"
#include "core/model/drawfile.h"
#include "core/model/manualentrymodel.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

// In the C locale the formats differ only in spacing: FoundFirst has one more space before the
// numbers than Found, and LastDraw writes "R: 5" after three spaces. PreviousNext gives the same
// text as LastDraw.
TEST(DrawText, ThreeFormats)
{
    const QLocale c = QLocale::c();
    const DrawRecord seed = DrawRecord::seed();
    EXPECT_EQ(drawText(seed, DrawTextFormat::FoundFirst, c),
              u"Sun 06.02.05     34  42  47  48  51 R:5"_s);
    EXPECT_EQ(drawText(seed, DrawTextFormat::Found, c),
              u"Sun 06.02.05    34  42  47  48  51 R:5"_s);
    EXPECT_EQ(drawText(seed, DrawTextFormat::LastDraw, c),
              u"Sun 06.02.05    34  42  47  48  51   R: 5"_s);
    EXPECT_EQ(drawText(seed, DrawTextFormat::PreviousNext, c),
              drawText(seed, DrawTextFormat::LastDraw, c));
    const QLocale german(QLocale::German, QLocale::Germany);
    // Qt numbers weekdays 1 to 7 from Monday, so 7 is the German short name for Sunday, the seed's
    // weekday.
    EXPECT_TRUE(drawText(seed, DrawTextFormat::Found, german)
                    .startsWith(german.dayName(7, QLocale::ShortFormat) + u" 06.02.05"_s));
}

// The fixture is a model in the C locale with a file of three weekly draws. The draw members are
// declared after fx but are set up before the constructor body runs, so writeDraws sees their
// values.
class DrawViewTest : public ::testing::Test
{
protected:
    DrawViewTest()
    {
        fx.model->setLocale(QLocale::c());
        fx.writeDraws({first, second, third});
    }

    // Label29 holds the shown draw's text, which the tests compare with drawText.
    QString label29() const { return fx.model->controls().text(u"Label29"_s); }
    // This sets the end-date picker and then runs showDrawOfDate, which reads it. An ASSERT in
    // this void helper returns only from the helper, not from the test.
    void showDate(QDate date)
    {
        ASSERT_TRUE(fx.model->controls().setEndDate(date));
        showDrawOfDate(*fx.model);
    }

    test::ModelFixture fx;
    const DrawRecord first = record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1);
    const DrawRecord second = record(QDate(2024, 1, 14), {6, 7, 8, 9, 10}, 2);
    const DrawRecord third = record(QDate(2024, 1, 21), {11, 12, 13, 14, 15}, 3);
};

// A target before the first draw, or on it, shows the first draw with FoundFirst. A date between
// two draws shows the later one with Found. The last date, or any later one, shows the last draw
// with LastDraw. The shown date is written back into the picker, Label35 mirrors Label29, and
// Zahl[7] carries the key.
TEST_F(DrawViewTest, ShowDrawOfDateFindsTheFirstDrawOnOrAfterTheTarget)
{
    struct Case
    {
        QDate target;
        QDate shown;
        int position;
        DrawTextFormat format;
    };
    // Positions index this array because the fixture stores the draws in date order.
    const DrawRecord* byDate[] = {&first, &second, &third};
    const Case cases[] = {
        {QDate(2005, 2, 6), QDate(2024, 1, 7), 0, DrawTextFormat::FoundFirst},
        {QDate(2024, 1, 7), QDate(2024, 1, 7), 0, DrawTextFormat::FoundFirst},
        {QDate(2024, 1, 10), QDate(2024, 1, 14), 1, DrawTextFormat::Found},
        {QDate(2024, 1, 21), QDate(2024, 1, 21), 2, DrawTextFormat::LastDraw},
        {QDate(2024, 5, 1), QDate(2024, 1, 21), 2, DrawTextFormat::LastDraw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toString(Qt::ISODate).toStdString());
        showDate(c.target);
        EXPECT_EQ(fx.model->Datum1, c.shown);
        EXPECT_EQ(fx.model->Position, c.position);
        EXPECT_EQ(fx.model->controls().endDate(), c.shown);
        const DrawRecord& expected = *byDate[c.position];
        EXPECT_EQ(label29(), drawText(expected, c.format, QLocale::c()));
        EXPECT_EQ(fx.model->controls().text(u"Label35"_s), label29());
        EXPECT_EQ(fx.model->Zahl[7], expected.key());
    }
    // The last case leaves the third draw shown, and its cross sum counts only the five numbers:
    // 11+12+13+14+15 = 65, without the key 3.
    EXPECT_EQ(fx.model->controls().text(u"Label13"_s), u"Quersumme: 65"_s);
}

// From the second draw, previous reaches the first and stays there when called again; next twice
// reaches the third and also stays. The picker follows the shown draw.
TEST_F(DrawViewTest, PreviousAndNextStopAtBothEnds)
{
    showDate(QDate(2024, 1, 14));
    previousDraw(*fx.model);
    EXPECT_EQ(fx.model->Datum1, first.qdate());
    EXPECT_EQ(fx.model->Position, 0);
    previousDraw(*fx.model);
    EXPECT_EQ(fx.model->Datum1, first.qdate());
    EXPECT_EQ(fx.model->Position, 0);
    EXPECT_EQ(label29(), drawText(first, DrawTextFormat::PreviousNext, QLocale::c()));

    nextDraw(*fx.model);
    nextDraw(*fx.model);
    EXPECT_EQ(fx.model->Datum1, third.qdate());
    EXPECT_EQ(fx.model->Position, 2);
    nextDraw(*fx.model);
    EXPECT_EQ(fx.model->Datum1, third.qdate());
    EXPECT_EQ(fx.model->Position, 2);
    EXPECT_EQ(fx.model->controls().endDate(), third.qdate());
}

// Without a file, showing a date reports that data must be read first. It creates a file holding
// only the seed, shows the seed's date, resets the picker to the fixture clock's today and starts
// one download.
TEST_F(DrawViewTest, MissingFileShowsMessage17AndStartsWithTheSeed)
{
    QFile::remove(fx.model->drawFile().path());
    showDate(QDate(2024, 1, 14));
    EXPECT_EQ(fx.ui.texts(u"message"_s),
              QStringList{u"Lesen Sie zuerst die Daten der Ziehungen ein"_s});
    EXPECT_EQ(fx.storedDraws(), std::vector<DrawRecord>{DrawRecord::seed()});
    EXPECT_EQ(fx.model->Datum1, QDate(2005, 2, 6));
    EXPECT_EQ(fx.model->controls().endDate(), fx.clock.today());
    EXPECT_EQ(fx.download->runs, 1);
}

// An empty file leaves Datum1 invalid and the position at 0. Previous and next then do nothing and
// throw nothing, and the label stays empty.
TEST_F(DrawViewTest, EmptyFileShowsNothingAndKeepsTheView)
{
    fx.writeDraws({});
    showDate(QDate(2024, 1, 14));
    EXPECT_FALSE(fx.model->Datum1.isValid());
    EXPECT_EQ(fx.model->Position, 0);
    previousDraw(*fx.model);
    nextDraw(*fx.model);
    EXPECT_TRUE(label29().isEmpty());
}

struct EntryCase
{
    const char* name;
    QDate pickerDate; // the shown draw the dialog starts from
    QDate enteredDate;
    std::array<int, 6> values; // five numbers, key
    // These are all stored dates after the entry, in file order.
    std::vector<QDate> expectedDates;
};

// Google Test uses PrintTo for parameter values, so failures show the case name instead of a byte
// dump.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

// Deriving from DrawViewTest lets each case start from the three-draw file.
class ManualEntryTest : public DrawViewTest, public ::testing::WithParamInterface<EntryCase>
{};

// The dialog must open at the shown draw's date. The callback then sets the date, values 1 to 5
// and value 7, the key slot that Zahl[7] also uses. Afterwards the file stays in date order, the
// entered numbers are stored ascending, and the view stays on the starting draw.
TEST_P(ManualEntryTest, StoresSortedAndKeepsTheStartDrawShown)
{
    const EntryCase& c = GetParam();
    showDate(c.pickerDate);
    fx.ui.onManualEntry = [&](ManualEntryModel& dialog) {
        EXPECT_EQ(dialog.date(), c.pickerDate);
        dialog.setDate(c.enteredDate);
        for (int i = 0; i < 5; ++i)
            dialog.setValue(i + 1, c.values[static_cast<size_t>(i)]);
        dialog.setValue(7, c.values[5]);
        return true;
    };
    manualEntry(*fx.model);
    const std::vector<DrawRecord> stored = fx.storedDraws();
    std::vector<QDate> dates;
    for (const DrawRecord& r : stored)
        dates.push_back(r.qdate());
    EXPECT_EQ(dates, c.expectedDates);
    const auto entered = std::find_if(stored.begin(), stored.end(), [&](const DrawRecord& r) {
        return r.qdate() == c.enteredDate;
    });
    ASSERT_NE(entered, stored.end());
    // Only the first five bytes hold the numbers, so only they are checked for ascending order.
    EXPECT_TRUE(std::is_sorted(entered->bytes.begin(), entered->bytes.begin() + 5));
    EXPECT_EQ(entered->key(), c.values[5]);
    EXPECT_EQ(fx.model->Datum1, c.pickerDate);
}

const QDate d7(2024, 1, 7), d14(2024, 1, 14), d21(2024, 1, 21);
// The four cases cover every place in a sorted file: after the last draw, on an existing date
// (three dates remain), between two draws and before the first. The lambda names each generated
// test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    ManualEntryTest,
    ::testing::Values(EntryCase{"AppendAfterLast",
                                d21,
                                QDate(2024, 1, 28),
                                {40, 12, 7, 33, 1, 4},
                                {d7, d14, d21, QDate(2024, 1, 28)}},
                      EntryCase{"ReplaceInPlace", d14, d14, {40, 12, 7, 33, 1, 11}, {d7, d14, d21}},
                      EntryCase{"InsertBetween",
                                d14,
                                QDate(2024, 1, 10),
                                {9, 8, 7, 6, 5, 0},
                                {d7, QDate(2024, 1, 10), d14, d21}},
                      EntryCase{"InsertBeforeFirst",
                                d7,
                                QDate(2023, 12, 31),
                                {5, 4, 3, 2, 1, 9},
                                {QDate(2023, 12, 31), d7, d14, d21}}),
    [](const ::testing::TestParamInfo<EntryCase>& paramInfo) { return paramInfo.param.name; });

// A false answer from the dialog leaves the file bytes untouched. An entry that sets only the
// numbers keeps the shown draw's date and key, so the sorted numbers 1 7 12 33 40 replace the
// second draw in place.
TEST_F(DrawViewTest, ManualEntryStoresNumbersSortedAndCancelChangesNothing)
{
    showDate(d14);
    const QByteArray before = test::readBytes(fx.model->drawFile().path());
    fx.ui.onManualEntry = [](ManualEntryModel&) { return false; };
    manualEntry(*fx.model);
    EXPECT_EQ(test::readBytes(fx.model->drawFile().path()), before);

    fx.ui.onManualEntry = [](ManualEntryModel& dialog) {
        const int numbers[] = {40, 12, 7, 33, 1};
        for (int i = 0; i < 5; ++i)
            dialog.setValue(i + 1, numbers[i]);
        return true;
    };
    manualEntry(*fx.model);
    // Index 1 holds the result because the entry kept d14, between the first and third draws.
    const DrawRecord stored = fx.storedDraws()[1];
    EXPECT_EQ((std::array<int, 5>{stored.number(1),
                                  stored.number(2),
                                  stored.number(3),
                                  stored.number(4),
                                  stored.number(5)}),
              (std::array<int, 5>{1, 7, 12, 33, 40}));
    EXPECT_EQ(stored.key(), second.key());
}

// The twin shares the second draw's date, so the file holds two records for d14. Deleting removes
// both, moves the view to the next draw, d21, and clears the busy flag.
TEST_F(DrawViewTest, DeleteRemovesBothRecordsOfTheShownDate)
{
    DrawRecord twin = second;
    twin.setValue(1, 44);
    fx.writeDraws({first, second, twin, third});
    showDate(d14);
    deleteShownDraw(*fx.model);
    EXPECT_EQ(fx.storedDraws(), (std::vector<DrawRecord>{first, third}));
    EXPECT_EQ(fx.model->Datum1, d21);
    EXPECT_FALSE(fx.ui.busy);
}

TEST_F(DrawViewTest, ExportOfTheSeedOnlyFile)
{
    fx.writeDraws({DrawRecord::seed()});
    const QString target = fx.home() + u"out.txt"_s;
    fx.ui.fileAnswers.push_back(target);
    exportDraws(*fx.model);
    // An export line is the date as year-month-day digits, the five numbers, the key and a
    // trailing 0, ended by CRLF.
    EXPECT_EQ(test::readBytes(target), QByteArray("20050206,34,42,47,48,51,5,0\r\n"));
    ASSERT_EQ(fx.ui.fileRequests.size(), 1u);
    EXPECT_EQ(fx.ui.fileRequests[0].initialPath, fx.home() + u"Zahlen.txt"_s);
    EXPECT_EQ(fx.ui.fileRequests[0].filter, u"Textdatei|*.txt"_s);

    // A cancelled dialog writes nothing.
    QFile::remove(target);
    exportDraws(*fx.model);
    EXPECT_FALSE(QFile::exists(target));
}

// The draw file becomes a link to /proc/self/mem. Opening it succeeds but reading fails, so the
// view shows "Fehler" yet still returns a performed sheet check.
TEST_F(DrawViewTest, AReadErrorShowsFehlerAndStillChecksTheSheet)
{
    // A file that opens but cannot be read: the process's own memory at offset 0.
    if (!QFileInfo(u"/proc/self/mem"_s).isFile())
        GTEST_SKIP() << "no /proc/self/mem";
    QFile::remove(fx.model->drawFile().path());
    ASSERT_TRUE(QFile::link(u"/proc/self/mem"_s, fx.model->drawFile().path()));
    const SheetCheck check = showDrawOfDate(*fx.model);
    EXPECT_EQ(fx.ui.texts(u"message"_s), QStringList{u"Fehler"_s});
    EXPECT_TRUE(check.performed); // the sheet check ran
}

// Unlike showDrawOfDate, these commands do not seed a missing file. Each one throws CommandError,
// leaves no file behind and still clears the busy flag.
TEST_F(DrawViewTest, CommandsOnAMissingFileFailWithAFileError)
{
    QFile::remove(fx.model->drawFile().path());
    EXPECT_THROW(previousDraw(*fx.model), CommandError);
    EXPECT_THROW(nextDraw(*fx.model), CommandError);
    EXPECT_THROW(manualEntry(*fx.model), CommandError);
    EXPECT_THROW(deleteShownDraw(*fx.model), CommandError);
    EXPECT_FALSE(fx.ui.busy);
    EXPECT_FALSE(QFile::exists(fx.model->drawFile().path()));
}

// Records with a NaN or huge date and out-of-range bytes must not crash. Both garbage records
// carry 200 as their second byte, which lands in Zahl[2] as stored. Datum1 stays invalid, and the
// picker keeps the last valid date instead of taking an invalid one.
TEST_F(DrawViewTest, GarbageRecordsNeverCrashTheView)
{
    DrawRecord garbage;
    garbage.date = std::numeric_limits<double>::quiet_NaN();
    garbage.bytes = {0, 200, 255, 54, 1, 9, 11, 77};
    DrawRecord huge = garbage;
    huge.date = 1e300;
    fx.writeDraws({first, garbage, huge});
    showDate(QDate(2024, 1, 10));
    nextDraw(*fx.model);
    nextDraw(*fx.model);
    EXPECT_EQ(fx.model->Zahl[2], 200);
    EXPECT_FALSE(fx.model->Datum1.isValid());
    EXPECT_EQ(fx.model->controls().endDate(), QDate(2024, 1, 10));
}

// Where show draw of a date lands, and in which format, for targets around three draws; a last
// record without a date (day 0 or below) moves the position but is never shown.
TEST(DrawLookup, PositionAndFormatPerTarget)
{
    using F = DrawTextFormat;
    // Only the date is set; the bytes keep their defaults, since the lookup looks at dates alone.
    const auto at = [](QDate date) {
        DrawRecord r;
        r.date = dayCountFromDate(date);
        return r;
    };
    const std::vector<DrawRecord> three = {
        at(QDate(2024, 1, 7)), at(QDate(2024, 1, 14)), at(QDate(2024, 1, 21))};
    // The default-constructed second record has no date, so a target after the first draw moves
    // the position to 1 but shows nothing.
    std::vector<DrawRecord> undated = {at(QDate(2024, 1, 7)), DrawRecord{}};
    struct Case
    {
        const std::vector<DrawRecord>* records;
        QDate target;
        size_t position;
        std::optional<DrawTextFormat> shown;
    };
    const Case cases[] = {
        {&three, QDate(2024, 1, 1), 0, F::FoundFirst}, // before the first draw
        {&three, QDate(2024, 1, 7), 0, F::FoundFirst},
        {&three, QDate(2024, 1, 8), 1, F::Found},     // between two draws: the later one
        {&three, QDate(2024, 1, 21), 2, F::LastDraw}, // found, but the last draw
        {&three, QDate(2024, 2, 1), 2, F::LastDraw},  // after every draw
        {&undated, QDate(2024, 1, 1), 0, F::FoundFirst},
        {&undated, QDate(2024, 2, 1), 1, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DrawLookup> lookup =
            findDrawOfDate(*c.records, dayCountFromDate(c.target));
        ASSERT_TRUE(lookup) << c.target.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(lookup->position, c.position) << c.target.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(lookup->shown, c.shown) << c.target.toString(Qt::ISODate).toStdString();
    }
    // An empty list gives no lookup at all, whereas an undated record still gives a position.
    EXPECT_FALSE(findDrawOfDate({}, dayCountFromDate(QDate(2024, 1, 1))));
}

} // namespace
} // namespace divoziz
