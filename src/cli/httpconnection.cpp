// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/httpconnection.h"

#include <algorithm>
#include <ctime>
#include <sys/socket.h>

#include <QDateTime>
#include <QLocale>
#include <QScopeGuard>
#include <QSslSocket>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Qt stops reading from the network when this much is buffered, so a client that sends faster
// than it is answered waits in its own buffers rather than in this process.
constexpr qint64 kReadBuffer = 64 * 1024;
constexpr qint64 kReadChunk = 16 * 1024;
// Answers not yet taken by a client that sends request after request without reading them:
// past this, its further requests wait.
constexpr qint64 kWriteBacklog = 256 * 1024;
// After the last answer of a connection its client gets this long to close its side, so the
// answer is not lost to a reset for bytes it sent that were never read.
constexpr std::chrono::milliseconds kLinger{2000};

// "Sun, 06 Nov 1994 08:49:37 GMT", made once a second.
QByteArray currentDate()
{
    static std::time_t madeFor = 0;
    static QByteArray text;
    const std::time_t now = std::time(nullptr);
    if (now != madeFor) {
        madeFor = now;
        text = QLocale::c()
                   .toString(QDateTime::fromSecsSinceEpoch(now, Qt::UTC),
                             u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s)
                   .toLatin1();
    }
    return text;
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket,
                               const HttpLimits& limits,
                               const HttpHandlers& handlers,
                               QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_limits(limits)
    , m_handlers(handlers)
    , m_reader(limits.head)
    , m_peer(socket->peerAddress())
    , m_deadline(Clock::now() + limits.headerTimeout)
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kReadBuffer);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QIODevice::readyRead, this, &HttpConnection::onReadable);
    connect(m_socket, &QIODevice::bytesWritten, this, &HttpConnection::onWritten);
    connect(m_socket, &QAbstractSocket::disconnected, this, &HttpConnection::onClosed);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this] {
        // A failed handshake or a reset connection: nothing more can be said on it.
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            onClosed();
    });
    if (auto* tls = qobject_cast<QSslSocket*>(m_socket)) {
        m_tls = true;
        connect(tls, &QSslSocket::sslErrors, this, [this] { abort(); });
        tls->startServerEncryption();
    }
}

HttpConnection::~HttpConnection() = default;

QByteArray HttpConnection::reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 414:
        return "URI Too Long";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Unknown";
    }
}

QByteArray
HttpConnection::formatAnswer(const HttpAnswer& answer, bool keepAlive, bool http10KeepAlive)
{
    QByteArray text;
    text.reserve(160 + answer.body.size());
    text += "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) +
            "\r\nDate: " + currentDate() + "\r\nContent-Type: " + answer.contentType +
            "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto& [name, value] : answer.headers)
        text += name + ": " + value + "\r\n";
    if (!keepAlive)
        text += "Connection: close\r\n";
    else if (http10KeepAlive)
        text += "Connection: keep-alive\r\n";
    text += "\r\n" + answer.body;
    return text;
}

void HttpConnection::onReadable()
{
    if (m_closing) {
        // Read and dropped, so the client's close meets an empty buffer.
        m_socket->skip(m_socket->bytesAvailable());
        return;
    }
    process();
}

void HttpConnection::onWritten()
{
    if (m_closing) {
        if (!m_tls && m_socket->bytesToWrite() == 0)
            halfClose();
        return;
    }
    // Requests held back while their answers piled up go on; a flush within process() reports
    // its bytes here too, and must not start reading the next request under its feet.
    if (m_heldBack && !m_processing && m_socket->bytesToWrite() < kWriteBacklog / 2)
        process();
}

void HttpConnection::process()
{
    m_processing = true;
    const auto done = qScopeGuard([this] { m_processing = false; });
    for (;;) {
        m_heldBack = m_socket->bytesToWrite() > kWriteBacklog;
        if (m_heldBack)
            return;
        const HttpRequestReader::State state = m_reader.parse();
        if (state == HttpRequestReader::State::Failed) {
            refuse(m_reader.failureStatus());
            return;
        }
        if (state == HttpRequestReader::State::Incomplete) {
            if (m_socket->bytesAvailable() <= 0)
                return;
            if (m_idle) {
                // A new request has begun: it must be complete within the header time-out.
                m_idle = false;
                m_deadline = Clock::now() + m_limits.headerTimeout;
            }
            m_reader.append(m_socket->read(kReadChunk));
            continue;
        }

        const HttpRequest& request = m_reader.request();
        HttpAnswer answer;
        try {
            answer = m_handlers.answer(request, m_peer);
        } catch (...) {
            answer = HttpAnswer{500, reasonPhrase(500)};
        }
        write(answer, &request);
        if (!request.keepAlive) {
            closeAfterAnswer();
            return;
        }
        m_idle = !m_reader.holdsBytes();
        m_deadline = Clock::now() + (m_idle ? m_limits.idleTimeout : m_limits.headerTimeout);
    }
}

void HttpConnection::write(const HttpAnswer& answer, const HttpRequest* request)
{
    const bool keepAlive = request && request->keepAlive;
    m_socket->write(formatAnswer(answer, keepAlive, keepAlive && request->minorVersion == 0));
    // At once rather than from the event loop: one round trip less for the client waiting.
    m_socket->flush();
}

void HttpConnection::refuse(int status)
{
    if (m_handlers.rejected)
        m_handlers.rejected(m_peer, status);
    write(HttpAnswer{status, reasonPhrase(status)}, nullptr);
    closeAfterAnswer();
}

void HttpConnection::closeAfterAnswer()
{
    m_closing = true;
    m_deadline = Clock::now() + std::min<std::chrono::milliseconds>(kLinger, m_limits.idleTimeout);
    m_socket->skip(m_socket->bytesAvailable());
    if (m_tls) {
        // The TLS layer says goodbye in its own way once everything is written.
        m_socket->disconnectFromHost();
        return;
    }
    if (m_socket->bytesToWrite() == 0)
        halfClose();
}

void HttpConnection::halfClose()
{
    if (m_halfClosed)
        return;
    m_halfClosed = true;
    // Only the sending side: the client reads the answer to its end and then closes, and
    // what it still sends meanwhile is read and dropped.
    ::shutdown(static_cast<int>(m_socket->socketDescriptor()), SHUT_WR);
}

void HttpConnection::closeIfExpired(Clock::time_point now)
{
    if (now < m_deadline || m_done)
        return;
    if (m_closing || m_idle || !m_reader.holdsBytes()) {
        abort();
        return;
    }
    refuse(408);
}

void HttpConnection::abort()
{
    if (m_done)
        return;
    m_socket->abort();
    onClosed();
}

void HttpConnection::onClosed()
{
    if (m_done)
        return;
    m_done = true;
    Q_EMIT closed();
}

} // namespace divoziz
