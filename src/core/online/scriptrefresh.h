// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace divoziz {

class HttpClient;

// The server copy of a click script: the service base followed by "/scripts/", the script's
// file name and ".txt", always over https (an http base is changed for this request). An
// invalid address when the base or the name cannot make one.
QUrl scriptRefreshUrl(const QString& serviceBase, const QString& scriptPath);

// The OK button of the script dialog: when the service at `serviceBase` has a copy of the
// script newer than the local file, the local file is replaced by it byte for byte. No proxy,
// certificates always checked (those `trusted` trusts besides the system's), and the whole
// request ends within a few seconds. Every failure is ignored; returns whether the file was
// replaced.
bool refreshScript(const QString& serviceBase,
                   const HttpClient& trusted,
                   const QString& scriptPath);

} // namespace divoziz
