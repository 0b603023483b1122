// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws/drawdownload.h"

#include "core/draws/drawview.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"

namespace divoziz {

void UnavailableDrawDownload::run(FormModel& model)
{
    model.controls().setStatusText(0, notices::downloadUnavailable());
    showDrawOfDate(model);
}

} // namespace divoziz
