// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedhttpserver.h"

#include <memory>

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace divoziz::test {

ScriptedHttpServer::ScriptedHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedHttpServer::accept);
    // Port 0 lets the system pick a free loopback port; port() and base() report the one chosen.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString ScriptedHttpServer::base() const
{
    return u"http://127.0.0.1:%1"_s.arg(port());
}

QByteArray ScriptedHttpServer::answer(const QByteArray& status,
                                      const QByteArray& body,
                                      const QByteArray& headers)
{
    // Each line in headers must end in CRLF, since a bare CRLF follows to close the head. Example:
    // answer("200 OK", "abc") gives "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc".
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n" + headers + "\r\n" + body;
}

void ScriptedHttpServer::accept()
{
    // One signal can stand for several waiting connections, so all of them are taken here.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Parenting to the server means sockets still open are destroyed along with it.
        socket->setParent(this);
        // Each connection gets its own buffer; the shared pointer keeps it alive for as long as
        // the lambda holding a copy of it.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            // Requests on one connection are answered in turn; the connection stays open.
            for (qsizetype end = buffer->indexOf("\r\n\r\n"); end >= 0;
                 end = buffer->indexOf("\r\n\r\n")) {
                // The head keeps its blank-line terminator; it is removed from the buffer before
                // any answer is chosen.
                const QByteArray head = buffer->left(end + 4);
                buffer->remove(0, end + 4);
                // Every head is recorded, including the ones that get no answer.
                heads.append(head);
                const QByteArray reply = respond ? respond(head) : QByteArray();
                // An empty answer ends this pass: heads still in the buffer wait until more bytes
                // arrive on the connection.
                if (reply.isEmpty())
                    return;
                socket->write(reply);
            }
        });
        // Deferred deletion, because the socket is still inside its own signal here.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

namespace {

// One whole answer: its head and as many body bytes as its Content-Length says.
bool isComplete(const QByteArray& reply)
{
    // Without the blank line the head itself has not fully arrived.
    const qsizetype end = reply.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    qsizetype length = 0;
    // Splitting on LF leaves the CR on each line, which trimmed() removes; the header name is
    // matched case-insensitively, and with no Content-Length the body length is zero.
    for (const QByteArray& line : reply.left(end).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // Example: a head ending at index 40 with Content-Length 5 is complete once the reply holds 40
    // + 4 + 5 = 49 bytes.
    return reply.size() >= end + 4 + length;
}

} // namespace

quint16 closedPort()
{
    // Listening on port 0 gets a free port from the system; closing frees it again, so nothing
    // listens there once the function returns.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QByteArray rawExchange(quint16 port, const QByteArray& request)
{
    // An event loop rather than the blocking waits: the server may live in this thread.
    QTcpSocket socket;
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    QByteArray reply;
    QObject::connect(&idle, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    // The request is sent only once the connection is up.
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        reply += socket.readAll();
        // An answer not yet complete restarts a 300 ms silence limit, so a peer that stops sending
        // ends the wait.
        if (isComplete(reply))
            loop.quit();
        else
            idle.start(300);
    });
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The first limit, 2000 ms, covers connecting and the first bytes.
    idle.start(2000);
    loop.exec();
    // Picks up any bytes that were buffered when the loop quit.
    reply += socket.readAll();
    return reply;
}

} // namespace divoziz::test
