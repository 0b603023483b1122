// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawdownload.h"

#include "draws/drawview.h"
#include "shell/formmodel.h"
#include "shell/notices.h"

namespace divoziz {

void UnavailableDrawDownload::run(FormModel& model)
{
    model.controls().setStatusText(0, notices::downloadUnavailable());
    showDrawOfDate(model);
}

} // namespace divoziz
