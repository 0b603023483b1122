// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/model/drawfile.h"
#include "core/sheet/tipfiles.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using Row = std::array<QString, 6>;
using test::record;

// Tests reading and writing .qtp tip files, which hold one CRLF-terminated line of six
// comma-separated values for each non-empty row. writeTipFile and readTipFile are checked as a
// round trip and against hand-written files for splitting, encoding and foreign data.
// saveTipSheet, loadTipSheet and writeHandOverTipFile are driven through the fake UI's queued file
// answers, and its recorded file requests are checked. The fixture's writeFile puts test bytes
// into the model's home folder, and setRow fills one row's six fields.
class TipFilesTest : public ::testing::Test
{
protected:
    TipSheet& sheet() { return fx.model->sheet(); }
    void setRow(int row, const Row& texts)
    {
        for (int column = 1; column <= 6; ++column)
            sheet().setField(row, column, texts[static_cast<size_t>(column - 1)]);
    }
    // Returns the full path, so the result can be passed straight to readTipFile.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        return test::writeFile(fx.home() + name, bytes);
    }
    Row empty() const { return {}; }

    test::ModelFixture fx;
};

TEST_F(TipFilesTest, RoundTripPacksRowsToTheTop)
{
    setRow(1, {u"3"_s, u"12"_s, u"27"_s, u"40"_s, u"51"_s, u"7"_s});
    setRow(4, {u"3"_s, u"12"_s, u""_s, u""_s, u""_s, u""_s});
    // Row 6 starts with an empty field and is left out of the file.
    setRow(6, {u""_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s}); // first field empty: skipped
    setRow(12, {u"54"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"0"_s});
    const QString path = fx.home() + u"t.qtp"_s;
    writeTipFile(*fx.model, path);
    // Rows 1, 4 and 12 are written in order with CRLF; the partly filled row keeps its empty
    // fields as empty values.
    EXPECT_EQ(test::readBytes(path), QByteArray("3,12,27,40,51,7\r\n3,12,,,,\r\n54,1,2,3,4,0\r\n"));

    sheet().toggleLock(5);
    // Reading fills from row 1 upward, so rows 4 and 12 come back as rows 2 and 3 and every row
    // below is cleared.
    readTipFile(*fx.model, path);
    EXPECT_EQ(sheet().rowTexts(1), (Row{u"3"_s, u"12"_s, u"27"_s, u"40"_s, u"51"_s, u"7"_s}));
    EXPECT_EQ(sheet().rowTexts(2), (Row{u"3"_s, u"12"_s, u""_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(sheet().rowTexts(3), (Row{u"54"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"0"_s}));
    for (int row = 4; row <= 12; ++row)
        EXPECT_EQ(sheet().rowTexts(row), empty()) << row;
    // A locked row is overwritten by the file, yet stays locked.
    EXPECT_TRUE(sheet().isLocked(5));

    // An empty sheet writes an empty file, which loads as an empty sheet.
    sheet().toggleLock(5);
    sheet().clearAll();
    writeTipFile(*fx.model, path);
    // With no row there is no line, so the file is zero bytes.
    EXPECT_TRUE(test::readBytes(path).isEmpty());
}

TEST_F(TipFilesTest, SplitRules)
{
    struct Case
    {
        QByteArray line;
        Row row;
    };
    // Three values fill the first two fields and the last goes to the key, while seven values
    // leave the key empty. In the third line, 55 and key 12 are dropped and the rest stay. A
    // leading zero is removed, text yields nothing, and a lone value becomes the key.
    const Case cases[] = {
        {"1,2,3", {u"1"_s, u"2"_s, u""_s, u""_s, u""_s, u"3"_s}},
        {"1,2,3,4,5,6,7", {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u""_s}},
        {"55,2,3,4,5,12", {u""_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u""_s}},
        {"07,8,9,10,11,0", {u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"0"_s}},
        {"hello world", {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}},
        {"9", {u""_s, u""_s, u""_s, u""_s, u""_s, u"9"_s}},
        {",,,,,", empty()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // Without a final line break the last line still loads.
        readTipFile(*fx.model, writeFile(u"c.qtp"_s, "1,2,3,4,5,6\n" + c.line));
        EXPECT_EQ(sheet().rowTexts(2), c.row);
        EXPECT_EQ(sheet().rowTexts(1), (Row{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    }
}

TEST_F(TipFilesTest, EncodingsAndForeignFiles)
{
    // UTF-16 with its mark, and a binary file that is no tip file at all.
    QByteArray utf16("\xff\xfe");
    // After the FF FE mark, each ASCII byte followed by a zero byte forms UTF-16 little-endian
    // text.
    for (char c : QByteArray("4,5,6,7,8,9\r\n"))
        utf16 += QByteArray(1, c) + '\0';
    readTipFile(*fx.model, writeFile(u"u.qtp"_s, utf16));
    EXPECT_EQ(sheet().rowTexts(1), (Row{u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s}));

    const char binary[] = "\x00\x81,\xff\r3,4,5,6,7,8";
    readTipFile(*fx.model, writeFile(u"b.qtp"_s, QByteArray(binary, sizeof binary - 1)));
    EXPECT_EQ(sheet().rowTexts(1), empty());
    // The binary first line ends at the lone carriage return and yields an empty row; the line
    // after it still loads as row 2.
    EXPECT_EQ(sheet().rowTexts(2), (Row{u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}));
}

TEST_F(TipFilesTest, ProposedNamesAndTheHandOverFile)
{
    // Tuesday 2017-03-07 proposes 2017-03-10 and Sunday 2017-03-05 proposes 2017-03-09, named as
    // yyyyMMdd.qtp.
    EXPECT_EQ(tipFileName(proposedSaveDate(QDate(2017, 3, 7))), u"20170310.qtp"_s); // Tuesday
    EXPECT_EQ(tipFileName(proposedSaveDate(QDate(2017, 3, 5))), u"20170309.qtp"_s); // Sunday

    setRow(1, {u"3"_s, u"12"_s, u"27"_s, u"40"_s, u"51"_s, u"7"_s});
    ASSERT_TRUE(fx.model->controls().setEndDate(QDate(2017, 3, 5)));
    const QString saved = fx.home() + u"chosen.qtp"_s;
    // The queued answer is the path the save dialog returns.
    fx.ui.fileAnswers.push_back(saved);
    saveTipSheet(*fx.model);
    ASSERT_EQ(fx.ui.fileRequests.size(), 1u);
    EXPECT_EQ(fx.ui.fileRequests[0].initialPath, fx.home() + u"20170309.qtp"_s);
    EXPECT_EQ(fx.ui.fileRequests[0].defaultSuffix, u"qtp"_s);
    EXPECT_EQ(fx.ui.fileRequests[0].filter, u"Tippdatei|*.qtp"_s);
    EXPECT_EQ(test::readBytes(saved), QByteArray("3,12,27,40,51,7\r\n"));

    // A cancelled save writes nothing.
    QFile::remove(saved);
    // No answer is queued now, so the save dialog ends without a path.
    saveTipSheet(*fx.model);
    EXPECT_FALSE(QFile::exists(saved));

    const QString handOver = writeHandOverTipFile(*fx.model);
    // With end date 2017-03-05, the hand-over file goes to Tipps/20170312.qtp under home.
    EXPECT_EQ(handOver, fx.home() + u"Tipps/20170312.qtp"_s);
    EXPECT_EQ(test::readBytes(handOver), QByteArray("3,12,27,40,51,7\r\n"));
    // An existing file is replaced.
    sheet().clearAll();
    EXPECT_EQ(writeHandOverTipFile(*fx.model), handOver);
    EXPECT_TRUE(test::readBytes(handOver).isEmpty());
}

TEST_F(TipFilesTest, LoadShowsTheDrawAndChecksEvenWhenCancelled)
{
    fx.writeDraws({record(QDate(2024, 1, 7), {3, 9, 17, 30, 41}, 4),
                   record(QDate(2024, 1, 14), {1, 2, 3, 4, 5}, 0)});
    // End date 2024-01-06 lies before the 2024-01-07 draw.
    ASSERT_TRUE(fx.model->controls().setEndDate(QDate(2024, 1, 6)));
    const QString path = writeFile(u"t.qtp"_s, "9,3,41,17,22,4\r\n");
    fx.ui.fileAnswers.push_back(path);
    loadTipSheet(*fx.model);
    EXPECT_EQ(fx.ui.fileRequests.at(0).initialPath, fx.home());
    // Loading moves both Datum1 and the end date to the 2024-01-07 draw.
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 7));
    EXPECT_EQ(fx.model->controls().endDate(), QDate(2024, 1, 7));
    EXPECT_EQ(sheet().rowTexts(1), (Row{u"3"_s, u"9"_s, u"17"_s, u"22"_s, u"41"_s, u"4"_s}));
    // Sorted, the row is 3,9,17,22,41 with key 4. Here 3, 9, 17 and 41 are drawn and key 4
    // matches, so the display is 4 + R.
    EXPECT_EQ(sheet().hitsDisplay(1), u"4 + R"_s);

    // Cancelled: no row changes, but the draw of the picker's date is shown and checked.
    ASSERT_TRUE(fx.model->controls().setEndDate(QDate(2024, 1, 14)));
    loadTipSheet(*fx.model);
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 14));
    EXPECT_EQ(sheet().field(1, 1), u"3"_s);
    // Against 1,2,3,4,5 with key 0, only 3 hits and key 4 does not match, so the display is 1 with
    // no R.
    EXPECT_EQ(sheet().hitsDisplay(1), u"1"_s);
}

TEST_F(TipFilesTest, AFailedLoadLeavesTheClearedSheet)
{
    setRow(1, {u"3"_s, u"12"_s, u"27"_s, u"40"_s, u"51"_s, u"7"_s});
    setRow(2, {u"4"_s, u"12"_s, u"27"_s, u"40"_s, u"51"_s, u"7"_s});
    sheet().toggleLock(2);
    // Loading a missing file throws CommandError after the sheet has already been cleared; locked
    // row 2 keeps its value.
    EXPECT_THROW(readTipFile(*fx.model, fx.home() + u"missing.qtp"_s), CommandError);
    EXPECT_EQ(sheet().rowTexts(1), empty());
    EXPECT_EQ(sheet().field(2, 1), u"4"_s);
}

} // namespace
} // namespace divoziz
