// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws/drawdownload.h"

#include "core/draws/drawresponse.h"
#include "core/draws/drawview.h"
#include "core/evaluation/sheetcheck.h"
#include "core/model/controltable.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/uiport.h"
#include "core/platform/httpclient.h"
#include "core/platform/integertext.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

constexpr auto kStopButton = control::kStopDownloadButton;
// Both download buttons and the hidden page's button, and what must not start a second
// download or delete the file meanwhile: the menu item and the rebuild button.
constexpr const char16_t* kBusyControls[] = {
    control::kDownloadButton,
    control::kHeaderDownloadButton,
    control::kLastDrawDownloadButton,
    control::kDownloadMenuItem,
    control::kRebuildButton,
};
// A message of the service is shown as it comes, up to this many characters.
constexpr qsizetype kMessageLimit = 4000;

// Stores the draws of one answer; returns false when the answer is a message of the service,
// which has then been shown and ends the download.
bool storeAnswer(FormModel& model, QDate date, const HttpResponse& response, int& stored)
{
    const QString text = decodeText(response.body);
    QStringList lines = textLines(text);
    // A cut answer: the line cut through belongs to the unread rest, which does not parse.
    if (response.truncated && !lines.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r'))
        lines.removeLast();
    const DrawFile file = model.drawFile();
    bool failed = response.truncated;
    for (const QString& line : lines) {
        const std::optional<DrawLine> draw = parseDrawLine(line);
        if (!draw) {
            failed = true;
            break;
        }
        const DrawRecord record = draw->record(date);
        file.append(record);
        ++stored;
        model.controls().setText(control::name(control::kDrawText),
                                 model.locale().toString(date, u"ddd dd.MM.yy"_s) + u"   "_s);
        Q_EMIT model.drawDownloaded(record);
    }
    if (failed && text.contains(u"Mitteilung"_s)) {
        model.ui().showMessage(text.size() > kMessageLimit ? text.left(kMessageLimit) + u'…'
                                                           : text);
        return false;
    }
    return true;
}

} // namespace

void applyProxy(FormModel& model)
{
    const FormControls& controls = model.controls();
    const QString host = controls.text(control::name(control::kProxyHost));
    const QString portText = controls.text(control::name(control::kProxyPort));
    const int port = toInteger(portText);
    if (host.isEmpty()) {
        model.http().setProxy(QString(), 0);
        return;
    }
    if (port < 1 || port > 65535)
        throw CommandError(notices::proxyPortOutOfRange(portText));
    model.http().setProxy(host, static_cast<quint16>(port));
}

DownloadResult ServiceDrawDownload::run(FormModel& model)
{
    DownloadResult result;
    WorkState& state = model.work().download;
    if (state.isRunning())
        return result;
    state.start();
    FormControls& controls = model.controls();
    for (const char16_t* name : kBusyControls)
        controls.setEnabled(QString::fromUtf16(name), false);
    controls.setVisible(QString::fromUtf16(kStopButton), true);
    const auto endSteps = [&] {
        model.http().closeConnections();
        for (const char16_t* name : kBusyControls)
            controls.setEnabled(QString::fromUtf16(name), true);
        controls.setVisible(QString::fromUtf16(kStopButton), false);
        state.finish();
    };

    try {
        const DrawFile file = model.drawFile();
        file.ensureExists();
        const std::vector<DrawRecord> records = file.read().records;
        // The end date shows where the download goes from, then each date it asks for.
        if (!records.empty() && records.back().date > 0)
            controls.setEndDate(records.back().qdate());
        QDate date = firstRequestDate(records, controls.endDate());
        controls.setEndDate(date);
        const int total = datesToRequest(date, model.today());
        state.setCurrentDate(date);
        state.setProgress(0, total);

        while (date <= model.today()) {
            if (state.isStopRequested()) {
                result.stopped = true;
                break;
            }
            applyProxy(model);
            controls.setStatusText(StatusPanel::Status, u"Loading"_s);
            const HttpResponse response =
                model.http().get(drawRequestUrl(model.services().serviceBase, date), kBodyLimit);
            ++result.requested;
            // A failed request is skipped; its reason stands where the status would.
            controls.setStatusText(StatusPanel::Status,
                                   response.failed ? response.errorText : response.statusText);
            controls.setStatusText(StatusPanel::Hint, model.message(MessageId::Disclaimer));
            if (!response.failed && response.statusCode < 400 &&
                !storeAnswer(model, date, response, result.stored)) {
                result.endedByMessage = true;
                break;
            }
            date = nextRequestDate(date);
            controls.setEndDate(date);
            state.setCurrentDate(date);
            state.setProgress(result.requested, total);
        }
    } catch (...) {
        endSteps();
        throw;
    }
    endSteps();
    showDrawOfDate(model);
    // Its result is not used.
    Komplettcheck(model);
    return result;
}

void stopDownload(FormModel& model)
{
    model.work().download.requestStop();
    model.controls().setVisible(QString::fromUtf16(kStopButton), false);
}

std::optional<DownloadResult> rebuildDrawFile(FormModel& model)
{
    const QDate from = model.controls().endDate();
    const QString question = model.message(MessageId::RebuildQuestion) +
                             model.locale().toString(from, QLocale::ShortFormat) +
                             model.message(MessageId::RebuildQuestionEnd);
    if (!model.ui().askYesNo(model.message(MessageId::RebuildTitle), question))
        return std::nullopt;

    const DrawFile file = model.drawFile();
    const bool backedUp = file.moveToBackup();
    const auto storedNothing = [&] { return !file.exists() || file.read().records.empty(); };
    DownloadResult result;
    try {
        result = model.download().run(model);
    } catch (...) {
        if (backedUp && storedNothing())
            file.restoreBackup();
        throw;
    }
    if (!backedUp)
        return result;
    if (storedNothing()) {
        file.restoreBackup();
        showDrawOfDate(model);
        model.controls().setStatusText(StatusPanel::Status, notices::oldDrawsKept());
    } else {
        file.removeBackup();
    }
    return result;
}

} // namespace divoziz
