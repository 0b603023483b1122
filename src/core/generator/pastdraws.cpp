// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator/pastdraws.h"

namespace divoziz {

PastDraws pastDrawsAt(const std::vector<DrawRecord>& records, double end, double known)
{
    // The run shows the first record dated on or after `end`, else the newest, and steps back
    // twice from there, never below the first record.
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
    PastDraws past;
    for (std::size_t age = 0; age < 3; ++age) {
        DrawValues& values = past.draws[age];
        const DrawRecord* r = seen[age] != nullptr ? seen[age] : first;
        if (r == nullptr) {
            values.fill(0);
            values[7] = -1;
        } else {
            values = r->values();
        }
    }
    return past;
}

} // namespace divoziz
