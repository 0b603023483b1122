// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/httpclient.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

#include "core/platform/commanderror.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Keeps what Qt buffers per reply small; the body limit is enforced while reading.
constexpr qint64 kReadBufferSize = 64 * 1024;

bool isWebScheme(const QString& scheme)
{
    return scheme == u"http"_s || scheme == u"https"_s;
}

// Errors of the connection, the proxy or a redirect rather than an answered status.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // QNetworkReply numbers its errors in ranges: 0 is NoError, 1 to 99 are connection errors and
    // 101 to 199 are proxy errors. From 201 up, the server was reached and answered. So this range
    // picks out exactly the failures below the HTTP level.
    const int code = static_cast<int>(error);
    return code > 0 && code < 200;
}

// The kind of a failure that Qt reported; `sent` tells whether the connection had been made.
HttpFailure failureOf(QNetworkReply::NetworkError error, bool sent)
{
    // Maps Qt's error to the caller's coarse kind. Proxy errors count as the service's own,
    // because the proxy is the host the request went to.
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return HttpFailure::HostNotFound;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
        return HttpFailure::ConnectionFailed;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpFailure::Tls;
    // Before the connection was made, these mean there was none: no network, no route, or a
    // socket that gave up connecting.
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        // A network failure after the request went out is a dropped conversation, not a missing
        // connection. For example, TemporaryNetworkFailureError with `sent` true gives Other.
        return sent ? HttpFailure::Other : HttpFailure::ConnectionFailed;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return sent ? HttpFailure::Other : HttpFailure::ConnectTimeout;
    default:
        return HttpFailure::Other;
    }
}

} // namespace

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    // The jar is parented to the manager, so it is deleted with it. Cookies live as long as this
    // client and are shared across redirects.
    m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
    // Starts with no proxy at all, so a system or environment proxy is never used unless setProxy
    // names one.
    m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

HttpClient::~HttpClient() = default;

void HttpClient::setProxy(const QString& host, quint16 port)
{
    // Kept only to fill HttpResponse::host. The manager holds the proxy itself.
    m_proxyHost = host;
    if (host.isEmpty())
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, port));
}

void HttpClient::setTimeouts(int connectMs, int readMs)
{
    // Read again by every exchange, so new values apply from the next request or redirect on.
    m_connectTimeoutMs = connectMs;
    m_readTimeoutMs = readMs;
}

void HttpClient::addCaCertificates(const QList<QSslCertificate>& certificates)
{
    // Appends without removing duplicates. The list is applied per request, and only when it is
    // not empty.
    m_extraCas.append(certificates);
}

void HttpClient::addCaCertificatesFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError(u"Cannot open \""_s + path + u"\": "_s + file.errorString());
    // Every PEM block in the file is taken. Data that holds none gives an empty list rather than
    // an error, hence the check below.
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(file.readAll());
    if (certificates.isEmpty())
        throw CommandError(u"No PEM certificate in \""_s + path + u"\""_s);
    addCaCertificates(certificates);
}

void HttpClient::closeConnections()
{
    m_manager->clearConnectionCache();
}

HttpResponse HttpClient::get(const QUrl& url, qint64 bodyLimit)
{
    // One clock for the whole chain, so the request deadline also covers the time spent on
    // redirects.
    QElapsedTimer elapsed;
    elapsed.start();
    QUrl target = url;
    QString previousScheme;
    // `redirects` counts the redirects already followed. With kMaxRedirects at 15, fifteen are
    // followed, and a sixteenth redirect answer is refused.
    for (int redirects = 0;; ++redirects) {
        // Prepared for each hop as a failure of kind Other; it is returned only when a check below
        // refuses the target.
        HttpResponse refused;
        refused.failed = true;
        refused.failure = HttpFailure::Other;
        refused.host = target.host();
        // Checked on every hop, because after the first one the target comes from the server's
        // Location header.
        if (!target.isValid() || !isWebScheme(target.scheme()) || target.host().isEmpty()) {
            refused.errorText = u"Not a web address: "_s + target.toString();
            return refused;
        }
        // Certificates are always checked, and an https answer never sends us down to http.
        if ((m_httpsOnly || previousScheme == u"https"_s) && target.scheme() != u"https"_s) {
            refused.errorText = u"Only https addresses are allowed: "_s + target.toString();
            return refused;
        }
        QUrl next;
        // The time left of the deadline, kept at least 1 ms. For example, with 60000 ms set and
        // 60005 elapsed, the exchange gets 1 ms, and its deadline timer aborts it almost at once.
        const int left = static_cast<int>(std::max<qint64>(m_deadlineMs - elapsed.elapsed(), 1));
        HttpResponse response = exchange(target, bodyLimit, left, next);
        // A failure ends the chain, and so does any answer without a usable redirect target. A 3xx
        // without Location is returned as the answer itself.
        if (response.failed || next.isEmpty())
            return response;
        if (redirects == kMaxRedirects) {
            refused.errorText = u"More than %1 redirects"_s.arg(kMaxRedirects);
            return refused;
        }
        // Remembers the scheme of the hop that answered with the redirect, for the downgrade check
        // above.
        previousScheme = target.scheme();
        target = next;
    }
}

HttpResponse
HttpClient::exchange(const QUrl& url, qint64 bodyLimit, int deadlineMs, QUrl& redirectTarget)
{
    HttpResponse response;
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "Quintaro");
    request.setRawHeader("Accept", "text/html, */*");
    // Redirects are followed by get(), which checks and counts every one of them.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Qt aborts a reply with OperationCanceledError when no data moves for this long. That is why
    // that error is read below as the read time-out.
    request.setTransferTimeout(m_readTimeoutMs);
    if (!m_extraCas.isEmpty()) {
        // Starts from the default configuration, so the system's authorities stay trusted and the
        // extra ones are added to them.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_extraCas);
        request.setSslConfiguration(ssl);
    }

    QNetworkReply* reply = m_manager->get(request);
    // A bounded buffer makes Qt stop reading the socket until `take` drains it. Memory then stays
    // near the body limit plus this buffer.
    reply->setReadBufferSize(kReadBufferSize);
    QEventLoop loop;
    QTimer connectTimer;
    connectTimer.setSingleShot(true);
    QTimer deadline;
    deadline.setSingleShot(true);
    // State shared with the lambdas below. `cut` means the body limit was reached, and `sent`
    // means the connection was made.
    QString abortReason;
    HttpFailure abortFailure = HttpFailure::Other;
    bool cut = false;
    bool sent = false;

    // The first reason wins. Once the body has been cut on purpose, later aborts record no reason,
    // so the cut answer is not turned into a failure.
    const auto abortWith = [&](const QString& reason, HttpFailure failure) {
        if (abortReason.isEmpty() && !cut) {
            abortReason = reason;
            abortFailure = failure;
        }
        reply->abort();
    };
    const auto take = [&] {
        if (cut)
            return;
        // Asks for one byte more than the limit leaves, so that an overlong body shows itself. For
        // example, with limit 100 and 90 bytes held, up to 11 are read; 101 bytes mean it is
        // truncated to 100 and cut.
        response.body += reply->read(bodyLimit - response.body.size() + 1);
        if (response.body.size() > bodyLimit) {
            response.body.truncate(bodyLimit);
            cut = true;
            reply->abort();
        }
    };
    // abort() also ends in finished, so every way out of the request ends the loop.
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Connected: the TLS handshake is done, or the request went out over plain http.
    const auto connected = [&] {
        sent = true;
        connectTimer.stop();
    };
    connect(reply, &QNetworkReply::encrypted, &connectTimer, connected);
    connect(reply, &QNetworkReply::requestSent, &connectTimer, connected);
    // Fires only when neither signal came in time. The abort is reported as a connect time-out.
    connect(&connectTimer, &QTimer::timeout, reply, [&] {
        abortWith(u"Connection timed out after %1 ms"_s.arg(m_connectTimeoutMs),
                  HttpFailure::ConnectTimeout);
    });
    // Bounds the whole answer, however slowly it trickles under the read time-out. It is reported
    // as Other, because the server was reached.
    connect(&deadline, &QTimer::timeout, reply, [&] {
        abortWith(u"The answer took longer than %1 ms"_s.arg(m_deadlineMs), HttpFailure::Other);
    });
    connect(reply, &QIODevice::readyRead, reply, take);

    // Nothing is delivered before the loop runs, so connecting after get() loses no signal.
    connectTimer.start(m_connectTimeoutMs);
    deadline.start(deadlineMs);
    loop.exec();
    if (!reply->isFinished()) {
        // The event loop was ended from outside, as when the program quits.
        abortWith(u"Request cancelled"_s, HttpFailure::Other);
    }
    // Data may still sit in the buffer when finished arrives; it is taken under the same limit.
    if (reply->bytesAvailable() > 0)
        take();

    response.truncated = cut;
    // Stays 0 when no HTTP status line arrived, which the checks below treat as a failure.
    response.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (response.statusCode != 0) {
        response.statusText =
            QString::number(response.statusCode) + u' ' +
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }
    response.lastModified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    const QNetworkReply::NetworkError error = reply->error();
    // Order matters. A deliberate cut also leaves OperationCanceledError from abort(), so the cut
    // branch must come before the time-out branch.
    if (!abortReason.isEmpty()) {
        response.failed = true;
        response.failure = abortFailure;
        response.errorText = abortReason;
    } else if (cut) {
        // Cut off on purpose: the beginning stands as the answer.
    } else if (error == QNetworkReply::OperationCanceledError) {
        // The transfer time-out: before the connection was made it is the connection that did
        // not come about.
        response.failed = true;
        response.failure = sent ? HttpFailure::Other : HttpFailure::ConnectTimeout;
        response.errorText = u"No data for %1 ms"_s.arg(m_readTimeoutMs);
    } else if (response.statusCode == 0 || isTransportError(error)) {
        response.failed = true;
        response.failure = failureOf(error, sent);
        response.errorText = reply->errorString();
    }
    // A TLS failure names the server, because its certificate was the one refused, even when a
    // proxy carries the connection.
    response.host =
        m_proxyHost.isEmpty() || response.failure == HttpFailure::Tls ? url.host() : m_proxyHost;
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!response.failed && response.statusCode >= 300 && response.statusCode < 400 &&
        !location.isEmpty())
        redirectTarget = url.resolved(location);
    // Nothing may reach this call's locals any more.
    reply->disconnect();
    // The reply belongs to the manager and may still be inside its own signal handling, so it is
    // deleted later rather than now.
    reply->deleteLater();
    return response;
}

} // namespace divoziz
