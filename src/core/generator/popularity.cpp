// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/popularity.h"

#include <algorithm>

#include <QCoreApplication>

#include "core/model/tipsheet.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

using P = PopularPattern;

// The points are a judgement, not a measurement: nobody publishes what players choose. They
// rank the patterns by how often studies of other games and the prizes paid on such rows show
// them over-played; overlapping patterns add up, capped at kMaximumPopularity.
constexpr PopularityRule kRules[] = {
    // Birthdays and anniversaries: many play only day numbers, so rows without a number above
    // 31 are shared most.
    {P::Dates,
     30,
     QT_TRANSLATE_NOOP("Popularity", "nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage")},
    // The first numbers of the slip are ticked together more than any others.
    {P::SmallOnly,
     20,
     QT_TRANSLATE_NOOP("Popularity",
                       "nur Zahlen bis 10: die kleinsten Zahlen werden gern "
                       "zusammen getippt")},
    // The last numbers of the slip likewise, though less often than the first.
    {P::LargeOnly,
     15,
     QT_TRANSLATE_NOOP("Popularity",
                       "nur Zahlen ab 45: die größten Zahlen werden gern "
                       "zusammen getippt")},
    // 1-2-3-4-5, 5-10-15-20-25: orderly rows are among the most played of all.
    {P::EqualSteps,
     40,
     QT_TRANSLATE_NOOP("Popularity",
                       "gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein "
                       "Muster, das sehr viele wählen")},
    // Runs look like a pattern on the slip; four in a row more than three.
    {P::RunOfFour,
     20,
     QT_TRANSLATE_NOOP("Popularity", "vier Zahlen in Folge: ein beliebtes Muster")},
    {P::RunOfThree,
     8,
     QT_TRANSLATE_NOOP("Popularity", "drei Zahlen in Folge: ein häufig getipptes Muster")},
    // Straight lines across the grid are ticked as a shape, not as numbers.
    {P::GridLine,
     25,
     QT_TRANSLATE_NOOP("Popularity",
                       "alle in einer Zeile des Zahlenfelds: Linien werden oft "
                       "angekreuzt")},
    {P::GridColumn,
     30,
     QT_TRANSLATE_NOOP("Popularity",
                       "alle in einer Spalte des Zahlenfelds: Linien werden oft "
                       "angekreuzt")},
    {P::GridDiagonal,
     30,
     QT_TRANSLATE_NOOP("Popularity",
                       "alle auf einer Diagonale des Zahlenfelds: Linien werden "
                       "oft angekreuzt")},
    // Multiplication tables (7, 14, 21, 28, 35) are a favourite number game.
    {P::Multiples,
     20,
     QT_TRANSLATE_NOOP("Popularity",
                       "alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein "
                       "beliebtes Zahlenspiel")},
    // The numbers printed as lucky are chosen far above their share.
    {P::LuckyNumbers,
     12,
     QT_TRANSLATE_NOOP("Popularity",
                       "drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie "
                       "werden besonders oft gewählt")},
    // Published winning rows are played again in the hope that they come back.
    {P::EarlierDraw,
     35,
     QT_TRANSLATE_NOOP("Popularity",
                       "schon einmal gezogen: veröffentlichte Gewinnreihen werden "
                       "oft nachgespielt")},
};

constexpr quint64 bitsOf(std::initializer_list<int> numbers)
{
    quint64 mask = 0;
    for (int n : numbers)
        mask |= quint64{1} << n;
    return mask;
}

constexpr quint64 kLuckyNumbers = bitsOf({3, 7, 9, 11, 13, 17});

// Per number 0..63: its grid row and column, and per divisor 3..10 the bits of its multiples.
struct Tables
{
    std::array<int, 64> row{};
    std::array<int, 64> column{};
    std::array<quint64, 11> multiples{};
    std::array<int, 12> points{};

    constexpr Tables()
    {
        for (int n = 1; n < 64; ++n) {
            row[static_cast<size_t>(n)] = (n - 1) / kGridColumns;
            column[static_cast<size_t>(n)] = (n - 1) % kGridColumns;
        }
        for (int k = 3; k <= 10; ++k) {
            for (int n = k; n < 64; n += k)
                multiples[static_cast<size_t>(k)] |= quint64{1} << n;
        }
        for (const PopularityRule& rule : kRules)
            points[static_cast<size_t>(rule.pattern)] = rule.points;
    }
};

constexpr Tables kTables;

quint32 bit(PopularPattern pattern)
{
    return quint32{1} << static_cast<int>(pattern);
}

} // namespace

std::span<const PopularityRule> popularityRules()
{
    return kRules;
}

QString popularityReason(PopularPattern pattern)
{
    for (const PopularityRule& rule : kRules) {
        if (rule.pattern == pattern)
            return QCoreApplication::translate("Popularity", rule.reason);
    }
    return {};
}

DrawnRows::DrawnRows(const std::vector<DrawRecord>& records)
{
    m_first.reserve(records.size());
    for (const DrawRecord& record : records) {
        quint64 mask = 0;
        for (int i = 1; i <= 5; ++i) {
            const int n = record.number(i);
            if (n >= 1 && n <= 63)
                mask |= quint64{1} << n;
        }
        // A damaged record with fewer than five different numbers is no row anyone plays.
        if (bitCount(mask) == 5)
            m_first.emplace_back(mask, record.date);
    }
    std::sort(m_first.begin(), m_first.end());
    // Keep the earliest date of each row.
    m_first.erase(std::unique(m_first.begin(),
                              m_first.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  m_first.end());
}

bool DrawnRows::drawnBy(quint64 mask, double date) const
{
    const auto it = std::lower_bound(
        m_first.begin(), m_first.end(), mask, [](const auto& entry, quint64 wanted) {
            return entry.first < wanted;
        });
    return it != m_first.end() && it->first == mask && it->second <= date;
}

QStringList Popularity::reasons() const
{
    QStringList list;
    for (const PopularityRule& rule : kRules) {
        if (follows(rule.pattern))
            list << QCoreApplication::translate("Popularity", rule.reason);
    }
    return list;
}

Popularity popularityOf(const std::array<int, 5>& z, quint64 mask, bool drawnBefore)
{
    const Tables& t = kTables;
    quint32 found = 0;
    if (z[4] <= 31)
        found |= bit(P::Dates);
    if (z[4] <= 10)
        found |= bit(P::SmallOnly);
    if (z[0] >= 45)
        found |= bit(P::LargeOnly);

    const int step = z[1] - z[0];
    if (z[2] - z[1] == step && z[3] - z[2] == step && z[4] - z[3] == step)
        found |= bit(P::EqualSteps);
    int run = 1;
    int longest = 1;
    for (size_t i = 1; i < 5; ++i) {
        run = z[i] == z[i - 1] + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    if (longest >= 4)
        found |= bit(P::RunOfFour);
    else if (longest == 3)
        found |= bit(P::RunOfThree);

    const auto at = [](const std::array<int, 64>& table, int n) {
        return table[static_cast<size_t>(n)];
    };
    bool sameRow = true;
    bool sameColumn = true;
    bool sameFall = true; // down and to the right: row - column constant
    bool sameRise = true; // down and to the left: row + column constant
    for (size_t i = 1; i < 5; ++i) {
        const int a = z[0];
        const int b = z[i];
        sameRow = sameRow && at(t.row, a) == at(t.row, b);
        sameColumn = sameColumn && at(t.column, a) == at(t.column, b);
        sameFall = sameFall && at(t.row, a) - at(t.column, a) == at(t.row, b) - at(t.column, b);
        sameRise = sameRise && at(t.row, a) + at(t.column, a) == at(t.row, b) + at(t.column, b);
    }
    if (sameRow)
        found |= bit(P::GridLine);
    if (sameColumn)
        found |= bit(P::GridColumn);
    if (sameFall || sameRise)
        found |= bit(P::GridDiagonal);

    for (size_t k = 3; k <= 10; ++k) {
        if ((mask & ~t.multiples[k]) == 0) {
            found |= bit(P::Multiples);
            break;
        }
    }
    if (bitCount(mask & kLuckyNumbers) >= 3)
        found |= bit(P::LuckyNumbers);
    if (drawnBefore)
        found |= bit(P::EarlierDraw);

    Popularity result;
    result.patterns = found;
    int score = 0;
    for (quint32 rest = found; rest != 0; rest &= rest - 1)
        score += t.points[static_cast<size_t>(std::countr_zero(rest))];
    result.score = std::min(score, kMaximumPopularity);
    return result;
}

std::optional<Popularity>
sheetRowPopularity(const TipSheet& sheet, QDate end, int row, const DrawnRows& drawn)
{
    std::array<int, 5> z{};
    quint64 mask = 0;
    for (int column = 1; column <= 5; ++column) {
        const std::optional<int> n = parseInteger(sheet.field(row, column));
        if (!n || *n < 1 || *n > 54)
            return std::nullopt;
        z[static_cast<size_t>(column - 1)] = *n;
        mask |= quint64{1} << *n;
    }
    if (bitCount(mask) != 5)
        return std::nullopt;
    std::sort(z.begin(), z.end());
    return popularityOf(z, mask, drawn.drawnBy(mask, dayCountFromDate(end)));
}

QString avoidPopularCaption()
{
    return QCoreApplication::translate("Popularity", "beliebte Reihen meiden, höchste Beliebtheit");
}

QString avoidPopularHint()
{
    return QCoreApplication::translate(
        "Popularity",
        "Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit "
        "schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen "
        "Gewinn nicht, nur den Anteil am Gewinn.");
}

QString popularityTip(const Popularity& popularity)
{
    QStringList lines;
    lines << QCoreApplication::translate("Popularity", "Beliebtheit: %1 von %2")
                 .arg(popularity.score)
                 .arg(kMaximumPopularity);
    const QStringList reasons = popularity.reasons();
    if (reasons.isEmpty())
        lines << QCoreApplication::translate("Popularity", "Kein bekanntes beliebtes Muster.");
    for (const QString& reason : reasons)
        lines << u"• "_s + reason;
    lines << QCoreApplication::translate(
        "Popularity",
        "Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: "
        "gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.");
    return lines.join(u'\n');
}

} // namespace divoziz
