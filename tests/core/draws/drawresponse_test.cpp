// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/draws/drawresponse.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

struct LineCase
{
    const char16_t* line;
    std::optional<std::array<int, 6>> expected; // five numbers in line order, then the key
};

TEST(DrawResponse, LinesOfTheGrammar)
{
    const LineCase cases[] = {
        {u"x,5,12,23,34,45,7;", std::array{5, 12, 23, 34, 45, 7}},
        // The order of the line stands; field 0 and everything after ";" are ignored.
        {u"Ziehung vom 7.1.,45, 5,34 ,12,  23 , 0;x,y,z", std::array{45, 5, 34, 12, 23, 0}},
        {u",1,2,3,4,54,9;", std::array{1, 2, 3, 4, 54, 9}},
        {u"x,1,2,3,4,5,6; ", std::array{1, 2, 3, 4, 5, 6}},
        {u"x,1,2,3,4,5,6", std::nullopt},      // no ";"
        {u"x,1,2,3,4,5;", std::nullopt},       // the fifth number lacks its comma
        {u"x,1,2,3,4,5,6,7;", std::nullopt},   // "6,7" is no number
        {u"x,1,2,three,4,5,6;", std::nullopt}, // not a number
        {u"x,1,2,3,4,,6;", std::nullopt},      // empty number
        {u"Mitteilung: Wartung", std::nullopt},
        {u"", std::nullopt},
        // Values that are no draw count as lines that do not parse.
        {u"x,1,2,3,4,55,6;", std::nullopt},
        {u"x,0,2,3,4,5,6;", std::nullopt},
        {u"x,1,2,3,4,-5,6;", std::nullopt},
        {u"x,7,2,3,4,7,6;", std::nullopt},
        {u"x,1,2,3,4,5,10;", std::nullopt},
        {u"x,1,2,3,4,5,-1;", std::nullopt},
        {u"x,1,2,3,4,261,6;", std::nullopt}, // 261 would be 5 in a byte
        {u"x,1,2,3,4,99999999999,6;", std::nullopt},
    };
    for (const LineCase& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        const std::optional<DrawLine> parsed = parseDrawLine(line);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << line.toStdString();
        if (!parsed)
            continue;
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(parsed->numbers[i], (*c.expected)[i]) << line.toStdString();
        EXPECT_EQ(parsed->key, (*c.expected)[5]) << line.toStdString();
    }
}

TEST(DrawResponse, RecordTakesTheRequestedDateAndTheLineOrder)
{
    const DrawLine line = *parseDrawLine(u"20991231,45,5,34,12,23,7;"_s);
    const DrawRecord record = line.record(QDate(2024, 1, 7));
    EXPECT_EQ(record.qdate(), QDate(2024, 1, 7));
    EXPECT_EQ(record.bytes, (std::array<quint8, 8>{45, 5, 34, 12, 23, 0, 7, 0}));
}

TEST(DrawResponse, BothDaysOfEveryWeekendAreRequested)
{
    struct Case
    {
        QDate from;
        QDate next;
    };
    const Case cases[] = {
        {QDate(2024, 1, 6), QDate(2024, 1, 7)},   // Saturday: the Sunday after
        {QDate(2024, 1, 7), QDate(2024, 1, 13)},  // Sunday: the next Saturday
        {QDate(2024, 1, 10), QDate(2024, 1, 16)}, // Wednesday: six days later
        {QDate(2024, 1, 12), QDate(2024, 1, 18)}, // Friday: six days later, not the Saturday
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextRequestDate(c.from), c.next) << c.from.toString().toStdString();
}

TEST(DrawResponse, RequestAddress)
{
    EXPECT_EQ(
        drawRequestUrl(u"https://service.zelvane.example"_s, QDate(2024, 1, 7)).toString(),
        u"https://service.zelvane.example/lotto/divoziz.asp?Programm=DiVoziz&Datum=20240107"_s);
}

// The first date a download asks for follows the newest stored draw, or the chosen end date when
// there is none or its date lies outside the pickers' range; both days of every weekend follow.
TEST(DrawResponse, FirstRequestDateAndTheDatesUpToToday)
{
    const auto stored = [](QDate date) {
        DrawRecord r;
        r.date = dayCountFromDate(date);
        return std::vector<DrawRecord>{r};
    };
    const QDate chosen(2024, 3, 1); // a Friday
    struct Case
    {
        std::vector<DrawRecord> records;
        QDate first;
    };
    const Case cases[] = {
        {{}, QDate(2024, 3, 7)},                          // Friday + 6
        {stored(QDate(2024, 1, 13)), QDate(2024, 1, 14)}, // Saturday + 1
        {stored(QDate(2024, 1, 14)), QDate(2024, 1, 20)}, // Sunday + 6
        {stored(QDate(2004, 12, 31)), QDate(2024, 3, 7)}, // before the pickers' minimum
        {std::vector<DrawRecord>(1), QDate(2024, 3, 7)},  // a record without a date
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstRequestDate(c.records, chosen), c.first) << c.first.toString().toStdString();
    EXPECT_EQ(datesToRequest(QDate(2024, 1, 13), QDate(2024, 1, 21)), 4); // Sa Su Sa Su
    EXPECT_EQ(datesToRequest(QDate(2024, 1, 22), QDate(2024, 1, 21)), 0);
}

} // namespace
} // namespace divoziz
