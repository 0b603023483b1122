// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws/drawimport.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <QRegularExpression>

#include "core/model/drawfile.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

QDate parseImportDate(const QString& text)
{
    static const QRegularExpression compact(u"^(\\d{4})(\\d{2})(\\d{2})$"_s);
    static const QRegularExpression iso(u"^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"_s);
    static const QRegularExpression european(u"^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"_s);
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
    if (fields.size() != 7 && fields.size() != 8)
        return u"expected a date, five numbers and the key"_s;
    const QDate date = parseImportDate(fields[0]);
    if (!date.isValid())
        return u"not a date: "_s + fields[0];
    record = DrawRecord{};
    record.date = dayCountFromDate(date);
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

} // namespace

DrawImport DrawImport::parse(const QByteArray& data)
{
    DrawImport result;
    const QStringList lines = decodeText(data).split(u'\n');
    bool firstLine = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QChar separator = line.contains(u';') ? u';' : u',';
        QStringList fields = line.split(separator);
        for (QString& field : fields)
            field = field.trimmed().remove(u'"');
        // Some layouts end every line with a separator.
        if (fields.size() > 1 && fields.last().isEmpty())
            fields.removeLast();
        DrawRecord record;
        const QString error = parseLine(fields, record);
        const bool header = std::exchange(firstLine, false) &&
                            !parseImportDate(fields.value(0)).isValid() &&
                            line.contains(QRegularExpression(u"[A-Za-z]"_s));
        if (error.isEmpty()) {
            result.records.push_back(record);
        } else if (!header) {
            result.errors.append(u"line %1: "_s.arg(i + 1) + error);
        }
    }
    return result;
}

int storeImportedDraws(const DrawFile& file, std::vector<DrawRecord> records)
{
    std::stable_sort(records.begin(), records.end(), [](const DrawRecord& a, const DrawRecord& b) {
        return a.date < b.date;
    });
    std::vector<DrawRecord> stored;
    if (file.exists())
        stored = file.read().records;
    if (records.empty())
        return 0;
    if (stored.empty() || records.front().date > stored.back().date) {
        stored.insert(stored.end(), records.begin(), records.end());
    } else {
        std::set<double> importedDates;
        for (const DrawRecord& r : records)
            importedDates.insert(r.date);
        std::vector<DrawRecord> merged;
        merged.reserve(stored.size() + records.size());
        auto next = records.begin();
        for (const DrawRecord& old : stored) {
            while (next != records.end() && next->date <= old.date)
                merged.push_back(*next++);
            if (importedDates.count(old.date) == 0)
                merged.push_back(old);
        }
        merged.insert(merged.end(), next, records.end());
        stored = std::move(merged);
    }
    file.replaceWith(stored, file.orderedRewriteTempPath());
    return static_cast<int>(records.size());
}

} // namespace divoziz
