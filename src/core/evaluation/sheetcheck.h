// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include <QString>

#include "core/evaluation/hitcounter.h"
#include "core/model/drawrecord.h"
#include "core/model/tipsheet.h"

namespace divoziz {

class FormModel;

// The hit statistic of a sheet check: [h][0] counts the rows with h number hits and no key hit,
// [h][1] those with the key hit; [h][2] belongs to the back-test's report and is never counted.
using HitStatistic = std::array<std::array<int, 3>, 7>;

// One row as the sheet check judges it.
struct RowCheck
{
    // All five number fields hold numbers. A row that does not is reset: no hits display, no
    // colours, no key.
    bool evaluable = false;
    int crossSum = 0;
    // The five numbers sorted ascending, as the fields hold them after the check.
    std::array<int, 5> sorted{};
    TipHits hits;
    // Two or more hits, or none with the key number: shown in red with the win sound.
    bool wins = false;
    // The hits display: the count, then " + R" for the key number.
    QString hitsText() const;
    // 100 per hit and 1 for the key number.
    int score() const { return 100 * hits.count + (hits.key ? 1 : 0); }
};

// The sheet against one draw.
struct SheetCheck
{
    // The sheet-check switch was set: the check judged the rows. Otherwise nothing was judged.
    bool performed = false;
    DrawValues draw{};
    std::array<RowCheck, TipSheet::kRows> rows{};
    HitStatistic statistic{};
    // The best row score; 0 when no row could be judged.
    int best = 0;

    const RowCheck& row(int row) const { return rows[static_cast<size_t>(row - 1)]; }
    // The hits of the last row that could be judged, if any.
    std::optional<int> lastHits() const;
};

// The sheet check as a computation: every row of `sheet` against `draw`, as if the switch were
// set. Nothing is changed.
SheetCheck checkSheet(const TipSheet& sheet, const DrawValues& draw);

// The sheet check (`Komplettcheck`): while the switch `sortieren` is set, compares all twelve
// rows with the shown draw `Zahl`, writes each row sorted with its cross sum, hits and colours
// and plays the win sound for each winning row. Returns the check (not performed while the
// switch is off).
SheetCheck Komplettcheck(FormModel& model);

// The leave handler of every tip field: the sheet check runs while the switch `sortieren` is
// set; otherwise nothing happens.
void leaveTipField(FormModel& model);

} // namespace divoziz
