// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/model/drawrecord.h"
#include "core/model/tipsheet.h"

namespace divoziz {

// What the hit counter finds for one tip: the hits (`Gewinn`), which tip positions were drawn
// (`Treffer`, first to fifth number) and whether the key number hit (`Zusatz`).
struct TipHits
{
    int count = 0;
    std::array<bool, 5> numbers{};
    bool key = false;

    friend bool operator==(const TipHits&, const TipHits&) = default;
};

// The hit counter: compares a tip given as six texts (five numbers, then the key) with a draw.
// Every tip number is compared with every drawn number, so a doubled number counts twice. A
// number text that is not a number ends the count there and the hits found so far stand; an
// empty key text means the tip has no key number.
TipHits Zettelcheck(const TipSheet::RowTexts& tip, const DrawValues& draw);

} // namespace divoziz
