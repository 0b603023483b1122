// SPDX-License-Identifier: GPL-3.0-or-later
// Random and damaged files against the value store's reader. The lean default runs in a blink;
// DIVOZIZ_FUZZ_ITERATIONS=N runs N rounds of each kind.
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

#include <QTemporaryDir>

#include "core/platform/storekey.h"
#include "core/platform/textfiles.h"
#include "registryprint.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

const QString kOwnSection = u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz"_s;
const QString kOtherSections[] = {
    u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz\\Sub"_s,
    u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\Ormask\\Settings"_s,
    u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Zelvane\\DiVoziz"_s,
};

// The text of a file as the store reads one without the older header.
QString decoded(const QByteArray& bytes)
{
    return QStringConverter::encodingForData(bytes) ? decodeText(bytes) : QString::fromUtf8(bytes);
}

int rounds(int lean)
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("DIVOZIZ_FUZZ_ITERATIONS", &ok);
    return ok && asked > 0 ? asked : lean;
}

bool longRun()
{
    return qEnvironmentVariableIsSet("DIVOZIZ_FUZZ_ITERATIONS");
}

// Random names, values, junk and damage from one seeded generator.
class Fuzzer
{
public:
    explicit Fuzzer(quint32 seed)
        : m_random(seed)
    {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(int percent) { return below(100) < percent; }
    quint32 bits() { return static_cast<quint32>(m_random()); }

    QChar pick(QStringView pool) { return pool[below(static_cast<int>(pool.size()))]; }

    // Unique by its suffix, which never matches another name's without regard to case.
    QString name(const QString& suffix)
    {
        static constexpr QStringView kPool = u"abcXYZ019 _\"\\=@[];:-,\u00e9\u00df\u4e2d";
        QString out;
        for (int i = below(8); i > 0; --i)
            out += pick(kPool);
        if (chance(10))
            out += u"\U0001F3B2"_s;
        return out + suffix;
    }

    RegistryValue value()
    {
        switch (below(4)) {
        case 0:
            return RegistryValue::integer(static_cast<qint32>(bits()));
        case 1: {
            static constexpr QStringView kPool = u"ab 0\"\\\t\r\n=,:\u00e9\u20ac";
            QString text;
            for (int i = below(30); i > 0; --i)
                text += chance(3) ? QChar(chance(50) ? 0 : 0xd800 + below(0x800)) : pick(kPool);
            return RegistryValue::text(text);
        }
        case 2:
            return RegistryValue::binary(bytes(chance(20) ? below(300) : below(12)));
        default:
            return RegistryValue::other(QList<int>{0, 2, 5, 7, 0xb}[below(5)], bytes(below(20)));
        }
    }

    QByteArray bytes(int count)
    {
        QByteArray out(count, '\0');
        for (char& c : out)
            c = static_cast<char>(bits());
        return out;
    }

    // A byte that is likely to matter to the syntax.
    char syntaxByte()
    {
        static constexpr char kPool[] = "\"\\=:,[]@-;0aF\r\n x(";
        return chance(70) ? kPool[below(sizeof(kPool) - 1)] : static_cast<char>(bits());
    }

    // A line that no reader may take for a value: damage after a real name, or loose text.
    QString junkLine(const QString& name)
    {
        static const QString kPayloads[] = {
            u"dword:123456789"_s,
            u"dword:xyz"_s,
            u"dword:"_s,
            u"\"unterminated"_s,
            u"\"a\"b\""_s,
            u"hex:0g,01"_s,
            u"hex:1,,2"_s,
            u"hex(4):01,02"_s,
            u"hex(1):41"_s,
            u"hex(zz):00"_s,
            u"hex(:00"_s,
            QString(),
            u"string"_s,
            u"dword:1 2"_s,
            u"hex:12,345"_s,
            u"\"x\\\""_s,
        };
        const QString quotedName =
            formatRegistryValue(name, RegistryValue::integer(0)).first().section(u'=', 0, -2);
        switch (below(4)) {
        case 0:
            return quotedName + u'=' + kPayloads[below(std::size(kPayloads))];
        case 1:
            return u"; "_s + name;
        case 2:
            return QString();
        default: {
            static constexpr QStringView kPool = u"abc 019=\"\\,:]\u00e9";
            QString text = QChar(u'A' + below(26));
            for (int i = below(60); i > 0; --i)
                text += pick(kPool);
            return text;
        }
        }
    }

private:
    std::mt19937 m_random;
};

enum class Encoding
{
    Utf8,
    Utf8WithMark,
    Utf16WithMark,
};

// A file made of blocks of lines; the byte range of each value of the program's key is known.
class FileBuilder
{
public:
    FileBuilder(Encoding encoding, const char* lineEnd)
        : m_encoding(encoding)
        , m_lineEnd(QString::fromLatin1(lineEnd))
    {
        if (encoding == Encoding::Utf8WithMark)
            m_bytes = "\xef\xbb\xbf";
        else if (encoding == Encoding::Utf16WithMark)
            m_bytes = "\xff\xfe";
    }

    // Adds lines; `ownName` names the value of the program's key they hold, if any.
    void add(const QStringList& lines, const std::optional<QString>& ownName = std::nullopt)
    {
        const qsizetype begin = m_bytes.size();
        for (const QString& line : lines)
            m_bytes += encode(line + m_lineEnd);
        if (ownName)
            m_ranges.insert(ownName->toCaseFolded(), {begin, m_bytes.size()});
    }

    const QByteArray& bytes() const { return m_bytes; }
    // The byte range [first, second) of a value of the program's key.
    std::pair<qsizetype, qsizetype> range(const QString& name) const
    {
        return m_ranges.value(name.toCaseFolded());
    }

private:
    QByteArray encode(const QString& text) const
    {
        if (m_encoding != Encoding::Utf16WithMark)
            return text.toUtf8();
        QByteArray out;
        for (const QChar c : text) {
            out.append(static_cast<char>(c.unicode() & 0xff));
            out.append(static_cast<char>(c.unicode() >> 8));
        }
        return out;
    }

    Encoding m_encoding;
    QString m_lineEnd;
    QByteArray m_bytes;
    QHash<QString, std::pair<qsizetype, qsizetype>> m_ranges;
};

// The program's key as the store reads it from these bytes; then a save of one more value
// must keep every value that was read. Files wait for the disk, so the lean run goes through a
// file in one round of 25 and merges the parsed sections the same way in the others.
KeyValues readAndResave(const QByteArray& bytes, const QTemporaryDir& dir, int round)
{
    if (!longRun() && round % 25 != 0) {
        StoreKey key(u"\\SOFTWARE\\Zelvane\\DiVoziz"_s, dir.path() + u"/none.reg"_s);
        for (const RegistrySection& section : parseRegistryFile(bytes).sections) {
            if (section.path.compare(key.sectionPath(), Qt::CaseInsensitive) == 0)
                key.merge(section);
        }
        return key;
    }
    const QString path = dir.path() + u"/DiVoziz.reg"_s;
    {
        QFile::remove(path); // a new file is written faster than one cut short
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    StoreKey key(u"\\SOFTWARE\\Zelvane\\DiVoziz"_s, path);
    const KeyValues read = key;
    key.setInteger(u"fuzz-written"_s, 7);
    key.save();
    const StoreKey again(u"\\SOFTWARE\\Zelvane\\DiVoziz"_s, path);
    EXPECT_EQ(again.integer(u"fuzz-written"), 7);
    EXPECT_EQ(again.count(), read.count() + (read.contains(u"fuzz-written") ? 0 : 1));
    for (const NamedValue& v : read.list()) {
        if (v.name.compare(u"fuzz-written", Qt::CaseInsensitive) == 0)
            continue;
        EXPECT_EQ(again.find(v.name) ? *again.find(v.name) : RegistryValue::integer(-1), v.value)
            << v.name.toStdString();
    }
    return read;
}

Encoding randomEncoding(Fuzzer& fuzz)
{
    return static_cast<Encoding>(fuzz.below(3));
}

// Clean files with the program's key among other sections and lines that are damaged on
// purpose: the key reads back exactly, whatever the encoding, the line ends and the junk.
TEST(RegistryFuzz, JunkLinesNeverChangeWhatIsRead)
{
    QTemporaryDir dir;
    Fuzzer fuzz(20240611);
    const int n = rounds(120);
    for (int round = 0; round < n; ++round) {
        SCOPED_TRACE(round);
        const Encoding encoding = randomEncoding(fuzz);
        FileBuilder file(encoding, fuzz.chance(50) ? "\r\n" : "\n");
        KeyValues expected;
        std::vector<NamedValue> values;
        for (int i = fuzz.below(30); i >= 0; --i) {
            NamedValue v{fuzz.chance(5) ? QString() : fuzz.name(u"_k"_s + QString::number(i)),
                         fuzz.value()};
            if (expected.contains(v.name))
                continue;
            expected.set(v.name, v.value);
            values.push_back(v);
        }
        // Now and then a value at the size cap or just over it, or a very long line; once each
        // in the lean run.
        const int every = longRun() ? 40 : n;
        if (round % every == 5) {
            const int size = static_cast<int>(KeyValues::kMaxValueSize) + fuzz.below(3) - 1;
            const NamedValue huge{u"huge"_s, RegistryValue::binary(fuzz.bytes(size))};
            if (size <= KeyValues::kMaxValueSize)
                expected.set(huge.name, huge.value);
            values.push_back(huge);
        }
        const QString sameNameJunk = values.empty() ? u"x"_s : values.front().name;

        file.add({u"Windows Registry Editor Version 5.00"_s, QString()});
        file.add({formatRegistryValue(sameNameJunk, RegistryValue::integer(1))}); // no section
        // One very long line at most, of 10 MB in the long run, keeps the file below its cap.
        bool longLine = round % every == 25;
        const qsizetype longLineBytes = longRun() ? 10'000'000 : 1'000'000;
        const int ownAt = fuzz.below(3);
        for (int s = 0; s < 3; ++s) {
            if (s == ownAt) {
                file.add({u'[' + kOwnSection + u']'});
                for (const NamedValue& v : values) {
                    if (fuzz.chance(30))
                        file.add({fuzz.junkLine(fuzz.chance(50) ? v.name : sameNameJunk)});
                    if (longLine && fuzz.chance(10)) {
                        const int width = encoding == Encoding::Utf16WithMark ? 2 : 1;
                        file.add({u'"' + QString(longLineBytes / width, u'\\')});
                        longLine = false;
                    }
                    file.add(formatRegistryValue(v.name, v.value));
                }
            } else {
                // Other keys may hold values of the same names; they stay out of this key.
                file.add({u'[' + kOtherSections[fuzz.below(3)] + u']'});
                for (const NamedValue& v : values)
                    if (fuzz.chance(30))
                        file.add(formatRegistryValue(v.name, fuzz.value()));
            }
            file.add({QString()});
        }
        const KeyValues read = readAndResave(file.bytes(), dir, round);
        ASSERT_EQ(read.list(), expected.list());
    }
}

struct Damage
{
    enum Kind
    {
        Flip,
        Insert,
        Delete,
        Copy,
        Truncate
    } kind;
    qsizetype at;
    qsizetype length; // bytes deleted
};

// Clean files damaged at random bytes, UTF-16 ones left with odd lengths: every value read is
// either the one written or one whose bytes were damaged (or copied into the file again), and
// every name read stands in the file.
TEST(RegistryFuzz, DamagedFilesYieldOnlyWhatTheyHold)
{
    QTemporaryDir dir;
    Fuzzer fuzz(77031);
    const int n = rounds(250);
    auto bare = [](const QString& text) { return QString(text).remove(u'\\'); };
    auto occurrences = [&](const QString& text, const QString& name) {
        return name.isEmpty() ? text.count(u'@')
                              : bare(text).count(u'"' + bare(name) + u'"', Qt::CaseInsensitive);
    };
    for (int round = 0; round < n; ++round) {
        SCOPED_TRACE(round);
        FileBuilder file(randomEncoding(fuzz), fuzz.chance(50) ? "\r\n" : "\n");
        KeyValues written;
        file.add({u"Windows Registry Editor Version 5.00"_s, QString()});
        const int ownAt = fuzz.below(2);
        for (int s = 0; s < 2; ++s) {
            file.add({u'[' + (s == ownAt ? kOwnSection : kOtherSections[fuzz.below(3)]) + u']'});
            for (int i = fuzz.below(25); i >= 0; --i) {
                const bool own = s == ownAt;
                const QString name =
                    own && fuzz.chance(4)
                        ? QString()
                        : fuzz.name((own ? u"_k"_s : u"_o"_s) + QString::number(i));
                const RegistryValue value = fuzz.value();
                if (own) {
                    if (written.contains(name))
                        continue;
                    written.set(name, value);
                }
                file.add(formatRegistryValue(name, value),
                         own ? std::optional<QString>(name) : std::nullopt);
            }
            file.add({QString()});
        }

        const QByteArray original = file.bytes();
        std::vector<Damage> damages;
        for (int i = fuzz.below(4); i >= 0; --i) {
            const auto kind = static_cast<Damage::Kind>(fuzz.below(fuzz.chance(90) ? 4 : 5));
            damages.push_back({kind, fuzz.below(static_cast<int>(original.size())), 1});
            if (kind == Damage::Delete)
                damages.back().length = 1 + fuzz.below(8);
        }
        // From the end backwards, so each offset still points into the unchanged bytes.
        std::sort(damages.begin(), damages.end(), [](const Damage& a, const Damage& b) {
            return a.at > b.at;
        });
        QByteArray damaged = original;
        for (const Damage& d : damages) {
            switch (d.kind) {
            case Damage::Flip:
                if (d.at < damaged.size())
                    damaged[d.at] = fuzz.syntaxByte();
                break;
            case Damage::Insert: {
                QByteArray bytes;
                for (int i = fuzz.below(4); i >= 0; --i)
                    bytes += fuzz.syntaxByte();
                damaged.insert(d.at, bytes);
                break;
            }
            case Damage::Delete:
                damaged.remove(d.at, d.length);
                break;
            case Damage::Copy:
                damaged.insert(d.at,
                               original.mid(fuzz.below(static_cast<int>(original.size())),
                                            1 + fuzz.below(60)));
                break;
            case Damage::Truncate:
                damaged.truncate(d.at);
                break;
            }
        }
        auto damagedRange = [&](const QString& name) {
            const auto [first, end] = file.range(name);
            for (const Damage& d : damages) {
                const qsizetype last = d.kind == Damage::Truncate ? original.size()
                                       : d.kind == Damage::Delete ? d.at + d.length
                                                                  : d.at + 1;
                if (d.at < end && last > first)
                    return true;
            }
            return false;
        };

        const QString before = decoded(original);
        const QString after = decoded(damaged);
        const KeyValues read = readAndResave(damaged, dir, round);
        for (const NamedValue& v : read.list()) {
            const RegistryValue* wrote = written.find(v.name);
            if (wrote != nullptr && *wrote == v.value)
                continue;
            if (wrote != nullptr) {
                EXPECT_TRUE(damagedRange(v.name) ||
                            occurrences(after, v.name) > occurrences(before, v.name))
                    << "changed without damage: " << v.name.toStdString() << " read "
                    << ::testing::PrintToString(v.value) << " written "
                    << ::testing::PrintToString(*wrote);
            } else {
                EXPECT_GT(occurrences(after, v.name), 0) << "invented: " << v.name.toStdString();
            }
        }
    }
}

// Random bytes, some behind a header and a section line of the key: nothing crashes or hangs,
// and every name read stands in the file.
TEST(RegistryFuzz, RandomBytesYieldOnlyWhatTheyHold)
{
    QTemporaryDir dir;
    Fuzzer fuzz(4242);
    const int n = rounds(250);
    for (int round = 0; round < n; ++round) {
        SCOPED_TRACE(round);
        QByteArray bytes;
        const int start = fuzz.below(4);
        if (start == 1)
            bytes = "\xff\xfe";
        else if (start == 2)
            bytes = "Windows Registry Editor Version 5.00\r\n[" + kOwnSection.toUtf8() + "]\r\n";
        for (int i = fuzz.below(round % 50 == 7 ? 200'000 : 2000); i > 0; --i)
            bytes += fuzz.chance(15) ? QByteArray("dword:hex:hex(1):\"x\"=").mid(fuzz.below(18), 4)
                                     : QByteArray(1, fuzz.syntaxByte());
        const QString text = decoded(bytes);
        const KeyValues read = readAndResave(bytes, dir, round);
        for (const NamedValue& v : read.list()) {
            const bool named =
                v.name.isEmpty()
                    ? text.contains(u'@')
                    : QString(text).remove(u'\\').contains(QString(v.name).remove(u'\\'));
            EXPECT_TRUE(named) << v.name.toStdString();
        }
    }
}

} // namespace
} // namespace divoziz
