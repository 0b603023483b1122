// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "core/platform/commanderror.h"
#include "core/platform/valuestore.h"
#include "registryprint.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// The section line of the program's key, as the expected file contents below spell it.
const QByteArray kProgramSection = "[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz]";
// A folder holding only these two names shows that a save left no temporary behind.
const QStringList kFileAndLock = {u"DiVoziz.reg"_s, u"DiVoziz.reg.lock"_s};

// A store on a fresh configuration folder.
struct StoreFixture
{
    QTemporaryDir dir;
    // Declared after dir, so the temporary folder exists before the store is built from its path;
    // swapping the two members would hand the store a folder not yet made.
    ValueStore store{dir.path()};

    // KeysLiveInTheirFiles checks that the store puts the program's key at this path.
    QString programFile() const { return dir.path() + u"/Zelvane/DiVoziz.reg"_s; }
    StoreKey program() const { return store.openKey(ValueStore::kProgramKey); }
    // Creates the Zelvane folder first, then writes the bytes raw. An ASSERT inside this void
    // helper ends only the helper, not the calling test.
    void writeProgramFile(const QByteArray& bytes) const
    {
        QDir(dir.path()).mkpath(u"Zelvane"_s);
        QFile file(programFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray programBytes() const
    {
        QFile file(programFile());
        // A missing file reads as an empty array, so no file and an empty file compare the same
        // here.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden entries are listed too, so a leftover temporary or lock with a dot name would break a
    // comparison with kFileAndLock.
    QStringList zelvaneEntries() const
    {
        return QDir(dir.path() + u"/Zelvane"_s)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// Key paths match without regard to case, a path naming only the vendor folder has no file, and
// opening a key with no file throws invalid_argument.
TEST(ValueStore, KeysLiveInTheirFiles)
{
    StoreFixture f;
    EXPECT_EQ(f.store.filePath(ValueStore::kProgramKey), f.programFile());
    EXPECT_EQ(f.store.filePath(u"\\software\\zelvane\\ormask\\settings"),
              f.dir.path() + u"/Zelvane/Ormask.reg"_s);
    EXPECT_EQ(f.store.filePath(u"\\SOFTWARE\\Zelvane"), std::nullopt);
    EXPECT_THROW(f.store.openKey(u"\\SOFTWARE\\Zelvane\\Other"), std::invalid_argument);

    // keyOfSection maps a section path from a file to a store key. The two known paths under
    // HKEY_CURRENT_USER match in any case; another root, a sub-key or a bare root gives nothing.
    const struct
    {
        QStringView section;
        std::optional<QString> key;
    } sections[] = {
        {u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz", ValueStore::kProgramKey.toString()},
        {u"hkey_current_user\\software\\zelvane\\ormask\\settings",
         ValueStore::kRunnerKey.toString()},
        {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Zelvane\\DiVoziz", std::nullopt},
        {u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz\\Sub", std::nullopt},
        {u"HKEY_CURRENT_USER", std::nullopt},
    };
    for (const auto& c : sections)
        EXPECT_EQ(ValueStore::keyOfSection(c.section), c.key) << c.section.toString().toStdString();
}

// A new key is empty; the first save writes the header, a blank line, the section and its values.
TEST(ValueStore, FirstSaveCreatesTheFileInExportSyntax)
{
    StoreFixture f;
    StoreKey key = f.program();
    EXPECT_TRUE(key.isEmpty());
    EXPECT_FALSE(QFile::exists(f.programFile())); // opening alone writes nothing

    key.setBoolean(u"Chekcbox3"_s, true);
    key.setText(u"Edit1"_s, u"12"_s);
    key.setBinary(u"DateTimePicker2"_s, QByteArray::fromHex("00000000 00e0e240"));
    key.save();
    // CRLF line ends throughout, values in the order they were set, and a blank line closing the
    // section.
    EXPECT_EQ(f.programBytes(),
              "Windows Registry Editor Version 5.00\r\n"
              "\r\n" +
                  kProgramSection +
                  "\r\n"
                  "\"Chekcbox3\"=dword:00000001\r\n"
                  "\"Edit1\"=\"12\"\r\n"
                  "\"DateTimePicker2\"=hex:00,00,00,00,00,e0,e2,40\r\n"
                  "\r\n");
    // No temporary is left; the lock file stays for the next save.
    EXPECT_EQ(f.zelvaneEntries(), kFileAndLock);

    // A second key goes into a file of its own; the program's key still reads back as it was.
    StoreKey runner = f.store.openKey(ValueStore::kRunnerKey);
    runner.setText(u"Path"_s, u"C:\\Zelvane\\Ormask\\"_s);
    runner.save();
    EXPECT_EQ(f.store.openKey(ValueStore::kRunnerKey).list(), runner.list());
    EXPECT_EQ(f.program().list(), key.list());
    QFile ormask(f.dir.path() + u"/Zelvane/Ormask.reg"_s);
    ASSERT_TRUE(ormask.open(QIODevice::ReadOnly));
    // In the runner key's file the section line follows a line end and is directly followed by its
    // one value.
    EXPECT_TRUE(ormask.readAll().contains(
        "\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\Ormask\\Settings]\r\n\"Path\"="));
}

// A typed read gives an empty optional for a missing name and throws ValueTypeError when the
// stored type differs; each row pairs a name with a type to read it as.
TEST(KeyValues, TypedReadsTellAbsentFromWrongType)
{
    KeyValues key;
    key.setInteger(u"Int"_s, -5);
    key.setText(u"Text"_s, u"12"_s);
    key.setBinary(u"Bytes"_s, "\x01\x02");
    // An other-typed value, so neither the text nor the binary read may return it.
    key.set(u"Odd"_s, RegistryValue::other(2, "%\0"));

    enum class Outcome
    {
        Value,
        Absent,
        WrongType
    };
    const struct
    {
        QStringView name;
        RegistryType readAs;
        Outcome outcome;
    } cases[] = {
        {u"Int", RegistryType::Integer, Outcome::Value},
        {u"Int", RegistryType::Text, Outcome::WrongType},
        {u"Int", RegistryType::Binary, Outcome::WrongType},
        {u"Text", RegistryType::Text, Outcome::Value},
        {u"Text", RegistryType::Integer, Outcome::WrongType},
        {u"Bytes", RegistryType::Binary, Outcome::Value},
        {u"Bytes", RegistryType::Text, Outcome::WrongType},
        {u"Odd", RegistryType::Text, Outcome::WrongType},
        {u"Odd", RegistryType::Binary, Outcome::WrongType},
        {u"Missing", RegistryType::Integer, Outcome::Absent},
        {u"Missing", RegistryType::Text, Outcome::Absent},
        {u"Missing", RegistryType::Binary, Outcome::Absent},
    };
    for (const auto& c : cases) {
        const std::string label =
            c.name.toString().toStdString() + " as " + registryTypeName(c.readAs).toStdString();
        const auto read = [&]() -> bool {
            switch (c.readAs) {
            case RegistryType::Integer:
                return key.integer(c.name).has_value();
            case RegistryType::Text:
                return key.text(c.name).has_value();
            default:
                return key.binary(c.name).has_value();
            }
        };
        // A read that throws never reaches the first EXPECT, so each row is checked by exactly one
        // of the two branches.
        try {
            const bool present = read();
            EXPECT_EQ(present ? Outcome::Value : Outcome::Absent, c.outcome) << label;
        } catch (const ValueTypeError& e) {
            EXPECT_EQ(c.outcome, Outcome::WrongType) << label;
            EXPECT_EQ(e.name(), c.name.toString()) << label;
            // The error carries the name as it was asked for and the type actually stored, here
            // looked up through find.
            EXPECT_EQ(e.actual(), key.find(c.name)->type()) << label;
        }
    }
    // Lookups ignore case: int finds Int and TEXT finds Text.
    EXPECT_EQ(key.integer(u"int"), -5);
    EXPECT_EQ(key.text(u"TEXT"), u"12"_s);
    EXPECT_EQ(key.binary(u"Bytes"), QByteArray("\x01\x02"));
    EXPECT_THROW(key.boolean(u"Text"), ValueTypeError);
    // boolean reads an integer: zero is false and any other value, negatives included, is true.
    for (const auto& [stored, expected] : {std::pair{0, false}, {1, true}, {2, true}, {-1, true}}) {
        key.setInteger(u"Flag"_s, stored);
        EXPECT_EQ(key.boolean(u"Flag"), expected) << stored;
    }
}

TEST(KeyValues, NamesIgnoreCaseAndKeepTheirPlace)
{
    KeyValues key;
    key.setInteger(u"Alpha"_s, 1);
    key.setInteger(u"Beta"_s, 2);
    key.setInteger(u"Gamma"_s, 3);
    // Setting BETA replaces the value and even its type, yet keeps the first spelling Beta and its
    // place, second of three.
    key.setText(u"BETA"_s, u"two"_s);
    ASSERT_EQ(key.count(), 3);
    EXPECT_EQ(key.list()[1], (NamedValue{u"Beta"_s, RegistryValue::text(u"two"_s)}));
    EXPECT_TRUE(key.remove(u"alpha"));
    EXPECT_FALSE(key.remove(u"alpha"));
    EXPECT_EQ(key.integer(u"gamma"), 3);
    // A name set again after removal goes to the end, not back to the place it had.
    key.setInteger(u"Alpha"_s, 4);
    QStringList names;
    for (const NamedValue& v : key.list())
        names.append(v.name);
    EXPECT_EQ(names, (QStringList{u"Beta"_s, u"Gamma"_s, u"Alpha"_s}));
    EXPECT_EQ(key.integer(u"ALPHA"), 4);

    QString loneSurrogate = u"a"_s;
    loneSurrogate.append(QChar(0xdc00));
    // Line breaks, a lone surrogate and a name one character past kMaxNameLength are all refused
    // with invalid_argument.
    for (const QString& bad :
         {u"a\nb"_s, u"a\rb"_s, loneSurrogate, QString(KeyValues::kMaxNameLength + 1, u'n')})
        EXPECT_THROW(key.setInteger(bad, 1), std::invalid_argument);
    // Binary and text values one past kMaxValueSize are refused in the same way.
    EXPECT_THROW(key.setBinary(u"big"_s, QByteArray(KeyValues::kMaxValueSize + 1, 'b')),
                 std::invalid_argument);
    EXPECT_THROW(key.setText(u"big"_s, QString(KeyValues::kMaxValueSize + 1, u't')),
                 std::invalid_argument);
    // Refused sets leave the key as it was: still three values.
    EXPECT_EQ(key.count(), 3);
}

// Reading a file and saving a key keeps the rest of that file intact.
TEST(StoreKey, SaveKeepsWhatItDoesNotWrite)
{
    StoreFixture f;
    // The file mixes good values, a value of other type, a damaged line, a sub-key section and a
    // second lowercase section of the same key.
    const QString text = u"Windows Registry Editor Version 5.00\r\n\r\n"_s
                         u"[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz]\r\n"_s
                         u"\"X\"=dword:00000001\r\n"_s
                         u"\"Y\"=\"y\"\r\n"_s
                         u"\"Keep\"=hex:01,02\r\n"_s
                         u"\"Expand\"=hex(2):25,00,00,00\r\n"_s
                         u"this line is damaged\r\n"_s
                         u"\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz\\Sub]\r\n"_s
                         u"\"X\"=dword:00000009\r\n"_s
                         u"\r\n[hkey_current_user\\software\\zelvane\\divoziz]\r\n"_s
                         u"\"Z\"=\"\u00e9\"\r\n"_s;
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    f.writeProgramFile(utf16.encode(text));
    // resetState makes the encoder write the byte order mark again, so the encode on the later
    // check produces the same bytes as the file.
    utf16.resetState();

    StoreKey key = f.program();
    // Five values: X, Y, Keep and Expand from the first section and Z from the lowercase one; the
    // X of the Sub section stays out.
    EXPECT_EQ(key.count(), 5);
    EXPECT_EQ(key.integer(u"X"), 1);
    // Setting what is there is no change: the file, damage and all, stays as it is.
    key.setInteger(u"X"_s, 1);
    EXPECT_FALSE(key.hasChanges());
    key.save();
    // A save with no change leaves the file as it was, byte for byte, its mark and damaged line
    // included.
    EXPECT_EQ(f.programBytes(), utf16.encode(text));
    EXPECT_EQ(key.text(u"Z"), u"\u00e9"_s);
    key.setInteger(u"X"_s, 2);
    key.remove(u"Y");
    key.setText(u"New"_s, u"n"_s);
    key.save();

    // After a real change the file is rewritten: the two sections of the key come out as one, the
    // damaged line is gone, and the Sub section follows.
    const RegistryFileContent saved = readRegistryFile(f.programFile());
    EXPECT_TRUE(saved.isRegistryFile);
    ASSERT_EQ(saved.sections.size(), 2u);
    EXPECT_EQ(saved.sections[0].path, key.sectionPath());
    KeyValues expected;
    expected.setInteger(u"X"_s, 2);
    expected.setBinary(u"Keep"_s, "\x01\x02");
    // A value of a type with no typed setter survives the rewrite with its type and bytes.
    expected.set(u"Expand"_s, RegistryValue::other(2, QByteArray("%\0\0\0", 4)));
    expected.setText(u"Z"_s, u"\u00e9"_s);
    expected.setText(u"New"_s, u"n"_s);
    EXPECT_EQ(saved.sections[0].values.list(), expected.list());
    EXPECT_EQ(key.list(), expected.list());
    EXPECT_EQ(saved.sections[1].path, u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz\\Sub"_s);
    EXPECT_EQ(saved.sections[1].values.integer(u"X"), 9);
    EXPECT_TRUE(f.programBytes().startsWith("Windows Registry")); // UTF-8 now, no mark
}

// Each save writes its own changes, measured against what it loaded, into the file as it stands
// then.
TEST(StoreKey, TwoStoresSavingMergeTheirChanges)
{
    StoreFixture f;
    {
        StoreKey seed = f.program();
        for (const QString& name : {u"shared"_s, u"both"_s, u"gone"_s, u"stale"_s})
            seed.setInteger(name, 1);
        seed.save();
    }
    // Both load the seeded file before either saves.
    StoreKey a = f.program();
    StoreKey b = f.program();
    a.setInteger(u"a"_s, 1);
    a.setInteger(u"both"_s, 2);
    a.setInteger(u"shared"_s, 5);
    a.remove(u"gone");
    b.setInteger(u"b"_s, 1);
    b.setInteger(u"both"_s, 3);
    b.setInteger(u"shared"_s, 1); // as loaded: not a change of b's
    b.setInteger(u"stale"_s, 7);
    a.save();
    b.save();

    // a's removal of gone and its shared=5 survive b's later save; for both, which both changed, b
    // saved last and wins. The new names follow the seeded ones, a's first.
    KeyValues expected;
    expected.setInteger(u"shared"_s, 5);
    expected.setInteger(u"both"_s, 3);
    expected.setInteger(u"stale"_s, 7);
    expected.setInteger(u"a"_s, 1);
    expected.setInteger(u"b"_s, 1);
    EXPECT_EQ(f.program().list(), expected.list());
    EXPECT_EQ(b.list(), expected.list()); // b now holds what the file holds
    // A second save of a, with nothing changed since its own save, rewrites none of b's work.
    a.save();
    EXPECT_EQ(f.program().list(), expected.list());
}

// Two helper processes save into the same file at once; each must end normally and leave all its
// values in place.
TEST(StoreKey, TwoProgramsSavingAtOnceLoseNothing)
{
    StoreFixture f;
    constexpr int kSaves = 20;
    {
        StoreKey seed = f.program();
        for (int i = 0; i < kSaves; ++i) {
            seed.setInteger(u"p-gone"_s + QString::number(i), i);
            seed.setInteger(u"q-gone"_s + QString::number(i), i);
        }
        seed.save();
    }
    QProcess p;
    QProcess q;
    // Both start before either is waited for, so their saves can overlap.
    for (auto [process, prefix] : {std::pair{&p, u"p"_s}, {&q, u"q"_s}})
        process->start(QStringLiteral(DIVOZIZ_STORE_WRITER),
                       {f.dir.path(), prefix, QString::number(kSaves)});
    for (QProcess* process : {&p, &q}) {
        // One minute each, so a hang fails the test instead of stalling it.
        ASSERT_TRUE(process->waitForFinished(60'000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }

    // What the two writers together must leave: kSaves values each. None of the seeded -gone names
    // is expected.
    KeyValues expected;
    for (int i = 0; i < kSaves; ++i)
        for (const QString& prefix : {u"p"_s, u"q"_s})
            expected.setInteger(prefix + QString::number(i), i);
    const StoreKey key = f.program();
    EXPECT_EQ(key.count(), expected.count());
    for (const NamedValue& v : expected.list())
        EXPECT_EQ(key.integer(v.name), v.value.toInteger()) << v.name.toStdString();
    // Only the file and its lock remain once both have finished.
    EXPECT_EQ(f.zelvaneEntries(), kFileAndLock);
}

// Saves a change while `failure` is in force: the save reports it, the previous file stays
// whole, no temporary is left behind, and the change is saved once the failure is gone.
void expectFailedSaveKeepsTheFile(
    const std::function<std::function<void()>(StoreFixture&)>& failure)
{
    // The first save writes a small file, which becomes the previous file the failed save must not
    // harm.
    StoreFixture f;
    StoreKey key = f.program();
    key.setText(u"Edit1"_s, u"12"_s);
    key.save();
    const QByteArray before = f.programBytes();

    // Twenty thousand bytes, well past the 4096-byte limit set in the full-disk case, so that
    // write cannot finish.
    key.setBinary(u"Big"_s, QByteArray(20'000, 'x'));
    key.setText(u"Edit1"_s, u"13"_s);
    // failure sets up the fault and returns what undoes it; restore runs before the file is read
    // back, since the reads and the second save need the folder and the limits as they were.
    const std::function<void()> restore = failure(f);
    EXPECT_THROW(key.save(), CommandError);
    restore();
    EXPECT_EQ(f.programBytes(), before);
    EXPECT_EQ(f.zelvaneEntries(), kFileAndLock);
    // The failed save keeps the change in memory, so the next save can still write it.
    EXPECT_EQ(key.text(u"Edit1"), u"13"_s);

    key.save();
    EXPECT_EQ(f.program().list(), key.list());
    EXPECT_EQ(f.program().text(u"Edit1"), u"13"_s);
}

// The limit on file size stands in for a full disk.
TEST(StoreKey, FailedSaveOnAFullDiskLeavesThePreviousFile)
{
    // A limit on the size of written files fails the write as a full disk does.
    expectFailedSaveKeepsTheFile([](StoreFixture&) {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        // Only the soft limit changes. The old limits and the old handler are captured by value,
        // because the returned restore runs after this lambda has returned.
        limit.rlim_cur = 4096;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        return std::function<void()>([old, oldHandler] {
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        });
    });
}

TEST(StoreKey, FailedSaveInAReadOnlyFolderLeavesThePreviousFile)
{
    // Root ignores folder permissions, so the save would succeed and the test would fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    expectFailedSaveKeepsTheFile([](StoreFixture& f) {
        const QString folder = f.dir.path() + u"/Zelvane"_s;
        // The folder loses its write permission, so nothing in it can be created or replaced.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        return std::function<void()>([folder] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
    });
}

// Each section of an export file goes to the key that keyOfSection names, is merged and saved;
// sections with no key are collected as ignored.
TEST(StoreKey, ImportsSectionsOfAnExportFile)
{
    StoreFixture f;
    {
        StoreKey seed = f.program();
        seed.setInteger(u"Sprache"_s, 3);
        seed.setText(u"Edit1"_s, u"7"_s);
        seed.setText(u"Edit2"_s, u"8"_s);
        seed.save();
    }
    // Edit2=- removes Edit2, and the Elsewhere section belongs to no key.
    const QString exported =
        u"Windows Registry Editor Version 5.00\r\n\r\n"_s
        u"[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz]\r\n"_s
        u"\"Edit1\"=\"12\"\r\n\"Edit2\"=-\r\n\"Chekcbox31\"=dword:00000001\r\n"_s
        u"\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Elsewhere]\r\n\"Edit1\"=\"99\"\r\n"_s
        u"\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\Ormask\\Settings]\r\n"_s
        u"\"Path\"=\"D:\\\\Ormask\"\r\n"_s;
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // The export is UTF-16 with a mark, as parseRegistryFile must also read.
    const RegistryFileContent content = parseRegistryFile(utf16.encode(exported));
    ASSERT_TRUE(content.isRegistryFile);
    QStringList ignored;
    for (const RegistrySection& section : content.sections) {
        const std::optional<QString> keyPath = ValueStore::keyOfSection(section.path);
        if (!keyPath) {
            ignored.append(section.path);
            continue;
        }
        StoreKey key = f.store.openKey(*keyPath);
        // merge lays the section over the loaded values: Edit1 is overwritten, Edit2 removed,
        // Chekcbox31 added, and Sprache, absent from the section, kept.
        key.merge(section);
        key.save();
    }
    EXPECT_EQ(ignored, QStringList{u"HKEY_CURRENT_USER\\SOFTWARE\\Elsewhere"_s});
    KeyValues expected;
    expected.setInteger(u"Sprache"_s, 3);
    expected.setText(u"Edit1"_s, u"12"_s);
    expected.setInteger(u"Chekcbox31"_s, 1);
    EXPECT_EQ(f.program().list(), expected.list());
    // The doubled backslash in the file reads as one.
    EXPECT_EQ(f.store.openKey(ValueStore::kRunnerKey).text(u"Path"), u"D:\\Ormask"_s);
}

TEST(StoreKey, ReadsWhatItCanFromADamagedFile)
{
    StoreFixture f;
    QByteArray damaged = "Windows Registry Editor Version 5.00\r\n\r\n" + kProgramSection +
                         "\r\n\"Good\"=dword:00000001\r\n";
    // 600 bytes from a fixed formula, the same in every run, sit between the first good value and
    // the rest.
    for (int i = 0; i < 600; ++i)
        damaged.append(static_cast<char>((i * 37 + 11) % 256));
    // The file ends inside a hex value continued by a trailing backslash; the bytes before it are
    // still read, as the expected Half shows.
    damaged += "\r\n\"Also\"=\"fine\"\r\n\"Half\"=hex:01,02,\\";
    f.writeProgramFile(damaged);

    StoreKey key = f.program();
    KeyValues expected;
    expected.setInteger(u"Good"_s, 1);
    expected.setText(u"Also"_s, u"fine"_s);
    expected.setBinary(u"Half"_s, "\x01\x02");
    EXPECT_EQ(key.list(), expected.list());
    // Saving after reading the damaged file keeps every value that was read and adds the new one.
    key.setInteger(u"Later"_s, 2);
    key.save();
    expected.setInteger(u"Later"_s, 2);
    EXPECT_EQ(f.program().list(), expected.list());

    // A folder in place of the file: the key opens empty and the save reports the failure.
    StoreFixture blocked;
    // A folder takes the file's name, so there is nothing to read and nowhere to write.
    QDir(blocked.dir.path()).mkpath(u"Zelvane/DiVoziz.reg"_s);
    StoreKey none = blocked.program();
    EXPECT_TRUE(none.isEmpty());
    none.setInteger(u"x"_s, 1);
    EXPECT_THROW(none.save(), CommandError);
}

} // namespace
} // namespace divoziz
