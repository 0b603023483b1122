// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/draws/drawdownload.h"

#include <algorithm>

#include "core/draws/drawresponse.h"
#include "core/draws/drawview.h"
#include "core/draws/rebuildbackup.h"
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
// download or replace the file meanwhile: the menu item, the rebuild and the import.
constexpr const char16_t* kBusyControls[] = {
    control::kDownloadButton,
    control::kHeaderDownloadButton,
    control::kLastDrawDownloadButton,
    control::kDownloadMenuItem,
    control::kRebuildButton,
    control::kImportButton,
    control::kImportMenuItem,
};
// A message of the service is shown up to this many characters.
constexpr qsizetype kMessageLimit = 4000;
// Once the service has answered, this many requests in a row that cannot reach it end the
// download; before any answer, the first one does.
constexpr int kUnreachableInARow = 3;

// A message of the service as it may be shown: line breaks kept, tabs as blanks, every other
// control character dropped, and no longer than the limit.
QString shownServiceMessage(const QString& text)
{
    QString shown;
    shown.reserve(std::min(text.size(), kMessageLimit) + 1);
    qsizetype i = 0;
    for (; i < text.size() && shown.size() < kMessageLimit; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            shown += u'\n';
        } else if (c == u'\n') {
            shown += u'\n';
        } else if (c == u'\t') {
            shown += u' ';
        } else if (c.category() != QChar::Other_Control) {
            shown += c;
        }
    }
    if (i < text.size())
        shown += u'…';
    return shown;
}

// Stores the draws of one answer, at most kMaxDrawsPerDate; returns false when the answer is a
// message of the service, which has then been shown and ends the download.
bool storeAnswer(FormModel& model, QDate date, const HttpResponse& response, DownloadResult& result)
{
    const QString text = decodeText(response.body);
    QStringList lines = textLines(text);
    // A cut answer: the line cut through belongs to the unread rest, which does not parse.
    if (response.truncated && !lines.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r'))
        lines.removeLast();
    const DrawFile file = model.drawFile();
    bool failed = response.truncated;
    int storedForDate = 0;
    for (const QString& line : lines) {
        // A line past the limit counts as one that does not parse.
        const std::optional<DrawLine> draw = storedForDate < ServiceDrawDownload::kMaxDrawsPerDate
                                                 ? parseDrawLine(line)
                                                 : std::nullopt;
        if (!draw) {
            failed = true;
            break;
        }
        const DrawRecord record = draw->record(date);
        file.append(record);
        ++storedForDate;
        if (result.stored++ == 0)
            result.firstStored = date;
        result.lastStored = date;
        model.controls().setText(control::name(control::kDrawText),
                                 model.locale().toString(date, u"ddd dd.MM.yy"_s) + u"   "_s);
        Q_EMIT model.drawDownloaded(record);
    }
    if (failed && text.contains(u"Mitteilung"_s)) {
        model.ui().showMessage(shownServiceMessage(text));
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

        bool answered = false;
        int unreachableInARow = 0;
        while (date <= model.today()) {
            if (state.isStopRequested()) {
                result.stopped = true;
                break;
            }
            applyProxy(model);
            controls.setStatusText(StatusPanel::Status, u"Loading"_s);
            const HttpResponse response =
                model.http().get(drawRequestUrl(model.services().serviceBase, date), kBodyLimit);
            if (result.requested++ == 0)
                result.firstRequested = date;
            // A failed request is skipped; its reason stands where the status would.
            controls.setStatusText(StatusPanel::Status,
                                   response.failed ? response.errorText : response.statusText);
            controls.setStatusText(StatusPanel::Hint, model.message(MessageId::Disclaimer));
            // A service that cannot be reached would fail the same way for every date left.
            unreachableInARow = response.isUnreachable() ? unreachableInARow + 1 : 0;
            if (unreachableInARow > 0 && (!answered || unreachableInARow == kUnreachableInARow)) {
                result.unreachable = true;
                result.unreachableHost = response.host;
                result.unreachableError = response.errorText;
                controls.setStatusText(StatusPanel::Status,
                                       notices::serviceUnreachable(response.host));
                break;
            }
            answered = answered || !response.failed;
            if (!response.failed && response.statusCode < 400 &&
                !storeAnswer(model, date, response, result)) {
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

    // A command error on the way puts the old history back as the backup goes out of scope.
    RebuildBackup backup(model.drawFile());
    const DownloadResult result = model.download().run(model);
    if (result.stored > 0 && result.endedNormally()) {
        backup.discard();
        return result;
    }
    // Stopped, ended early or empty: only a whole new history replaces the old one.
    backup.restore();
    if (backup.holdsHistory()) {
        // The newest draw of the old history, as a download that went on to today shows it.
        model.controls().setEndDate(model.today().addDays(1));
        showDrawOfDate(model);
        model.controls().setStatusText(StatusPanel::Status, notices::oldDrawsKept());
    }
    return result;
}

} // namespace divoziz
