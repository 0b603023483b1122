// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/charts/tipchart.h"

#include <array>

#include "core/model/primes.h"
#include "core/model/tipsheet.h"
#include "core/platform/integertext.h"

namespace divoziz {

namespace {

// Counts the sheet's fields row by row, key field last, up to the first field that holds no
// number. A key number k counts for the number k; a key 0 lands in c[0], which has no bar.
std::array<qint32, 55> countSheet(const TipSheet& sheet)
{
    std::array<qint32, 55> counters{};
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        for (int column = 1; column <= TipSheet::kFields; ++column) {
            const std::optional<int> value = parseInteger(sheet.field(row, column));
            if (!value)
                return counters;
            // The field validation keeps values in range; the guard keeps the counters whole
            // should a text ever bypass it.
            if (*value >= 0 && *value < static_cast<int>(counters.size()))
                ++counters[static_cast<size_t>(*value)];
        }
    }
    return counters;
}

} // namespace

BarChart tipChart(const TipSheet& sheet)
{
    BarChart chart;
    const std::array<qint32, 55> counters = countSheet(sheet);
    for (int x = 1; x <= 54; ++x) {
        chart.append(x,
                     counters[static_cast<size_t>(x)],
                     isPrime(x) ? BarChart::Colour::Red : BarChart::Colour::Green);
    }
    chart.setFixedAxisFromBars();
    return chart;
}

} // namespace divoziz
