// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUrl>

#include "cli/httpconnection.h"
#include "core/model/drawrecord.h"

namespace divoziz {

class HttpServer;

// The draw service on this machine: answers the program's web service endpoints from a draw
// file, a folder of click scripts and a cart base, so a household or a club can keep one
// history and point the others' service base at it, and tests have a service on loopback.
class DrawService : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        // A draw file of the program, or a draw history text ("*.csv", "*.txt") as import
        // reads it. Re-read whenever it changes.
        QString drawsPath;
        // The folder whose files are served below "/scripts/"; empty: none.
        QString scriptsFolder;
        // The answer of the cart request; empty: the cart request is not served.
        QString cartBase;
        // When set, every draw request is answered with this message of the service.
        QString message;
    };

    // A draw file or history text larger than this is not read: the whole history since 2005
    // takes some 20 KB as a draw file.
    static constexpr qint64 kMaxDrawsBytes = 64 * 1024 * 1024;

    // One request as it arrived, with the status it was answered with.
    struct Request
    {
        QString method;
        QUrl url;
        // The host the client addressed (its Host header), which differs from this service's
        // address when the request came through a proxy.
        QString host;
        int status = 0;
    };

    // `limits`: what one client may do, the size of a request, the time-outs, open connections.
    explicit DrawService(Options options, HttpLimits limits = {}, QObject* parent = nullptr);
    ~DrawService() override;

    // Loads the draws and starts listening; returns the port. Throws CommandError when the
    // draws cannot be read or the address cannot be bound.
    quint16 start(const QHostAddress& address, quint16 port);
    // Serves https with the PEM certificate and key. Throws CommandError when they do not load.
    void setUpTls(const QString& certificatePath, const QString& keyPath);

    // Receives one line per request, and one when the draws file changed into something that
    // cannot be served (the draws read before stay served).
    std::function<void(const QString&)> onLog;
    int openConnections() const;
    // The latest requests, oldest first; a service that runs for months keeps only the last
    // few thousand.
    const std::vector<Request>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    // The draw answer's lines "x,n1,n2,n3,n4,n5,key;" for these draws, CR LF ended.
    static QByteArray drawLines(const std::vector<DrawRecord>& draws);

private:
    HttpAnswer handle(const HttpRequest& request, const QHostAddress& peer);
    void logRefusal(const QHostAddress& peer, int status);
    HttpAnswer answer(const HttpRequest& request);
    HttpAnswer drawAnswer(const QUrl& url);
    HttpAnswer cartAnswer(const QUrl& url) const;
    HttpAnswer scriptAnswer(const QString& name) const;
    void loadDraws();
    void reloadDrawsIfChanged();

    Options m_options;
    HttpServer* m_server = nullptr;
    QHash<qint64, std::vector<DrawRecord>> m_draws; // by Julian day
    // The draws file as last read, or as last found unusable: it is read again when it changes.
    QDateTime m_drawsModified;
    qint64 m_drawsSize = -1;
    std::vector<Request> m_requests;
};

} // namespace divoziz
