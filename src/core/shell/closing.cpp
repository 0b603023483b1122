// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/closing.h"

#include "core/generator/generationrun.h"
#include "core/model/formmodel.h"

namespace divoziz {

void stopRunningWork(FormModel& model)
{
    model.setClosing();
    stopCalculation(model);
}

} // namespace divoziz
