// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws/drawresponse.h"

#include <algorithm>

#include "core/model/formcontrols.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Parses the text strictly between `from` and `to`, trimmed first, so blanks around a number are
// allowed.
std::optional<int> numberBetween(const QString& line, qsizetype from, qsizetype to)
{
    return parseInteger(line.mid(from, to - from).trimmed());
}

bool isDraw(const DrawLine& draw)
{
    // A sorted copy lets the first and last element bound the range and makes any doubled number
    // adjacent. For example, 3,17,3,40,9 sorts to 3,3,9,17,40, adjacent_find stops at the 3s, and
    // the line is no draw. The stored order stays that of the line.
    std::array<int, 5> sorted = draw.numbers;
    std::sort(sorted.begin(), sorted.end());
    return sorted.front() >= 1 && sorted.back() <= 54 &&
           std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() && draw.key >= 0 &&
           draw.key <= 9;
}

} // namespace

DrawRecord DrawLine::record(QDate requested) const
{
    DrawRecord result;
    // The requested date, not the line's own first field, dates the record.
    result.date = dayCountFromDate(requested);
    for (int i = 0; i < 5; ++i)
        result.setValue(i + 1, static_cast<quint8>(numbers[static_cast<size_t>(i)]));
    // Values 1 to 5 hold the numbers and value 7 holds the key; value 6 is not set here.
    result.setValue(7, static_cast<quint8>(key));
    return result;
}

std::optional<DrawLine> parseDrawLine(const QString& line)
{
    // Everything up to the first comma is the skipped first field; `pos` then steps from comma to
    // comma.
    qsizetype pos = line.indexOf(u',');
    if (pos < 0)
        return std::nullopt;
    DrawLine draw;
    for (int& number : draw.numbers) {
        const qsizetype comma = line.indexOf(u',', pos + 1);
        if (comma < 0)
            return std::nullopt;
        const std::optional<int> value = numberBetween(line, pos + 1, comma);
        if (!value)
            return std::nullopt;
        number = *value;
        pos = comma;
    }
    // The key ends at the first ";" after the fifth number's comma, so "x,1,2,3,4,5,7;tail" gives
    // key 7 and ignores the tail.
    const qsizetype semicolon = line.indexOf(u';', pos + 1);
    if (semicolon < 0)
        return std::nullopt;
    const std::optional<int> key = numberBetween(line, pos + 1, semicolon);
    if (!key)
        return std::nullopt;
    draw.key = *key;
    if (!isDraw(draw))
        return std::nullopt;
    return draw;
}

QDate nextRequestDate(QDate date)
{
    // Saturday goes to Sunday and every other day goes six days on, so Sat 6 → Sun 7 → Sat 13.
    return date.addDays(date.dayOfWeek() == Qt::Saturday ? 1 : 6);
}

QDate firstRequestDate(const std::vector<DrawRecord>& records, QDate chosen)
{
    QDate last = chosen;
    // A dateless newest record, or one outside the pickers' range, falls back to `chosen`.
    if (!records.empty() && records.back().date > 0 &&
        FormControls::isStorableDate(records.back().qdate()))
        last = records.back().qdate();
    return nextRequestDate(last);
}

int datesToRequest(QDate first, QDate today)
{
    int count = 0;
    // If `first` is after `today`, the count is 0.
    for (QDate date = first; date <= today; date = nextRequestDate(date))
        ++count;
    return count;
}

QUrl drawRequestUrl(const QString& serviceBase, QDate date)
{
    return QUrl(serviceBase + u"/lotto/divoziz.asp?Programm=DiVoziz&Datum="_s +
                date.toString(u"yyyyMMdd"_s));
}

} // namespace divoziz
