// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/online/clickscript.h"

#include <optional>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include "core/model/formmodel.h"
#include "core/model/notices.h"
#include "core/model/tipsheet.h"
#include "core/model/uiport.h"
#include "core/online/scriptrefresh.h"
#include "core/online/scriptvalues.h"
#include "core/platform/commanderror.h"
#include "core/platform/storekey.h"
#include "core/platform/textfiles.h"
#include "core/platform/valuestore.h"
#include "core/sheet/playedsheets.h"
#include "core/sheet/tipfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

constexpr const char16_t* kNoPlaceholders[] = {
    u"[MI]", u"[SA]", u"[MISA]", u"[SPIEL77]", u"[SUPER6]"};

// A script's text with the encoding it came in; the hand-over script is written in the same
// one, so everything outside the placeholders reaches the runner as the script had it.
struct ScriptText
{
    QString text;
    // Nothing: Windows-1252, the code page of scripts without a byte-order mark that are not
    // UTF-8.
    std::optional<QStringConverter::Encoding> encoding;
    bool byteOrderMark = false;
};

ScriptText readScript(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw CommandError(notices::scriptNotAFile(path));
    if (info.size() > clickscript::kMaximumScriptBytes)
        throw CommandError(
            notices::scriptTooLarge(path, info.size(), clickscript::kMaximumScriptBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError(u"Cannot open \""_s + path + u"\": "_s + file.errorString());
    // A file that grew after the size check is still read only up to the limit.
    const QByteArray data = file.read(clickscript::kMaximumScriptBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw CommandError(u"Cannot read \""_s + path + u"\": "_s + file.errorString());
    if (data.size() > clickscript::kMaximumScriptBytes)
        throw CommandError(
            notices::scriptTooLarge(path, data.size(), clickscript::kMaximumScriptBytes));

    ScriptText script;
    script.encoding = QStringConverter::encodingForData(data);
    script.byteOrderMark = script.encoding.has_value();
    if (!script.encoding) {
        QStringDecoder utf8(QStringConverter::Utf8);
        script.text = utf8.decode(data);
        if (!utf8.hasError())
            script.encoding = QStringConverter::Utf8;
    }
    if (!clickscript::isScriptText(data))
        throw CommandError(notices::scriptNotText(path));
    script.text = decodeText(data);
    return script;
}

QByteArray encodeLike(const ScriptText& original, const QString& text, const QString& path)
{
    if (original.encoding) {
        QStringEncoder encoder(*original.encoding,
                               original.byteOrderMark ? QStringConverter::Flag::WriteBom
                                                      : QStringConverter::Flag::Default);
        return encoder.encode(text);
    }
    QStringEncoder encoder("windows-1252");
    QStringDecoder decoder("windows-1252");
    if (!encoder.isValid() || !decoder.isValid()) {
        encoder = QStringEncoder(QStringConverter::Latin1);
        decoder = QStringDecoder(QStringConverter::Latin1);
    }
    const QByteArray bytes = encoder.encode(text);
    // A character the code page lacks would come out as a substitute; the runner must never
    // get a number or a path that differs from the sheet's.
    if (encoder.hasError() || decoder.decode(bytes) != text)
        throw CommandError(notices::scriptNotEncodable(path));
    return bytes;
}

} // namespace

namespace clickscript {

QString fill(QString script, const TipSheet& sheet, const QString& tipFile)
{
    for (int row = 1; row <= TipSheet::kRows; ++row) {
        for (int column = 1; column <= TipSheet::kFields; ++column)
            script.replace(u"[Z%1_%2]"_s.arg(column).arg(row), sheet.field(row, column));
    }
    script.replace(u"[MELDUNGFERTIG]"_s, QString::fromUtf16(kReadyText));
    script.replace(u"[TIPPDATEI]"_s, tipFile);
    for (const char16_t* placeholder : kNoPlaceholders)
        script.replace(QString::fromUtf16(placeholder), u"NEIN"_s);
    return script;
}

QString handOverScriptPath(const FormModel& model)
{
    return model.Home + u"Tipps/"_s + model.today().toString(u"yyyyMMdd"_s) + u".zps"_s;
}

QStringList runnerArguments(const QString& handOverScript, const ScriptValues& values)
{
    const QString parameters = u"START "_s + handOverScript + u' ' + values.zahl1 + u' ' +
                               values.text1 + u' ' + values.zahl2 + u' ' + values.text2;
    return parameters.split(u' ');
}

QString runnerFile(const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    return (folder.endsWith(u'/') ? folder : folder + u'/') + QString::fromUtf16(kRunnerFile);
}

bool isScriptText(const QByteArray& data)
{
    // Text never holds a NUL character; a file with one (or UTF-16 without its mark) is binary.
    return data.size() <= kMaximumScriptBytes && !decodeText(data).contains(QChar(0));
}

} // namespace clickscript

ClickScriptRun runClickScript(FormModel& model, const QString& tipFile)
{
    ValueStore* store = model.valueStore();
    if (!store)
        throw std::logic_error("no value store has been set");
    UiPort& ui = model.ui();
    ClickScriptRun run;
    StoreKey key = store->openKey(ValueStore::kRunnerKey);
    run.runner = clickscript::runnerFile(key.text(runnerkey::kPath).value_or(QString()));
    // A folder named like the runner is no runner either.
    if (!QFileInfo(run.runner).isFile()) {
        run.outcome = ClickScriptRun::Outcome::RunnerMissing;
        if (ui.askYesNo(QString::fromUtf16(clickscript::kInstallCaption),
                        QString::fromUtf16(clickscript::kInstallQuestion)))
            ui.openWithShell(model.services().installerDownload);
        return run;
    }

    ScriptChoiceModel dialog(model.Home + u"Script"_s);
    dialog.values() = readScriptValues(key, model.secrets());
    dialog.onConfirm = [&model](const QString& script) { refreshScript(model, script); };
    dialog.open();
    if (!ui.scriptChoice(dialog))
        return run;
    const ScriptValues& values = dialog.values();
    if (!storeScriptValues(key, model.secrets(), values))
        model.controls().setStatusText(0, notices::text2NotSaved());

    const ScriptText script = readScript(values.script);
    run.handOverScript = clickscript::handOverScriptPath(model);
    const QString filled = clickscript::fill(script.text, model.sheet(), tipFile);
    writeFileAtomically(run.handOverScript, encodeLike(script, filled, values.script));

    run.arguments = clickscript::runnerArguments(run.handOverScript, values);
    run.secretArguments = values.text2.split(u' ').size();
    if (!ui.startProcess(run.runner, run.arguments))
        throw CommandError(notices::runnerNotStarted(run.runner));
    run.outcome = ClickScriptRun::Outcome::Started;
    return run;
}

HandOver handOverTips(FormModel& model)
{
    HandOver handOver;
    handOver.tipFile = writeHandOverTipFile(model);
    handOver.run = runClickScript(model, handOver.tipFile);
    if (handOver.run.outcome == ClickScriptRun::Outcome::Started)
        recordPlayedSheetAlongside(model, PlayedVia::HandOver);
    return handOver;
}

} // namespace divoziz
