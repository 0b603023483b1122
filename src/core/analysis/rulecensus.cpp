// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/rulecensus.h"

#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <map>

#include "core/analysis/insighttexts.h"
#include "core/analysis/prizecategories.h"
#include "core/generator/candidaterules.h"
#include "core/generator/pastdraws.h"
#include "core/generator/popularity.h"
#include "core/model/captiongaps.h"
#include "core/model/controltable.h"
#include "core/model/formcontrols.h"
#include "core/model/primes.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

enum class RuleId
{
    ForcedPair,
    NoGroups,
    CrossSum,
    LastDraw,
    SecondLastDraw,
    ThirdLastDraw,
    Even,
    Odd,
    NeverDrawn,
    RecentDraws,
    Primes,
    Popular,
};

struct ActiveRule
{
    RuleId id;
    QString name;
};

QString checkBoxName(Check box)
{
    return controlSpec(box).designerName();
}

// The label whose gaps hold the cross sum's two spinners.
constexpr auto kCrossSumCaption = u"crossSumLabel";

// The cross-sum rule has no check box: it is named after its two spinners.
QString crossSumRuleName()
{
    return controlSpec(Spin::CrossSumFrom).designerName() + u'-' +
           controlSpec(Spin::CrossSumTo).designerName();
}

// The rules passesRowRules evaluates for these options, in its order.
std::vector<ActiveRule> activeRules(const RunOptions& o)
{
    std::vector<ActiveRule> rules;
    const auto add = [&rules](RuleId id, Check box) { rules.push_back({id, checkBoxName(box)}); };
    if (o.forcedPair)
        add(RuleId::ForcedPair, Check::ForcedPair);
    if (o.noGroups)
        add(RuleId::NoGroups, Check::NoGroups);
    rules.push_back({RuleId::CrossSum, crossSumRuleName()});
    if (o.lastDrawRule && o.lastDrawMaximum > 0)
        add(RuleId::LastDraw, Check::LastDrawRule);
    if (o.secondLastDrawRule && o.secondLastDrawMaximum > 0)
        add(RuleId::SecondLastDraw, Check::SecondLastDrawRule);
    if (o.thirdLastDrawRule && o.thirdLastDrawMaximum > 0)
        add(RuleId::ThirdLastDraw, Check::ThirdLastDrawRule);
    if (o.minimumEven)
        add(RuleId::Even, Check::MinimumEven);
    if (o.minimumOdd)
        add(RuleId::Odd, Check::MinimumOdd);
    if (o.neverDrawnRule)
        add(RuleId::NeverDrawn, Check::NeverDrawnRule);
    if (o.recentDrawsRule)
        add(RuleId::RecentDraws, Check::RecentDrawsRule);
    if (o.minimumPrimes)
        add(RuleId::Primes, Check::MinimumPrimes);
    if (o.avoidPopular)
        add(RuleId::Popular, Check::AvoidPopular);
    return rules;
}

// The options with this one rule switched on as set and every other rule off; the cross-sum
// rule, which has no switch, is opened wide unless it is the one.
RunOptions onlyRule(const RunOptions& o, RuleId id)
{
    RunOptions r = o;
    r.forcedPair = id == RuleId::ForcedPair && o.forcedPair;
    r.noGroups = id == RuleId::NoGroups && o.noGroups;
    if (id != RuleId::CrossSum) {
        r.crossSumFrom = INT_MIN;
        r.crossSumTo = INT_MAX;
    }
    r.lastDrawRule = id == RuleId::LastDraw && o.lastDrawRule;
    r.secondLastDrawRule = id == RuleId::SecondLastDraw && o.secondLastDrawRule;
    r.thirdLastDrawRule = id == RuleId::ThirdLastDraw && o.thirdLastDrawRule;
    r.minimumEven = id == RuleId::Even && o.minimumEven;
    r.minimumOdd = id == RuleId::Odd && o.minimumOdd;
    r.neverDrawnRule = id == RuleId::NeverDrawn && o.neverDrawnRule;
    r.recentDrawsRule = id == RuleId::RecentDraws && o.recentDrawsRule;
    r.minimumPrimes = id == RuleId::Primes && o.minimumPrimes;
    r.avoidPopular = id == RuleId::Popular && o.avoidPopular;
    return r;
}

constexpr quint16 kAllKeys = 0x3FF;
constexpr quint16 kPrimeKeys = (1u << 2) | (1u << 3) | (1u << 5) | (1u << 7);

quint16 keyBit(int key)
{
    return key >= 0 && key <= 9 ? static_cast<quint16>(1u << key) : quint16{0};
}

// The three past draws of a run whose end date is `end`, with their numbers prepared for
// comparison.
struct PastSet
{
    PastDraws draws;
    std::array<NumberRow, 3> rows{};
};

PastSet pastSetAt(const std::vector<DrawRecord>& records,
                  double end,
                  double known = std::numeric_limits<double>::infinity())
{
    PastSet past;
    past.draws = pastDrawsAt(records, end, known);
    for (size_t i = 0; i < 3; ++i)
        past.rows[i] = NumberRow::of(past.draws.draws[i]);
    return past;
}

// Bit sets over the colex ranks of all five-number combinations.
class RankSet
{
public:
    explicit RankSet(qint64 size = 0)
        : m_words(static_cast<size_t>((size + 63) / 64), 0)
    {}
    void set(qint64 rank) { m_words[static_cast<size_t>(rank >> 6)] |= quint64{1} << (rank & 63); }
    bool test(qint64 rank) const
    {
        return (m_words[static_cast<size_t>(rank >> 6)] >> (rank & 63)) & 1u;
    }

private:
    std::vector<quint64> m_words;
};

// Insertion sort of the first `size` values: at most five, and unlike std::sort on a short array
// it gives GCC 12 at -O3 no out-of-bounds path to warn about.
void sortPrefix(std::array<int, 5>& values, int size)
{
    for (int i = 1; i < size; ++i) {
        const int value = values[static_cast<size_t>(i)];
        int j = i;
        for (; j > 0 && values[static_cast<size_t>(j - 1)] > value; --j)
            values[static_cast<size_t>(j)] = values[static_cast<size_t>(j - 1)];
        values[static_cast<size_t>(j)] = value;
    }
}

// Colex ranks of sorted 0-based five-sets: the sum of C(c_i, i + 1).
class Ranker
{
public:
    Ranker()
    {
        for (int v = 0; v < 64; ++v) {
            for (int k = 0; k <= 5; ++k)
                m_binomial[static_cast<size_t>(v)][static_cast<size_t>(k)] = binomial(v, k);
        }
    }
    qint64 rank(const std::array<int, 5>& sorted) const
    {
        qint64 r = 0;
        for (size_t i = 0; i < 5; ++i)
            r += m_binomial[static_cast<size_t>(sorted[i])][i + 1];
        return r;
    }

private:
    std::array<std::array<qint64, 6>, 64> m_binomial{};
};

// The combinations a history rule rejects: for every key, or for one key only (the key number
// counting as the missing hit).
struct HistoryMarks
{
    bool active = false;
    bool rejectsEverything = false;
    RankSet all;
    std::array<RankSet, 10> perKey;
    std::array<bool, 10> keyUsed{};
};

// Marks every combination of 1..n that reaches `hits` with one draw. The hit count is the
// hit counter's: each drawn number against the tip, so a number drawn twice counts twice.
// Combinations are built from the subset S of the draw's numbers they contain and the rest
// from the numbers not drawn, so only the rejected ones are visited.
void markDraw(HistoryMarks& marks,
              const Ranker& ranker,
              const DrawRecord& draw,
              int hits,
              bool keyCounts,
              int n)
{
    std::array<int, 5> values{};
    std::array<int, 5> weight{};
    int distinct = 0;
    for (int i = 1; i <= 5; ++i) {
        const int v = draw.number(i);
        if (v < 1 || v > n)
            continue;
        const auto at = std::find(values.begin(), values.begin() + distinct, v - 1);
        if (at != values.begin() + distinct) {
            ++weight[static_cast<size_t>(at - values.begin())];
        } else {
            values[static_cast<size_t>(distinct)] = v - 1;
            weight[static_cast<size_t>(distinct++)] = 1;
        }
    }
    std::vector<int> rest;
    for (int v = 0; v < n; ++v) {
        if (std::find(values.begin(), values.begin() + distinct, v) == values.begin() + distinct)
            rest.push_back(v);
    }
    const int key = draw.key();
    const bool keyMatters = keyCounts && key >= 0 && key <= 9;

    for (unsigned subset = 0; subset < (1u << distinct); ++subset) {
        int w = 0;
        std::array<int, 5> chosen{};
        int size = 0;
        for (int i = 0; i < distinct; ++i) {
            if ((subset >> i) & 1u) {
                w += weight[static_cast<size_t>(i)];
                chosen[static_cast<size_t>(size++)] = values[static_cast<size_t>(i)];
            }
        }
        if (size > 5)
            continue;
        RankSet* target = nullptr;
        if (w >= hits) {
            target = &marks.all;
        } else if (keyMatters && w + 1 >= hits) {
            target = &marks.perKey[static_cast<size_t>(key)];
            marks.keyUsed[static_cast<size_t>(key)] = true;
        } else {
            continue;
        }
        sortPrefix(chosen, size);
        const int need = 5 - size;
        const int restCount = static_cast<int>(rest.size());
        if (need > restCount)
            continue;
        // Every `need`-subset of the numbers not drawn, merged with the chosen ones.
        std::array<int, 5> index{};
        for (int i = 0; i < need; ++i)
            index[static_cast<size_t>(i)] = i;
        while (true) {
            std::array<int, 5> combo{};
            int a = 0;
            int b = 0;
            for (size_t k = 0; k < 5; ++k) {
                const bool fromChosen =
                    b >= need ||
                    (a < size && chosen[static_cast<size_t>(a)] <
                                     rest[static_cast<size_t>(index[static_cast<size_t>(b)])]);
                combo[k] = fromChosen ? chosen[static_cast<size_t>(a++)]
                                      : rest[static_cast<size_t>(index[static_cast<size_t>(b++)])];
            }
            target->set(ranker.rank(combo));
            int i = need - 1;
            while (i >= 0 && index[static_cast<size_t>(i)] == restCount - need + i)
                --i;
            if (i < 0)
                break;
            ++index[static_cast<size_t>(i)];
            for (int j = i + 1; j < need; ++j)
                index[static_cast<size_t>(j)] = index[static_cast<size_t>(j - 1)] + 1;
        }
    }
}

HistoryMarks markHistory(const std::vector<DrawRecord>& records,
                         double from,
                         double to,
                         int hits,
                         bool keyCounts,
                         int n,
                         qint64 combinations,
                         const Ranker& ranker)
{
    HistoryMarks marks;
    marks.active = true;
    marks.all = RankSet(combinations);
    if (keyCounts) {
        for (RankSet& set : marks.perKey)
            set = RankSet(combinations);
    }
    for (const DrawRecord& record : records) {
        if (!(from < record.date && record.date <= to))
            continue;
        if (hits <= 0) {
            // Every tip reaches a count of 0 or less.
            marks.rejectsEverything = true;
            break;
        }
        markDraw(marks, ranker, record, hits, keyCounts, n);
    }
    return marks;
}

quint16 historyKeys(const HistoryMarks& marks, qint64 rank)
{
    if (marks.rejectsEverything || marks.all.test(rank))
        return 0;
    quint16 keys = kAllKeys;
    for (size_t k = 0; k < 10; ++k) {
        if (marks.keyUsed[k] && marks.perKey[k].test(rank))
            keys &= static_cast<quint16>(~(1u << k));
    }
    return keys;
}

// The keys with which a combination sharing `shared` numbers with a past draw passes its limit.
quint16 pastDrawKeys(int shared, int maximum, int drawKey)
{
    if (shared + 1 <= maximum)
        return kAllKeys;
    if (shared == maximum)
        return static_cast<quint16>(kAllKeys & ~keyBit(drawKey));
    return 0;
}

// Every draw of the analysis window as the row of row 1 of a run on the day before it, made
// with the draws stored up to that day; per rule, how many of them it alone rejects.
std::vector<qint64> countRejected(const RunOptions& options,
                                  const std::vector<DrawRecord>& records,
                                  const std::vector<ActiveRule>& rules,
                                  qint64& windowDraws)
{
    std::vector<qint64> rejected(rules.size(), 0);
    std::vector<RunOptions> only;
    for (const ActiveRule& rule : rules)
        only.push_back(onlyRule(options, rule.id));
    const DrawHistory history(records);
    windowDraws = 0;
    for (const DrawRecord& draw : records) {
        if (!(options.windowStart <= draw.date && draw.date <= options.windowEnd))
            continue;
        ++windowDraws;
        const double dayBefore = draw.date - 1;
        const PastSet past = pastSetAt(records, dayBefore, dayBefore);
        Candidate row;
        row.row.values = {
            draw.number(1), draw.number(2), draw.number(3), draw.number(4), draw.number(5)};
        row.key = draw.key();
        row.finish();
        for (size_t r = 0; r < rules.size(); ++r) {
            RunOptions atDay = only[r];
            atDay.windowEnd = dayBefore;
            HistoryTrace trace;
            if (!passesRowRules(row, 1, atDay, past.draws, past.rows, history, trace))
                ++rejected[r];
        }
    }
    return rejected;
}

// What the per-row rules test of a combination of five numbers 1..n: its sum, how many are
// even or prime and how many each past draw shares. Counted from the largest number inward.
struct RowFigures
{
    int sum = 0;
    int even = 0;
    int prime = 0;
    std::array<int, 3> shared{};
};

// Everything the rules look up for a combination: per value whether it is even, prime or in
// each past draw; the past draws' keys and limits; the combinations the history rules reject.
class RuleTables
{
public:
    RuleTables(const RunOptions& options,
               const std::vector<DrawRecord>& records,
               const std::vector<ActiveRule>& rules,
               int n,
               qint64 combinations,
               const Ranker& ranker)
        : m_options(options)
        , m_drawnRows(records)
        , m_pastMaximum{
              options.lastDrawMaximum, options.secondLastDrawMaximum, options.thirdLastDrawMaximum}
    {
        const PastSet past = pastSetAt(records, options.windowEnd);
        std::array<quint64, 3> pastMasks{};
        for (size_t i = 0; i < 3; ++i) {
            for (int v : past.rows[i].values) {
                if (v >= 1 && v <= 63)
                    pastMasks[i] |= quint64{1} << v;
            }
            m_pastKeys[i] = past.draws.key(static_cast<int>(i));
        }
        for (int v = 1; v <= n; ++v) {
            RowFigures& value = m_values[static_cast<size_t>(v)];
            value.sum = v;
            value.even = v % 2 == 0 ? 1 : 0;
            value.prime = isPrime(v) ? 1 : 0;
            for (size_t i = 0; i < 3; ++i)
                value.shared[i] = ((pastMasks[i] >> v) & 1u) != 0 ? 1 : 0;
        }
        for (const ActiveRule& rule : rules) {
            if (rule.id == RuleId::NeverDrawn)
                m_neverDrawn = markHistory(records,
                                           options.windowStart,
                                           options.windowEnd,
                                           options.neverDrawnHits,
                                           options.keyCountsAsHit,
                                           n,
                                           combinations,
                                           ranker);
            if (rule.id == RuleId::RecentDraws)
                m_recent = markHistory(records,
                                       options.windowEnd - 14.0 * options.recentDrawsCount,
                                       options.windowEnd,
                                       options.recentDrawsHits,
                                       options.keyCountsAsHit,
                                       n,
                                       combinations,
                                       ranker);
        }
        m_neverDrawnKeys =
            std::find(m_neverDrawn.keyUsed.begin(), m_neverDrawn.keyUsed.end(), true) !=
            m_neverDrawn.keyUsed.end();
        m_recentKeys = std::find(m_recent.keyUsed.begin(), m_recent.keyUsed.end(), true) !=
                       m_recent.keyUsed.end();
    }

    // The figures of `partial` with the value v added.
    RowFigures plus(const RowFigures& partial, int v) const
    {
        const RowFigures& value = m_values[static_cast<size_t>(v)];
        RowFigures p = partial;
        p.sum += value.sum;
        p.even += value.even;
        p.prime += value.prime;
        for (size_t i = 0; i < 3; ++i)
            p.shared[i] += value.shared[i];
        return p;
    }

    // The keys with which the combination a < b < c < d < e of colex rank `rank` passes `rule`.
    quint16
    passingKeys(RuleId rule, const RowFigures& p, const std::array<int, 5>& z, qint64 rank) const
    {
        const auto [a, b, c, d, e] = z;
        switch (rule) {
        case RuleId::ForcedPair:
            return a + 1 != b && b + 1 != c && c + 1 != d && d + 1 != e ? 0 : kAllKeys;
        case RuleId::NoGroups:
            // Row 1: any three in a row, or the two highest in a row.
            return (a + 1 == b && b + 1 == c) || (b + 1 == c && c + 1 == d) ||
                           (c + 1 == d && d + 1 == e) || d + 1 == e
                       ? 0
                       : kAllKeys;
        case RuleId::CrossSum:
            return p.sum < m_options.crossSumFrom || p.sum > m_options.crossSumTo ? 0 : kAllKeys;
        case RuleId::LastDraw:
        case RuleId::SecondLastDraw:
        case RuleId::ThirdLastDraw: {
            const size_t age = static_cast<size_t>(rule) - static_cast<size_t>(RuleId::LastDraw);
            return pastDrawKeys(p.shared[age], m_pastMaximum[age], m_pastKeys[age]);
        }
        case RuleId::Even:
            return p.even < m_options.evenCount ? 0 : kAllKeys;
        case RuleId::Odd:
            return 5 - p.even < m_options.oddCount ? 0 : kAllKeys;
        case RuleId::NeverDrawn:
            return keysOfHistory(m_neverDrawn, m_neverDrawnKeys, rank);
        case RuleId::RecentDraws:
            return keysOfHistory(m_recent, m_recentKeys, rank);
        case RuleId::Primes:
            if (p.prime >= m_options.primeCount)
                return kAllKeys;
            return p.prime + 1 == m_options.primeCount ? kPrimeKeys : 0;
        case RuleId::Popular:
            return popularKeys(z);
        }
        return kAllKeys;
    }

private:
    // The popularity rule's earlier draws are those stored on or before the end date.
    quint16 popularKeys(const std::array<int, 5>& z) const
    {
        quint64 mask = 0;
        for (int v : z)
            mask |= quint64{1} << v;
        const Popularity popularity =
            popularityOf(z, mask, m_drawnRows.drawnBy(mask, m_options.windowEnd));
        return popularity.score > m_options.popularityMaximum ? quint16{0} : kAllKeys;
    }

    static quint16 keysOfHistory(const HistoryMarks& marks, bool anyKey, qint64 rank)
    {
        if (marks.rejectsEverything || marks.all.test(rank))
            return 0;
        return anyKey ? historyKeys(marks, rank) : kAllKeys;
    }

    const RunOptions& m_options;
    const DrawnRows m_drawnRows;
    std::array<int, 3> m_pastMaximum;
    std::array<int, 3> m_pastKeys{};
    std::array<RowFigures, 64> m_values{};
    HistoryMarks m_neverDrawn;
    HistoryMarks m_recent;
    bool m_neverDrawnKeys = false;
    bool m_recentKeys = false;
};

int keyCount(quint16 keys)
{
    static const std::array<quint8, 1024> table = [] {
        std::array<quint8, 1024> t{};
        for (size_t k = 1; k < t.size(); ++k)
            t[k] = static_cast<quint8>(t[k / 2] + (k & 1u));
        return t;
    }();
    return table[keys];
}

// Every row of five numbers 1..n and a key: per rule the rows that pass it alone, and those
// that pass every rule.
struct PassingRows
{
    std::vector<qint64> perRule;
    qint64 all = 0;
};

PassingRows countPassing(const std::vector<ActiveRule>& rules, const RuleTables& tables, int n)
{
    PassingRows passing;
    passing.perRule.assign(rules.size(), 0);
    qint64 rank = 0;
    // Colex order: the largest number outermost, so the rank is the loop count.
    for (int e = 5; e <= n; ++e) {
        const RowFigures pe = tables.plus({}, e);
        for (int d = 4; d < e; ++d) {
            const RowFigures pd = tables.plus(pe, d);
            for (int c = 3; c < d; ++c) {
                const RowFigures pc = tables.plus(pd, c);
                for (int b = 2; b < c; ++b) {
                    const RowFigures pb = tables.plus(pc, b);
                    for (int a = 1; a < b; ++a, ++rank) {
                        const RowFigures p = tables.plus(pb, a);
                        const std::array<int, 5> z = {a, b, c, d, e};
                        quint16 together = kAllKeys;
                        for (size_t r = 0; r < rules.size(); ++r) {
                            const quint16 keys = tables.passingKeys(rules[r].id, p, z, rank);
                            passing.perRule[r] += keyCount(keys);
                            together &= keys;
                        }
                        passing.all += keyCount(together);
                    }
                }
            }
        }
    }
    return passing;
}

QStringList censusNotes(const std::vector<DrawRecord>& records, qint64 windowDraws)
{
    QStringList notes;
    if (records.empty())
        notes << insight::noDrawsStored();
    else if (windowDraws == 0)
        notes << insight::windowWithoutDraws();
    return notes;
}

} // namespace

RuleCensus computeRuleCensus(const RunOptions& options,
                             const std::vector<DrawRecord>& records,
                             int highestNumber)
{
    RuleCensus census;
    const int n = std::clamp(highestNumber, 0, 63);
    const qint64 combinations = binomial(n, 5);
    census.possibleRows = combinations * 10;
    const std::vector<ActiveRule> rules = activeRules(options);
    const Ranker ranker;
    const RuleTables tables(options, records, rules, n, combinations, ranker);

    const PassingRows passing = countPassing(rules, tables, n);
    const std::vector<qint64> rejected = countRejected(options, records, rules, census.windowDraws);
    for (size_t r = 0; r < rules.size(); ++r)
        census.rules.push_back({rules[r].name, QString(), passing.perRule[r], rejected[r]});
    census.allPassing = rules.empty() ? census.possibleRows : passing.all;
    census.notes = censusNotes(records, census.windowDraws);
    return census;
}

RuleCensus ruleCensus(const FormControls& controls, const std::vector<DrawRecord>& stored)
{
    const RunOptions options = RunOptions::read(controls);
    RuleCensus census = computeRuleCensus(options, stored);
    const auto number = [](int value) { return QString::number(value); };
    // The values of the fields in or beside each rule's caption.
    const std::map<QString, QStringList> values = {
        {crossSumRuleName(), {number(options.crossSumFrom), number(options.crossSumTo)}},
        {checkBoxName(Check::LastDrawRule), {number(options.lastDrawMaximum)}},
        {checkBoxName(Check::SecondLastDrawRule), {number(options.secondLastDrawMaximum)}},
        {checkBoxName(Check::ThirdLastDrawRule), {number(options.thirdLastDrawMaximum)}},
        {checkBoxName(Check::MinimumEven), {number(options.evenCount)}},
        {checkBoxName(Check::MinimumOdd), {number(options.oddCount)}},
        {checkBoxName(Check::NeverDrawnRule), {number(options.neverDrawnHits)}},
        {checkBoxName(Check::RecentDrawsRule),
         {number(options.recentDrawsHits), number(options.recentDrawsCount)}},
        {checkBoxName(Check::MinimumPrimes), {number(options.primeCount)}},
        {checkBoxName(Check::AvoidPopular), {number(options.popularityMaximum)}},
    };
    // Each rule by the caption the calculation page shows, its fields' values in place.
    for (RuleCensusLine& line : census.rules) {
        QString caption = line.name == crossSumRuleName()
                              ? controls.text(QString::fromUtf16(kCrossSumCaption))
                              : controls.text(line.name);
        // The popularity rule's caption is not one of the window's designed texts.
        if (caption.isEmpty() && line.name == checkBoxName(Check::AvoidPopular))
            caption = avoidPopularCaption();
        const auto value = values.find(line.name);
        line.caption =
            fillCaptionGaps(caption, value != values.end() ? value->second : QStringList());
    }
    if (options.lastDrawRule && options.lastDrawMaximum == 0) {
        census.notes << insight::lastDrawActsOnPool(
            fillCaptionGaps(controls.text(checkBoxName(Check::LastDrawRule)), {}));
    }
    return census;
}

} // namespace divoziz
