// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

namespace divoziz::test {

// A tiny HTTP server on loopback for answers a proper service never gives: every request head
// is kept, and `respond` turns it into the raw bytes written back; connections stay open for
// further requests. An empty answer leaves the connection silent.
class ScriptedHttpServer : public QObject
{
    Q_OBJECT

public:
    ScriptedHttpServer();

    quint16 port() const { return m_server.serverPort(); }
    QString base() const;

    std::function<QByteArray(const QByteArray& head)> respond;
    QList<QByteArray> heads;

    // A complete answer with the given status line, extra header lines and body.
    static QByteArray
    answer(const QByteArray& status, const QByteArray& body, const QByteArray& headers = {});

private:
    void accept();

    QTcpServer m_server;
};

// A loopback port with nothing listening on it.
quint16 closedPort();

// Sends raw bytes to a loopback port and returns what comes back: one whole answer, or what
// arrived until the peer closed or fell silent.
QByteArray rawExchange(quint16 port, const QByteArray& request);

} // namespace divoziz::test
