// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/model/drawfile.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

// Each test gets a fresh temporary folder. The three records are in rising date order, a week
// apart.
class DrawFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // The trailing slash matters, because file paths are formed as home plus the file name.
    QString home = dir.path() + u'/';
    DrawFile file{home};

    const DrawRecord a = record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1);
    const DrawRecord b = record(QDate(2024, 1, 14), {6, 7, 8, 9, 10}, 2);
    const DrawRecord c = record(QDate(2024, 1, 21), {11, 12, 13, 14, 15}, 3);

    // Reads the whole file again on each call, so each check sees what is on disk.
    std::vector<DrawRecord> stored() const { return file.read().records; }
};

// A record is a little-endian double day count in 8 bytes, followed by 8 more bytes. The seed's
// day count 38389 is 6 February 2005, and decoding the bytes gives the seed back.
TEST_F(DrawFileTest, RecordLayoutIsLittleEndianDoubleAndEightBytes)
{
    const auto bytes = DrawRecord::seed().encode();
    double date = 0;
    std::memcpy(&date, bytes.data(), 8);
    EXPECT_EQ(date, 38389.0);
    EXPECT_EQ(QByteArray(bytes.data() + 8, 8), QByteArray("\x22\x2a\x2f\x30\x33\x00\x05\x00", 8));
    EXPECT_EQ(DrawRecord::seed().qdate(), QDate(2005, 2, 6));
    EXPECT_EQ(DrawRecord::decode(bytes.data()), DrawRecord::seed());
}

// A missing file throws, while an empty file gives zero records.
TEST_F(DrawFileTest, MissingFileIsAnErrorAndEmptyFileHasNoRecords)
{
    EXPECT_THROW(file.read(), CommandError);
    test::writeDrawFile(home, {});
    EXPECT_TRUE(file.read().records.empty());
}

// Three stray bytes follow two whole records; reading skips them and reports their count.
TEST_F(DrawFileTest, IncompleteTailIsIgnoredAndReported)
{
    test::writeDrawFile(home, {a, b});
    QFile raw(file.path());
    ASSERT_TRUE(raw.open(QIODevice::Append));
    raw.write("\x01\x02\x03", 3);
    raw.close();
    const DrawFile::Contents contents = file.read();
    EXPECT_EQ(contents.records, (std::vector<DrawRecord>{a, b}));
    EXPECT_EQ(contents.ignoredTailBytes, 3);

    // Appending behind an incomplete tail would shift every later record; it is dropped.
    file.append(c);
    // The file holds exactly three records afterwards, so the stray bytes were cut off before c
    // was written.
    EXPECT_EQ(test::readBytes(file.path()).size(), 3 * DrawRecord::kSize);
    EXPECT_EQ(stored(), (std::vector<DrawRecord>{a, b, c}));
}

// orderedRewrite places a record by its date. The same date replaces the stored record, and an
// earlier date goes first. The temporary file is gone afterwards.
TEST_F(DrawFileTest, OrderedRewriteInsertsReplacesAndPrepends)
{
    test::writeDrawFile(home, {a, c});
    file.orderedRewrite(b);
    EXPECT_EQ(stored(), (std::vector<DrawRecord>{a, b, c}));

    DrawRecord replacement = b;
    replacement.setValue(1, 40);
    file.orderedRewrite(replacement);
    EXPECT_EQ(stored(), (std::vector<DrawRecord>{a, replacement, c}));

    const DrawRecord early = record(QDate(2023, 12, 31), {20, 21, 22, 23, 24}, 0);
    file.orderedRewrite(early);
    EXPECT_EQ(stored(), (std::vector<DrawRecord>{early, a, replacement, c}));
    EXPECT_FALSE(QFile::exists(file.orderedRewriteTempPath()));
}

// Two records share b's date; deleting that date removes both. A date that is not in the file
// leaves the bytes unchanged.
TEST_F(DrawFileTest, DeleteRewriteRemovesEveryRecordOfTheDate)
{
    DrawRecord twin = b;
    twin.setValue(2, 33);
    test::writeDrawFile(home, {a, b, twin, c});
    file.deleteRewrite(b.date);
    EXPECT_EQ(stored(), (std::vector<DrawRecord>{a, c}));

    const QByteArray before = test::readBytes(file.path());
    file.deleteRewrite(dayCountFromDate(QDate(2030, 1, 1)));
    EXPECT_EQ(test::readBytes(file.path()), before);
    EXPECT_FALSE(QFile::exists(file.deleteRewriteTempPath()));
}

// Folders are created under the names the rewrites use for their temporary files. Both rewrites
// must throw, and the draw file must keep its old bytes.
TEST_F(DrawFileTest, FailedRewriteLeavesTheOldFileIntact)
{
    test::writeDrawFile(home, {a, c});
    const QByteArray before = test::readBytes(file.path());
    // A folder in place of the temporary file makes it impossible to write.
    ASSERT_TRUE(QDir(home).mkdir(u"ZahlenGor.dat~"_s));
    ASSERT_TRUE(QDir(home).mkdir(u"Zahlen.da~"_s));
    EXPECT_THROW(file.orderedRewrite(b), CommandError);
    EXPECT_THROW(file.deleteRewrite(a.date), CommandError);
    EXPECT_EQ(test::readBytes(file.path()), before);
}

// createWithSeed writes the single seed record; append adds a record after it.
TEST_F(DrawFileTest, CreateWithSeedAndAppend)
{
    file.createWithSeed();
    EXPECT_EQ(stored(), std::vector<DrawRecord>{DrawRecord::seed()});
    file.append(a);
    EXPECT_EQ(stored(), (std::vector<DrawRecord>{DrawRecord::seed(), a}));
}

// The folder does not exist, so creation fails, and the error message must name the draw file.
TEST_F(DrawFileTest, UnwritableFolderGivesAClearError)
{
    DrawFile nowhere(home + u"missing/folder/"_s);
    try {
        nowhere.createWithSeed();
        FAIL() << "expected a CommandError";
    } catch (const CommandError& error) {
        EXPECT_TRUE(error.message().contains(u"ZahlenGor.dat"_s)) << error.what();
    }
}

// The draw file's path is a symbolic link to a renamed file in another folder. After an append and
// both kinds of rewrite, the path is still a link. The target holds the two remaining records, so
// the writes go through the link instead of replacing it.
TEST_F(DrawFileTest, ALinkedDrawFileStaysALink)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + u"/draws.bin"_s;
    DrawFile(elsewhere.path() + u'/').createWithSeed();
    ASSERT_TRUE(QFile::rename(elsewhere.path() + u"/ZahlenGor.dat"_s, target));
    ASSERT_TRUE(QFile::link(target, file.path()));

    file.append(a);
    file.deleteRewrite(DrawRecord::seed().date);
    file.orderedRewrite(b);
    EXPECT_TRUE(QFileInfo(file.path()).isSymLink());
    QFile linked(target);
    ASSERT_TRUE(linked.open(QIODevice::ReadOnly));
    EXPECT_EQ(linked.size(), 2 * DrawRecord::kSize);
    EXPECT_EQ(stored(), (std::vector<DrawRecord>{a, b}));
}

} // namespace
} // namespace divoziz
