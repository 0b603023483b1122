// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace divoziz {

class HttpClient;

// The server copy of a click script: the service base followed by "/scripts/", the script's
// file name and ".txt", always over https (an http base is changed for this request). An
// invalid address when the base or the name cannot make one.
QUrl scriptRefreshUrl(const QString& serviceBase, const QString& scriptPath);

// The OK button of the script dialog: when the service at `serviceBase` has a copy of the
// script newer than the local file, and that copy is a script the hand-over can fill
// (isScriptReplacement), the local file is kept as NAME.bak and replaced by the copy byte for
// byte. No proxy, certificates always checked (those `trusted` trusts besides the system's),
// and the whole request ends within a few seconds. Every failure is ignored and leaves the
// local file as it was; returns whether the file was replaced.
bool refreshScript(const QString& serviceBase,
                   const HttpClient& trusted,
                   const QString& scriptPath);
// Where the refresh keeps the script it replaced: "NAME.zps.bak" beside "NAME.zps".
QString scriptBackupPath(const QString& scriptPath);
// Whether an answer of the service may replace a local script: text the hand-over accepts
// (clickscript::isScriptText), not empty, and no HTML page.
bool isScriptReplacement(const QByteArray& body);

} // namespace divoziz
