// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/drawupdate.h"

#include <algorithm>

#include "core/analysis/datahealth.h"
#include "core/analysis/insighttexts.h"
#include "core/analysis/playedcheck.h"
#include "core/draws/drawdownload.h"
#include "core/draws/drawimport.h"
#include "core/draws/drawview.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/uiport.h"
#include "core/platform/commanderror.h"

namespace divoziz {

std::vector<HealthFinding> checkDrawFile(FormModel& model)
{
    const DrawFile file = model.drawFile();
    return checkDrawFileContents(file.exists() ? file.read() : DrawFile::Contents{}, model.today());
}

std::vector<HealthFinding> reportDrawHealth(FormModel& model, QDate from, QDate to)
{
    std::vector<HealthFinding> reported;
    QStringList problems;
    QStringList notes;
    for (HealthFinding& f : checkDrawFile(model)) {
        if (!f.touches(from, to))
            continue;
        (f.isProblem() ? problems : notes) << f.line();
        reported.push_back(std::move(f));
    }
    if (!notes.isEmpty())
        model.controls().setStatusText(StatusPanel::Status, notices::healthNotes(notes));
    if (!problems.isEmpty())
        model.ui().showMessage(insight::healthProblemsFound() + u'\n' + problems.join(u'\n'));
    return reported;
}

void showDrawHealth(FormModel& model)
{
    QStringList lines;
    for (const HealthFinding& f : checkDrawFile(model))
        lines << f.line();
    model.ui().showMessage(lines.isEmpty() ? insight::healthAllGood() : lines.join(u'\n'));
}

namespace {

// The draws were stored whatever the journal holds; a journal that cannot be read is said, not
// thrown.
void announceWins(FormModel& model)
{
    try {
        announcePlayedWins(model);
    } catch (const CommandError& error) {
        model.ui().showError(error.message());
    }
}

enum class Start
{
    ByUser,
    AtStart,
};

// `kept`: the draws the download stored are still in the draw file (a rebuild that did not end
// normally has put the old history back).
void checkAfter(FormModel& model, const DownloadResult& result, Start start, bool kept = true)
{
    // Panel 0 names the service briefly; the download the user started, and the first one
    // that fails in a run of the program, say it whole.
    const bool first =
        result.unreachable && model.isFirstInSession(SessionNotice::ServiceUnreachable);
    if (result.unreachable && (start == Start::ByUser || first)) {
        model.ui().showMessage(
            notices::serviceUnreachableMessage(result.unreachableHost, result.unreachableError));
    }
    if (result.stored <= 0 || !kept)
        return;
    reportDrawHealth(model, result.firstRequested, result.lastStored);
    announceWins(model);
}

} // namespace

DownloadResult downloadAndCheck(FormModel& model)
{
    const DownloadResult result = model.download().run(model);
    checkAfter(model, result, Start::ByUser);
    return result;
}

DownloadResult downloadAtStart(FormModel& model)
{
    const DownloadResult result = model.download().run(model);
    checkAfter(model, result, Start::AtStart);
    return result;
}

std::optional<DownloadResult> rebuildAndCheck(FormModel& model)
{
    const std::optional<DownloadResult> result = rebuildDrawFile(model);
    if (result)
        checkAfter(model, *result, Start::ByUser, result->endedNormally());
    return result;
}

void importDraws(FormModel& model)
{
    const std::optional<QString> path =
        model.ui().openFileName({model.Home, QString(), notices::importDrawsFilter()});
    if (path)
        importDrawsFrom(model, *path);
}

void importDrawsFrom(FormModel& model, const QString& path)
{
    const ImportSummary summary = importDrawFile(model.drawFile(), path);
    QString text = notices::importDone(
        path, summary.added, summary.replaced, summary.unchanged, summary.refused);
    if (summary.refused > 0)
        text += u'\n' + notices::importFirstRefused(summary.firstRefused);
    model.ui().showMessage(text);
    // As after a download: the end date after the draws, so the newest is shown (with the
    // sheet check); a date the picker refuses leaves it where it was.
    model.controls().setEndDate(std::max(model.today(), summary.last.addDays(1)));
    showDrawOfDate(model);
    reportDrawHealth(model, summary.first, summary.last);
    if (summary.added + summary.replaced > 0)
        announceWins(model);
}

} // namespace divoziz
