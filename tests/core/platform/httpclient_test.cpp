// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/platform/httpclient.h"
#include "scriptedhttpserver.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::ScriptedHttpServer;

// The value of a header line in a request head, empty when absent.
QByteArray header(const QByteArray& head, const QByteArray& name)
{
    // Splitting on LF and trimming each line drops the CR of CRLF heads.
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        // The name is matched without regard to case and must be followed by a colon; the first
        // matching line wins.
        if (trimmed.toLower().startsWith(name.toLower() + ':'))
            return trimmed.mid(name.size() + 1).trimmed();
    }
    // An absent header gives an empty array, the same as a header with an empty value.
    return {};
}

class HttpClientTest : public ::testing::Test
{
protected:
    // The default body limit is 1 MiB.
    HttpResponse get(const QString& path, qint64 limit = 1 << 20)
    {
        return client.get(QUrl(server.base() + path), limit);
    }

    ScriptedHttpServer server;
    HttpClient client;
};

// Only the first answer sets a cookie, so the Cookie header on the second request shows the client
// keeps cookies between get calls.
TEST_F(HttpClientTest, SendsTheProgramsHeadersAndKeepsCookies)
{
    server.respond = [this](const QByteArray&) {
        // heads already holds the request being answered when respond runs, so a size of 1 means
        // the first request.
        return server.heads.size() == 1 ? ScriptedHttpServer::answer(
                                              "200 Fine", "one", "Set-Cookie: visit=7; Path=/\r\n")
                                        : ScriptedHttpServer::answer("200 OK", "two");
    };
    const HttpResponse first = get(u"/a"_s);
    EXPECT_FALSE(first.failed) << first.errorText.toStdString();
    EXPECT_EQ(first.statusCode, 200);
    // statusText holds the status code and its reason phrase together.
    EXPECT_EQ(first.statusText, u"200 Fine"_s);
    EXPECT_EQ(first.body, "one");
    EXPECT_EQ(get(u"/b"_s).body, "two");

    ASSERT_EQ(server.heads.size(), 2);
    const QByteArray& head = server.heads[0];
    EXPECT_TRUE(head.startsWith("GET /a HTTP/1.1\r\n")) << head.toStdString();
    EXPECT_EQ(header(head, "User-Agent"), "Quintaro");
    EXPECT_EQ(header(head, "Accept"), "text/html, */*");
    EXPECT_EQ(header(head, "Cookie"), QByteArray());
    EXPECT_EQ(header(server.heads[1], "Cookie"), "visit=7");
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswerAndLastModifiedIsRead)
{
    server.respond = [](const QByteArray& head) {
        if (head.startsWith("GET /missing"))
            return ScriptedHttpServer::answer("404 Not Found", "nothing here");
        return ScriptedHttpServer::answer(
            "200 OK", "script", "Last-Modified: Tue, 02 Jan 2024 10:20:30 GMT\r\n");
    };
    const HttpResponse missing = get(u"/missing"_s);
    // A 404 is an answer, not a failure: failed stays false, the failure kind is None and the body
    // is kept.
    EXPECT_FALSE(missing.failed);
    EXPECT_EQ(missing.failure, HttpFailure::None);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_EQ(missing.statusText, u"404 Not Found"_s);
    EXPECT_EQ(missing.body, "nothing here");

    const HttpResponse script = get(u"/script"_s);
    // The HTTP date in Last-Modified is read into a UTC QDateTime.
    EXPECT_EQ(script.lastModified, QDateTime(QDate(2024, 1, 2), QTime(10, 20, 30), Qt::UTC));
}

TEST_F(HttpClientTest, FollowsAtMostFifteenRedirects)
{
    // "/hop/N" sends the client on to "/hop/N-1"; "/hop/0" answers.
    server.respond = [](const QByteArray& head) {
        static const QRegularExpression hop(u"^GET /hop/(\\d+) "_s);
        // The number in the request line is how many hops remain.
        const int left = hop.match(QString::fromLatin1(head)).captured(1).toInt();
        if (left == 0)
            return ScriptedHttpServer::answer("200 OK", "arrived");
        return ScriptedHttpServer::answer(
            "302 Found", "moved", "Location: /hop/" + QByteArray::number(left - 1) + "\r\n");
    };
    // Starting at /hop/15 takes 15 redirects before /hop/0 answers, which is still accepted.
    const HttpResponse fifteen = get(u"/hop/15"_s);
    EXPECT_FALSE(fifteen.failed) << fifteen.errorText.toStdString();
    EXPECT_EQ(fifteen.body, "arrived");

    server.heads.clear();
    // /hop/16 would need 16 redirects. The client stops after 16 requests, the first one and
    // fifteen follow-ups, so /hop/0 is never asked for.
    const HttpResponse sixteen = get(u"/hop/16"_s);
    EXPECT_TRUE(sixteen.failed);
    EXPECT_EQ(server.heads.size(), 16);
}

TEST_F(HttpClientTest, BodyIsCutAtTheLimit)
{
    server.respond = [](const QByteArray&) {
        // The server sends a 3 MiB body.
        return ScriptedHttpServer::answer("200 OK", QByteArray(3 << 20, 'z'));
    };
    const HttpResponse response = get(u"/big"_s, 1 << 20);
    EXPECT_FALSE(response.failed);
    // Going over the limit is not a failure: the body is cut to exactly the limit and truncated is
    // set.
    EXPECT_TRUE(response.truncated);
    EXPECT_EQ(response.body, QByteArray(1 << 20, 'z'));
}

// Which failure it was: a service that cannot be reached at all is told apart from one that was
// reached and stayed silent, and from an address that is no web address.
TEST_F(HttpClientTest, FailuresWithoutAnAnswer)
{
    // The short second time-out lets the silent case end quickly.
    client.setTimeouts(3000, 150);
    const quint16 closed = test::closedPort();
    const struct
    {
        const char* name;
        QUrl url;
        HttpFailure failure;
        QString host;
    } cases[] = {
        // A server that reads the request and then stays silent.
        {"silent", QUrl(server.base() + u"/silent"_s), HttpFailure::Other, u"127.0.0.1"_s},
        {"refused",
         QUrl(u"http://127.0.0.1:%1/x"_s.arg(closed)),
         HttpFailure::ConnectionFailed,
         u"127.0.0.1"_s},
        // The reserved domain never resolves.
        {"unresolvable",
         QUrl(u"http://service.zelvane.invalid/x"_s),
         HttpFailure::HostNotFound,
         u"service.zelvane.invalid"_s},
        {"no web address", QUrl(u"file:///etc/passwd"_s), HttpFailure::Other, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResponse response = client.get(c.url, 100);
        EXPECT_TRUE(response.failed);
        EXPECT_EQ(response.statusCode, 0);
        EXPECT_FALSE(response.errorText.isEmpty());
        EXPECT_EQ(response.failure, c.failure) << response.errorText.toStdString();
        // isUnreachable holds for a refused connection and an unknown host, but not for Other: the
        // silent server was reached.
        EXPECT_EQ(response.isUnreachable(), c.failure != HttpFailure::Other);
        // host names the address the client tried to reach, and it is empty for an address that is
        // not http.
        EXPECT_EQ(response.host, c.host);
    }

    // Through a proxy that cannot be reached, the proxy is the host named.
    client.setProxy(u"127.0.0.1"_s, closed);
    const HttpResponse viaProxy = client.get(QUrl(u"http://service.zelvane.example/x"_s), 100);
    EXPECT_EQ(viaProxy.failure, HttpFailure::ConnectionFailed) << viaProxy.errorText.toStdString();
    // When the proxy cannot be reached, the failure names the proxy's address as host, not the
    // target's.
    EXPECT_EQ(viaProxy.host, u"127.0.0.1"_s);
}

TEST_F(HttpClientTest, ProxyGetsTheAbsoluteAddress)
{
    server.respond = [](const QByteArray&) { return ScriptedHttpServer::answer("200 OK", "via"); };
    // The test server itself acts as the proxy.
    client.setProxy(u"127.0.0.1"_s, server.port());
    const HttpResponse response =
        client.get(QUrl(u"http://service.zelvane.example/lotto/divoziz.asp?Datum=1"_s), 100);
    EXPECT_EQ(response.body, "via");
    ASSERT_EQ(server.heads.size(), 1);
    // Through a proxy the request line carries the absolute URL, query included, instead of just
    // the path.
    EXPECT_TRUE(server.heads[0].startsWith(
        "GET http://service.zelvane.example/lotto/divoziz.asp?Datum=1 HTTP/1.1\r\n"))
        << server.heads[0].toStdString();

    // An empty host switches the proxy off again.
    client.setProxy(QString(), 0);
    // After the proxy is switched off, the request line goes back to the bare path.
    EXPECT_EQ(get(u"/direct"_s).body, "via");
    EXPECT_TRUE(server.heads[1].startsWith("GET /direct HTTP/1.1\r\n"));
}

TEST_F(HttpClientTest, HttpsOnlyRefusesPlainAddresses)
{
    // With httpsOnly set, an http address fails before any connection is made, so the server sees
    // no request head.
    client.setHttpsOnly(true);
    server.respond = [](const QByteArray&) { return ScriptedHttpServer::answer("200 OK", "x"); };
    const HttpResponse plain = get(u"/script"_s);
    EXPECT_TRUE(plain.failed);
    EXPECT_TRUE(server.heads.isEmpty());
}

} // namespace
} // namespace divoziz
