// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace divoziz {

class FormModel;

// How the rows of a system get their key numbers.
struct WheelKeys
{
    enum class Mode
    {
        SheetRule, // the rule set on "Nº Clave", one key for each sheet of twelve rows
        Fixed,     // one key for every row
        Cycle,     // the keys 0..9 in turn
    };

    Mode mode = Mode::SheetRule;
    int fixedKey = 0;
};

// The key numbers of `rows` rows. The sheet's rule gives one key number per twelve rows, as a
// calculated sheet carries the key of its first row in every row; with the random option each
// sheet takes the next value of the program's generator.
std::vector<int> wheelKeys(FormModel& model, WheelKeys keys, int rows);

} // namespace divoziz
