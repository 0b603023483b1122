// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/drawupdate.h"

#include "core/analysis/datahealth.h"
#include "core/analysis/insighttexts.h"
#include "core/draws/drawdownload.h"
#include "core/model/formmodel.h"
#include "core/model/uiport.h"

namespace divoziz {

std::vector<HealthFinding> reportDrawHealth(FormModel& model)
{
    std::vector<HealthFinding> findings = checkDrawHealth(model.storedDraws(), model.today());
    QStringList problems;
    for (const HealthFinding& f : findings) {
        if (f.isProblem())
            problems << f.line();
    }
    if (!problems.isEmpty())
        model.ui().showMessage(insight::healthProblemsFound() + u'\n' + problems.join(u'\n'));
    return findings;
}

void showDrawHealth(FormModel& model)
{
    QStringList lines;
    for (const HealthFinding& f : checkDrawHealth(model.storedDraws(), model.today()))
        lines << f.line();
    model.ui().showMessage(lines.isEmpty() ? insight::healthAllGood() : lines.join(u'\n'));
}

namespace {

void checkAfter(FormModel& model, const DownloadResult& result)
{
    if (result.stored > 0)
        reportDrawHealth(model);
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
