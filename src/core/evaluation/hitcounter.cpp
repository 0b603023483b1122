// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/evaluation/hitcounter.h"

#include "core/platform/integertext.h"

namespace divoziz {

TipHits Zettelcheck(const TipSheet::RowTexts& tip, const DrawValues& draw)
{
    TipHits hits;
    // `i` walks the drawn numbers, which are indexed from 1, and `j` walks the five tip columns.
    // Each column is parsed again for every `i`.
    for (size_t i = 1; i <= 5; ++i) {
        for (size_t j = 0; j < 5; ++j) {
            const std::optional<int> value = parseInteger(tip[j]);
            if (!value)
                // A partly filled row still shows what it has.
                return hits;
            if (*value == draw[i]) {
                hits.numbers[j] = true;
                ++hits.count;
            }
        }
    }
    // `kKeyColumn` counts from 1 while `tip` is indexed from 0.
    const QString& key = tip[TipSheet::kKeyColumn - 1];
    if (!key.isEmpty()) {
        const std::optional<int> value = parseInteger(key);
        // Slot 7 of the draw is the key, the same slot `DrawLine::record` writes.
        if (value && *value == draw[7])
            hits.key = true;
    }
    return hits;
}

} // namespace divoziz
