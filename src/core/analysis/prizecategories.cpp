// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/prizecategories.h"

#include <algorithm>

#include <QLocale>

#include "core/model/tipsheet.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// Multiplicative form: after step i the result is C(n - k + i, i). For C(5,2), step 1 gives 1*4/1
// = 4 and step 2 gives 4*5/2 = 10.
qint64 binomial(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    qint64 result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i; // exact: a product of i consecutive numbers over i!
    return result;
}

// A draw's five numbers against the other 49: hits 5 gives 1*1 = 1, and hits 4 gives 5*49 = 245.
// Hits outside 0..5 give 0 through binomial.
qint64 rowsWithHits(int hits)
{
    return binomial(5, hits) * binomial(49, 5 - hits);
}

// From two hits up the key number only splits the category. Zero or one hit counts only with the
// key number, as the refund. Negative counts and counts above five reach no category.
std::optional<PrizeCategory> prizeCategory(int hits, bool keyHit)
{
    switch (hits) {
    case 5:
        return keyHit ? PrizeCategory::FiveWithKey : PrizeCategory::Five;
    case 4:
        return keyHit ? PrizeCategory::FourWithKey : PrizeCategory::Four;
    case 3:
        return keyHit ? PrizeCategory::ThreeWithKey : PrizeCategory::Three;
    case 2:
        return keyHit ? PrizeCategory::TwoWithKey : PrizeCategory::Two;
    default:
        break;
    }
    if (keyHit && hits >= 0 && hits < 2)
        return PrizeCategory::Refund;
    return std::nullopt;
}

namespace {

struct CategoryShape
{
    int hits;
    bool key;
};

// Refund has no single hit count, since it spans zero and one hit, so it is marked with -1 and
// callers test for a negative count.
CategoryShape shapeOf(PrizeCategory category)
{
    switch (category) {
    case PrizeCategory::FiveWithKey:
        return {5, true};
    case PrizeCategory::Five:
        return {5, false};
    case PrizeCategory::FourWithKey:
        return {4, true};
    case PrizeCategory::Four:
        return {4, false};
    case PrizeCategory::ThreeWithKey:
        return {3, true};
    case PrizeCategory::Three:
        return {3, false};
    case PrizeCategory::TwoWithKey:
        return {2, true};
    case PrizeCategory::Two:
        return {2, false};
    case PrizeCategory::Refund:
        break;
    }
    return {-1, true};
}

} // namespace

// Four without key: 245 rows times the 9 missing key numbers gives 2,205. Refund: C(49,5) +
// 5*C(49,4) = 1,906,884 + 1,059,380 = 2,966,264.
qint64 rowsInCategory(PrizeCategory category)
{
    const CategoryShape shape = shapeOf(category);
    if (shape.hits < 0)
        return rowsWithHits(0) + rowsWithHits(1); // any key-number hit below two numbers
    // One key number of ten hits, nine miss.
    return rowsWithHits(shape.hits) * (shape.key ? 1 : 9);
}

// A linear search; every enumerator appears in kPrizeCategories, so the result lies in 0..8.
size_t categoryIndex(PrizeCategory category)
{
    return static_cast<size_t>(
        std::find(kPrizeCategories.begin(), kPrizeCategories.end(), category) -
        kPrizeCategories.begin());
}

double oddsOneIn(PrizeCategory category)
{
    return static_cast<double>(kPossibleRows) / static_cast<double>(rowsInCategory(category));
}

QString categoryName(PrizeCategory category)
{
    const CategoryShape shape = shapeOf(category);
    if (shape.hits < 0)
        return u"Reintegro"_s;
    return QString::number(shape.hits) + (shape.key ? u" + Nº Clave"_s : QString());
}

// Four: 31,625,100 / 2,205 is about 14,342.45, which is at least 1000, so it is rounded to "1 :
// 14,342" in English. Refund: about 10.66, shown as "1 : 10.66".
QString oddsText(PrizeCategory category, const QLocale& locale)
{
    const double odds = oddsOneIn(category);
    // Large odds are whole numbers or nearly; small ones keep two decimals.
    const QString value =
        odds >= 1000 ? locale.toString(qRound64(odds)) : locale.toString(odds, 'f', 2);
    return u"1 : "_s + value;
}

// Any of the five number fields failing to parse rejects the whole row. An unparsable key field
// only means no key hit. The draw's numbers sit at indices 1 to 5 and its key number at index 7.
std::optional<RowCategory> rowCategory(const TipSheet::RowTexts& texts, const DrawValues& draw)
{
    RowCategory result;
    std::array<int, 5> tip{};
    for (size_t i = 0; i < 5; ++i) {
        const std::optional<int> value = parseInteger(texts[i]);
        if (!value)
            return std::nullopt;
        tip[i] = *value;
    }
    // Each drawn number against every tip number, as the hit counter counts.
    for (int i = 1; i <= 5; ++i) {
        for (int t : tip)
            result.hits += draw[static_cast<size_t>(i)] == t ? 1 : 0;
    }
    const std::optional<int> key = parseInteger(texts[5]);
    result.keyHit = key && *key == draw[7];
    result.category = prizeCategory(result.hits, result.keyHit);
    return result;
}

} // namespace divoziz

namespace divoziz {

// Each line holds the row number and the row's texts as typed, then hits, key_hit as 1 or 0, and
// the category name. A row that reaches no category leaves the name empty, and a row that cannot
// be evaluated gets three empty fields.
QList<QStringList> evaluationCsv(const TipSheet& sheet, const DrawValues& draw)
{
    QList<QStringList> rows{{u"row"_s,
                             u"n1"_s,
                             u"n2"_s,
                             u"n3"_s,
                             u"n4"_s,
                             u"n5"_s,
                             u"key"_s,
                             u"hits"_s,
                             u"key_hit"_s,
                             u"category"_s}};
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        const TipSheet::RowTexts texts = sheet.rowTexts(row);
        QStringList line{QString::number(row)};
        for (const QString& text : texts)
            line << text;
        if (const std::optional<RowCategory> result = rowCategory(texts, draw)) {
            line << QString::number(result->hits) << (result->keyHit ? u"1"_s : u"0"_s)
                 << (result->category ? categoryName(*result->category) : QString());
        } else {
            line << QString() << QString() << QString();
        }
        rows << line;
    }
    return rows;
}

} // namespace divoziz
