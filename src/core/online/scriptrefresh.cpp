// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/online/scriptrefresh.h"

#include <QFileInfo>

#include "core/model/formmodel.h"
#include "core/online/clickscript.h"
#include "core/platform/commanderror.h"
#include "core/platform/httpclient.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// The dialog waits for the refresh; it must never hang there.
constexpr int kRefreshDeadlineMs = 10000;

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

bool refreshScript(FormModel& model, const QString& scriptPath)
{
    const QFileInfo local(scriptPath);
    const QUrl url = scriptRefreshUrl(model.services().serviceBase, scriptPath);
    if (!local.isFile() || !url.isValid())
        return false;

    // The program's certificate authorities and time-outs, but no proxy.
    HttpClient client;
    client.setHttpsOnly(true);
    client.addCaCertificates(model.http().caCertificates());
    client.setTimeouts(model.http().connectTimeout(), model.http().readTimeout());
    client.setRequestDeadline(kRefreshDeadlineMs);
    const HttpResponse response = client.get(url, clickscript::kMaximumScriptBytes);
    if (response.failed || response.statusCode >= 400 || response.truncated ||
        !response.lastModified.isValid() || response.lastModified <= local.lastModified())
        return false;
    try {
        writeFileAtomically(scriptPath, response.body);
    } catch (const CommandError&) {
        return false;
    }
    return true;
}

} // namespace divoziz
