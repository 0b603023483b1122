// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QUrl>

namespace divoziz {

// One request head as the draw service needs it: its line, its host and whether the
// connection may stay open after the answer.
struct HttpRequest
{
    QByteArray method;
    // The request target as it came ("/path?query", or a whole address through a proxy).
    QByteArray target;
    QUrl url;
    // The Host header, empty when there was none.
    QByteArray host;
    int minorVersion = 1; // HTTP/1.x
    bool keepAlive = true;
    // A body follows the head; it is never read, so the connection closes after the answer.
    bool hasBody = false;
};

// Reads request heads from the bytes of one connection, one after the other, within fixed
// caps: a request line longer than its cap is answered 414, a head longer than its cap 431,
// anything that is not HTTP/1.x 400 (505 for another major version). The bytes held never
// exceed the caps by more than what was appended last.
class HttpRequestReader
{
public:
    struct Limits
    {
        qsizetype requestLine = 8 * 1024;
        // The header lines together, line ends included.
        qsizetype headers = 32 * 1024;
    };

    enum class State
    {
        Incomplete,
        Complete,
        Failed,
    };

    explicit HttpRequestReader(Limits limits);
    HttpRequestReader()
        : HttpRequestReader(Limits{})
    {}

    void append(QByteArrayView bytes);
    // Reads on from where the last call stopped. Complete: request() holds the next request,
    // and the bytes after its head stay for the one after it. Failed: failureStatus() tells
    // the answer, and nothing more can be read on this connection.
    State parse();
    const HttpRequest& request() const { return m_request; }
    int failureStatus() const { return m_failure; }
    // Bytes of a request not yet complete (or of later ones) are held.
    bool holdsBytes() const { return !m_buffer.isEmpty(); }
    qsizetype heldBytes() const { return m_buffer.size(); }

private:
    State fail(int status);
    bool readRequestLine(QByteArrayView line);
    bool readHeader(QByteArrayView line);

    Limits m_limits;
    QByteArray m_buffer;
    // Where the search for the next line end goes on, and where the unread line starts.
    qsizetype m_scanned = 0;
    qsizetype m_lineStart = 0;
    bool m_inHeaders = false;
    qsizetype m_headerBytes = 0;
    qint64 m_contentLength = -1;
    bool m_connectionClose = false;
    bool m_connectionKeepAlive = false;
    HttpRequest m_request;
    int m_failure = 0;
};

} // namespace divoziz
