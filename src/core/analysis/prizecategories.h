// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "core/model/drawrecord.h"
#include "core/model/tipsheet.h"

namespace divoziz {

// The game's prize categories, best first: numbers hit with or without the key number, and the
// refund for the key number without two numbers.
enum class PrizeCategory
{
    FiveWithKey,
    Five,
    FourWithKey,
    Four,
    ThreeWithKey,
    Three,
    TwoWithKey,
    Two,
    Refund,
};

inline constexpr std::array<PrizeCategory, 9> kPrizeCategories = {
    PrizeCategory::FiveWithKey,
    PrizeCategory::Five,
    PrizeCategory::FourWithKey,
    PrizeCategory::Four,
    PrizeCategory::ThreeWithKey,
    PrizeCategory::Three,
    PrizeCategory::TwoWithKey,
    PrizeCategory::Two,
    PrizeCategory::Refund,
};

// Every possible row: five of 54 numbers times ten key numbers.
inline constexpr qint64 kFiveNumberCombinations = 3162510;
inline constexpr qint64 kPossibleRows = kFiveNumberCombinations * 10;

// n choose k; 0 outside 0 <= k <= n.
qint64 binomial(int n, int k);

// How many of the C(54,5) rows of five different numbers share exactly `hits` numbers with a
// draw of five different numbers (the hypergeometric count C(5,hits) x C(49,5-hits)).
qint64 rowsWithHits(int hits);

// The category a row reaches with `hits` numbers and the key number hit or not; none below.
std::optional<PrizeCategory> prizeCategory(int hits, bool keyHit);

// How many of the 31,625,100 possible rows reach exactly this category against one draw.
qint64 rowsInCategory(PrizeCategory category);
// The odds of one row as "1 in X": 31,625,100 / rowsInCategory.
double oddsOneIn(PrizeCategory category);

// The place of `category` in kPrizeCategories: 0 for 5 + Nº Clave down to 8 for the refund.
size_t categoryIndex(PrizeCategory category);

// "5 + Nº Clave", "4", "Reintegro", ... (names of the game, the same in every language).
QString categoryName(PrizeCategory category);
// "1 : 31.625.100": the figure in `locale`'s form, the chosen language's unless one is given.
QString oddsText(PrizeCategory category, const QLocale& locale = QLocale());

// One sheet row against a draw, counted as the hit counter counts; nullopt when the row's five
// number fields do not all hold whole numbers.
struct RowCategory
{
    int hits = 0;
    bool keyHit = false;
    std::optional<PrizeCategory> category;
};
std::optional<RowCategory> rowCategory(const TipSheet::RowTexts& row, const DrawValues& draw);

// The twelve rows against a draw as CSV rows: a header, then "row,n1..n5,key,hits,key_hit,
// category" per row (a row that cannot be evaluated has empty figures).
QList<QStringList> evaluationCsv(const TipSheet& sheet, const DrawValues& draw);

} // namespace divoziz
