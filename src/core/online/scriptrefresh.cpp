// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/online/scriptrefresh.h"

#include <QFileInfo>

#include "core/online/clickscript.h"
#include "core/platform/commanderror.h"
#include "core/platform/httpclient.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The dialog waits for the refresh; it must never hang there.
constexpr int kRefreshDeadlineMs = 10000;
constexpr qint64 kMaximumScriptBytes = clickscript::kMaximumScriptBytes;

} // namespace

QUrl scriptRefreshUrl(const QString& serviceBase, const QString& scriptPath)
{
    const QString name = QFileInfo(scriptPath).fileName();
    QUrl url(serviceBase, QUrl::StrictMode);
    if (name.isEmpty() || !url.isValid() || url.host().isEmpty())
        return {};
    if (url.scheme() == u"http"_s)
        url.setScheme(u"https"_s);
    if (url.scheme() != u"https"_s)
        return {};
    // The name as a path segment: a "#", "?" or blank in it is encoded, never taken as syntax.
    url.setPath(url.path(QUrl::FullyDecoded) + u"/scripts/"_s + name + u".txt"_s,
                QUrl::DecodedMode);
    return url;
}

bool refreshScript(const QString& serviceBase, const HttpClient& trusted, const QString& scriptPath)
{
    const QFileInfo local(scriptPath);
    const QUrl url = scriptRefreshUrl(serviceBase, scriptPath);
    if (!local.isFile() || !url.isValid())
        return false;

    // The program's certificate authorities and time-outs, but no proxy.
    HttpClient client;
    client.setHttpsOnly(true);
    client.addCaCertificates(trusted.caCertificates());
    client.setTimeouts(trusted.connectTimeout(), trusted.readTimeout());
    client.setRequestDeadline(kRefreshDeadlineMs);
    const HttpResponse response = client.get(url, clickscript::kMaximumScriptBytes);
    if (response.failed || response.statusCode != 200 || response.truncated ||
        !response.lastModified.isValid() || response.lastModified <= local.lastModified())
        return false;
    // Only a script the hand-over can fill replaces the user's: an error page, an empty or a
    // binary answer would leave the user without one.
    if (!isScriptReplacement(response.body))
        return false;
    try {
        writeFileAtomically(scriptBackupPath(scriptPath),
                            readRegularFile(scriptPath, kMaximumScriptBytes));
        writeFileAtomically(scriptPath, response.body);
    } catch (const CommandError&) {
        return false;
    }
    return true;
}

QString scriptBackupPath(const QString& scriptPath)
{
    return scriptPath + u".bak"_s;
}

bool isScriptReplacement(const QByteArray& body)
{
    if (body.isEmpty() || !clickscript::isScriptText(body))
        return false;
    // A page of a web server (an error page, a login page on the way) starts as such a page does.
    const QString start = decodeText(body.left(256)).trimmed().left(64).toLower();
    return !start.startsWith(u"<!doctype html"_s) && !start.startsWith(u"<html"_s) &&
           !start.startsWith(u"<head"_s) && !start.startsWith(u"<body"_s);
}

} // namespace divoziz
