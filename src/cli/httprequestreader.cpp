// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/httprequestreader.h"

#include <cctype>

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Status codes passed to fail() and later reported through failureStatus(); the two that stand for
// oversized input are raised in parse(), the other two in readRequestLine() and readHeader().
constexpr int kBadRequest = 400;
constexpr int kUriTooLong = 414;
constexpr int kHeadersTooLarge = 431;
constexpr int kVersionNotSupported = 505;

// True for the bytes HTTP allows in a token, such as a method or header name: letters and digits
// as std::isalnum sees them, plus the listed punctuation. The cast to unsigned char keeps
// std::isalnum defined for bytes above 0x7f.
bool isTokenChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u))
        return true;
    switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
        return true;
    default:
        return false;
    }
}

// An empty view is no token, so a missing method or a header line starting with ':' is refused.
bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// Only the ten ASCII digits count; no sign and no locale is involved.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Strips only spaces and tabs at both ends; the result is a view into the same bytes, and an
// all-blank value becomes empty.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

bool equalsIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The comma-separated options of a Connection header.
void readConnectionOptions(QByteArrayView value, bool& close, bool& keepAlive)
{
    // Splits at each comma, e.g. "close, Keep-Alive" gives "close" and "Keep-Alive", matched
    // without regard to case. The flags are only ever turned on, so options from several
    // Connection headers add up; empty pieces as in "a,,b" match nothing.
    while (!value.isEmpty()) {
        qsizetype comma = value.indexOf(',');
        if (comma < 0)
            comma = value.size();
        const QByteArrayView option = trimmed(value.first(comma));
        close = close || equalsIgnoringCase(option, "close");
        keepAlive = keepAlive || equalsIgnoringCase(option, "keep-alive");
        // After the last option, or after a trailing comma, the view becomes empty and the loop
        // ends.
        value = comma < value.size() ? value.sliced(comma + 1) : QByteArrayView();
    }
}

} // namespace

HttpRequestReader::HttpRequestReader(Limits limits)
    : m_limits(limits)
{}

void HttpRequestReader::append(QByteArrayView bytes)
{
    m_buffer.append(bytes);
}

// Drops the held bytes and releases their memory; m_failure stays set, so every later parse()
// returns Failed at once.
HttpRequestReader::State HttpRequestReader::fail(int status)
{
    m_failure = status;
    m_buffer.clear();
    m_buffer.squeeze();
    return State::Failed;
}

HttpRequestReader::State HttpRequestReader::parse()
{
    if (m_failure != 0)
        return State::Failed;
    for (;;) {
        // The search starts at m_scanned, so a line arriving over many small appends is not
        // searched again from its start each time.
        const qsizetype end = m_buffer.indexOf('\n', m_scanned);
        if (end < 0) {
            m_scanned = m_buffer.size();
            // partial is the unfinished line so far. Checking it before its line end arrives keeps
            // the buffer from growing without bound: with the default cap of 8192, 9000 bytes
            // without a newline already fail with 414.
            const qsizetype partial = m_buffer.size() - m_lineStart;
            if (!m_inHeaders && partial > m_limits.requestLine)
                return fail(kUriTooLong);
            // In the head, the unfinished line counts on top of the header lines already read.
            if (m_inHeaders && m_headerBytes + partial > m_limits.headers)
                return fail(kHeadersTooLarge);
            // Blank lines before a request are read and dropped, so they never pile up.
            if (!m_inHeaders && m_lineStart > 0) {
                m_buffer.remove(0, m_lineStart);
                // m_scanned moves back by the same amount, so it still points at the same byte
                // after the removal.
                m_scanned -= m_lineStart;
                m_lineStart = 0;
            }
            return State::Incomplete;
        }
        // The view points into m_buffer and is used before the buffer next changes. lineBytes
        // keeps the '\n' and any '\r', since the header cap counts line ends.
        QByteArrayView line(m_buffer.constData() + m_lineStart, end - m_lineStart);
        const qsizetype lineBytes = end + 1 - m_lineStart;
        m_lineStart = m_scanned = end + 1;
        // A bare '\n' ends a line as well as CRLF does.
        if (line.endsWith('\r'))
            line.chop(1);

        if (!m_inHeaders) {
            // A whole line that came in one append never took the partial check above, so the cap
            // is checked again here.
            if (line.size() > m_limits.requestLine)
                return fail(kUriTooLong);
            if (line.isEmpty())
                continue;
            // On false, readRequestLine has already called fail(), so the status is set.
            if (!readRequestLine(line))
                return State::Failed;
            m_inHeaders = true;
            continue;
        }
        // The blank line that ends the head counts toward the header cap too.
        m_headerBytes += lineBytes;
        if (m_headerBytes > m_limits.headers)
            return fail(kHeadersTooLarge);
        if (!line.isEmpty()) {
            if (!readHeader(line))
                return State::Failed;
            continue;
        }

        // The head is complete.
        m_request.hasBody = m_request.hasBody || m_contentLength > 0;
        // E.g. HTTP/1.1 with no Connection header and no body keeps the connection open; HTTP/1.0
        // does so only with "keep-alive"; any "close" option or any body closes it.
        m_request.keepAlive = !m_connectionClose && !m_request.hasBody &&
                              (m_request.minorVersion >= 1 || m_connectionKeepAlive);
        // Only the head leaves the buffer: bytes after the blank line stay for the next parse().
        // The per-head state is reset here, while m_request stays readable until the next request
        // line.
        m_buffer.remove(0, m_lineStart);
        m_scanned = m_lineStart = 0;
        m_inHeaders = false;
        m_headerBytes = 0;
        m_contentLength = -1;
        m_connectionClose = m_connectionKeepAlive = false;
        return State::Complete;
    }
}

// Every rejection calls fail() and returns false. m_request is reset first, so no field of the
// previous request survives into this one.
bool HttpRequestReader::readRequestLine(QByteArrayView line)
{
    m_request = HttpRequest{};
    const qsizetype first = line.indexOf(' ');
    const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
    // Exactly two spaces: "GET / HTTP/1.1" passes, while a double space, a missing part or a
    // fourth part is 400.
    if (second < 0 || line.indexOf(' ', second + 1) >= 0) {
        fail(kBadRequest);
        return false;
    }
    const QByteArrayView method = line.first(first);
    const QByteArrayView target = line.sliced(first + 1, second - first - 1);
    const QByteArrayView version = line.sliced(second + 1);
    // The version must be exactly eight bytes of the form "HTTP/d.d", e.g. "HTTP/1.1"; "HTTP/1.10"
    // or "HTTP/11" is 400.
    if (!isToken(method) || target.isEmpty() || version.size() != 8 ||
        !version.startsWith("HTTP/") || !isDigit(version[5]) || version[6] != '.' ||
        !isDigit(version[7])) {
        fail(kBadRequest);
        return false;
    }
    // A well-formed version with another major digit, such as HTTP/2.0, gets 505 rather than 400.
    if (version[5] != '1') {
        fail(kVersionNotSupported);
        return false;
    }
    // Spaces, control bytes, DEL and bytes with the high bit set are refused, whether char is
    // signed or not: negative values fall under the first test, high values under the second.
    for (const char c : target) {
        if (c <= ' ' || c >= 0x7f) {
            fail(kBadRequest);
            return false;
        }
    }
    // A path, or a whole http address as a client sends it to a proxy.
    const bool absolute = target.startsWith("http://") || target.startsWith("https://");
    m_request.url = QUrl::fromEncoded(target.toByteArray());
    // The target must start with '/' unless it is an absolute http or https address, must give a
    // valid QUrl, and an absolute one must name a host; "*" as in "OPTIONS *" is refused.
    if ((!target.startsWith('/') && !absolute) || !m_request.url.isValid() ||
        (absolute && m_request.url.host().isEmpty())) {
        fail(kBadRequest);
        return false;
    }
    m_request.method = method.toByteArray();
    m_request.target = target.toByteArray();
    // The minor version comes from the last digit, e.g. "HTTP/1.0" gives 0.
    m_request.minorVersion = version[7] - '0';
    return true;
}

bool HttpRequestReader::readHeader(QByteArrayView line)
{
    // A continued line is obsolete and was a way to smuggle headers past proxies; control
    // characters have no place in a header and would reach the log.
    const qsizetype colon = line.indexOf(':');
    // The name before the first colon must be a token, so a continued line starting with a space,
    // or "Host : x", is 400. Every byte must be printable, a tab, or have the high bit set, which
    // lets UTF-8 through in values.
    bool plain = colon > 0 && isToken(line.first(colon));
    for (const char c : line)
        plain = plain && ((c >= ' ' && c != 0x7f) || c == '\t' || (c & 0x80) != 0);
    if (!plain) {
        fail(kBadRequest);
        return false;
    }
    const QByteArrayView name = line.first(colon);
    // Everything after the first colon is the value, so later colons stay in it, as in "Host:
    // a:8080".
    const QByteArrayView value = trimmed(line.sliced(colon + 1));
    if (equalsIgnoringCase(name, "host")) {
        // A repeated Host header replaces the earlier value.
        m_request.host = value.toByteArray();
    } else if (equalsIgnoringCase(name, "connection")) {
        readConnectionOptions(value, m_connectionClose, m_connectionKeepAlive);
    } else if (equalsIgnoringCase(name, "transfer-encoding")) {
        // Any Transfer-Encoding marks a body, whatever its value.
        m_request.hasBody = true;
    } else if (equalsIgnoringCase(name, "content-length")) {
        // At most 18 digits keeps the number below 10^18 and within qint64, so toLongLong cannot
        // overflow; signs, inner spaces and empty values fail. A second Content-Length must match:
        // "5" then "5" passes, "5" then "6" is 400.
        bool digits = !value.isEmpty() && value.size() <= 18;
        for (const char c : value)
            digits = digits && isDigit(c);
        const qint64 length = digits ? value.toLongLong() : -1;
        if (!digits || (m_contentLength >= 0 && m_contentLength != length)) {
            fail(kBadRequest);
            return false;
        }
        m_contentLength = length;
    }
    return true;
}

} // namespace divoziz
