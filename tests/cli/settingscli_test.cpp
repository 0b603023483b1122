// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "clisupport.h"
#include "core/platform/textfiles.h"
#include "core/platform/valuestore.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

// The command-line program with a configuration folder of its own and a short history.
class SettingsCliTest : public ::testing::Test
{
protected:
    // Writes two draws into home so evaluate and show have a history; the store lives in the
    // separate config folder, so draws and export files never land among the files that
    // configEntries checks.
    SettingsCliTest()
    {
        test::writeDrawFile(home.path() + u'/',
                            {record(QDate(2024, 1, 7), {3, 9, 17, 30, 41}, 4),
                             record(QDate(2024, 1, 14), {1, 2, 3, 4, 5}, 0)});
    }

    // Every command gets --config pointing at the temporary store folder, and runCliIn gets a
    // fixed date, so a test never touches a real configuration and its results do not depend on
    // the day it runs.
    test::CliResult run(QStringList args)
    {
        args << u"--config"_s << config.path();
        return test::runCliIn(home.path(), u"2024-06-01"_s, args);
    }
    // The store file for the Zelvane\DiVoziz key: the import tests find the program section's
    // values in it.
    QString programFile() const { return config.path() + u"/Zelvane/DiVoziz.reg"_s; }
    // The store file that takes the Ormask\Settings section; the tests put a folder or a pipe here
    // to make that key fail.
    QString runnerFile() const { return config.path() + u"/Zelvane/Ormask.reg"_s; }
    // An export with a section of each key the store keeps.
    QString bothKeysExport(const QString& edit1, const QString& path)
    {
        // The export has the header line and CRLF endings of a regedit export and is written as
        // UTF-8; Path is inserted unescaped, so callers pass paths without backslashes, such as
        // "/opt/a".
        return test::writeFile(
            home.path() + u"/both.reg"_s,
            (u"Windows Registry Editor Version 5.00\r\n\r\n"_s
             u"[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz]\r\n\"Edit1\"=\""_s +
             edit1 +
             u"\"\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\Ormask\\Settings]\r\n"
             u"\"Path\"=\""_s +
             path + u"\"\r\n"_s)
                .toUtf8());
    }
    // Hidden files are listed too, so an empty result also means no hidden leftover sits next to
    // the store files; a missing Zelvane folder also gives an empty list.
    QStringList configEntries() const
    {
        return QDir(config.path() + u"/Zelvane"_s).entryList(QDir::Files | QDir::Hidden);
    }
    // The `settings` listing as name => line.
    QStringList listing()
    {
        // EXPECT rather than ASSERT, so the caller still gets the lines and can check them when
        // the command fails.
        const test::CliResult r = run({u"settings"_s});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        // Empty lines are dropped, so the size counts only name=value lines.
        return r.out.split(u'\n', Qt::SkipEmptyParts);
    }

    // Both folders are removed with the fixture, so each test starts with no store and the same
    // two draws.
    QTemporaryDir home;
    QTemporaryDir config;
};

TEST_F(SettingsCliTest, SettingsListsWhatTheCloseWouldWrite)
{
    // With no store file yet, the listing holds the designed values: 168 lines in a fixed order,
    // checked at both ends and at two inner positions.
    const QStringList lines = listing();
    ASSERT_EQ(lines.size(), 168);
    EXPECT_EQ(lines.first(), u"\"NeuerSchein\"=dword:00000000"_s);
    EXPECT_EQ(lines[164], u"\"Onlineabgabe\"=dword:00000001"_s);
    EXPECT_EQ(lines[165], u"\"Systemeinsatz\"=dword:00000096"_s);
    EXPECT_EQ(lines.last(), u"\"BeliebtheitHoechstens\"=dword:00000028"_s);
    // Each line uses the export's value syntax: a dword as eight hex digits, a string in quotes,
    // binary data as comma-separated hex bytes.
    for (const QString& line : {u"\"Chekcbox3\"=dword:00000001"_s,
                                u"\"height\"=dword:000001bf"_s,
                                u"\"width\"=dword:00000218"_s,
                                u"\"RadioGroup1\"=dword:00000002"_s,
                                u"\"UpDown7\"=dword:00000032"_s,
                                u"\"Edit79\"=\"\""_s,
                                u"\"ZWEIPREIS\"=\"0,50\""_s,
                                u"\"ProxyPortEdit\"=\"80\""_s,
                                u"\"DateTimePicker2\"=hex:00,00,00,00,a0,be,e2,40"_s,
                                u"\"Edit14F8\"=\"schein.jpg\""_s,
                                u"\"DruckSchrift\"=hex:00"_s,
                                u"\"DruckFontColor\"=dword:80000008"_s,
                                u"\"DruckFontName\"=\"MS Sans Serif\""_s})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    // This runs after the listing, so a store file or temporary file created while loading or
    // listing would show up here.
    EXPECT_TRUE(configEntries().isEmpty()) << "listing writes nothing";

    // --set applies after the load.
    const test::CliResult set = run({u"settings"_s, u"--set"_s, u"CheckBox3=0"_s});
    // The option name CheckBox3 reaches the value listed as Chekcbox3, which turns from 1 to 0;
    // the trailing newline pins the whole line.
    EXPECT_TRUE(set.out.contains(u"\"Chekcbox3\"=dword:00000000\n"_s));

    // An unknown settings subcommand ends with exit code 2, the code these tests expect for wrong
    // arguments.
    EXPECT_EQ(run({u"settings"_s, u"export"_s}).code, 2);
}

TEST_F(SettingsCliTest, ImportMergesAnExportIntoTheStoreAndSettingsLoadsIt)
{
    // The program section has ten values (Edit1 to Edit6, Chekcbox31, UpDown6, UpDown8, height),
    // plus one foreign key and one runner value; the literal "D:\\\\Ormask" is D:\\Ormask in the
    // file, which is the export's escape for D:\Ormask.
    const QString exported =
        u"Windows Registry Editor Version 5.00\r\n\r\n"_s
        u"[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz]\r\n"_s
        u"\"Edit1\"=\"3\"\r\n\"Edit2\"=\"9\"\r\n\"Edit3\"=\"17\"\r\n\"Edit4\"=\"22\"\r\n"_s
        u"\"Edit5\"=\"41\"\r\n\"Edit6\"=\"4\"\r\n"_s
        u"\"Chekcbox31\"=dword:00000001\r\n\"UpDown6\"=dword:00000007\r\n"_s
        u"\"UpDown8\"=dword:00000003\r\n\"height\"=dword:00000300\r\n"_s
        u"\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Elsewhere]\r\n\"Edit1\"=\"99\"\r\n"_s
        u"\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\Ormask\\Settings]\r\n"_s
        u"\"Path\"=\"D:\\\\Ormask\"\r\n"_s;
    // The file is UTF-16LE with a byte order mark, so the import has to detect the encoding and
    // cannot assume UTF-8.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QString file = test::writeFile(home.path() + u"/export.reg"_s, utf16.encode(exported));

    const test::CliResult imported = run({u"settings"_s, u"import"_s, file});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    // The foreign section is skipped with one line on stderr and does not make the import fail.
    EXPECT_EQ(imported.err,
              u"ignored: [HKEY_CURRENT_USER\\SOFTWARE\\Elsewhere] is no key of this program\n"_s);
    EXPECT_EQ(
        imported.out,
        u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz: 10 values set, 0 removed\n"
        u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\Ormask\\Settings: 1 values set, 0 removed\n"_s);
    // Reads the runner key back through ValueStore directly, which checks that the doubled
    // backslash was unescaped once.
    EXPECT_EQ(ValueStore(config.path()).openKey(ValueStore::kRunnerKey).text(u"Path"),
              u"D:\\Ormask"_s);

    // The settings command loads the store without --settings, so the imported values show up in
    // its listing.
    const QStringList lines = listing();
    for (const QString& line : {u"\"Edit1\"=\"3\""_s,
                                u"\"Edit6\"=\"4\""_s,
                                u"\"Chekcbox31\"=dword:00000001"_s,
                                u"\"UpDown6\"=dword:00000007"_s,
                                u"\"height\"=dword:00000300"_s})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    // The Elsewhere section also had an Edit1, set to 99; since 99 is absent, values are taken by
    // key section and never by value name alone.
    EXPECT_FALSE(QString::fromUtf8(test::readBytes(programFile())).contains(u"99"_s));

    // Only --settings brings the stored sheet and rules into a command; --set comes after.
    const QString rowOne = u"1. 3,9,17,22,41,4 | 4 + R | 92\n"_s;
    // With --settings, row one of the sheet comes from Edit1 to Edit6 and is scored against the
    // draw 3,9,17,30,41 with key 4, which gives the same row that the sheet tests print from a tip
    // file.
    const test::CliResult stored =
        run({u"--settings"_s, u"evaluate"_s, u"--end"_s, u"2024-01-07"_s});
    ASSERT_EQ(stored.code, 0) << stored.err.toStdString();
    EXPECT_TRUE(stored.out.startsWith(rowOne)) << stored.out.toStdString();
    // Without --settings the store is ignored and the designed, empty sheet is used.
    const test::CliResult designed = run({u"evaluate"_s, u"--end"_s, u"2024-01-07"_s});
    EXPECT_TRUE(designed.out.startsWith(u"1. ,,,,, |  | \n"_s)) << designed.out.toStdString();
    // --set is applied after the load: switching Chekcbox31 off moves UpDown6 from the stored 7 to
    // 5.
    const test::CliResult overridden =
        run({u"--settings"_s, u"--set"_s, u"CheckBox31=0"_s, u"settings"_s});
    EXPECT_TRUE(overridden.out.contains(u"\"UpDown6\"=dword:00000005\n"_s))
        << "the rule follows the box set after the load";
}

// With the settings read, what is said before the command runs is in the stored language.
TEST_F(SettingsCliTest, TheStoredLanguageSpeaksBeforeTheCommand)
{
    // Only the Sprache value is imported, from a plain byte file without a BOM.
    const QString file = test::writeFile(
        home.path() + u"/english.reg"_s,
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz]\r\n\"Sprache\"=dword:00000002\r\n");
    ASSERT_EQ(run({u"settings"_s, u"import"_s, file}).code, 0);

    // An end date before the history's start is a usage error with code 2; without --settings the
    // message stays German.
    const test::CliResult german = run({u"show"_s, u"--end"_s, u"2004-01-01"_s});
    EXPECT_EQ(german.code, 2);
    EXPECT_TRUE(german.err.contains(u"Nur ein Datum vom 06.02.2005"_s)) << german.err.toStdString();
    // The same command with --settings: the stored language is already active while the options
    // are checked.
    const test::CliResult english = run({u"--settings"_s, u"show"_s, u"--end"_s, u"2004-01-01"_s});
    EXPECT_EQ(english.code, 2);
    EXPECT_TRUE(english.err.contains(u"Only a date from 06.02.2005"_s))
        << english.err.toStdString();
}

TEST_F(SettingsCliTest, ImportWritesNothingFromAFileThatIsNoExport)
{
    // The file has a key section and a value but no regedit header line, so the whole file is
    // refused.
    const QString file = test::writeFile(home.path() + u"/notes.reg"_s,
                                         "[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz]\r\n"
                                         "\"Edit1\"=\"12\"\r\n");
    const test::CliResult r = run({u"settings"_s, u"import"_s, file});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(u"no registry export file"_s)) << r.err.toStdString();
    // The refusal comes before any store file or temporary file exists.
    EXPECT_TRUE(configEntries().isEmpty());

    // A missing input file also fails with code 1 and leaves the store untouched.
    const test::CliResult missing = run({u"settings"_s, u"import"_s, home.path() + u"/none"_s});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(configEntries().isEmpty());
}

TEST_F(SettingsCliTest, ImportOfBothKeysWritesBothOrNeither)
{
    // The first import fills both store files with Edit1 3 and Path /opt/a; the program file's
    // bytes are the baseline for the failing import.
    ASSERT_EQ(run({u"settings"_s, u"import"_s, bothKeysExport(u"3"_s, u"/opt/a"_s)}).code, 0);
    const QByteArray program = test::readBytes(programFile());
    ASSERT_TRUE(program.contains("\"Edit1\"=\"3\""));

    // The runner's file cannot be written: the program's stays as it was.
    QFile::remove(runnerFile());
    // A directory in the runner file's place makes writing that file fail, while the program file
    // could still be written.
    ASSERT_TRUE(QDir().mkdir(runnerFile()));
    const test::CliResult failed =
        run({u"settings"_s, u"import"_s, bothKeysExport(u"7"_s, u"/opt/b"_s)});
    EXPECT_EQ(failed.code, 1);
    EXPECT_TRUE(failed.err.contains(u"Ormask.reg"_s)) << failed.err.toStdString();
    // The program section comes first in the export, yet its file is byte for byte unchanged when
    // the runner file fails.
    EXPECT_EQ(test::readBytes(programFile()), program);

    // Once the directory is gone, the same export updates both files, so the failure came only
    // from the blocked target.
    QDir().rmdir(runnerFile());
    ASSERT_EQ(run({u"settings"_s, u"import"_s, bothKeysExport(u"7"_s, u"/opt/b"_s)}).code, 0);
    EXPECT_TRUE(test::readBytes(programFile()).contains("\"Edit1\"=\"7\""));
    EXPECT_TRUE(test::readBytes(runnerFile()).contains("\"Path\"=\"/opt/b\""));
}

TEST_F(SettingsCliTest, APipeOrFolderInPlaceOfAStoreFileIsNeitherReadNorWritten)
{
    // The Zelvane folder is made by hand because no command has written a store yet.
    QDir(config.path()).mkpath(u"Zelvane"_s);
    // A FIFO in place of the program file: a plain blocking open for reading would wait for a
    // writer, so this test would hang if the file were read like a regular one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(programFile()).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(runnerFile()));
    QStringList warnings;
    // QtMessageHandler is a plain function pointer, so the lambda cannot capture; the static
    // pointer hands it the local list.
    static QStringList* captured = nullptr;
    captured = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { captured->append(text); });

    // The key reads as empty: the designed settings, and a line that says why.
    const QStringList lines = listing();
    // The pipe reads as an empty key: all 168 designed lines are listed, and Edit1 is empty.
    EXPECT_EQ(lines.size(), 168);
    EXPECT_TRUE(lines.contains(u"\"Edit1\"=\"\""_s));
    // Exactly one warning during the listing names the program file.
    EXPECT_EQ(warnings.filter(u"DiVoziz.reg"_s).size(), 1) << warnings.join(u'\n').toStdString();

    // Neither is written to, and the hand-over finds no runner.
    EXPECT_EQ(run({u"settings"_s, u"import"_s, bothKeysExport(u"3"_s, u"/opt/a"_s)}).code, 1);
    // handover needs the runner key, which the directory makes unreadable, so it fails with code
    // 1.
    const test::CliResult handover = run({u"handover"_s});
    EXPECT_EQ(handover.code, 1) << handover.err.toStdString();
    EXPECT_TRUE(warnings.filter(u"Ormask.reg"_s).size() >= 1) << warnings.join(u'\n').toStdString();
    // The earlier handler is restored before later commands, and before warnings goes out of
    // scope.
    qInstallMessageHandler(previous);
    // The FIFO is still there and was not replaced by a regular file, and the folder is still a
    // folder.
    EXPECT_FALSE(isRegularFile(programFile()));
    EXPECT_TRUE(QFileInfo(runnerFile()).isDir());

    // A pipe to import from is refused as well.
    const test::CliResult pipe = run({u"settings"_s, u"import"_s, programFile()});
    EXPECT_EQ(pipe.code, 1);
    EXPECT_TRUE(pipe.err.contains(u"DiVoziz.reg"_s)) << pipe.err.toStdString();
}

TEST_F(SettingsCliTest, ADamagedStoreGivesWhatCouldBeRead)
{
    QDir(config.path()).mkpath(u"Zelvane"_s);
    // Edit1 is a valid line and Edit2 a dword that cannot be parsed.
    QByteArray damaged = "Windows Registry Editor Version 5.00\r\n\r\n"
                         "[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz]\r\n"
                         "\"Edit1\"=\"3\"\r\n\"Edit2\"=dword:zz\r\n";
    // Because 131 is odd, each 256 steps of (i*131+7) mod 256 give every byte value once, so the
    // 3000 bytes include NUL, CR, LF, quotes and bytes that are not valid UTF-8.
    for (int i = 0; i < 3000; ++i)
        damaged.append(static_cast<char>((i * 131 + 7) % 256));
    // After the noise come a valid check box and, at the very end, a hex value whose line
    // continuation has no following line.
    damaged += "\r\n\"Chekcbox1\"=dword:00000001\r\n\"UpDown8\"=hex:01,\\\r\n";
    test::writeFile(programFile(), damaged);

    // The spinner stored as bytes ends its group: the tip fields after it stay empty, while
    // the check box of the group before comes back.
    const test::CliResult r = run({u"--settings"_s, u"evaluate"_s, u"--end"_s, u"2024-01-07"_s});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Row one is empty, so the stored Edit1 of 3 is not used.
    EXPECT_TRUE(r.out.startsWith(u"1. ,,,,, |  | \n"_s)) << r.out.toStdString();
    const QStringList lines = listing();
    EXPECT_TRUE(lines.contains(u"\"Chekcbox1\"=dword:00000001"_s));
    // UpDown8 keeps its designed 5, because the stored bytes are no dword.
    EXPECT_TRUE(lines.contains(u"\"UpDown8\"=dword:00000005"_s));
    EXPECT_TRUE(lines.contains(u"\"Edit1\"=\"\""_s));
    EXPECT_EQ(test::readBytes(programFile()), damaged) << "loading writes nothing";
}

} // namespace
} // namespace divoziz
