// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringEncoder>

#include "core/platform/registryfile.h"
#include "registryprint.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// The section path that the helpers below build files for.
const QString kSection = u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\DiVoziz"_s;

// The lines are encoded as UTF-8 and each is followed by lineEnd, CRLF by default.
QByteArray fileOf(const QStringList& lines, const char* lineEnd = "\r\n")
{
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + lineEnd;
    return out;
}

// A registry file with one section of the program's key holding `valueLines`.
QByteArray keyFileOf(const QStringList& valueLines)
{
    // The file is the version 5.00 header, a blank line, the section line and then the given value
    // lines.
    return fileOf(
        QStringList{u"Windows Registry Editor Version 5.00"_s, QString(), u'[' + kSection + u']'} +
        valueLines);
}

// The values of the only section of a parsed file.
KeyValues onlySection(const RegistryFileContent& content)
{
    // EXPECT checks flag a failure without stopping the test. An empty section list gives empty
    // values, so the caller can go on comparing.
    EXPECT_TRUE(content.isRegistryFile);
    EXPECT_EQ(content.sections.size(), 1u);
    return content.sections.empty() ? KeyValues() : content.sections.front().values;
}

// The values are added one by one with set, in the order given.
KeyValues valuesOf(std::initializer_list<NamedValue> values)
{
    KeyValues key;
    for (const NamedValue& v : values)
        key.set(v.name, v.value);
    return key;
}

QByteArray bytesOf(std::initializer_list<int> bytes)
{
    QByteArray out;
    // Values above 127 become negative chars, but the bytes stay the same.
    for (int b : bytes)
        out.append(static_cast<char>(b));
    return out;
}

// Byte i is i*7 cut to 8 bits. Because 7 is odd, no value repeats within 256 bytes, so a shifted
// or dropped byte shows up.
QByteArray counting(int size)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<char>(i * 7);
    return out;
}

TEST(RegistryFile, ReadsTheExportSyntax)
{
    // Each line tries one form of the syntax: dword, string, hex, escaped backslashes and quotes,
    // and a backslash before an ordinary character. It also covers a short dword, hex continued
    // over lines, the '@' default value, typed hex, a comment line and blanks around '='.
    const QByteArray file = keyFileOf({
        u"\"Chekcbox3\"=dword:00000001"_s,
        u"\"Edit1\"=\"12\""_s,
        u"\"DateTimePicker2\"=hex:00,00,00,00,00,e0,e2,40"_s,
        u"\"Path\"=\"C:\\\\Tipps\\\\\""_s,
        u"\"Quote\"=\"say \\\"hi\\\"\""_s,
        u"\"Loose\"=\"a\\b\""_s,
        u"\"Short\"=dword:1F"_s,
        u"\"Wrapped\"=hex:01,02,\\"_s,
        u"    03,04\\"_s,
        u"  ,05"_s,
        u"@=\"default\""_s,
        u"\"Dword\"=hex(4):78,56,34,12"_s,
        u"\"Wide\"=hex(1):41,00,e9,00,00,00"_s,
        u"\"Expand\"=hex(2):25,00,00,00"_s,
        u"; a comment"_s,
        u"\"Blanks\" = \"x\""_s,
    });
    // A lone backslash before 'b' is kept. dword:1F is 31, and hex(4) bytes 78,56,34,12 read
    // little-endian as 0x12345678. hex(1) is UTF-16LE text with its closing zero dropped, while
    // hex(2) keeps its type and raw bytes. The comment line gives no value.
    const KeyValues expected = valuesOf({
        {u"Chekcbox3"_s, RegistryValue::integer(1)},
        {u"Edit1"_s, RegistryValue::text(u"12"_s)},
        {u"DateTimePicker2"_s, RegistryValue::binary(bytesOf({0, 0, 0, 0, 0, 0xe0, 0xe2, 0x40}))},
        {u"Path"_s, RegistryValue::text(u"C:\\Tipps\\"_s)},
        {u"Quote"_s, RegistryValue::text(u"say \"hi\""_s)},
        {u"Loose"_s, RegistryValue::text(u"a\\b"_s)},
        {u"Short"_s, RegistryValue::integer(0x1f)},
        {u"Wrapped"_s, RegistryValue::binary(bytesOf({1, 2, 3, 4, 5}))},
        {QString(), RegistryValue::text(u"default"_s)},
        {u"Dword"_s, RegistryValue::integer(0x12345678)},
        {u"Wide"_s, RegistryValue::text(u"A\u00e9"_s)},
        {u"Expand"_s, RegistryValue::other(2, bytesOf({0x25, 0, 0, 0}))},
        {u"Blanks"_s, RegistryValue::text(u"x"_s)},
    });
    EXPECT_EQ(onlySection(parseRegistryFile(file)).list(), expected.list());
    // The same file with LF line ends reads the same.
    EXPECT_EQ(onlySection(parseRegistryFile(file.split('\r').join())).list(), expected.list());
}

TEST(RegistryFile, ReadsUtf16AndRegedit4Files)
{
    const QString text = u"Windows Registry Editor Version 5.00\r\n\r\n["_s + kSection +
                         u"]\r\n\"Stra\u00dfe\"=\"\u00e9\u20ac\"\r\n\"n\"=dword:00000002\r\n"_s;
    // WriteBom makes the UTF-16LE bytes start with the mark FF FE, which the assertion below
    // checks.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray utf16Bytes = utf16.encode(text);
    ASSERT_EQ(utf16Bytes.left(2), bytesOf({0xff, 0xfe}));
    // The mark tells the parser the file is UTF-16, so non-Latin text such as the euro sign comes
    // through.
    const KeyValues fromUtf16 = onlySection(parseRegistryFile(utf16Bytes));
    EXPECT_EQ(fromUtf16.text(u"Stra\u00dfe"), u"\u00e9\u20ac"_s);
    EXPECT_EQ(fromUtf16.integer(u"n"), 2);

    // The older header with texts in the 8-bit code page, hex(1) included.
    const QByteArray ansi = "REGEDIT4\r\n\r\n[" + kSection.toLatin1() +
                            "]\r\n\"Name\"=\"caf\xe9\"\r\n\"Wide\"=hex(1):63,e9,00\r\n";
    const KeyValues fromAnsi = onlySection(parseRegistryFile(ansi));
    EXPECT_EQ(fromAnsi.text(u"Name"), u"caf\u00e9"_s);
    EXPECT_EQ(fromAnsi.text(u"Wide"), u"c\u00e9"_s);
}

TEST(RegistryFile, WritesTheExportSyntax)
{
    struct Case
    {
        QString name;
        RegistryValue value;
        QStringList lines;
    };
    // -16777208 is written as its 32-bit two's complement ff000008. Backslashes and quotes are
    // escaped in both the name and the value, and the empty name is written '@'. A text with CR LF
    // goes out as hex(1) UTF-16LE with its closing zero, and type 0xb as hex(b). The 30 bytes wrap
    // after 22, with the next line indented by two spaces.
    const Case cases[] = {
        {u"Chekcbox3"_s, RegistryValue::integer(1), {u"\"Chekcbox3\"=dword:00000001"_s}},
        {u"DruckFontColor"_s,
         RegistryValue::integer(-16777208),
         {u"\"DruckFontColor\"=dword:ff000008"_s}},
        {u"Edit1"_s, RegistryValue::text(u"12"_s), {u"\"Edit1\"=\"12\""_s}},
        {u"a\\\"b"_s,
         RegistryValue::text(u"c:\\\"d\""_s),
         {u"\"a\\\\\\\"b\"=\"c:\\\\\\\"d\\\"\""_s}},
        {QString(), RegistryValue::text(QString()), {u"@=\"\""_s}},
        {u"DateTimePicker2"_s,
         RegistryValue::binary(bytesOf({0, 0, 0, 0, 0, 0xe0, 0xe2, 0x40})),
         {u"\"DateTimePicker2\"=hex:00,00,00,00,00,e0,e2,40"_s}},
        {u"Empty"_s, RegistryValue::binary({}), {u"\"Empty\"=hex:"_s}},
        {u"Two_Lines"_s,
         RegistryValue::text(u"a\r\nb"_s),
         {u"\"Two_Lines\"=hex(1):61,00,0d,00,0a,00,62,00,00,00"_s}},
        {u"Q"_s, RegistryValue::other(0xb, bytesOf({1, 0})), {u"\"Q\"=hex(b):01,00"_s}},
        {u"Long"_s,
         RegistryValue::binary(counting(30)),
         {u"\"Long\"=hex:00,07,0e,15,1c,23,2a,31,38,3f,46,4d,54,5b,62,69,70,77,7e,85,8c,93,\\"_s,
          u"  9a,a1,a8,af,b6,bd,c4,cb"_s}},
    };
    for (const Case& c : cases) {
        const QStringList lines = formatRegistryValue(c.name, c.value);
        EXPECT_EQ(lines, c.lines) << c.lines.first().toStdString();
        // Every written line reads back as the value it came from.
        const KeyValues back = onlySection(parseRegistryFile(keyFileOf(lines)));
        ASSERT_EQ(back.count(), 1) << c.lines.first().toStdString();
        EXPECT_EQ(back.list().front(), (NamedValue{c.name, c.value}));
    }
}

TEST(RegistryFile, WholeFileRoundTrip)
{
    QString broken = u"x"_s;
    broken.append(QChar(0xd800)); // a lone surrogate cannot be written as UTF-8
    RegistrySection program{kSection, {}, {}};
    program.values.setInteger(u"Chekcbox3"_s, 1);
    program.values.setInteger(u"Min"_s, std::numeric_limits<qint32>::min());
    program.values.setText(u"Sprache \u00f1"_s, u"Espa\u00f1ol \u4e2d"_s);
    // The text is three NUL characters.
    program.values.setText(u"Nul"_s, QString(3, QChar(0)));
    // The round trip below still expects this text back unchanged.
    program.values.setText(u"Broken"_s, broken);
    program.values.setText(u"Tab"_s, u"a\tb "_s);
    program.values.setBinary(u"Big"_s, counting(1000));
    program.values.set(u"Multi"_s, RegistryValue::other(7, bytesOf({0x61, 0, 0, 0, 0, 0})));
    RegistrySection runner{u"HKEY_CURRENT_USER\\SOFTWARE\\Zelvane\\Ormask\\Settings"_s, {}, {}};
    runner.values.setText(u"Path"_s, u"C:\\Zelvane\\Ormask\\"_s);
    // The removed name is written out and must be read back into removedNames.
    runner.removedNames = QStringList{u"Old"_s};

    const QByteArray bytes = formatRegistryFile({program, runner});
    EXPECT_TRUE(bytes.startsWith("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER"));
    // Together with the next check, every LF must have a CR before it.
    EXPECT_FALSE(bytes.contains('\n' + QByteArray(1, '\n')));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    // The 1000-byte binary therefore has to be spread over many lines.
    for (const QByteArray& line : bytes.split('\n'))
        EXPECT_LE(line.size(), 81) << line.toStdString(); // 80 and the CR

    const RegistryFileContent back = parseRegistryFile(bytes);
    EXPECT_TRUE(back.isRegistryFile);
    ASSERT_EQ(back.sections.size(), 2u);
    EXPECT_EQ(back.sections[0].path, program.path);
    EXPECT_EQ(back.sections[0].values.list(), program.values.list());
    EXPECT_EQ(back.sections[1].path, runner.path);
    EXPECT_EQ(back.sections[1].values.list(), runner.values.list());
    EXPECT_EQ(back.sections[1].removedNames, runner.removedNames);
}

TEST(RegistryFile, SkipsMalformedLines)
{
    // The cases include dwords with nine digits, no hex digits, no digits, a sign or trailing
    // text, and unterminated strings or a stray quote. Others have bad hex items, hex(4) with too
    // few bytes and hex(1) with an odd byte count. The rest give a bad or over-32-bit type number,
    // an unknown keyword, a missing value or '=', a bad or empty name, a bare word, control
    // characters and an unclosed section.
    const QStringList malformed = {
        u"\"a\"=dword:123456789"_s,
        u"\"a\"=dword:xyz"_s,
        u"\"a\"=dword:"_s,
        u"\"a\"=dword:-1"_s,
        u"\"a\"=dword:00000001 junk"_s,
        u"\"a\"=\"unterminated"_s,
        u"\"a\"=\"escaped end\\\""_s,
        u"\"a\"=\"x\"y\""_s,
        u"\"a\"=hex:0g"_s,
        u"\"a\"=hex:1,,2"_s,
        u"\"a\"=hex:123"_s,
        u"\"a\"=hex:,"_s,
        u"\"a\"=hex(4):01,02"_s,
        u"\"a\"=hex(1):41"_s,
        u"\"a\"=hex(zz):00"_s,
        u"\"a\"=hex(:00"_s,
        u"\"a\"=hex(100000000):00"_s,
        u"\"a\"=hexa:00"_s,
        u"\"a\"="_s,
        u"\"a\"dword:1"_s,
        u"a=dword:1"_s,
        u"\"a=dword:1"_s,
        u"=dword:1"_s,
        u"\"a\"=string"_s,
        u"\x01\x02\xff\ufffd"_s,
        u"[unclosed"_s,
    };
    for (const QString& bad : malformed) {
        // Each bad line sits between two good ones, so skipping it must cost only that line.
        const QByteArray file =
            keyFileOf({u"\"before\"=dword:00000001"_s, bad, u"\"after\"=\"2\""_s});
        const KeyValues values = onlySection(parseRegistryFile(file));
        // An unclosed section line ends the section: what follows belongs to no key.
        const KeyValues expected = bad.startsWith(u'[')
                                       ? valuesOf({{u"before"_s, RegistryValue::integer(1)}})
                                       : valuesOf({{u"before"_s, RegistryValue::integer(1)},
                                                   {u"after"_s, RegistryValue::text(u"2"_s)}});
        EXPECT_EQ(values.list(), expected.list()) << bad.toStdString();
    }
}

TEST(RegistryFile, SectionsRemovalsAndRepeats)
{
    // The file has a value before any section, a foreign section, and a deletion section with a
    // value after it. The program's section then has a name repeated in another case, a removal
    // after a set, and a set after a removal.
    const QByteArray file = fileOf({
        u"Windows Registry Editor Version 5.00"_s,
        u"\"outside\"=dword:00000001"_s,
        u"[HKEY_CURRENT_USER\\SOFTWARE\\Other]"_s,
        u"\"x\"=dword:00000002"_s,
        u"[-"_s + kSection + u']',
        u"\"y\"=dword:00000003"_s,
        u'[' + kSection + u']',
        u"\"a\"=dword:00000001"_s,
        u"\"b\"=dword:00000002"_s,
        u"\"A\"=\"again\""_s,
        u"\"b\"=-"_s,
        u"\"c\"=-"_s,
        u"\"c\"=dword:00000004"_s,
    });
    const RegistryFileContent content = parseRegistryFile(file);
    ASSERT_EQ(content.sections.size(), 2u);
    // The value before any section is dropped, and the deletion section does not appear among the
    // sections.
    EXPECT_EQ(content.sections[0].path, u"HKEY_CURRENT_USER\\SOFTWARE\\Other"_s);
    EXPECT_EQ(content.sections[0].values.list(),
              valuesOf({{u"x"_s, RegistryValue::integer(2)}}).list());
    const RegistrySection& own = content.sections[1];
    // The value under the deletion section is lost, and "A" replaces the value of "a". "b", set
    // and then removed, is gone from the values and listed in removedNames. "c", removed and then
    // set, keeps its value and is not listed.
    EXPECT_EQ(
        own.values.list(),
        valuesOf({{u"a"_s, RegistryValue::text(u"again"_s)}, {u"c"_s, RegistryValue::integer(4)}})
            .list());
    EXPECT_EQ(own.removedNames, QStringList{u"b"_s});
}

TEST(RegistryFile, TellsWhetherAFileIsARegistryFile)
{
    struct Case
    {
        const char* label;
        QByteArray bytes;
        bool isRegistryFile;
        int values;
    };
    const QByteArray body = "[" + kSection.toLatin1() + "]\r\n\"a\"=dword:00000001\r\n";
    // The bytes are mixed but fixed, so every run parses the same garbage.
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 131 + 17) % 251);
    // Blank lines and a UTF-8 mark may come before the header. Without a header, or with version
    // 6.00, the file is not a registry file, yet its section is still read with one value.
    const Case cases[] = {
        {"header 5", "Windows Registry Editor Version 5.00\r\n\r\n" + body, true, 1},
        {"REGEDIT4", "REGEDIT4\r\n" + body, true, 1},
        {"leading blank lines", "\r\n\r\nREGEDIT4\r\n" + body, true, 1},
        {"UTF-8 mark", "\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n" + body, true, 1},
        {"no header", body, false, 1},
        {"other header", "Windows Registry Editor Version 6.00\r\n" + body, false, 1},
        {"empty", QByteArray(), false, 0},
        {"garbage", garbage, false, 0},
    };
    for (const Case& c : cases) {
        const RegistryFileContent content = parseRegistryFile(c.bytes);
        EXPECT_EQ(content.isRegistryFile, c.isRegistryFile) << c.label;
        const int values = content.sections.empty()
                               ? 0
                               : static_cast<int>(content.sections.front().values.count());
        EXPECT_EQ(values, c.values) << c.label;
    }
}

TEST(RegistryFile, CapsHugeValuesAndLines)
{
    const qsizetype cap = KeyValues::kMaxValueSize;
    RegistrySection atCap{kSection, {}, {}};
    // Values exactly at the cap must survive the round trip, including a text made only of line
    // breaks.
    atCap.values.setBinary(u"binary"_s, counting(static_cast<int>(cap)));
    atCap.values.setText(u"text"_s, QString(cap, u'x'));
    atCap.values.setText(u"wide"_s, QString(cap, u'\n'));
    EXPECT_EQ(onlySection(parseRegistryFile(formatRegistryFile({atCap}))).list(),
              atCap.values.list());

    // Each chunk over a cap is skipped whole, and the values around it are read.
    const struct
    {
        QByteArray chunk;
        std::optional<NamedValue> value;
    } cases[] = {
        {"\"overBinary\"=hex:" + QByteArray("00,").repeated(cap) + "01", std::nullopt},
        {"\"overText\"=\"" + QByteArray(cap + 1, 'y') + '"', std::nullopt},
        {"\"overWide\"=hex(1):" + QByteArray("41,00,").repeated(cap) + "41,00", std::nullopt},
        {"\"tenMegabytes\"=\"" + QByteArray(10'000'000, 'z') + '"', std::nullopt},
        {"\"" + QByteArray(10'000'000, '\\') + "\"=dword:00000001", std::nullopt},
        {QByteArray(10'000'000, '"'), std::nullopt},
        {"\"continued\"=hex:00,\\\r\n" +
             QByteArray("  00,00,00,00,00,00,00,00,\\\r\n").repeated(350'000) + "  00",
         std::nullopt},
        {"\"oneLine\"=hex:" + QByteArray("00,").repeated(cap - 1) + "00",
         NamedValue{u"oneLine"_s, RegistryValue::binary(QByteArray(cap, '\0'))}},
    };
    const QByteArray before = keyFileOf({u"\"before\"=dword:00000001"_s});
    const QByteArray after = "\r\n\"after\"=\"2\"\r\n";
    // Over the cap are binary and wide text by one unit, text by one byte, 10 MB values, names and
    // quote runs, and a continued value of about 2.8 million bytes. oneLine holds exactly cap
    // bytes on one line and is kept.
    for (const auto& c : cases) {
        const QByteArray file = before + c.chunk + after;
        // The whole file stays under the file limit, so only the per-value cap is tested.
        ASSERT_LT(file.size(), kMaxRegistryFileBytes);
        KeyValues expected;
        expected.setInteger(u"before"_s, 1);
        if (c.value)
            expected.set(c.value->name, c.value->value);
        expected.setText(u"after"_s, u"2"_s);
        EXPECT_EQ(onlySection(parseRegistryFile(file)).list(), expected.list())
            << c.chunk.left(20).toStdString();
    }

    QByteArray oversized = formatRegistryFile({atCap});
    // Padding brings the file to one byte over kMaxRegistryFileBytes. Such a file is refused
    // whole: it is not a registry file and has no sections.
    oversized.append(kMaxRegistryFileBytes - oversized.size() + 1, ' ');
    const RegistryFileContent none = parseRegistryFile(oversized);
    EXPECT_FALSE(none.isRegistryFile);
    EXPECT_TRUE(none.sections.empty());
}

} // namespace
} // namespace divoziz
