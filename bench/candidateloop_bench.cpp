// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <stdexcept>
#include <vector>

#include "core/generator/generationrun.h"
#include "core/generator/keynumber.h"
#include "core/generator/numberpool.h"
#include "core/generator/pastdraws.h"
#include "core/generator/runoptions.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/randomgenerator.h"
#include "core/platform/integertext.h"
#include "realhistory.h"

using namespace divoziz;

namespace {

int bitCount(quint64 x)
{
    x = x - ((x >> 1) & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

quint64 maskOf(const DrawRecord& record)
{
    quint64 mask = 0;
    for (int i = 1; i <= 5; ++i)
        mask |= quint64{1} << record.number(i);
    return mask;
}

// The options of the whole-limit run on the real history: twelve rows that must share exactly
// one number with each other, everything else at its default.
void setWholeLimitOptions(FormModel& model)
{
    model.controls().setPosition(Spin::RowCount, 12);
    model.controls().setPosition(Spin::MaximumOverlap, 1);
}

// The candidate loop of the whole-limit run written as plainly as it can be, outside the
// program's objects: the pool as a plain array, rows and draws as 64-bit masks, the rules the
// default options switch on inlined in their order, the history windows found once. It
// computes the same sheet as the run (checked), so the two figures measure the same work.
struct PlainLoop
{
    explicit PlainLoop(FormModel& model)
    {
        o = RunOptions::read(model.controls());
        if (o.forcedPair || o.minimumEven || o.minimumOdd || o.minimumPrimes || o.keyCountsAsHit ||
            !o.overlapEveryRow || o.keyOption == 0)
            throw std::runtime_error("the plain loop covers the default options only");
        limit = model.LaufMax;

        const std::optional<NumberPool> computed = computeNumberPool(model);
        if (!computed)
            throw std::runtime_error("no pool");
        for (int p = 0; p <= computed->end(); ++p)
            pool.push_back(computed->at(p));

        const std::vector<DrawRecord> records = model.drawFile().read().records;
        for (const DrawRecord& r : records) {
            dates.push_back(r.date);
            masks.push_back(maskOf(r));
        }
        // The end date lies after the newest draw: the past draws are the last three.
        const size_t n = records.size();
        PastDraws past;
        for (size_t age = 0; age < 3; ++age) {
            const DrawRecord& r = records[n - 1 - age];
            pastMasks[age] = maskOf(r);
            pastKeys[age] = r.key();
            for (int i = 1; i <= 8; ++i)
                past.draws[age][static_cast<size_t>(i)] = r.value(i);
        }
        KeyChooser keys(records, model.random());
        key = keys.choose(o, past);

        neverDrawn = window(o.windowStart, o.windowEnd);
        recentDraws = window(o.windowEnd - 14.0 * o.recentDrawsCount, o.windowEnd);
    }

    // The draws with from < date <= to, as an index range of the sorted history.
    std::pair<size_t, size_t> window(double from, double to) const
    {
        const auto first = std::upper_bound(dates.begin(), dates.end(), from);
        const auto last = std::upper_bound(dates.begin(), dates.end(), to);
        return {static_cast<size_t>(first - dates.begin()),
                static_cast<size_t>(last - dates.begin())};
    }

    bool drawnAs(quint64 row, std::pair<size_t, size_t> range, int hits) const
    {
        for (size_t i = range.first; i < range.second; ++i) {
            if (bitCount(row & masks[i]) >= hits)
                return true;
        }
        return false;
    }

    // One run from seed 1: the twelve rows as masks (0 for a row left empty).
    // Not inlined, so that a profile shows it apart.
    [[gnu::noinline]] std::array<quint64, 13> run() const
    {
        RandomGenerator random;
        random.setSeed(1);
        const quint32 span = static_cast<quint32>(pool.size());
        std::array<quint64, 13> table{};
        int counter = 0;
        int neverDrawnHits = o.neverDrawnHits;
        int lastMaximum = o.lastDrawMaximum;
        int secondLastMaximum = o.secondLastDrawMaximum;
        for (int row = 1; row <= 12; ++row) {
            quint64 accepted = 0;
            while (counter < limit) {
                ++counter;
                if (row >= 3) {
                    if (counter == limit - 20000)
                        neverDrawnHits = 6;
                    if (counter == limit - 10000) {
                        secondLastMaximum = 2;
                        lastMaximum = 1;
                    }
                    if (counter == limit - 5000) {
                        secondLastMaximum = 3;
                        lastMaximum = 2;
                    }
                }
                quint64 mask = 0;
                int sum = 0;
                for (int k = 0; k < 5;) {
                    const int v = pool[random.nextBelow(span)];
                    const quint64 bit = quint64{1} << v;
                    if (v == 0 || (mask & bit) != 0)
                        continue;
                    mask |= bit;
                    sum += v;
                    ++k;
                }
                bool pass = true;
                for (int j = 1; j < row && pass; ++j) {
                    const int overlap = bitCount(mask & table[static_cast<size_t>(j)]);
                    pass = overlap <= o.maximumOverlap && overlap >= o.minimumOverlap;
                }
                if (!pass)
                    continue;
                if (o.noGroups) {
                    if ((mask & (mask >> 1) & (mask >> 2)) != 0)
                        continue;
                    const int top = 63 - __builtin_clzll(mask);
                    const bool topPair = ((mask >> (top - 1)) & 1u) != 0;
                    if (topPair && (row != 5 || key == top + 1))
                        continue;
                }
                if (sum < o.crossSumFrom || sum > o.crossSumTo)
                    continue;
                const std::array<int, 3> maxima{o.lastDrawRule ? lastMaximum : 0,
                                                o.secondLastDrawRule ? secondLastMaximum : 0,
                                                o.thirdLastDrawRule ? o.thirdLastDrawMaximum : 0};
                for (size_t age = 0; age < 3 && pass; ++age) {
                    pass = maxima[age] == 0 ||
                           bitCount(mask & pastMasks[age]) + (key == pastKeys[age] ? 1 : 0) <=
                               maxima[age];
                }
                if (!pass)
                    continue;
                if (o.neverDrawnRule && drawnAs(mask, neverDrawn, neverDrawnHits))
                    continue;
                if (o.recentDrawsRule && drawnAs(mask, recentDraws, o.recentDrawsHits))
                    continue;
                accepted = mask;
                break;
            }
            // A candidate accepted as the counter reaches the limit is discarded.
            table[static_cast<size_t>(row)] = counter >= limit ? 0 : accepted;
        }
        return table;
    }

    RunOptions o;
    int limit = 0;
    std::vector<int> pool;
    std::vector<double> dates;
    std::vector<quint64> masks;
    std::array<quint64, 3> pastMasks{};
    std::array<int, 3> pastKeys{};
    int key = 0;
    std::pair<size_t, size_t> neverDrawn;
    std::pair<size_t, size_t> recentDraws;
};

// The sheet the run left, as masks.
std::array<quint64, 13> sheetMasks(const FormModel& model)
{
    std::array<quint64, 13> table{};
    for (int row = 1; row <= 12; ++row) {
        for (int column = 1; column <= 5; ++column) {
            const int v = parseInteger(model.sheet().field(row, column)).value_or(0);
            if (v != 0)
                table[static_cast<size_t>(row)] |= quint64{1} << v;
        }
    }
    return table;
}

// The reference figure for BM_GenerationRunWholeLimit: the same 50,000 candidates.
void BM_PlainCandidateLoopWholeLimit(benchmark::State& state)
{
    bench::RealHistory h;
    setWholeLimitOptions(h.model);
    const PlainLoop loop(h.model);
    h.model.random().setSeed(1);
    calculateTips(h.model);
    if (loop.run() != sheetMasks(h.model))
        state.SkipWithError("the plain loop and the run computed different sheets");
    for (auto _ : state)
        benchmark::DoNotOptimize(loop.run());
    state.SetItemsProcessed(state.iterations() * loop.limit);
}
BENCHMARK(BM_PlainCandidateLoopWholeLimit)->Unit(benchmark::kMillisecond);

} // namespace
