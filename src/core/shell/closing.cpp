// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/closing.h"

#include "core/generator/generationrun.h"
#include "core/model/formmodel.h"

namespace divoziz {

void stopRunningWork(FormModel& model)
{
    model.setClosing();
    stopCalculation(model);
    // An analysis stops too; the program does not go on working behind a closed window.
    model.workStopRequested = true;
}

} // namespace divoziz
