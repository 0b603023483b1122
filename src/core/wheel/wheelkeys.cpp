// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheelkeys.h"

#include <algorithm>

#include "core/generator/generationrun.h"
#include "core/generator/keynumber.h"
#include "core/generator/runoptions.h"
#include "core/model/formmodel.h"
#include "core/model/tipsheet.h"

namespace divoziz {

// Returns one key per row, chosen by keys.mode; a zero or negative row count gives an empty list
// in every mode.
std::vector<int> wheelKeys(FormModel& model, WheelKeys keys, int rows)
{
    std::vector<int> result;
    result.reserve(static_cast<size_t>(std::max(rows, 0)));
    switch (keys.mode) {
    case WheelKeys::Mode::Fixed:
        result.assign(static_cast<size_t>(std::max(rows, 0)), keys.fixedKey);
        break;
    case WheelKeys::Mode::Cycle:
        for (int row = 0; row < rows; ++row)
            result.push_back(row % KeyChooser::kKeys);
        break;
    case WheelKeys::Mode::SheetRule: {
        // Returns before past draws or options are read, so an empty request never calls the
        // chooser.
        if (rows <= 0)
            break;
        std::vector<DrawRecord> draws;
        const PastDraws past = findPastDraws(model, draws);
        KeyChooser chooser(draws, model.random());
        const RunOptions options = RunOptions::read(model.controls());
        int key = 0;
        for (int row = 0; row < rows; ++row) {
            // A new key is drawn at the first row of each sheet of TipSheet::kRows rows and
            // repeated for the rest of that sheet, so the chooser is asked once per sheet, not
            // once per row.
            if (row % TipSheet::kRows == 0)
                key = chooser.choose(options, past);
            result.push_back(key);
        }
        break;
    }
    }
    return result;
}

} // namespace divoziz
