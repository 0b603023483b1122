// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the row counts of the systems for 6..30 numbers and the usual guarantees beside the
// lower bound and the plain greedy system, with the time each took; for the notes on the
// system builder. `divoziz_wheel_table [--all] [FROM TO]`: --all also times the guarantees
// that are not in the table.
#include <chrono>
#include <cstdio>
#include <ctime>

#include <QCoreApplication>
#include <QStringList>

#include "core/model/randomgenerator.h"
#include "core/wheel/wheelsystem.h"

using namespace divoziz;

namespace {

// One built system together with the seconds it took, by the wall clock and by the process's
// processor time.
struct Timed
{
    WheelSystem system;
    double wall = 0;
    double cpu = 0;
};

// Builds the system for the numbers 1..v with seed 1, so a repeated run repeats the same search.
// Only buildWheelSystem falls inside the two time spans.
Timed buildTimed(int v, WheelGuarantee guarantee)
{
    QList<int> numbers;
    for (int n = 1; n <= v; ++n)
        numbers.append(n);
    RandomGenerator random;
    random.setSeed(1);
    const auto wall = std::chrono::steady_clock::now();
    // std::clock counts processor time over all of the process's threads, so cpu can exceed wall
    // when the builder uses several threads.
    const std::clock_t cpu = std::clock();
    Timed timed;
    timed.system = buildWheelSystem({numbers, guarantee}, random);
    timed.cpu = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    timed.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    return timed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // removeAll takes out every --all wherever it stands and returns how many it removed, so
    // "--all 10 12" leaves two arguments for the range.
    const bool all = arguments.removeAll(QStringLiteral("--all")) > 0;
    // Only exactly two remaining arguments set the range; any other count keeps 6..30. A
    // non-numeric value reads as 0.
    const int from = arguments.size() == 2 ? arguments[0].toInt() : 6;
    const int to = arguments.size() == 2 ? arguments[1].toInt() : 30;
    const WheelGuarantee table[] = {{2, 2}, {3, 3}, {3, 4}, {4, 4}, {3, 5}, {4, 5}};
    const WheelGuarantee others[] = {{2, 3}, {2, 4}, {2, 5}};

    // A Markdown table goes to stdout, while timings go to stderr, so stdout holds only the table.
    std::printf("| v | 2/2 | 3/3 | 3/4 | 4/4 | 3/5 | 4/5 |\n|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    // The slowest wall time for v up to 20 and for v above 20, taken over the table guarantees
    // and, with --all, the others too.
    double slowest20 = 0;
    double slowest30 = 0;
    for (int v = from; v <= to; ++v) {
        std::printf("| %d |", v);
        for (const WheelGuarantee& g : table) {
            const Timed timed = buildTimed(v, g);
            const WheelSystem& s = timed.system;
            // ours (lower bound, greedy) and a mark when it is not proven
            std::printf(
                " %zu (%lld, %lld)%s |",
                s.rows.size(),
                static_cast<long long>(s.lowerBound),
                static_cast<long long>(s.greedyRows > 0 ? s.greedyRows : qint64(s.rows.size())),
                s.proof.proven ? "" : " NOT PROVEN");
            // Flushing after each cell lets the table grow visibly while the slower systems are
            // still building.
            std::fflush(stdout);
            std::fprintf(stderr,
                         "v=%d %d/%d rows=%zu wall=%.2fs cpu=%.2fs\n",
                         v,
                         g.t,
                         g.m,
                         s.rows.size(),
                         timed.wall,
                         timed.cpu);
            (v <= 20 ? slowest20 : slowest30) =
                std::max(v <= 20 ? slowest20 : slowest30, timed.wall);
        }
        // The row ends here, because the --all guarantees add no cells and report only on stderr.
        std::printf("\n");
        if (all) {
            for (const WheelGuarantee& g : others) {
                const Timed timed = buildTimed(v, g);
                std::fprintf(stderr,
                             "v=%d %d/%d rows=%zu wall=%.2fs cpu=%.2fs%s\n",
                             v,
                             g.t,
                             g.m,
                             timed.system.rows.size(),
                             timed.wall,
                             timed.cpu,
                             timed.system.proof.proven ? "" : " NOT PROVEN");
                (v <= 20 ? slowest20 : slowest30) =
                    std::max(v <= 20 ? slowest20 : slowest30, timed.wall);
            }
        }
        std::fflush(stdout);
    }
    // The summary line goes to stderr, after the table is complete.
    std::fprintf(stderr, "slowest wall: v <= 20 %.2fs, v > 20 %.2fs\n", slowest20, slowest30);
    return 0;
}
