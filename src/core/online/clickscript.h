// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "core/model/scriptchoicemodel.h"

namespace divoziz {

class FormModel;
class TipSheet;

// Click scripts: text files of the click-script runner, a separate program of the maker that
// plays recorded clicks on a lottery portal. The program fills their placeholders with the rows
// of the sheet, saves the result as the hand-over script and starts the runner with it.
namespace clickscript {

// Scripts are a few kilobytes; a file this large is no script.
constexpr qint64 kMaximumScriptBytes = 16 * 1024 * 1024;
inline constexpr auto kRunnerFile = u"Trelvix.exe";
inline constexpr auto kInstallQuestion = u"Zelvanes Pravesto installieren?";
inline constexpr auto kInstallCaption = u"Pravesto jetzt installieren?";
inline constexpr auto kReadyText =
    u"Bitte überprüfen Sie jetzt den Tipp und dann können Sie ihn abgeben!";

// Replaces, case-sensitively and in this order: "[Zc_r]" by field c (6: the key) of row r, row
// by row; "[MELDUNGFERTIG]"; "[TIPPDATEI]" by `tipFile`; "[MI]", "[SA]", "[MISA]", "[SPIEL77]"
// and "[SUPER6]" by "NEIN".
QString fill(QString script, const TipSheet& sheet, const QString& tipFile);
// "Tipps" below the program folder, today's date as yyyymmdd and ".zps".
QString handOverScriptPath(const FormModel& model);
// The runner's arguments: the parameter string "START script ZAHL1 TEXT1 ZAHL2 TEXT2" split at
// each of its blanks, so a value holding a blank gives one more item.
QStringList runnerArguments(const QString& handOverScript, const ScriptValues& values);
// The runner file in the runner's folder; empty when the folder is empty or not absolute.
QString runnerFile(const QString& folder);
// Whether the bytes of a file can be a click script: within kMaximumScriptBytes, and text: read
// as scripts are read, it holds no NUL character, which binary data and UTF-16 without its
// byte-order mark always do.
bool isScriptText(const QByteArray& data);

} // namespace clickscript

// How a click-script automation ended, and what it started.
struct ClickScriptRun
{
    enum class Outcome
    {
        Started,
        // The runner file is missing; the install question has been asked.
        RunnerMissing,
        Cancelled,
    };
    Outcome outcome = Outcome::Cancelled;
    QString runner;
    QString handOverScript;
    QStringList arguments;
    // The last this many arguments come from TEXT2.
    qsizetype secretArguments = 0;
};

// The click-script automation (`AutoWebScript`) for the hand-over tip file `tipFile`: finds the
// runner through its key (offering its installer when it is missing), shows the script dialog
// with the stored values, stores them, fills the chosen script, saves it as the hand-over
// script and starts the runner without waiting. Throws CommandError when the script cannot be
// read or the hand-over script written (the runner is then not started), or when the runner
// does not start.
ClickScriptRun runClickScript(FormModel& model, const QString& tipFile);

struct HandOver
{
    QString tipFile;
    ClickScriptRun run;
};

// "Tipp ab&geben" (`OnlineTippClick`): writes the hand-over tip file, then runs the
// click-script automation with it; a runner started records the sheet as played.
HandOver handOverTips(FormModel& model);

} // namespace divoziz
