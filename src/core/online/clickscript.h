// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QDate>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include "core/model/scriptchoicemodel.h"

namespace divoziz {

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
// Reads a script file of at most kMaximumScriptBytes. Throws CommandError for a file that is
// missing, too large, unreadable or not text.
ScriptText readScript(const QString& path);
// `text` in the encoding of `original` (with its byte-order mark). Throws CommandError, naming
// `path`, when the script's code page cannot hold the text exactly.
QByteArray encodeLike(const ScriptText& original, const QString& text, const QString& path);

// Replaces, case-sensitively and in this order: "[Zc_r]" by field c (6: the key) of row r, row
// by row; "[MELDUNGFERTIG]"; "[TIPPDATEI]" by `tipFile`; "[MI]", "[SA]", "[MISA]", "[SPIEL77]"
// and "[SUPER6]" by "NEIN".
QString fill(QString script, const TipSheet& sheet, const QString& tipFile);
// "Tipps" below the program folder `home`, today's date as yyyymmdd and ".zps".
QString handOverScriptPath(const QString& home, QDate today);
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

} // namespace divoziz
