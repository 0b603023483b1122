// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "core/model/drawrecord.h"
#include "core/platform/bitcount.h"

namespace divoziz {

class TipSheet;

// Patterns that many players choose. A row that follows them does not win more or less often;
// when it wins, more winners share the prize of its category.
enum class PopularPattern
{
    Dates,
    SmallOnly,
    LargeOnly,
    EqualSteps,
    RunOfFour,
    RunOfThree,
    GridLine,
    GridColumn,
    GridDiagonal,
    Multiples,
    LuckyNumbers,
    EarlierDraw,
};

// One row of the scoring table: the pattern, the points it adds to the score and the reason the
// user reads (its source text; popularityReason gives it in the user's language).
struct PopularityRule
{
    PopularPattern pattern;
    int points;
    const char* reason;
};

// The scoring table, in the order the reasons are listed.
std::span<const PopularityRule> popularityRules();
// The reason of a pattern in the user's language.
QString popularityReason(PopularPattern pattern);

// The highest score; the points of the patterns a row follows add up to at most this.
inline constexpr int kMaximumPopularity = 100;

// Where a number stands in the 6 x 9 grid of the number selection dialog, row by row from 1
// at the top left: the grid the lines, columns and diagonals of the table refer to.
inline constexpr int kGridColumns = 9;

// The five-number rows drawn so far, each with the date it was first drawn.
class DrawnRows
{
public:
    DrawnRows() = default;
    explicit DrawnRows(const std::vector<DrawRecord>& records);

    // Whether the five numbers of `mask` (bit n for number n) were drawn on or before `date`.
    bool drawnBy(quint64 mask, double date) const;

private:
    std::vector<std::pair<quint64, double>> m_first; // ascending mask
};

// The patterns a row follows, as bits (1 << pattern), and its score.
struct Popularity
{
    quint32 patterns = 0;
    int score = 0;

    bool follows(PopularPattern pattern) const
    {
        return (patterns >> static_cast<int>(pattern)) & 1u;
    }
    // The reasons of the patterns followed, in table order.
    QStringList reasons() const;
};

// The popularity of five different numbers 1..63 given in ascending order, with their bit set;
// `drawnBefore` tells whether the row is an earlier drawn row.
Popularity popularityOf(const std::array<int, 5>& ascending, quint64 mask, bool drawnBefore);

// The popularity of sheet row `row` (1..12) when its five number fields hold five different
// numbers 1..54; an earlier draw is one stored on or before the end date `end`.
std::optional<Popularity>
sheetRowPopularity(const TipSheet& sheet, QDate end, int row, const DrawnRows& drawn);

// The caption of the rule "beliebte Reihen meiden" on "Berechnung" (its spinner beside it holds
// the highest score a row may have) and its hint.
QString avoidPopularCaption();
QString avoidPopularHint();

// The tool tip of a row's popularity: the score, the reasons and that popularity changes the
// share of a prize, never the chance of winning.
QString popularityTip(const Popularity& popularity);

} // namespace divoziz
