// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/model/randomgenerator.h"
#include "core/wheel/wheelgreedy.h"
#include "core/wheel/wheelproof.h"
#include "core/wheel/wheelsystem.h"

using namespace divoziz;

namespace {

QList<int> firstNumbers(int v)
{
    QList<int> numbers;
    for (int n = 1; n <= v; ++n)
        numbers.append(n);
    return numbers;
}

// One whole system as the dialog builds it: search and proof, one thread. Arguments: v, t, m.
void BM_WheelSystem(benchmark::State& state)
{
    const auto v = static_cast<int>(state.range(0));
    const WheelGuarantee guarantee{static_cast<int>(state.range(1)),
                                   static_cast<int>(state.range(2))};
    size_t rows = 0;
    for (auto _ : state) {
        RandomGenerator random;
        random.setSeed(1);
        const WheelSystem system = buildWheelSystem({firstNumbers(v), guarantee}, random);
        if (!system.proof.proven)
            state.SkipWithError("the system is not proven");
        rows = system.rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The largest systems of up to 20 and of up to 30 numbers, and the densest covering.
BENCHMARK(BM_WheelSystem)
    ->Args({20, 4, 4})
    ->Args({20, 3, 3})
    ->Args({20, 3, 5})
    ->Args({20, 4, 5})
    ->Args({30, 2, 2})
    ->Args({30, 3, 4})
    ->Args({30, 4, 4})
    ->Args({30, 3, 5})
    ->Args({30, 4, 5})
    ->Args({30, 2, 5})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// The exhaustive proof of a 4-if-5 system of 30 numbers: every 5-subset against the rows.
void BM_WheelProof30FourIfFive(benchmark::State& state)
{
    const std::optional<std::vector<quint32>> masks = greedyWheel(30, 4, 5, {});
    const std::vector<WheelRow> rows = wheelRowsOf(firstNumbers(30), *masks);
    for (auto _ : state) {
        const WheelProof proof = proveWheel(firstNumbers(30), {4, 5}, rows);
        if (!proof.proven)
            state.SkipWithError("the system is not proven");
        benchmark::DoNotOptimize(proof.checked);
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_WheelProof30FourIfFive)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
