// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/httpserver.h"

#include <algorithm>

#include <QSslSocket>
#include <QTcpSocket>

namespace divoziz {

namespace {

// Time-outs are checked a few times within the shortest of them.
std::chrono::milliseconds sweepInterval(const HttpLimits& limits)
{
    using std::chrono::milliseconds;
    const milliseconds shortest = std::min(limits.headerTimeout, limits.idleTimeout);
    return std::clamp(shortest / 4, milliseconds(10), milliseconds(1000));
}

} // namespace

HttpServer::HttpServer(HttpHandlers handlers, HttpLimits limits, QObject* parent)
    : QTcpServer(parent)
    , m_handlers(std::move(handlers))
    , m_limits(limits)
{
    // Clients that connect at the same moment wait in the queue rather than being turned
    // away by the system before the cap has a say.
    setListenBacklogSize(std::max(50, m_limits.connections));
    m_sweep.setInterval(sweepInterval(m_limits));
    connect(&m_sweep, &QTimer::timeout, this, &HttpServer::checkTimeouts);
}

HttpServer::~HttpServer()
{
    // The connections refer to the handlers and limits of this object.
    for (HttpConnection* connection : std::as_const(m_connections)) {
        connection->disconnect(this);
        delete connection;
    }
}

void HttpServer::setTlsConfiguration(const QSslConfiguration& configuration)
{
    m_tls = configuration;
}

void HttpServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket* socket = m_tls ? new QSslSocket : new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (openConnections() >= m_limits.connections) {
        // Refused at once, so a flood of clients does not keep the others waiting.
        const QHostAddress peer = socket->peerAddress();
        if (!m_tls) {
            const HttpAnswer busy{503, HttpConnection::reasonPhrase(503)};
            socket->write(HttpConnection::formatAnswer(busy, false, false));
            socket->flush();
        }
        socket->abort();
        delete socket;
        if (m_handlers.rejected)
            m_handlers.rejected(peer, 503);
        return;
    }
    if (m_tls)
        static_cast<QSslSocket*>(socket)->setSslConfiguration(*m_tls);
    auto* connection = new HttpConnection(socket, m_limits, m_handlers, this);
    m_connections.append(connection);
    connect(connection, &HttpConnection::closed, this, [this, connection] {
        m_connections.removeOne(connection);
        connection->deleteLater();
        if (m_connections.isEmpty())
            m_sweep.stop();
    });
    if (!m_sweep.isActive())
        m_sweep.start();
}

void HttpServer::checkTimeouts()
{
    const HttpConnection::Clock::time_point now = HttpConnection::Clock::now();
    // A copy: a connection that closes leaves the list.
    const QList<HttpConnection*> connections = m_connections;
    for (HttpConnection* connection : connections)
        connection->closeIfExpired(now);
}

} // namespace divoziz
