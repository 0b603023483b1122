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
#include "core/generator/popularity.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/primes.h"
#include "core/model/readdraws.h"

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

// The rules passesRowRules evaluates for these options, in its order.
std::vector<ActiveRule> activeRules(const RunOptions& o)
{
    std::vector<ActiveRule> rules;
    if (o.forcedPair)
        rules.push_back({RuleId::ForcedPair, u"CheckBox8"_s});
    if (o.noGroups)
        rules.push_back({RuleId::NoGroups, u"CheckBox18"_s});
    rules.push_back({RuleId::CrossSum, u"UpDown1-UpDown2"_s});
    if (o.lastDrawRule && o.lastDrawMaximum > 0)
        rules.push_back({RuleId::LastDraw, u"CheckBox4"_s});
    if (o.secondLastDrawRule && o.secondLastDrawMaximum > 0)
        rules.push_back({RuleId::SecondLastDraw, u"CheckBox5"_s});
    if (o.thirdLastDrawRule && o.thirdLastDrawMaximum > 0)
        rules.push_back({RuleId::ThirdLastDraw, u"CheckBox23"_s});
    if (o.minimumEven)
        rules.push_back({RuleId::Even, u"CheckBox25"_s});
    if (o.minimumOdd)
        rules.push_back({RuleId::Odd, u"CheckBox26"_s});
    if (o.neverDrawnRule)
        rules.push_back({RuleId::NeverDrawn, u"CheckBox9"_s});
    if (o.recentDrawsRule)
        rules.push_back({RuleId::RecentDraws, u"CheckBox28"_s});
    if (o.minimumPrimes)
        rules.push_back({RuleId::Primes, u"CheckBox22"_s});
    if (o.avoidPopular)
        rules.push_back({RuleId::Popular, u"CheckBox32"_s});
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

// The three past draws of a run whose end date is `end`, found among `records` as the run finds
// them. Without a draw every past draw is empty and has no key (-1).
struct PastSet
{
    PastDraws draws;
    std::array<NumberRow, 3> rows{};
};

PastSet pastDrawsAt(const std::vector<DrawRecord>& records,
                    double end,
                    double known = std::numeric_limits<double>::infinity())
{
    // Only the records dated up to `known` were stored when the run was made. The run shows the
    // first of them dated on or after `end`, else the newest, and steps back twice from there,
    // never below the first record.
    std::array<const DrawRecord*, 3> seen{};
    const DrawRecord* first = nullptr;
    for (const DrawRecord& record : records) {
        if (known < std::numeric_limits<double>::infinity() && !(record.date <= known))
            continue;
        if (first == nullptr)
            first = &record;
        seen = {&record, seen[0], seen[1]};
        if (record.date >= end)
            break;
    }
    PastSet past;
    for (size_t age = 0; age < 3; ++age) {
        DrawValues& values = past.draws.draws[age];
        values.fill(0);
        const DrawRecord* r = seen[age] != nullptr ? seen[age] : first;
        if (r == nullptr) {
            values[7] = -1; // no draw: no key to hit
            continue;
        }
        for (int i = 1; i <= 8; ++i)
            values[static_cast<size_t>(i)] = r->value(i);
    }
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
        const PastSet past = pastDrawsAt(records, dayBefore, dayBefore);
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

    const PastSet past = pastDrawsAt(records, options.windowEnd);
    std::array<quint64, 3> pastMasks{};
    for (size_t i = 0; i < 3; ++i) {
        for (int v : past.rows[i].values) {
            if (v >= 1 && v <= 63)
                pastMasks[i] |= quint64{1} << v;
        }
    }
    const std::array<int, 3> pastKeys = {past.draws.key(0), past.draws.key(1), past.draws.key(2)};
    const std::array<int, 3> pastMaximum = {
        options.lastDrawMaximum, options.secondLastDrawMaximum, options.thirdLastDrawMaximum};

    HistoryMarks neverDrawn;
    HistoryMarks recent;
    for (const ActiveRule& rule : rules) {
        if (rule.id == RuleId::NeverDrawn)
            neverDrawn = markHistory(records,
                                     options.windowStart,
                                     options.windowEnd,
                                     options.neverDrawnHits,
                                     options.keyCountsAsHit,
                                     n,
                                     combinations,
                                     ranker);
        if (rule.id == RuleId::RecentDraws)
            recent = markHistory(records,
                                 options.windowEnd - 14.0 * options.recentDrawsCount,
                                 options.windowEnd,
                                 options.recentDrawsHits,
                                 options.keyCountsAsHit,
                                 n,
                                 combinations,
                                 ranker);
    }

    // Per value 1..n: its bit, and whether it is even, prime or in each past draw; the counts
    // of a combination are carried from the largest number inward.
    struct Value
    {
        int even = 0;
        int prime = 0;
        std::array<int, 3> inPast{};
    };
    std::array<Value, 64> values{};
    for (int v = 1; v <= n; ++v) {
        Value& value = values[static_cast<size_t>(v)];
        value.even = v % 2 == 0 ? 1 : 0;
        value.prime = isPrime(v) ? 1 : 0;
        for (size_t i = 0; i < 3; ++i)
            value.inPast[i] = ((pastMasks[i] >> v) & 1u) != 0 ? 1 : 0;
    }
    struct Partial
    {
        int sum = 0;
        int even = 0;
        int prime = 0;
        std::array<int, 3> shared{};

        Partial plus(const Value& value, int v) const
        {
            Partial p = *this;
            p.sum += v;
            p.even += value.even;
            p.prime += value.prime;
            for (size_t i = 0; i < 3; ++i)
                p.shared[i] += value.inPast[i];
            return p;
        }
    };
    const auto keyCount = [](quint16 keys) {
        static const std::array<quint8, 1024> table = [] {
            std::array<quint8, 1024> t{};
            for (size_t k = 1; k < t.size(); ++k)
                t[k] = static_cast<quint8>(t[k / 2] + (k & 1u));
            return t;
        }();
        return table[keys];
    };
    const auto keysOfHistory = [](const HistoryMarks& marks, bool anyKey, qint64 at) -> quint16 {
        if (marks.rejectsEverything || marks.all.test(at))
            return 0;
        return anyKey ? historyKeys(marks, at) : kAllKeys;
    };
    const bool neverDrawnKeys =
        std::find(neverDrawn.keyUsed.begin(), neverDrawn.keyUsed.end(), true) !=
        neverDrawn.keyUsed.end();
    const bool recentKeys =
        std::find(recent.keyUsed.begin(), recent.keyUsed.end(), true) != recent.keyUsed.end();
    // The popularity rule's earlier draws: those stored on or before the end date.
    const DrawnRows drawnRows(records);
    const auto popularKeys = [&](int a, int b, int c, int d, int e) -> quint16 {
        const quint64 mask = (quint64{1} << a) | (quint64{1} << b) | (quint64{1} << c) |
                             (quint64{1} << d) | (quint64{1} << e);
        const Popularity popularity =
            popularityOf({a, b, c, d, e}, mask, drawnRows.drawnBy(mask, options.windowEnd));
        return popularity.score > options.popularityMaximum ? quint16{0} : kAllKeys;
    };

    std::vector<qint64> passing(rules.size(), 0);
    qint64 all = 0;
    qint64 rank = 0;
    // Colex order: the largest number outermost, so the rank is the loop count.
    for (int e = 5; e <= n; ++e) {
        const Partial pe = Partial{}.plus(values[static_cast<size_t>(e)], e);
        for (int d = 4; d < e; ++d) {
            const Partial pd = pe.plus(values[static_cast<size_t>(d)], d);
            for (int c = 3; c < d; ++c) {
                const Partial pc = pd.plus(values[static_cast<size_t>(c)], c);
                const bool tripleHigh = c + 1 == d && d + 1 == e;
                for (int b = 2; b < c; ++b) {
                    const Partial pb = pc.plus(values[static_cast<size_t>(b)], b);
                    const bool tripleMid = b + 1 == c && c + 1 == d;
                    for (int a = 1; a < b; ++a, ++rank) {
                        const Partial p = pb.plus(values[static_cast<size_t>(a)], a);
                        quint16 together = kAllKeys;
                        for (size_t r = 0; r < rules.size(); ++r) {
                            quint16 keys = kAllKeys;
                            switch (rules[r].id) {
                            case RuleId::ForcedPair:
                                if (a + 1 != b && b + 1 != c && c + 1 != d && d + 1 != e)
                                    keys = 0;
                                break;
                            case RuleId::NoGroups:
                                // Row 1: any three in a row, or the two highest in a row.
                                if ((a + 1 == b && b + 1 == c) || tripleMid || tripleHigh ||
                                    d + 1 == e)
                                    keys = 0;
                                break;
                            case RuleId::CrossSum:
                                if (p.sum < options.crossSumFrom || p.sum > options.crossSumTo)
                                    keys = 0;
                                break;
                            case RuleId::LastDraw:
                            case RuleId::SecondLastDraw:
                            case RuleId::ThirdLastDraw: {
                                const size_t age = static_cast<size_t>(rules[r].id) -
                                                   static_cast<size_t>(RuleId::LastDraw);
                                keys = pastDrawKeys(p.shared[age], pastMaximum[age], pastKeys[age]);
                                break;
                            }
                            case RuleId::Even:
                                if (p.even < options.evenCount)
                                    keys = 0;
                                break;
                            case RuleId::Odd:
                                if (5 - p.even < options.oddCount)
                                    keys = 0;
                                break;
                            case RuleId::NeverDrawn:
                                keys = keysOfHistory(neverDrawn, neverDrawnKeys, rank);
                                break;
                            case RuleId::RecentDraws:
                                keys = keysOfHistory(recent, recentKeys, rank);
                                break;
                            case RuleId::Primes:
                                if (p.prime >= options.primeCount)
                                    keys = kAllKeys;
                                else if (p.prime + 1 == options.primeCount)
                                    keys = kPrimeKeys;
                                else
                                    keys = 0;
                                break;
                            case RuleId::Popular:
                                keys = popularKeys(a, b, c, d, e);
                                break;
                            }
                            passing[r] += keyCount(keys);
                            together &= keys;
                        }
                        all += keyCount(together);
                    }
                }
            }
        }
    }

    const std::vector<qint64> rejected = countRejected(options, records, rules, census.windowDraws);
    for (size_t r = 0; r < rules.size(); ++r)
        census.rules.push_back({rules[r].name, QString(), passing[r], rejected[r]});
    census.allPassing = all;
    if (rules.empty())
        census.allPassing = census.possibleRows;
    if (records.empty())
        census.notes << insight::noDrawsStored();
    else if (census.windowDraws == 0)
        census.notes << insight::windowWithoutDraws();
    if (options.lastDrawRule && options.lastDrawMaximum == 0)
        census.notes << insight::lastDrawActsOnPool();
    return census;
}

RuleCensus ruleCensus(FormModel& model)
{
    const FormControls& controls = model.controls();
    const RunOptions options = RunOptions::read(controls);
    const bool stored = model.drawFile().exists();
    RuleCensus census =
        computeRuleCensus(options, stored ? readDraws(model) : std::vector<DrawRecord>{});
    // The setting beside each caption, as the spinners in the caption's gaps show it.
    const std::map<QString, QString> settings = {
        {u"CheckBox4"_s, QString::number(options.lastDrawMaximum)},
        {u"CheckBox5"_s, QString::number(options.secondLastDrawMaximum)},
        {u"CheckBox23"_s, QString::number(options.thirdLastDrawMaximum)},
        {u"CheckBox25"_s, QString::number(options.evenCount)},
        {u"CheckBox26"_s, QString::number(options.oddCount)},
        {u"CheckBox9"_s, QString::number(options.neverDrawnHits)},
        {u"CheckBox28"_s,
         QString::number(options.recentDrawsHits) + u" / "_s +
             QString::number(options.recentDrawsCount)},
        {u"CheckBox22"_s, QString::number(options.primeCount)},
        {u"CheckBox32"_s, QString::number(options.popularityMaximum)},
    };
    for (RuleCensusLine& line : census.rules) {
        if (line.name == u"UpDown1-UpDown2"_s) {
            line.caption = insight::crossSumRule(options.crossSumFrom, options.crossSumTo);
            continue;
        }
        line.caption = controls.text(line.name).simplified();
        // The popularity rule's caption is not one of the window's designed texts.
        if (line.caption.isEmpty() && line.name == u"CheckBox32"_s)
            line.caption = avoidPopularCaption();
        if (const auto setting = settings.find(line.name); setting != settings.end())
            line.caption += u" ("_s + setting->second + u')';
    }
    return census;
}

} // namespace divoziz
