// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/registryfile.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

#include "core/platform/commanderror.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

constexpr QStringView kHeader = u"Windows Registry Editor Version 5.00";
constexpr QStringView kAnsiHeader = u"REGEDIT4";
// A text written as `hex(1):` takes two bytes a character and its end mark.
constexpr qsizetype kMaxHexBytes = 2 * KeyValues::kMaxValueSize + 2;
// Each byte is written "xx," and the lines may be indented; anything longer is damage.
constexpr qsizetype kMaxHexChars = 4 * kMaxHexBytes;
// A quoted text whose every character is escaped.
constexpr qsizetype kMaxQuotedChars = 2 * KeyValues::kMaxValueSize;
// Continued hex lines wrap before this column, as exported files do.
constexpr qsizetype kLineWidth = 80;

// Hands out the lines of a text as views: CR LF, LF or a lone CR end a line.
class LineReader
{
public:
    explicit LineReader(QStringView text)
        : m_text(text)
    {}

    bool next(QStringView& line)
    {
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return false;
        qsizetype i = m_pos;
        while (i < n && m_text[i] != u'\r' && m_text[i] != u'\n')
            ++i;
        line = m_text.sliced(m_pos, i - m_pos);
        if (i < n && m_text[i] == u'\r' && i + 1 < n && m_text[i + 1] == u'\n')
            ++i;
        m_pos = i + 1;
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// One to eight hex digits and nothing else.
std::optional<quint32> parseHexNumber(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16u + static_cast<quint32>(d);
    }
    return value;
}

// Comma-separated bytes of one or two hex digits; blanks around them and one comma at the end
// are tolerated.
std::optional<QByteArray> parseHexList(QStringView list)
{
    const qsizetype n = list.size();
    // Every byte takes at least two characters but the last.
    const qsizetype most = std::min(n / 2 + 1, kMaxHexBytes + 1);
    QByteArray bytes(most, Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype count = 0;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && (list[i] == u' ' || list[i] == u'\t'))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        int value = 0;
        int digits = 0;
        for (int d; i < n && digits < 2 && (d = hexDigit(list[i])) >= 0; ++i, ++digits)
            value = value * 16 + d;
        if (digits == 0 || count >= kMaxHexBytes)
            return std::nullopt;
        out[count++] = static_cast<char>(value);
        skipBlanks();
        if (i == n)
            break;
        if (list[i] != u',')
            return std::nullopt;
        ++i;
        skipBlanks();
    }
    bytes.truncate(count);
    return bytes;
}

// A quoted text starting at `pos`, which holds the opening quote: `\\` and `\"` are escapes, any
// other backslash stands for itself. Moves `pos` past the closing quote. Nothing when the quote
// is not closed within `maxChars` characters.
std::optional<QString> parseQuoted(QStringView line, qsizetype& pos, qsizetype maxChars)
{
    const qsizetype limit = std::min(line.size(), pos + 2 + maxChars);
    auto escapes = [&](qsizetype i) {
        return line[i] == u'\\' && i + 1 < limit && (line[i + 1] == u'\\' || line[i + 1] == u'"');
    };
    qsizetype end = pos + 1;
    while (end < limit && line[end] != u'"')
        end += escapes(end) ? 2 : 1;
    if (end >= limit)
        return std::nullopt;
    QString text(end - pos - 1, Qt::Uninitialized);
    QChar* out = text.data();
    qsizetype count = 0;
    for (qsizetype i = pos + 1; i < end; ++i) {
        if (escapes(i))
            ++i;
        out[count++] = line[i];
    }
    text.truncate(count);
    pos = end + 1;
    return text;
}

QString decodeUtf16Le(const QByteArray& bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * i));
    return text;
}

// Only files with the older header are written in the 8-bit code page; any other file without a
// byte-order mark is UTF-8, and a damaged byte in it spoils that character alone instead of
// turning every text of the file into code-page characters.
QString decodeFile(const QByteArray& bytes)
{
    qsizetype start = 0;
    while (start < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[start])))
        ++start;
    if (QStringConverter::encodingForData(bytes) ||
        QByteArrayView(bytes).sliced(start).startsWith("REGEDIT4"))
        return decodeText(bytes);
    return QString::fromUtf8(bytes);
}

QString decodeAnsi(const QByteArray& bytes)
{
    QStringDecoder windows1252("windows-1252");
    return windows1252.isValid() ? windows1252.decode(bytes) : QString::fromLatin1(bytes);
}

// The value of a `hex:` or `hex(kind):` list.
std::optional<RegistryValue> hexValue(int kind, QStringView list, bool ansi)
{
    std::optional<QByteArray> bytes = parseHexList(list);
    if (!bytes)
        return std::nullopt;
    switch (kind) {
    case RegistryValue::kTextKind: {
        QString text;
        if (ansi) {
            if (bytes->endsWith('\0'))
                bytes->chop(1);
            text = decodeAnsi(*bytes);
        } else {
            if (bytes->size() % 2 != 0)
                return std::nullopt;
            text = decodeUtf16Le(*bytes);
            if (text.endsWith(QChar(0)))
                text.chop(1);
        }
        return RegistryValue::text(std::move(text));
    }
    case RegistryValue::kIntegerKind:
        if (bytes->size() != 4)
            return std::nullopt;
        return RegistryValue::integer(qFromLittleEndian<qint32>(bytes->constData()));
    case RegistryValue::kBinaryKind:
        return RegistryValue::binary(std::move(*bytes));
    default:
        return RegistryValue::other(kind, std::move(*bytes));
    }
}

// One value line after its name and `=`: a quoted text, `dword:`, or a hex list whose
// continuation lines have already been joined. Nothing when malformed or beyond the caps.
std::optional<RegistryValue> parseData(QStringView data, bool ansi)
{
    if (data.startsWith(u'"')) {
        qsizetype pos = 0;
        std::optional<QString> text = parseQuoted(data, pos, kMaxQuotedChars);
        if (!text || pos != data.size() || text->size() > KeyValues::kMaxValueSize)
            return std::nullopt;
        return RegistryValue::text(std::move(*text));
    }
    if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const std::optional<quint32> value = parseHexNumber(data.sliced(6));
        if (!value)
            return std::nullopt;
        return RegistryValue::integer(static_cast<qint32>(*value));
    }
    if (!data.startsWith(u"hex", Qt::CaseInsensitive))
        return std::nullopt;
    int kind = RegistryValue::kBinaryKind;
    QStringView rest = data.sliced(3);
    if (rest.startsWith(u'(')) {
        const qsizetype close = rest.indexOf(u')');
        if (close < 0)
            return std::nullopt;
        const std::optional<quint32> number = parseHexNumber(rest.sliced(1, close - 1));
        if (!number || *number > static_cast<quint32>(std::numeric_limits<int>::max()))
            return std::nullopt;
        kind = static_cast<int>(*number);
        rest = rest.sliced(close + 1);
    }
    if (!rest.startsWith(u':'))
        return std::nullopt;
    std::optional<RegistryValue> value = hexValue(kind, rest.sliced(1), ansi);
    if (!value || !KeyValues::isValidValue(*value))
        return std::nullopt;
    return value;
}

// The name of a value line (`"Name"` or `@`) and the position after its `=`.
std::optional<QString> parseName(QStringView line, qsizetype& pos)
{
    std::optional<QString> name;
    pos = 0;
    if (line.startsWith(u'@')) {
        name = QString();
        pos = 1;
    } else if (line.startsWith(u'"')) {
        name = parseQuoted(line, pos, 2 * KeyValues::kMaxNameLength);
    }
    if (!name || !KeyValues::isValidName(*name))
        return std::nullopt;
    while (pos < line.size() && line[pos].isSpace())
        ++pos;
    if (pos == line.size() || line[pos] != u'=')
        return std::nullopt;
    ++pos;
    while (pos < line.size() && line[pos].isSpace())
        ++pos;
    return name;
}

QString quoted(QStringView text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    out += u'"';
    return out;
}

// A text that can stand between quotes on one line and come back the same.
bool fitsQuotes(const QString& text)
{
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c.unicode() == 0)
            return false;
    }
    return text.isValidUtf16();
}

QStringList hexLines(const QString& head, const QByteArray& bytes)
{
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    QStringList lines;
    QString line(kLineWidth, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(line.data());
    // The head of the first line may be longer than a line; then it stands alone.
    QString first = head;
    qsizetype used = 0;
    const auto flush = [&](bool continued) {
        if (continued)
            out[used++] = u'\\';
        QString done = first;
        done.append(QStringView(out, used));
        first.clear();
        lines.append(std::move(done));
        used = 0;
    };
    qsizetype width = head.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // "xx," and the continuation mark must fit the line.
        if (width + 4 > kLineWidth) {
            flush(true);
            out[used++] = u' ';
            out[used++] = u' ';
            width = 2;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out[used++] = kDigits[byte >> 4];
        out[used++] = kDigits[byte & 0xf];
        width += 2;
        if (i + 1 < bytes.size()) {
            out[used++] = u',';
            ++width;
        }
    }
    flush(false);
    return lines;
}

} // namespace

RegistryFileContent parseRegistryFile(const QByteArray& bytes)
{
    RegistryFileContent content;
    if (bytes.size() > kMaxRegistryFileBytes)
        return content;
    const QString text = decodeFile(bytes);
    LineReader reader(text);
    RegistrySection* section = nullptr;
    bool seenFirstLine = false;
    bool ansi = false;
    QStringView line;
    while (reader.next(line)) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (!seenFirstLine) {
            seenFirstLine = true;
            ansi = line.compare(kAnsiHeader, Qt::CaseInsensitive) == 0;
            content.isRegistryFile = ansi || line.compare(kHeader, Qt::CaseInsensitive) == 0;
            if (content.isRegistryFile)
                continue;
        }
        if (line.startsWith(u'[')) {
            // A removal of a whole key "[-path]" is never applied: its values are ignored.
            section = nullptr;
            const QStringView path = line.sliced(1).chopped(line.endsWith(u']') ? 1 : 0).trimmed();
            if (line.size() >= 2 && line.endsWith(u']') && !path.isEmpty() &&
                !path.startsWith(u'-')) {
                content.sections.push_back({path.toString(), {}, {}});
                section = &content.sections.back();
            }
            continue;
        }
        qsizetype pos = 0;
        const std::optional<QString> name = parseName(line, pos);
        if (!name)
            continue;
        QStringView data = line.sliced(pos);
        QString joined;
        if (data.startsWith(u"hex", Qt::CaseInsensitive) && data.endsWith(u'\\')) {
            // Continuation lines are consumed even past the cap, so they are not read as values.
            bool tooLong = data.size() > kMaxHexChars;
            if (!tooLong)
                joined = data.chopped(1).toString();
            QStringView next;
            bool more = true;
            while (more && reader.next(next)) {
                next = next.trimmed();
                more = next.endsWith(u'\\');
                if (more)
                    next.chop(1);
                tooLong = tooLong || joined.size() + next.size() > kMaxHexChars;
                if (tooLong)
                    joined.clear();
                else
                    joined += next;
            }
            if (tooLong)
                continue;
            data = joined;
        }
        if (section == nullptr)
            continue;
        if (data == u"-") {
            section->values.remove(*name);
            if (!section->removedNames.contains(*name, Qt::CaseInsensitive))
                section->removedNames.append(*name);
            continue;
        }
        std::optional<RegistryValue> value = parseData(data, ansi);
        if (!value)
            continue;
        for (qsizetype i = section->removedNames.size() - 1; i >= 0; --i) {
            if (section->removedNames[i].compare(*name, Qt::CaseInsensitive) == 0)
                section->removedNames.removeAt(i);
        }
        section->values.set(*name, std::move(*value));
    }
    return content;
}

RegistryFileContent readRegistryFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile() && info.size() > kMaxRegistryFileBytes)
        return {};
    // Only a regular file is read: a pipe would keep the reader waiting for ever.
    return parseRegistryFile(readRegularFile(path, kMaxRegistryFileBytes));
}

QStringList formatRegistryValue(const QString& name, const RegistryValue& value)
{
    QString head = (name.isEmpty() ? u"@"_s : quoted(name)) + u'=';
    switch (value.type()) {
    case RegistryType::Integer:
        return {
            head + u"dword:"_s +
            QString::number(static_cast<quint32>(value.toInteger()), 16).rightJustified(8, u'0')};
    case RegistryType::Text: {
        const QString& text = value.toText();
        if (fitsQuotes(text))
            return {head + quoted(text)};
        QByteArray bytes(2 * (text.size() + 1), '\0');
        for (qsizetype i = 0; i < text.size(); ++i)
            qToLittleEndian<quint16>(text[i].unicode(), bytes.data() + 2 * i);
        return hexLines(head + u"hex(1):"_s, bytes);
    }
    case RegistryType::Binary:
        return hexLines(head + u"hex:"_s, value.bytes());
    case RegistryType::Other:
        break;
    }
    return hexLines(head + u"hex("_s + QString::number(value.kind(), 16) + u"):"_s, value.bytes());
}

QByteArray formatRegistryFile(const std::vector<RegistrySection>& sections)
{
    QStringList lines{kHeader.toString(), QString()};
    for (const RegistrySection& section : sections) {
        lines.append(u'[' + section.path + u']');
        for (const NamedValue& v : section.values.list())
            lines.append(formatRegistryValue(v.name, v.value));
        for (const QString& name : section.removedNames)
            lines.append((name.isEmpty() ? u"@"_s : quoted(name)) + u"=-"_s);
        lines.append(QString());
    }
    // One conversion of the whole text, as a file of long hex values has many short lines; the
    // empty last entry ends the last line.
    lines.append(QString());
    return lines.join(u"\r\n"_s).toUtf8();
}

} // namespace divoziz
