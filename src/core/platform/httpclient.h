// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace divoziz {

// Why a GET brought no answer. The first four mean the service cannot be reached at all; the
// last covers a server that was reached but did not answer usably (no data within the read
// time-out, a cut connection, too many redirects) and an address that is no web address.
enum class HttpFailure
{
    None,
    HostNotFound,
    ConnectionFailed, // refused, or no route to the host
    ConnectTimeout,   // no connection within the connect time-out
    Tls,              // the TLS handshake failed or the certificate was refused
    Other,
};

// What came back for one GET. `failed` means there is no usable answer: no connection, a
// time-out, too many redirects, a refused certificate or an unreadable reply; `failure` tells
// which. An answer with an error status (404, 500) is not a failure; its status code tells the
// caller.
struct HttpResponse
{
    bool failed = false;
    HttpFailure failure = HttpFailure::None;
    QString errorText;
    // The host the request was sent to: the proxy when one is set (except for a TLS failure,
    // which is the server's), else the address's host.
    QString host;
    int statusCode = 0;
    // The status code and the server's reason phrase, e.g. "200 OK".
    QString statusText;
    QByteArray body;
    // The body was longer than the caller's limit; `body` holds its beginning only.
    bool truncated = false;
    QDateTime lastModified;

    // No connection could be made to the service at all.
    bool isUnreachable() const
    {
        return failure != HttpFailure::None && failure != HttpFailure::Other;
    }
};

// The program's one HTTP client: GET only, with the program's headers, a cookie jar, a
// bounded number of redirects, time-outs and an optional proxy. Every request runs
// asynchronously while the caller waits in a local event loop, so the window stays alive.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 5000;
    static constexpr int kMaxRedirects = 15;
    // An answer that keeps trickling in under the read time-out, redirects included, still
    // ends after this long.
    static constexpr int kRequestDeadlineMs = 60000;

    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    // An empty host means no proxy at all (not even one from the environment).
    void setProxy(const QString& host, quint16 port);

    // Connecting (including the TLS handshake) must end within the connect time-out; after
    // that, the reply must not stay silent for longer than the read time-out.
    void setTimeouts(int connectMs, int readMs);
    int connectTimeout() const { return m_connectTimeoutMs; }
    int readTimeout() const { return m_readTimeoutMs; }
    void setRequestDeadline(int ms) { m_deadlineMs = ms; }

    // Only https addresses, also for every redirect. Certificates are always validated.
    void setHttpsOnly(bool httpsOnly) { m_httpsOnly = httpsOnly; }
    // Certificate authorities trusted besides the system's.
    void addCaCertificates(const QList<QSslCertificate>& certificates);
    const QList<QSslCertificate>& caCertificates() const { return m_extraCas; }
    // Reads PEM certificates from a file; throws CommandError when there are none.
    void addCaCertificatesFromFile(const QString& path);

    // Sends a GET and waits for the whole answer. At most `bodyLimit` bytes of the body are
    // kept; the reply is cut off there.
    HttpResponse get(const QUrl& url, qint64 bodyLimit);

    // Drops kept-alive connections, as after a finished download.
    void closeConnections();

private:
    // One request and its answer; a redirect's resolved target goes into `redirectTarget`.
    HttpResponse exchange(const QUrl& url, qint64 bodyLimit, int deadlineMs, QUrl& redirectTarget);

    QNetworkAccessManager* m_manager = nullptr;
    // Named as the host of a request that went through the proxy.
    QString m_proxyHost;
    int m_connectTimeoutMs = kTimeoutMs;
    int m_readTimeoutMs = kTimeoutMs;
    int m_deadlineMs = kRequestDeadlineMs;
    bool m_httpsOnly = false;
    QList<QSslCertificate> m_extraCas;
};

} // namespace divoziz
