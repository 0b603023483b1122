// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QSslConfiguration>
#include <QTcpServer>
#include <QTimer>

#include "cli/httpconnection.h"

namespace divoziz {

// A small HTTP/1.1 server in the event loop of its thread, made to be left running: requests
// are read within the caps and time-outs of its limits, connections beyond their number are
// refused at once with 503, and with a TLS configuration every connection is https.
class HttpServer : public QTcpServer
{
    Q_OBJECT

public:
    HttpServer(HttpHandlers handlers, HttpLimits limits, QObject* parent = nullptr);
    ~HttpServer() override;

    void setTlsConfiguration(const QSslConfiguration& configuration);
    int openConnections() const { return static_cast<int>(m_connections.size()); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void checkTimeouts();

    HttpHandlers m_handlers;
    HttpLimits m_limits;
    std::optional<QSslConfiguration> m_tls;
    QList<HttpConnection*> m_connections;
    QTimer m_sweep;
};

} // namespace divoziz
