// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/platform/commanderror.h"
#include "core/platform/textfiles.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// The write goes through the link to its target and leaves the link in place, so a path that is a
// link is still one after the write.
TEST(AtomicWrite, ReplacesAFileAndWritesThroughALink)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Zahlen.txt"_s);
    const QString link = dir.filePath(u"link.txt"_s);
    test::writeFile(file, "old");
    ASSERT_TRUE(QFile::link(file, link));

    writeFileAtomically(link, "new\r\n");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test::readBytes(file), "new\r\n");

    // A link to a file that does not exist yet creates the file.
    const QString dangling = dir.filePath(u"dangling.txt"_s);
    // The link points at later.txt, which does not exist yet; the write must create that target
    // rather than replace the link with a plain file.
    ASSERT_TRUE(QFile::link(dir.filePath(u"later.txt"_s), dangling));
    writeFileAtomically(dangling, "x");
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(test::readBytes(dir.filePath(u"later.txt"_s)), "x");
}

TEST(AtomicWrite, WritesDevicesInPlaceAndReportsTheirFailures)
{
    if (!QFileInfo::exists(u"/dev/null"_s) || !QFileInfo::exists(u"/dev/full"_s))
        GTEST_SKIP() << "no /dev/null or /dev/full";
    // The device is written where it is; the check after it confirms that /dev/null was not
    // replaced by a plain file.
    writeFileAtomically(u"/dev/null"_s, "draws");
    EXPECT_FALSE(QFileInfo(u"/dev/null"_s).isFile());
    // A full disk: the write fails and says so.
    EXPECT_THROW(writeFileAtomically(u"/dev/full"_s, QByteArray(70000, 'x')), CommandError);
}

TEST(AtomicWrite, AFailedWriteLeavesThePreviousFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"report.txt"_s);
    // A folder stands at the path, so nothing can be written there and the call must throw.
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_THROW(writeFileAtomically(folder, "x"), CommandError);

    // A disk that takes no more: files may not grow beyond 100 bytes for a moment.
    const QString file = dir.filePath(u"kept.txt"_s);
    test::writeFile(file, "previous");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Without ignoring SIGXFSZ, passing the size limit would end the whole test process; with it
    // ignored, the write returns an error the function can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    // Only the soft limit drops to 100 bytes, so the saved limit can be set back; that happens
    // right after the write and before any check, so no later write in the test runs under the
    // limit.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        writeFileAtomically(file, QByteArray(5000, 'n'));
    } catch (const CommandError&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw);
    EXPECT_EQ(test::readBytes(file), "previous");
    // Only kept.txt remains, so the partly written temporary was removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"kept.txt"_s});
}

TEST(RegularFiles, AreReadWithinTheirCapAndNothingElseIs)
{
    QTemporaryDir dir;
    const QString file = test::writeFile(dir.filePath(u"draws.dat"_s), "0123456789");
    ASSERT_TRUE(QFile::link(file, dir.filePath(u"link.dat"_s)));
    ASSERT_TRUE(QDir().mkdir(dir.filePath(u"folder.dat"_s)));
    // A pipe without a writer: opening it to read the ordinary way would wait for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(u"pipe.dat"_s)).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath(u"pipe.dat"_s), dir.filePath(u"pipelink.dat"_s)));

    struct Case
    {
        const char* name;
        qint64 cap;
        bool read;
    };
    // A cap of 9 against the 10-byte file must fail rather than read fewer bytes; links are
    // followed, so link.dat reads and pipelink.dat is refused just as the pipe is.
    for (const Case& c : {Case{"draws.dat", 10, true},
                          Case{"link.dat", 10, true},
                          Case{"draws.dat", 9, false},
                          Case{"folder.dat", 10, false},
                          Case{"pipe.dat", 10, false},
                          Case{"pipelink.dat", 10, false},
                          Case{"missing.dat", 10, false}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // isRegularFile is expected to be true for draws.dat whatever the cap and for link.dat,
        // the only other case that reads.
        EXPECT_EQ(isRegularFile(path), c.read || QString::fromLatin1(c.name) == u"draws.dat"_s);
        if (c.read)
            EXPECT_EQ(readRegularFile(path, c.cap), "0123456789");
        else
            EXPECT_THROW(readRegularFile(path, c.cap), CommandError);
    }
}

} // namespace
} // namespace divoziz
