// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/online/handover.h"

#include <stdexcept>

#include <QFileInfo>
#include <QPointer>

#include "core/draws/drawdownload.h"
#include "core/model/controltable.h"
#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/scriptchoicemodel.h"
#include "core/model/uiport.h"
#include "core/online/cart.h"
#include "core/online/clickscript.h"
#include "core/online/scriptrefresh.h"
#include "core/online/scriptvalues.h"
#include "core/platform/commanderror.h"
#include "core/platform/httpclient.h"
#include "core/platform/storekey.h"
#include "core/platform/textfiles.h"
#include "core/platform/valuestore.h"
#include "core/sheet/playedsheets.h"
#include "core/sheet/tipfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

void openCart(FormModel& model)
{
    const QString serviceBase = model.services().serviceBase;
    // Sets the proxy on the shared client before the request is made.
    applyProxy(model);
    HttpClient& http = model.http();
    const HttpResponse response = http.get(
        cart::requestUrl(serviceBase, model.controls().position(Spin::RowCount)), cart::kBodyLimit);
    http.closeConnections();
    if (response.failed)
        throw CommandError(response.errorText);

    // On success the whole decoded answer is the cart base that the row fields are appended to.
    const QString body = decodeText(response.body);
    QString base = body;
    // Any 4xx or 5xx answer.
    if (response.statusCode >= 400) {
        // A body holding "Mitteilung" is the service's own message: it is saved byte for byte and
        // opened, and no cart is opened.
        if (body.contains(u"Mitteilung"_s)) {
            // The page as it came, so its own character set declaration still holds.
            const QString page = model.Home + QString::fromUtf16(cart::kMessagePage);
            writeFileAtomically(page, response.body);
            model.ui().openWithShell(page);
            return;
        }
        // Other error answers fall back to a fixed cart page of the service.
        base = cart::fallbackBase(serviceBase);
    }

    // Both addresses are built and checked before anything opens, so a cart is opened whole
    // or not at all, and block 2 holds the rows as they were at the click.
    const TipSheet& sheet = model.sheet();
    QStringList urls{cart::cartUrl(base, sheet, 1)};
    // Block 2 is only added when row 7 itself is filled, so rows 8..12 with row 7 empty stay out
    // of the cart.
    if (cart::rowEncoding(sheet, 7) != QStringView(cart::kEmptyRow))
        urls.append(cart::cartUrl(base, sheet, 2));
    for (const QString& url : std::as_const(urls)) {
        if (url.size() > cart::kMaximumUrlLength)
            throw CommandError(notices::cartUrlTooLong(url.size(), cart::kMaximumUrlLength));
        if (!cart::isOpenableUrl(url))
            throw CommandError(notices::cartUrlInvalid(url));
    }

    const QString status = QString::fromUtf16(cart::kCheckCart);
    // The hint is set whether or not the shell opened the first address; only a successful open
    // records the sheet as played.
    const bool opened = model.ui().openWithShell(urls.constFirst());
    model.controls().setStatusText(StatusPanel::Hint, status);
    if (opened)
        recordPlayedSheetAlongside(model, PlayedVia::Cart);
    if (urls.size() > 1) {
        const QString second = urls.constLast();
        // The QPointer becomes null once the model is destroyed, and the delayed call then does
        // nothing; the address was copied, so later edits to the sheet do not reach it.
        const QPointer<FormModel> alive(&model);
        model.ui().runLater(cart::kSecondBlockDelayMs, [alive, second, status] {
            if (!alive)
                return;
            alive->ui().openWithShell(second);
            alive->controls().setStatusText(StatusPanel::Hint, status);
        });
    }
}

ClickScriptRun runClickScript(FormModel& model, const QString& tipFile)
{
    ValueStore* store = model.valueStore();
    if (!store)
        throw std::logic_error("no value store has been set");
    UiPort& ui = model.ui();
    ClickScriptRun run;
    StoreKey key = store->openKey(ValueStore::kRunnerKey);
    // A missing key value or a relative folder gives an empty path, which also fails the isFile
    // check below and ends as RunnerMissing.
    run.runner = clickscript::runnerFile(key.text(runnerkey::kPath).value_or(QString()));
    // A folder named like the runner is no runner either.
    if (!QFileInfo(run.runner).isFile()) {
        run.outcome = ClickScriptRun::Outcome::RunnerMissing;
        // The installer page is only opened on yes; either way the run ends as RunnerMissing.
        if (ui.askYesNo(QString::fromUtf16(clickscript::kInstallCaption),
                        QString::fromUtf16(clickscript::kInstallQuestion)))
            ui.openWithShell(model.services().installerDownload);
        return run;
    }

    ScriptChoiceModel dialog(model.Home + u"Script"_s);
    dialog.values() = readScriptValues(key, model.secrets());
    // Confirming refreshes the chosen script from the service before it is read below, so a newer
    // copy written by the refresh is the one that gets filled.
    dialog.onConfirm = [&model](const QString& script) {
        refreshScript(model.services().serviceBase, model.http(), script);
    };
    dialog.open();
    // A cancelled dialog leaves the outcome at Cancelled with nothing stored or written.
    if (!ui.scriptChoice(dialog))
        return run;
    const ScriptValues& values = dialog.values();
    // When TEXT2 was not kept, the status hint is shown every time and the message box only once
    // per session.
    if (!storeScriptValues(key, model.secrets(), values)) {
        model.controls().setStatusText(StatusPanel::Status, notices::text2NotSaved());
        if (model.isFirstInSession(SessionNotice::SecretStoreUnavailable))
            ui.showMessage(notices::text2NotSaved());
    }

    // The values are stored before this point, so they are remembered even when the script then
    // fails to read.
    const clickscript::ScriptText script = clickscript::readScript(values.script);
    run.handOverScript = clickscript::handOverScriptPath(model.Home, model.today());
    const QString filled = clickscript::fill(script.text, model.sheet(), tipFile);
    writeFileAtomically(run.handOverScript, clickscript::encodeLike(script, filled, values.script));

    run.arguments = clickscript::runnerArguments(run.handOverScript, values);
    // Uses the same split as runnerArguments, so the count matches the trailing items: TEXT2 "a b"
    // counts 2, and an empty TEXT2 still counts 1 for its empty item.
    run.secretArguments = values.text2.split(u' ').size();
    if (!ui.startProcess(run.runner, run.arguments))
        throw CommandError(notices::runnerNotStarted(run.runner));
    run.outcome = ClickScriptRun::Outcome::Started;
    return run;
}

HandOver handOverTips(FormModel& model)
{
    HandOver handOver;
    // The tip file is written first and stays even when the runner is missing or the dialog is
    // cancelled.
    handOver.tipFile = writeHandOverTipFile(model);
    handOver.run = runClickScript(model, handOver.tipFile);
    // Only a started runner records the sheet as played.
    if (handOver.run.outcome == ClickScriptRun::Outcome::Started)
        recordPlayedSheetAlongside(model, PlayedVia::HandOver);
    return handOver;
}

} // namespace divoziz
