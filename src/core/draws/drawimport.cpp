// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws/drawimport.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include "core/model/drawfile.h"
#include "core/model/formcontrols.h"
#include "core/model/notices.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Accepts three layouts: compact year-month-day, year-month-day with hyphens and one- or two-digit
// month and day, and day/month/year with slashes. Any other text, or an impossible date such as
// 20230231, gives an invalid QDate. For example, "6/2/2005" becomes 6 February 2005.
QDate parseImportDate(const QString& text)
{
    static const QRegularExpression compact(u"^(\\d{4})(\\d{2})(\\d{2})$"_s);
    static const QRegularExpression iso(u"^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"_s);
    static const QRegularExpression european(u"^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"_s);
    // The compact and hyphen layouts both capture the year first, so one construction serves both.
    QRegularExpressionMatch m = compact.match(text);
    if (!m.hasMatch())
        m = iso.match(text);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    m = european.match(text);
    if (m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return {};
}

// Checks one line of a date, five numbers, the key and (export format) the spare value;
// returns the error text or an empty string.
QString parseLine(const QStringList& fields, DrawRecord& record)
{
    // Seven fields are a date, five numbers and the key; an eighth field is the spare value of the
    // export format.
    if (fields.size() != 7 && fields.size() != 8)
        return u"expected a date, five numbers and the key"_s;
    const QDate date = parseImportDate(fields[0]);
    if (!date.isValid())
        return u"not a date: "_s + fields[0];
    if (!FormControls::isStorableDate(date))
        return u"date outside the range the program keeps (2005-02-06 to 9999-12-31): "_s +
               fields[0];
    // Starting from an empty record leaves the spare value at its default for a seven-field line.
    record = DrawRecord{};
    record.date = dayCountFromDate(date);
    // Repeated numbers are refused: fields 3, 7, 7, … give "number 7 occurs twice" when the third
    // field is checked.
    std::set<int> seen;
    for (int i = 1; i <= 5; ++i) {
        bool ok = false;
        const int n = fields[i].toInt(&ok);
        if (!ok || n < 1 || n > 54)
            return u"number %1 is not 1..54: "_s.arg(i) + fields[i];
        if (!seen.insert(n).second)
            return u"number %1 occurs twice"_s.arg(n);
        record.setValue(i, static_cast<quint8>(n));
    }
    bool ok = false;
    const int key = fields[6].toInt(&ok);
    if (!ok || key < 0 || key > 9)
        return u"key number is not 0..9: "_s + fields[6];
    record.setValue(7, static_cast<quint8>(key));
    if (fields.size() == 8) {
        const int spare = fields[7].toInt(&ok);
        if (!ok || spare < 0 || spare > 255)
            return u"last value is not 0..255: "_s + fields[7];
        record.setValue(8, static_cast<quint8>(spare));
    }
    return {};
}

// Calls `onLine(number, line, tooLong)` for every line of `data`: CR LF, LF or a lone CR end a
// line. A line longer than DrawImport::kMaximumLineLength characters comes with `tooLong` set
// and is not decoded. The encoding is that of the text files (byte-order mark, else UTF-8
// when valid, else Windows-1252); memory stays at the size of one line.
template <typename OnLine> void forEachLine(const QByteArray& data, OnLine onLine)
{
    // A byte-order mark, when present, sets the encoding; without one, `bom` is empty.
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(data);
    const bool wide = bom == QStringConverter::Utf16LE || bom == QStringConverter::Utf16BE ||
                      bom == QStringConverter::Utf16;
    if (bom == QStringConverter::Utf32LE || bom == QStringConverter::Utf32BE ||
        bom == QStringConverter::Utf32) {
        // Too rare for a line-by-line reader of its own; a draw history is small.
        int number = 0;
        for (const QString& line : textLines(decodeText(data))) {
            const bool tooLong = line.size() > DrawImport::kMaximumLineLength;
            onLine(++number, tooLong ? QString() : line, tooLong);
        }
        return;
    }
    // One code unit is two bytes in UTF-16 and one byte otherwise; the scan below steps by code
    // units.
    const qsizetype unit = wide ? 2 : 1;
    const bool bigEndian = bom == QStringConverter::Utf16BE;
    qsizetype start = 0;
    if (bom) {
        // Skip the mark: EF BB BF or FF FE / FE FF.
        start = bom == QStringConverter::Utf8 ? 3 : 2;
    }
    QStringConverter::Encoding encoding = bom.value_or(QStringConverter::Utf8);
    if (!bom) {
        // Valid UTF-8 or Windows-1252, decided over the whole file in pieces.
        QStringDecoder check(QStringConverter::Utf8);
        constexpr qsizetype kPiece = 1 << 16;
        for (qsizetype at = 0; at < data.size() && !check.hasError(); at += kPiece)
            (void)check.decode(QByteArrayView(data).sliced(at, std::min(kPiece, data.size() - at)));
        if (check.hasError())
            encoding = QStringConverter::System; // stands for Windows-1252 below
    }
    // Reading bytes finds every line end in UTF-8 and Windows-1252, because bytes 0x0A and 0x0D
    // never occur inside a multi-byte UTF-8 sequence. In UTF-16, no surrogate unit equals CR or LF
    // either.
    const auto codeAt = [&](qsizetype i) -> char16_t {
        if (!wide)
            return static_cast<uchar>(data[i]);
        const auto lo = static_cast<uchar>(data[bigEndian ? i + 1 : i]);
        const auto hi = static_cast<uchar>(data[bigEndian ? i : i + 1]);
        return static_cast<char16_t>(lo | (hi << 8));
    };
    const auto deliver = [&](int number, qsizetype from, qsizetype to) {
        // Before decoding, a character can take up to four bytes in UTF-8, so a narrow line may
        // have four times the limit in bytes. Longer lines are refused without decoding. The
        // character count is checked again after decoding.
        const qsizetype units = (to - from) / unit;
        if (units > DrawImport::kMaximumLineLength * (wide ? 1 : 4)) {
            onLine(number, QString(), true);
            return;
        }
        const QByteArrayView bytes = QByteArrayView(data).sliced(from, to - from);
        QString line;
        if (encoding == QStringConverter::System) {
            // If the platform has no Windows-1252 converter, the line is read as Latin-1 instead.
            QStringDecoder windows1252("windows-1252");
            line = windows1252.isValid() ? windows1252.decode(bytes) : QString::fromLatin1(bytes);
        } else {
            // A stateless decoder reads each line on its own, so an error in one line cannot carry
            // into the next.
            QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
            line = decoder.decode(bytes);
        }
        const bool tooLong = line.size() > DrawImport::kMaximumLineLength;
        onLine(number, tooLong ? QString() : line, tooLong);
    };
    int number = 0;
    qsizetype i = start;
    // A UTF-16 file with an odd byte count loses its last byte: with a 2-byte mark and 9 bytes in
    // all, (9 - 2) % 2 = 1, so the scan ends at byte 8.
    const qsizetype end = data.size() - (data.size() - start) % unit;
    while (i < end) {
        const char16_t c = codeAt(i);
        if (c == u'\r' || c == u'\n') {
            deliver(++number, start, i);
            // CR followed by LF ends one line; a lone CR or LF also ends a line. Two line ends in
            // a row deliver an empty line, which the caller skips.
            if (c == u'\r' && i + unit < end && codeAt(i + unit) == u'\n')
                i += unit;
            i += unit;
            start = i;
        } else {
            i += unit;
        }
    }
    // A last line with no line end after it is still delivered.
    if (start < end)
        deliver(++number, start, end);
}

// Tells a header line from a data line: a line counts as a header when none of its fields parses
// as an integer.
bool holdsANumber(const QStringList& fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const QString& field) {
        bool ok = false;
        field.toInt(&ok);
        return ok;
    });
}

} // namespace

DrawImport DrawImport::parse(const QByteArray& data)
{
    DrawImport result;
    bool firstLine = true;
    // Empty lines return before `firstLine` is cleared, so the first non-empty line is the only
    // one that can be taken as a header. A first line that is too long uses up that chance.
    forEachLine(data, [&](int number, const QString& rawLine, bool tooLong) {
        const QString where = u"line %1: "_s.arg(number);
        if (tooLong) {
            result.errors.append(where + u"longer than %1 characters"_s.arg(kMaximumLineLength));
            firstLine = false;
            return;
        }
        const QString line = rawLine.trimmed();
        if (line.isEmpty())
            return;
        // Fields are split on semicolons when the line has one, otherwise on commas. Quotes are
        // then stripped from every field.
        const QChar separator = line.contains(u';') ? u';' : u',';
        QStringList fields = line.split(separator);
        for (QString& field : fields)
            field = field.trimmed().remove(u'"');
        // Some layouts end every line with a separator.
        if (fields.size() > 1 && fields.last().isEmpty())
            fields.removeLast();
        // A header names the columns: the first line, holding no number at all.
        if (std::exchange(firstLine, false) && !holdsANumber(fields))
            return;
        DrawRecord record;
        const QString error = parseLine(fields, record);
        if (error.isEmpty())
            result.records.push_back(record);
        else
            result.errors.append(where + error);
    });
    // Returns "no draw found" only when no line gave either a record or an error, for example a
    // file with just a header.
    if (result.records.empty() && result.errors.isEmpty())
        result.errors.append(u"no draw found"_s);
    return result;
}

ImportSummary storeImportedDraws(const DrawFile& file, std::vector<DrawRecord> records)
{
    const auto earlier = [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; };
    // Sorting by date only, with a stable sort, keeps draws that share a date in their order in
    // the file.
    std::stable_sort(records.begin(), records.end(), earlier);
    std::vector<DrawRecord> stored;
    if (file.exists())
        stored = file.read().records;
    ImportSummary summary;
    // With nothing to import, the summary stays empty and the file is not rewritten.
    if (records.empty())
        return summary;
    summary.first = records.front().qdate();
    summary.last = records.back().qdate();

    // The draws of each date, stored and imported, to tell added, replaced and equal apart.
    std::map<double, std::vector<DrawRecord>> storedByDate;
    for (const DrawRecord& r : stored)
        storedByDate[r.date].push_back(r);
    // Each run of imported draws with the same date is compared, as a whole, with the stored draws
    // of that date. The whole run is counted as added, unchanged (same count and equal records in
    // the same order) or replaced.
    for (auto from = records.begin(); from != records.end();) {
        const auto to = std::find_if(
            from, records.end(), [&](const DrawRecord& r) { return r.date != from->date; });
        const int count = static_cast<int>(to - from);
        const auto old = storedByDate.find(from->date);
        if (old == storedByDate.end())
            summary.added += count;
        else if (std::equal(from, to, old->second.begin(), old->second.end()))
            summary.unchanged += count;
        else
            summary.replaced += count;
        from = to;
    }

    // When every imported draw is later than the last stored one, they are simply appended.
    // Otherwise the two lists are merged, and imported draws take the place of all stored draws
    // that share their date. For example, stored dates 1, 2, 3 and imported dates 2, 4 merge to 1,
    // 2 (imported), 3, 4.
    if (stored.empty() || records.front().date > stored.back().date) {
        stored.insert(stored.end(), records.begin(), records.end());
    } else {
        std::vector<DrawRecord> merged;
        merged.reserve(stored.size() + records.size());
        auto next = records.begin();
        for (const DrawRecord& old : stored) {
            while (next != records.end() && next->date <= old.date)
                merged.push_back(*next++);
            // The binary search compares dates only, so it drops every stored draw whose date the
            // import covers.
            if (!std::binary_search(records.begin(), records.end(), old, earlier))
                merged.push_back(old);
        }
        merged.insert(merged.end(), next, records.end());
        stored = std::move(merged);
    }
    // The draw file is rewritten as a whole through a temporary file.
    file.replaceWith(stored, file.orderedRewriteTempPath());
    return summary;
}

ImportSummary importDrawFile(const DrawFile& file, const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw CommandError(notices::importNotReadable(path, u"No such file"_s));
    // A folder, a device or a pipe is no history, and reading one may never end.
    if (!info.isFile())
        throw CommandError(notices::importNotReadable(path, u"Not a regular file"_s));
    // The reported size is checked before reading, to refuse large files early. Reading one byte
    // more than the limit, below, then catches a file that grew after this check.
    if (info.size() > kMaximumImportBytes)
        throw CommandError(notices::importTooLarge(path, info.size(), kMaximumImportBytes));
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        throw CommandError(notices::importNotReadable(path, source.errorString()));
    // The size read, not the size reported: the file may grow meanwhile.
    const QByteArray data = source.read(kMaximumImportBytes + 1);
    if (source.error() != QFileDevice::NoError)
        throw CommandError(notices::importNotReadable(path, source.errorString()));
    if (data.size() > kMaximumImportBytes)
        throw CommandError(notices::importTooLarge(path, data.size(), kMaximumImportBytes));
    if (data.isEmpty())
        throw CommandError(notices::importEmpty(path));
    // Text in an 8-bit or UTF-8 encoding holds no zero byte; UTF-16 and UTF-32 carry a mark.
    const std::optional<QStringConverter::Encoding> mark = QStringConverter::encodingForData(data);
    // A file with a UTF-8 mark is still checked for zero bytes; only UTF-16 and UTF-32 files may
    // contain them.
    const bool wide = mark && *mark != QStringConverter::Utf8;
    if (!wide && data.contains('\0'))
        throw CommandError(notices::importNotText(path));

    const DrawImport parsed = DrawImport::parse(data);
    // When there are no records, parse has always recorded at least one error, so the first error
    // explains why nothing could be used.
    if (parsed.records.empty())
        throw CommandError(notices::importNothingUsable(path, parsed.errors.value(0)));
    ImportSummary summary = storeImportedDraws(file, parsed.records);
    // Every refused line counts here, including lines that were too long; a skipped header does
    // not count.
    summary.refused = static_cast<int>(parsed.errors.size());
    summary.firstRefused = parsed.errors.value(0);
    return summary;
}

} // namespace divoziz
