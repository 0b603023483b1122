// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include "cli/httprequestreader.h"

class QTcpSocket;

namespace divoziz {

// The answer to one request; the connection adds the status line, the date, the length and
// whether it stays open.
struct HttpAnswer
{
    HttpAnswer(int code = 200, QByteArray content = {}, QByteArray type = kPlainText)
        : status(code)
        , body(std::move(content))
        , contentType(std::move(type))
    {}

    static constexpr const char* kPlainText = "text/plain; charset=utf-8";

    int status;
    QByteArray body;
    QByteArray contentType;
    QList<std::pair<QByteArray, QByteArray>> headers;
};

// What a server lets one client do: the size of a request head, how long a request may take
// to arrive and a connection may wait for the next one, and how many connections are open
// at once.
struct HttpLimits
{
    HttpRequestReader::Limits head;
    std::chrono::milliseconds headerTimeout{10000};
    std::chrono::milliseconds idleTimeout{30000};
    int connections = 512;
};

// What the server does with requests: `answer` answers a complete request, `rejected` hears
// of a request that was refused before it was complete (its status: 400, 408, 414, 431, 505).
struct HttpHandlers
{
    std::function<HttpAnswer(const HttpRequest&, const QHostAddress& peer)> answer;
    std::function<void(const QHostAddress& peer, int status)> rejected;
};

// One client connection of the HTTP server: reads its requests one after the other, answers
// each in turn and keeps the connection open for the next (HTTP/1.1, or HTTP/1.0 asking for
// it) until the client closes it, asks to close it, sends something that cannot be read or
// keeps it waiting past a time-out.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    // Takes over `socket`; a TLS socket answers once its handshake is done, which must end
    // within the header time-out.
    HttpConnection(QTcpSocket* socket,
                   const HttpLimits& limits,
                   const HttpHandlers& handlers,
                   QObject* parent = nullptr);
    ~HttpConnection() override;

    // Closes the connection when its time-out has passed: a request still incomplete gets 408.
    void closeIfExpired(Clock::time_point now);
    // Ends the connection at once.
    void abort();

    // The answer as written on a connection; `http10KeepAlive` says that the connection stays
    // open, which an HTTP/1.0 client does not take for granted.
    static QByteArray formatAnswer(const HttpAnswer& answer, bool keepAlive, bool http10KeepAlive);
    static QByteArray reasonPhrase(int status);

Q_SIGNALS:
    // The connection is closed; the server deletes it.
    void closed();

private:
    void onReadable();
    void onWritten();
    void process();
    void write(const HttpAnswer& answer, const HttpRequest* request);
    void refuse(int status);
    void closeAfterAnswer();
    void halfClose();
    void onClosed();

    QTcpSocket* m_socket;
    const HttpLimits& m_limits;
    const HttpHandlers& m_handlers;
    HttpRequestReader m_reader;
    QHostAddress m_peer;
    Clock::time_point m_deadline;
    bool m_tls = false;
    bool m_processing = false;
    // Reading stopped because the client does not take its answers.
    bool m_heldBack = false;
    bool m_idle = false;
    bool m_closing = false;
    bool m_halfClosed = false;
    bool m_done = false;
};

} // namespace divoziz
