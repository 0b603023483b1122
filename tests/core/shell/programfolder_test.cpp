// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/shell/programfolder.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

QString put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return test::writeFile(path, bytes);
}

// A temporary file system with a portable copy, an installation ("usr/bin" beside
// "usr/share/divoziz" with the shipped data) and a user's home.
class ProgramFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(portable()));
        ASSERT_TRUE(QDir().mkpath(bin()));
        put(shared() + u"/land/DiVoziz.txt"_s, "shipped texts");
        put(shared() + u"/land/meldungen.txt.en"_s, "shipped messages");
        put(shared() + u"/yippee.wav"_s, "RIFF");
        put(shared() + u"/Script/DiVoziz.zps"_s, "ROW 1 [Z1_1]");
    }

    QString path(const QString& relative) const { return dir.path() + u'/' + relative; }
    QString portable() const { return path(u"DiVoziz"_s); }
    QString bin() const { return path(u"usr/bin"_s); }
    QString shared() const { return path(u"usr/share/divoziz"_s); }
    QString perUser() const { return path(u"home/.local/share/Zelvane/DiVoziz"_s); }

    ProgramFolderPlaces installed(const QString& given = {}) const
    {
        return {given, bin(), shared(), perUser()};
    }

    QTemporaryDir dir;
};

TEST_F(ProgramFolderTest, ChoosesGivenPortableOrPerUserFolder)
{
    struct Case
    {
        const char* name;
        ProgramFolderPlaces places;
        bool drawFileBesideProgram;
        ProgramFolder::Kind kind;
        QString path;
    };
    const QString given = path(u"given"_s);
    const Case cases[] = {
        {"portable copy",
         {{}, portable(), portable() + u"/../share/divoziz"_s, perUser()},
         false,
         ProgramFolder::Kind::Portable,
         portable()},
        {"installed", installed(), false, ProgramFolder::Kind::PerUser, perUser()},
        {"installed, --home", installed(given), false, ProgramFolder::Kind::Given, given},
        {"portable, --home",
         {given, portable(), {}, perUser()},
         false,
         ProgramFolder::Kind::Given,
         given},
        // Someone keeps the draws beside the installed program: it stays the program folder.
        {"installed with a draw file", installed(), true, ProgramFolder::Kind::Portable, bin()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(bin() + u"/ZahlenGor.dat"_s);
        QDir(perUser()).removeRecursively();
        if (c.drawFileBesideProgram)
            put(bin() + u"/ZahlenGor.dat"_s, {});

        const ProgramFolder folder = prepareProgramFolder(c.places);

        EXPECT_EQ(folder.kind, c.kind);
        EXPECT_EQ(folder.path, c.path);
        EXPECT_TRUE(folder.problems.isEmpty()) << folder.problems.join(u'\n').toStdString();
        // Only the per-user folder is made and seeded; a given folder is taken as it is.
        EXPECT_EQ(QFileInfo::exists(perUser()), c.kind == ProgramFolder::Kind::PerUser);
        EXPECT_FALSE(QFileInfo::exists(given + u"/land"_s));
    }
}

TEST_F(ProgramFolderTest, FirstStartSeedsThePerUserFolderWithTheShippedData)
{
    const ProgramFolder folder = prepareProgramFolder(installed());
    ASSERT_EQ(folder.kind, ProgramFolder::Kind::PerUser);
    for (const QString& file : {u"land/DiVoziz.txt"_s,
                                u"land/meldungen.txt.en"_s,
                                u"yippee.wav"_s,
                                u"Script/DiVoziz.zps"_s}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(test::readBytes(perUser() + u'/' + file),
                  test::readBytes(shared() + u'/' + file));
    }
}

TEST_F(ProgramFolderTest, SeedingNeverReplacesWhatTheUserHas)
{
    put(perUser() + u"/land/DiVoziz.txt"_s, "my own texts");
    // A folder of the user's where the installation has a file.
    ASSERT_TRUE(QDir().mkpath(perUser() + u"/yippee.wav"_s));
    // An installation's files are read-only; the user's copies must not be.
    QFile::setPermissions(shared() + u"/Script/DiVoziz.zps"_s, QFileDevice::ReadOwner);

    const QStringList problems = seedMissingFiles(shared(), perUser());

    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_EQ(test::readBytes(perUser() + u"/land/DiVoziz.txt"_s), "my own texts");
    EXPECT_TRUE(QFileInfo(perUser() + u"/yippee.wav"_s).isDir());
    EXPECT_EQ(test::readBytes(perUser() + u"/land/meldungen.txt.en"_s), "shipped messages");
    EXPECT_TRUE(QFileInfo(perUser() + u"/Script/DiVoziz.zps"_s).permissions() &
                QFileDevice::WriteOwner);

    // The next start copies only what the user has removed since.
    put(perUser() + u"/land/meldungen.txt.en"_s, "edited messages");
    QFile::remove(perUser() + u"/Script/DiVoziz.zps"_s);
    EXPECT_TRUE(prepareProgramFolder(installed()).problems.isEmpty());
    EXPECT_EQ(test::readBytes(perUser() + u"/land/meldungen.txt.en"_s), "edited messages");
    EXPECT_EQ(test::readBytes(perUser() + u"/Script/DiVoziz.zps"_s), "ROW 1 [Z1_1]");
}

TEST_F(ProgramFolderTest, MissingPiecesAreReportedAndTheProgramStartsWithWhatItHas)
{
    // The shipped data is gone: the per-user folder is made all the same.
    {
        ProgramFolderPlaces places = installed();
        places.sharedDataFolder = path(u"usr/share/gone"_s);
        const ProgramFolder folder = prepareProgramFolder(places);
        EXPECT_EQ(folder.kind, ProgramFolder::Kind::PerUser);
        EXPECT_TRUE(QFileInfo(perUser()).isDir());
        ASSERT_EQ(folder.problems.size(), 1);
        EXPECT_TRUE(folder.problems[0].contains(places.sharedDataFolder));
    }
    // The per-user folder cannot be made (a file blocks its path): the shipped data is used as
    // it is, or the executable's folder when that is missing too.
    const QString blocked = put(path(u"blocker"_s), "a file") + u"/Zelvane/DiVoziz"_s;
    struct Case
    {
        QString sharedDataFolder;
        QString fallback;
    };
    for (const Case& c : {Case{shared(), shared()}, Case{path(u"usr/share/gone"_s), bin()}}) {
        SCOPED_TRACE(c.sharedDataFolder.toStdString());
        ProgramFolderPlaces places = installed();
        places.perUserFolder = blocked;
        places.sharedDataFolder = c.sharedDataFolder;
        const ProgramFolder folder = prepareProgramFolder(places);
        EXPECT_EQ(folder.kind, ProgramFolder::Kind::Fallback);
        EXPECT_EQ(folder.path, c.fallback);
        ASSERT_EQ(folder.problems.size(), 1);
        EXPECT_TRUE(folder.problems[0].contains(blocked));
        EXPECT_TRUE(folder.problems[0].contains(c.fallback));
    }
}

} // namespace
} // namespace divoziz
