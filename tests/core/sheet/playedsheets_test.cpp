// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <set>
#include <thread>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/model/stake.h"
#include "core/platform/commanderror.h"
#include "core/platform/lockedappend.h"
#include "core/platform/storekey.h"
#include "core/platform/valuestore.h"
#include "core/sheet/playedsheets.h"
#include "core/sheet/tipfiles.h"
#include "core/sheet/tipprintout.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Exercises the played-sheets journal: parsing its JSON lines, recording a sheet's playable rows
// with recordPlayedSheet, the stake per row kept in the value store, two writers appending at
// once, and a journal that cannot be written. setRow and sheetLine build sheet contents and raw
// journal lines. PlayedRecordingTest sets up a model with two playable and two unplayable rows and
// an end date, and its path() names the journal file. Each recording test writes through
// recordPlayedSheet and reads the file back with readPlayedSheets, so the writer and the parser
// are checked against each other.
void setRow(TipSheet& sheet, int row, std::array<const char16_t*, 6> texts)
{
    // Columns are 1-based and the array is 0-based, so column c takes texts[c - 1]; the loop runs
    // to TipSheet::kFields, so the six texts fill one row.
    for (int column = 1; column <= TipSheet::kFields; ++column)
        sheet.setField(row, column, QString::fromUtf16(texts[static_cast<size_t>(column - 1)]));
}

QByteArray sheetLine(const char* id, const char* date, const char* rows)
{
    // Every built line carries stake "3.00" and recorded 2024-01-07, and ends in "\n" so that
    // lines can simply be concatenated.
    return QByteArray(R"({"kind":"sheet","id":")") + id + R"(","recorded":"2024-01-07","date":")" +
           date + R"(","via":"mark","stake":"3.00","rows":)" + rows + "}\n";
}

TEST(PlayedSheetsTest, DamagedLinesAreSkippedAndTheRestLoads)
{
    QByteArray data;
    data += sheetLine("a", "2024-01-14", R"([{"row":1,"tip":"3,9,17,30,41,4"}])"); // 1
    data += "{\"kind\":\"sheet\",\"id\":\n";                                       // 2
    data += sheetLine("b", "2024-01-21", R"([{"row":2,"tip":"1,2,3,4,5,"}])");     // 3
    data += sheetLine("c", "2024-01-21", R"([{"row":1,"tip":"1,2,3,4,60,1"}])");   // 4
    data += "\r\n";                                                                // 5
    data += R"({"kind":"won","id":"a","amount":"12.50"})"
            "\n"; // 6
    data += R"({"kind":"announced","id":"b"})"
            "\n"; // 7
    data += R"({"kind":"won","id":"nobody","amount":"1.00"})"
            "\n";                                                                // 8
    data += sheetLine("a", "2024-02-04", R"([{"row":1,"tip":"6,7,8,9,10,1"}])"); // 9
    data += R"({"kind":"sheet","id":"d","rec)";                                  // 10, cut off

    const PlayedJournal journal = parsePlayedSheets(data);
    ASSERT_EQ(journal.sheets.size(), 2u);
    const PlayedSheet& a = journal.sheets[0];
    EXPECT_EQ(a.id, u"a"_s);
    EXPECT_EQ(a.drawDate, QDate(2024, 1, 14));
    EXPECT_EQ(a.stakeCents, 300);
    ASSERT_EQ(a.rows.size(), 1u);
    EXPECT_EQ(a.rows[0].encoding(), u"3,9,17,30,41,4"_s);
    EXPECT_EQ(a.wonCents, 1250);
    EXPECT_FALSE(a.announced);
    const PlayedSheet& b = journal.sheets[1];
    EXPECT_EQ(b.rows[0].row, 2);
    // The tip "1,2,3,4,5," has an empty last value, which loads as a row without a key rather than
    // as damage.
    EXPECT_EQ(b.rows[0].key, std::nullopt);
    EXPECT_TRUE(b.announced);

    // Each skipped line is named; the empty line is no damage.
    ASSERT_EQ(journal.notes.size(), 5) << journal.notes.join(u'\n').toStdString();
    // The trailing space in "Zeile N " keeps a number from matching a longer one, as 1 would
    // otherwise match 10.
    for (const int line : {2, 4, 8, 9, 10})
        EXPECT_TRUE(journal.notes.join(u'\n').contains(u"Zeile %1 "_s.arg(line))) << line;
}

class PlayedRecordingTest : public ::testing::Test
{
protected:
    PlayedRecordingTest()
    {
        // End date 2024-01-07, with 2024-01-08 as the fixture's today. Recording then dates the
        // sheet 2024-01-14 and stores 2024-01-08 as recorded.
        fx.model->controls().setEndDate(QDate(2024, 1, 7));
        setRow(fx.model->sheet(), 1, {u"30", u"9", u"17", u"3", u"41", u"4"});
        setRow(fx.model->sheet(), 3, {u"1", u"2", u"3", u"4", u"5", u""});
        // Not playable: a field missing, a number twice.
        setRow(fx.model->sheet(), 4, {u"1", u"2", u"3", u"4", u"", u"1"});
        // Row 5 repeats 7, so only rows 1 and 3 are playable and each recording holds two rows.
        setRow(fx.model->sheet(), 5, {u"7", u"7", u"8", u"9", u"10", u"2"});
    }
    QString path() const { return playedSheetsPath(*fx.model); }

    test::ModelFixture fx{QDate(2024, 1, 8)};
};

TEST_F(PlayedRecordingTest, RecordsThePlayableRowsForTheHandOverDateOnce)
{
    const RecordResult first = recordPlayedSheet(*fx.model, PlayedVia::Printout);
    EXPECT_EQ(first.outcome, RecordOutcome::Recorded);
    EXPECT_EQ(first.sheet.drawDate, QDate(2024, 1, 14)) << "the hand-over tip file's date";
    // Two playable rows, 1 and 3, at the designed stake each.
    EXPECT_EQ(first.sheet.stakeCents, 2 * kDesignedStakeCents);

    const PlayedJournal journal = readPlayedSheets(path());
    ASSERT_EQ(journal.sheets.size(), 1u);
    const PlayedSheet& stored = journal.sheets[0];
    EXPECT_EQ(stored.id, first.sheet.id);
    EXPECT_EQ(stored.recorded, QDate(2024, 1, 8));
    EXPECT_EQ(stored.via, PlayedVia::Printout);
    ASSERT_EQ(stored.rows.size(), 2u);
    EXPECT_EQ(stored.rows[0].row, 1);
    EXPECT_EQ(stored.rows[0].encoding(), u"30,9,17,3,41,4"_s);
    EXPECT_EQ(stored.rows[1].row, 3);
    // Row 3 has no key, so its encoding ends in a comma with nothing after it.
    EXPECT_EQ(stored.rows[1].encoding(), u"1,2,3,4,5,"_s);

    // Printed, then handed over: played once. Another draw date is another sheet.
    EXPECT_EQ(recordPlayedSheet(*fx.model, PlayedVia::HandOver).outcome,
              RecordOutcome::AlreadyRecorded);
    // An explicit draw date overrides the hand-over date, so 2024-01-21 makes a second entry.
    EXPECT_EQ(recordPlayedSheet(*fx.model, PlayedVia::Marked, QDate(2024, 1, 21)).outcome,
              RecordOutcome::Recorded);
    EXPECT_EQ(readPlayedSheets(path()).sheets.size(), 2u);

    // With no playable row nothing is appended, so the count stays at two.
    fx.model->sheet().clearAll();
    EXPECT_EQ(recordPlayedSheet(*fx.model, PlayedVia::Marked).outcome,
              RecordOutcome::NothingToRecord);
    EXPECT_EQ(readPlayedSheets(path()).sheets.size(), 2u);
}

TEST_F(PlayedRecordingTest, TheStakePerRowIsTheStoredEinsatz)
{
    QTemporaryDir config;
    ValueStore store(config.path());
    fx.model->setValueStore(&store);
    // With no Einsatz value stored, the stake falls back to 150 cents.
    EXPECT_EQ(stakePerRowCents(fx.model->valueStore()), 150) << "nothing stored";

    // Only an amount above zero in a text value is a stake.
    const struct
    {
        const char* label;
        RegistryValue stored;
        qint64 expected;
    } cases[] = {
        {"2.00", RegistryValue::text(u"2.00"_s), 200},
        {"0,8", RegistryValue::text(u"0,8"_s), 80},
        {"0.00", RegistryValue::text(u"0.00"_s), 150},
        {"zwei", RegistryValue::text(u"zwei"_s), 150},
        {"1.505", RegistryValue::text(u"1.505"_s), 150},
        {"an integer", RegistryValue::integer(2), 150},
    };
    // Each case overwrites the same Einsatz value and saves it before reading, so no case sees an
    // earlier one's value. "0,8" with a comma gives 80, while zero, a word, three decimals or a
    // non-text value fall back to 150.
    for (const auto& c : cases) {
        StoreKey key = store.openKey(ValueStore::kProgramKey);
        key.set(u"Einsatz"_s, c.stored);
        key.save();
        EXPECT_EQ(stakePerRowCents(fx.model->valueStore()), c.expected) << c.label;
    }

    // Writing 250 cents stores the text "2.50", which the next recording multiplies by its two
    // rows into 500.
    setStakePerRow(fx.model->valueStore(), 250);
    EXPECT_EQ(store.openKey(ValueStore::kProgramKey).text(u"Einsatz"_s), u"2.50"_s);
    EXPECT_EQ(recordPlayedSheet(*fx.model, PlayedVia::Marked).sheet.stakeCents, 2 * 250);
}

// Two writers appending at once, each through its own descriptor of the file, as two programs
// do: every sheet arrives whole, and a sheet both record for the same draw arrives once.
TEST_F(PlayedRecordingTest, TwoWritersAtOnceLoseNothing)
{
    // A second model shares the same Home, so both write one journal file, and copies every field,
    // so its playable rows match.
    test::ModelFixture other(QDate(2024, 1, 8));
    other.model->Home = fx.model->Home;
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        for (int column = 1; column <= TipSheet::kFields; ++column)
            other.model->sheet().setField(row, column, fx.model->sheet().field(row, column));
    }
    // Every append is synced to disk, so a few dozen keep the test short.
    constexpr int kShared = 16;
    constexpr int kOwn = 16;
    const QDate first(2030, 1, 6);
    const auto writer = [&](FormModel& model, int ownOffset) {
        for (int i = 0; i < kShared + kOwn; ++i) {
            // Weeks 0 to 15 are shared by both writers. Own weeks follow at 16 to 31 for the first
            // writer (offset 0) and at 32 to 47 for the second (offset 16), giving 48 distinct
            // draw dates.
            const int week = i < kShared ? i : kShared + ownOffset + (i - kShared);
            // Results are ignored because for each shared week one of the two writers is expected
            // to find it already recorded.
            recordPlayedSheet(model, PlayedVia::Marked, first.addDays(7 * week));
        }
    };
    std::thread a(writer, std::ref(*fx.model), 0);
    std::thread b(writer, std::ref(*other.model), kOwn);
    a.join();
    b.join();

    const PlayedJournal journal = readPlayedSheets(path());
    EXPECT_TRUE(journal.notes.isEmpty()) << journal.notes.join(u'\n').toStdString();
    // 16 + 2 × 16 = 48 sheets with no notes means no line was torn or interleaved.
    ASSERT_EQ(journal.sheets.size(), size_t(kShared + 2 * kOwn));
    std::set<QDate> dates;
    for (const PlayedSheet& sheet : journal.sheets)
        dates.insert(sheet.drawDate);
    // The set of dates reaches 48 only if no draw date was stored twice.
    EXPECT_EQ(dates.size(), size_t(kShared + 2 * kOwn));
}

// The printout is made whatever the journal does: a journal that cannot be written (here a folder
// in its place) is said as an error after it, never instead of it.
TEST_F(PlayedRecordingTest, APrintoutGoesOnWhenTheJournalCannotBeWritten)
{
    // The printout takes whole rows only.
    setRow(fx.model->sheet(), 3, {u"1", u"2", u"3", u"4", u"5", u"2"});
    // Rows 4 and 5 are cleared so the sheet holds only the whole rows 1 and 3.
    setRow(fx.model->sheet(), 4, {u"", u"", u"", u"", u"", u""});
    setRow(fx.model->sheet(), 5, {u"", u"", u"", u"", u"", u""});
    // A directory at the journal path makes the append fail.
    ASSERT_TRUE(QDir().mkpath(path()));
    EXPECT_THROW(recordPlayedSheet(*fx.model, PlayedVia::Marked), CommandError);
    EXPECT_NO_THROW(printTips(*fx.model));
    EXPECT_TRUE(QFileInfo::exists(tipPrintoutPath(fx.model->Home)));
    const QStringList errors = fx.ui.texts(u"error"_s);
    ASSERT_EQ(errors.size(), 1);
    // Only one error text is shown, and it names the journal file.
    EXPECT_TRUE(errors[0].contains(kPlayedSheetsFile)) << errors[0].toStdString();
}

TEST_F(PlayedRecordingTest, AnAppendAfterACutOffLineStandsOnItsOwnLine)
{
    // The journal ends partway through a line, with no line break.
    test::writeFile(path(),
                    sheetLine("a", "2024-01-14", R"([{"row":1,"tip":"3,9,17,30,41,4"}])") +
                        R"({"kind":"sheet","id":"cut)");
    EXPECT_EQ(recordPlayedSheet(*fx.model, PlayedVia::Marked).outcome, RecordOutcome::Recorded);
    const PlayedJournal journal = readPlayedSheets(path());
    EXPECT_EQ(journal.sheets.size(), 2u);
    ASSERT_EQ(journal.notes.size(), 1);
    EXPECT_TRUE(journal.notes[0].contains(u"Zeile 2 "_s));
}

} // namespace
} // namespace divoziz
