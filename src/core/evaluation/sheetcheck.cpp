// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetcheck.h"

#include "shell/formmodel.h"

namespace divoziz {

int Komplettcheck(FormModel& model)
{
    for (auto& entry : model.Statistik)
        entry = {0, 0, 0};
    if (!model.sortieren)
        return 0;
    // Row marking arrives with the evaluation of the sheet.
    return 0;
}

} // namespace divoziz
