// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/draws/drawimport.h"
#include "core/draws/drawview.h"
#include "core/model/drawfile.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

// Each input spells the same draw in another layout: a compact date with a trailing extra field
// and CRLF, an ISO date after a header row, a day-first date with semicolons and a trailing
// separator, and quoted fields after a UTF-8 byte-order mark with a blank last line. Each one must
// give exactly this record and no error.
TEST(DrawImport, ReadsTheCommonLayouts)
{
    const DrawRecord expected = record(QDate(2024, 1, 7), {40, 2, 13, 4, 5}, 7);
    const QByteArray inputs[] = {
        "20240107,40,2,13,4,5,7,0\r\n",
        "fecha,n1,n2,n3,n4,n5,numero_clave\r\n2024-01-07,40,2,13,4,5,7\r\n",
        "Datum;Z1;Z2;Z3;Z4;Z5;Clave;\n07/01/2024;40;2;13;4;5;7;\n",
        "\xEF\xBB\xBF\"2024-01-07\",\"40\",\"2\",\"13\",\"4\",\"5\",\"7\"\n\n",
    };
    for (const QByteArray& input : inputs) {
        // The trace prints the raw input, so a failure names the layout that broke.
        SCOPED_TRACE(input.toStdString());
        const DrawImport parsed = DrawImport::parse(input);
        EXPECT_TRUE(parsed.errors.isEmpty()) << parsed.errors.join(u'\n').toStdString();
        ASSERT_EQ(parsed.records.size(), 1u);
        EXPECT_EQ(parsed.records[0], expected);
    }
}

TEST(DrawImport, ReportsEveryBadLineWithItsNumber)
{
    const DrawImport parsed = DrawImport::parse("fecha,n1,n2,n3,n4,n5,clave\n"
                                                "2024-01-07,1,2,3,4,5,6\n"
                                                "2024-13-07,1,2,3,4,5,6\n"
                                                "2024-01-14,1,2,3,4,55,6\n"
                                                "2024-01-21,1,2,3,3,5,6\n"
                                                "2024-01-28,1,2,3,4,5,10\n"
                                                "2024-02-04,1,2,3,4,5\n"
                                                "header,again,1,2,3,4,5\n");
    ASSERT_EQ(parsed.errors.size(), 6);
    const char* lineNumbers[] = {"line 3:", "line 4:", "line 5:", "line 6:", "line 7:", "line 8:"};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(parsed.errors[i].startsWith(QString::fromLatin1(lineNumbers[i])))
            << parsed.errors[i].toStdString();
}

TEST(DrawImport, FindsNothingSilently)
{
    // Each case names the error prefixes it expects, in order. In "before the minimum", 2005-02-05
    // is one day before the seed draw of 2005-02-06 and is already rejected. When line errors
    // exist and no record is read, "no draw found" is not added as well. A line one character over
    // the maximum is reported, yet the next line is still read.
    const struct
    {
        const char* name;
        QByteArray input;
        QStringList errors; // the starts of the expected errors
        size_t records;
    } cases[] = {
        // Lone CR line ends, as the tip files accept them.
        {"CR only",
         "fecha,n1,n2,n3,n4,n5,clave\r2024-01-07,1,2,3,4,5,6\r2024-01-14,1,2,3,4,7,6\r",
         {},
         2},
        {"typo in the first date",
         "2005-02-O6,34,42,47,48,51,5\r\n2005-02-13,1,2,3,4,5,6\r\n",
         {u"line 1: not a date"_s},
         1},
        {"only a header", "fecha,n1,n2,n3,n4,n5,numero_clave\r\n", {u"no draw found"_s}, 0},
        {"empty", "", {u"no draw found"_s}, 0},
        {"binary",
         QByteArray("\x00\x01\xfe\xff\x80\x81\x00\x00\x7f\x10", 10),
         {u"no draw found"_s},
         0},
        {"before the minimum",
         "2005-02-05,1,2,3,4,5,6\n0256-01-01,1,2,3,4,5,6\n",
         {u"line 1: date outside"_s, u"line 2: date outside"_s},
         0},
        {"a line no history has",
         QByteArray(DrawImport::kMaximumLineLength + 1, '7') + "\n2024-01-07,1,2,3,4,5,6\n",
         {u"line 1: longer than 1000 characters"_s},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawImport parsed = DrawImport::parse(c.input);
        EXPECT_EQ(parsed.records.size(), c.records);
        // The count is asserted first so the loop below never indexes past the actual errors.
        ASSERT_EQ(parsed.errors.size(), c.errors.size()) << parsed.errors.join(u'\n').toStdString();
        for (qsizetype i = 0; i < c.errors.size(); ++i)
            EXPECT_TRUE(parsed.errors[i].startsWith(c.errors[i])) << parsed.errors[i].toStdString();
    }
}

// The UTF-16 little-endian bytes are built by hand: the FF FE byte-order mark, then each code unit
// low byte first. The text mixes a CRLF, a lone CR and no final line end. A short first line
// ("fecha,a") is still taken as a header without error.
TEST(DrawImport, ReadsUtf16LineByLine)
{
    QByteArray utf16("\xFF\xFE", 2);
    for (QChar c : u"fecha,a\r\n2024-01-07,1,2,3,4,5,6\r2024-01-14,1,2,3,4,7,6"_s) {
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
        utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    const DrawImport parsed = DrawImport::parse(utf16);
    EXPECT_TRUE(parsed.errors.isEmpty()) << parsed.errors.join(u'\n').toStdString();
    EXPECT_EQ(parsed.records.size(), 2u);
}

// File a,b plus import c,bNew,a in any order gives: c added after the last draw, bNew replacing b
// on the same date, and a unchanged. The summary's first and last dates span the imported draws,
// and the file ends sorted by date.
TEST(DrawImport, StoresInDateOrderMergingWithTheFile)
{
    test::ModelFixture fx;
    const DrawRecord a = record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1);
    const DrawRecord b = record(QDate(2024, 1, 14), {6, 7, 8, 9, 10}, 2);
    const DrawRecord c = record(QDate(2024, 1, 21), {11, 12, 13, 14, 15}, 3);
    DrawRecord bNew = b;
    // Changing one value keeps b's date but makes bNew unequal to b, which forces a replace.
    bNew.setValue(1, 50);
    fx.writeDraws({a, b});
    // Later draws append; an earlier date replaces the stored record of that date, and a draw
    // equal to the stored one counts as unchanged.
    const ImportSummary summary = storeImportedDraws(fx.model->drawFile(), {c, bNew, a});
    EXPECT_EQ(summary.added, 1);
    EXPECT_EQ(summary.replaced, 1);
    EXPECT_EQ(summary.unchanged, 1);
    EXPECT_EQ(summary.first, QDate(2024, 1, 7));
    EXPECT_EQ(summary.last, QDate(2024, 1, 21));
    EXPECT_EQ(fx.storedDraws(), (std::vector<DrawRecord>{a, bNew, c}));
}

// This test makes a round trip through a real history file of 1114 draws. Storing, exporting,
// parsing and storing again into an empty file must reproduce the stored bytes exactly.
TEST(DrawImport, ExportThenImportGivesBackTheSameFile)
{
    QFile csv(test::realHistoryPath());
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << test::realHistoryPath().toStdString();
    const DrawImport history = DrawImport::parse(csv.readAll());
    ASSERT_TRUE(history.errors.isEmpty()) << history.errors.join(u'\n').toStdString();
    ASSERT_EQ(history.records.size(), 1114u);

    QTemporaryDir dir;
    const DrawFile file(dir.path() + u'/');
    storeImportedDraws(file, history.records);
    const std::vector<DrawRecord> stored = file.read().records;
    ASSERT_EQ(stored.size(), 1114u);
    // The history begins with the seed draw, so the stored file's first record equals
    // DrawRecord::seed().
    EXPECT_EQ(stored.front(), DrawRecord::seed());
    EXPECT_TRUE(
        std::is_sorted(stored.begin(), stored.end(), [](const DrawRecord& x, const DrawRecord& y) {
            return x.date < y.date;
        }));

    const QByteArray original = test::readBytes(file.path());
    const QByteArray exported = exportText(stored);
    // Removing the file makes the second store start from nothing instead of counting every draw
    // as unchanged.
    QFile::remove(file.path());
    const DrawImport again = DrawImport::parse(exported);
    ASSERT_TRUE(again.errors.isEmpty());
    storeImportedDraws(file, again.records);
    EXPECT_EQ(test::readBytes(file.path()), original);
}

} // namespace
} // namespace divoziz
