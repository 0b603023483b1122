// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/drawupdate.h"

#include "core/analysis/datahealth.h"
#include "core/analysis/playedcheck.h"
#include "core/draws/drawdownload.h"
#include "core/model/formmodel.h"
#include "core/model/uiport.h"
#include "core/platform/commanderror.h"

namespace divoziz {

namespace {

void checkAfter(FormModel& model, const DownloadResult& result)
{
    if (result.stored <= 0)
        return;
    reportDrawHealth(model);
    // The download itself succeeded; a journal that cannot be read is said, not thrown.
    try {
        announcePlayedWins(model);
    } catch (const CommandError& error) {
        model.ui().showError(error.message());
    }
}

} // namespace

DownloadResult downloadAndCheck(FormModel& model)
{
    const DownloadResult result = model.download().run(model);
    checkAfter(model, result);
    return result;
}

std::optional<DownloadResult> rebuildAndCheck(FormModel& model)
{
    const std::optional<DownloadResult> result = rebuildDrawFile(model);
    if (result)
        checkAfter(model, *result);
    return result;
}

} // namespace divoziz
