// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#include "cli/drawservice.h"
#include "clisupport.h"
#include "core/model/drawfile.h"
#include "core/platform/commanderror.h"
#include "core/platform/httpclient.h"
#include "scriptedhttpserver.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Test certificates and keys live in the tls folder under the directory DIVOZIZ_TEST_DATA names at
// build time.
QString tlsFile(const QString& name)
{
    return QStringLiteral(DIVOZIZ_TEST_DATA) + u"/tls/"_s + name;
}

// A failed ASSERT_TRUE in a void helper returns only from this helper, not from the calling test.
// QFile closes the file when it goes out of scope.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

using namespace std::chrono_literals;

// Lets events run until `done` holds or `ms` have passed; returns whether it holds.
bool waitUntil(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer clock;
    clock.start();
    // done is checked before each round, so a condition that already holds returns at once. Each
    // round runs a fresh event loop for 5 ms, so socket signals and the service's timers are
    // delivered.
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// A connection of the test's own to the service: the bytes that came back, split into whole
// answers, and whether the service closed it.
class RawClient
{
public:
    // The signals are connected before connectToHost so that no received byte is missed. The wait
    // ends on connection, close or three seconds, and does not report which.
    explicit RawClient(quint16 port)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this] {
            received += m_socket.readAll();
        });
        QObject::connect(
            &m_socket, &QTcpSocket::disconnected, &m_socket, [this] { closed = true; });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        waitUntil([this] { return m_socket.state() == QAbstractSocket::ConnectedState || closed; });
    }

    void send(const QByteArray& bytes) { m_socket.write(bytes); }
    void close() { m_socket.disconnectFromHost(); }

    // Splits received into complete responses. For each head ending in "\r\n\r\n" it reads
    // Content-Length, using 0 when the header is absent, and takes the head plus that many body
    // bytes. For example, a head whose "\r\n\r\n" starts at index 96 with Content-Length 17 yields
    // one answer of 96+4+17 = 117 bytes. A body that is not fully there yet ends the scan.
    QList<QByteArray> answers() const
    {
        QList<QByteArray> whole;
        QByteArray rest = received;
        for (qsizetype end = rest.indexOf("\r\n\r\n"); end >= 0; end = rest.indexOf("\r\n\r\n")) {
            qsizetype length = 0;
            for (const QByteArray& line : rest.left(end).split('\n')) {
                // mid(15) skips the 15 characters of "content-length:". The name is compared in
                // lower case, and trimmed drops the line's "\r".
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            if (rest.size() < end + 4 + length)
                break;
            whole.append(rest.left(end + 4 + length));
            rest.remove(0, end + 4 + length);
        }
        return whole;
    }
    bool waitForAnswers(qsizetype count)
    {
        // answers() is recomputed each round because received grows while events run.
        return waitUntil([&] { return answers().size() >= count; });
    }
    bool waitForClose(int ms = 3000)
    {
        return waitUntil([this] { return closed; }, ms);
    }

    QByteArray received;
    bool closed = false;

private:
    QTcpSocket m_socket;
};

// A complete draw request for 2024-01-07, whose only stored line is "x,1,2,3,4,5,1;".
const QByteArray kDrawRequest =
    "GET /lotto/divoziz.asp?Programm=DiVoziz&Datum=20240107 HTTP/1.1\r\nHost: x\r\n\r\n";

// The reference draw service in this process on an ephemeral loopback port.
class DrawServiceTest : public ::testing::Test
{
protected:
    // Beside the draws file and the scripts folder lies secret.txt, whose text "not served" no
    // request may ever return.
    DrawServiceTest()
    {
        test::writeDrawFile(home(), m_draws);
        QDir(dir.path()).mkdir(u"scripts"_s);
        writeText(dir.path() + u"/scripts/Lotto.zps"_s, "klick 1\r\n");
        writeText(dir.path() + u"/secret.txt"_s, "not served");
    }

    QString home() const { return dir.path() + u'/'; }

    // Replaces any running service, so a test can restart with other options. onLog collects each
    // log line into log, and port 0 gives a free port.
    void start(DrawService::Options options, HttpLimits limits = {})
    {
        service = std::make_unique<DrawService>(std::move(options), limits);
        service->onLog = [this](const QString& line) { log.append(line); };
        port = service->start(QHostAddress::LocalHost, 0);
    }
    DrawService::Options standard() const
    {
        // The fields are the draws file, the scripts folder, the cart base and the message; the
        // last two stay empty here.
        return {DrawFile(home()).path(), dir.path() + u"/scripts"_s, QString(), QString()};
    }

    HttpResponse get(const QString& pathAndQuery)
    {
        return client.get(QUrl(u"http://127.0.0.1:%1"_s.arg(port) + pathAndQuery), 1 << 20);
    }
    HttpResponse draws(const QString& date)
    {
        return get(u"/lotto/divoziz.asp?Programm=DiVoziz&Datum="_s + date);
    }

    // Two draws share 2024-01-14, so that date's request returns two lines in stored order.
    const std::vector<DrawRecord> m_draws = {
        test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1),
        test::record(QDate(2024, 1, 14), {45, 5, 34, 12, 23}, 7),
        test::record(QDate(2024, 1, 14), {6, 7, 8, 9, 10}, 0),
    };
    QTemporaryDir dir;
    HttpClient client;
    std::unique_ptr<DrawService> service;
    quint16 port = 0;
    QStringList log;
};

TEST_F(DrawServiceTest, DrawRequestsAnswerTheLinesOfTheirDate)
{
    start(standard());
    // Each line is "x," followed by the five numbers as stored, not sorted, and the key, ending
    // with ";" and CRLF.
    const HttpResponse two = draws(u"20240114"_s);
    EXPECT_EQ(two.statusCode, 200);
    EXPECT_EQ(two.body, "x,45,5,34,12,23,7;\r\nx,6,7,8,9,10,0;\r\n");
    // A date without draws is answered 200 with an empty body, not as an error.
    const HttpResponse none = draws(u"20240113"_s);
    EXPECT_EQ(none.statusCode, 200);
    EXPECT_TRUE(none.body.isEmpty());

    // A short date, an impossible date, dashes, a wrong or missing Programm, a non-numeric Tipps
    // and a cart request without Wo all get 400.
    const QString malformed[] = {
        u"/lotto/divoziz.asp?Programm=DiVoziz&Datum=2024011"_s,
        u"/lotto/divoziz.asp?Programm=DiVoziz&Datum=20240231"_s,
        u"/lotto/divoziz.asp?Programm=DiVoziz&Datum=2024-1-14"_s,
        u"/lotto/divoziz.asp?Programm=Other&Datum=20240114"_s,
        u"/lotto/divoziz.asp?Datum=20240114"_s,
        u"/lotto/lotto.asp?Spiel=DiVoziz&Wo=Lottoland&Tipps=zwei"_s,
        u"/lotto/lotto.asp?Spiel=DiVoziz&Tipps=2"_s,
    };
    for (const QString& path : malformed)
        EXPECT_EQ(get(path).statusCode, 400) << path.toStdString();
    // One line per request, with the status it got.
    EXPECT_EQ(log.size(), 2 + static_cast<qsizetype>(std::size(malformed)));
    // The first log line ends with the status and the body size: the two lines are 20 and 17
    // bytes, so it ends in " 200 37".
    EXPECT_TRUE(log.front().contains(u"GET"_s) && log.front().contains(u"Datum=20240114"_s) &&
                log.front().endsWith(u" 200 %1"_s.arg(two.body.size())))
        << log.front().toStdString();
}

TEST_F(DrawServiceTest, ReadsAHistoryTextAndFollowsChangesOfItsFile)
{
    // The draws file may also be a CSV history with a header row. Its ISO dates are answered in
    // the same line format.
    const QString csv = dir.path() + u"/history.csv"_s;
    writeText(csv, "fecha,n1,n2,n3,n4,n5,numero_clave\r\n2024-01-14,3,9,17,30,41,4\r\n");
    start({csv, QString(), QString(), QString()});
    EXPECT_EQ(draws(u"20240114"_s).body, "x,3,9,17,30,41,4;\r\n");

    // A later write (another size) is served without a restart.
    writeText(csv,
              "fecha,n1,n2,n3,n4,n5,numero_clave\r\n2024-01-14,3,9,17,30,41,4\r\n"
              "2024-01-21,1,2,3,4,5,6\r\n");
    EXPECT_EQ(draws(u"20240121"_s).body, "x,1,2,3,4,5,6;\r\n");
}

TEST_F(DrawServiceTest, MessageAnswersEveryDrawRequest)
{
    DrawService::Options options = standard();
    // A set message replaces every draw answer, whether or not the date has draws.
    options.message = u"Der Dienst ist umgezogen"_s;
    start(options);
    for (const QString& date : {u"20240114"_s, u"20240113"_s})
        EXPECT_EQ(draws(date).body, "Mitteilung: Der Dienst ist umgezogen");
}

TEST_F(DrawServiceTest, CartAndScripts)
{
    start(standard());
    // Without a cart base the cart request is not served, so the program uses its fallback.
    EXPECT_EQ(get(u"/lotto/lotto.asp?Spiel=DiVoziz&Wo=Lottoland&Tipps=5"_s).statusCode, 404);

    // A script is requested by its file name plus ".txt", and the body is the file unchanged, CRLF
    // included.
    const HttpResponse script = get(u"/scripts/Lotto.zps.txt"_s);
    EXPECT_EQ(script.statusCode, 200);
    EXPECT_EQ(script.body, "klick 1\r\n");
    const QDateTime modified = QFileInfo(dir.path() + u"/scripts/Lotto.zps"_s).lastModified();
    // Last-Modified carries the file's modification time and is compared in whole seconds.
    EXPECT_EQ(script.lastModified.toSecsSinceEpoch(), modified.toSecsSinceEpoch());
    EXPECT_EQ(get(u"/scripts/Other.zps.txt"_s).statusCode, 404);

    // Names that would leave the scripts folder are refused however they are written.
    for (const QByteArray& target : {QByteArray("/scripts/../secret.txt"),
                                     QByteArray("/scripts/..%2Fsecret.txt"),
                                     QByteArray("/scripts/%2E%2E%2Fsecret.txt"),
                                     QByteArray("/scripts/..%5Csecret.txt")}) {
        // rawExchange sends the bytes as written, so the encoded dots, slash and backslash reach
        // the service without any client decoding them first.
        const QByteArray reply =
            test::rawExchange(port, "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_FALSE(reply.contains("not served")) << target.toStdString();
        // Either refusal status is accepted; the contents of secret.txt must never come back.
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 400") || reply.startsWith("HTTP/1.1 404"))
            << target.toStdString() << ": " << reply.left(40).toStdString();
    }

    // The log shows the address as it came, percent signs and all.
    EXPECT_TRUE(log.filter(u"/scripts/..%5Csecret.txt 400 "_s).size() == 1)
        << log.join(u'\n').toStdString();

    // With a cart base set, the cart request is answered with that base as its body.
    DrawService::Options withCart = standard();
    withCart.cartBase = u"https://shop.zelvane.example/cart?game=divoziz&"_s;
    start(withCart);
    EXPECT_EQ(get(u"/lotto/lotto.asp?Spiel=DiVoziz&Wo=Lottoland&Tipps=5"_s).body,
              "https://shop.zelvane.example/cart?game=divoziz&");
}

TEST_F(DrawServiceTest, AnythingElseIsNotFound)
{
    start(standard());
    // The root, another cart page name and the bare scripts folder are each 404.
    for (const QString& path : {u"/"_s, u"/lotto/warenkorb2.asp?Spiel=DiVoziz&"_s, u"/scripts/"_s})
        EXPECT_EQ(get(path).statusCode, 404) << path.toStdString();
    // A POST to a valid draw address gets 405 and no draw lines.
    const QByteArray post = test::rawExchange(
        port,
        "POST /lotto/divoziz.asp?Programm=DiVoziz&Datum=20240114 HTTP/1.1\r\nHost: x\r\n"
        "Content-Length: 0\r\n\r\n");
    EXPECT_TRUE(post.startsWith("HTTP/1.1 405")) << post.left(40).toStdString();
    EXPECT_FALSE(post.contains("x,45"));
}

TEST_F(DrawServiceTest, ScriptsAreRegularFilesOfTheFolderOnly)
{
    const QString scripts = dir.path() + u"/scripts/"_s;
    // Leak.zps links outside the folder to secret.txt, while Alias.zps links to a script inside
    // it. A hidden name, a FIFO and a directory complete the cases.
    ASSERT_TRUE(QFile::link(dir.path() + u"/secret.txt"_s, scripts + u"Leak.zps"_s));
    ASSERT_TRUE(QFile::link(scripts + u"Lotto.zps"_s, scripts + u"Alias.zps"_s));
    writeText(scripts + u".Hidden.zps"_s, "not served");
    // mkfifo takes the local 8-bit file name, hence encodeName.
    ASSERT_EQ(::mkfifo(QFile::encodeName(scripts + u"Pipe.zps"_s).constData(), 0600), 0);
    ASSERT_TRUE(QDir(scripts).mkdir(u"Folder.zps"_s));
    start(standard());

    struct Case
    {
        const char* name;
        int status;
    };
    // Of all the cases, only the link that points to a regular file inside the folder is served.
    for (const Case& c : {Case{"Leak.zps", 404},
                          Case{".Hidden.zps", 404},
                          Case{"Pipe.zps", 404},
                          Case{"Folder.zps", 404},
                          Case{"Alias.zps", 200}}) {
        const HttpResponse r = get(u"/scripts/%1.txt"_s.arg(QString::fromLatin1(c.name)));
        EXPECT_EQ(r.statusCode, c.status) << c.name;
        EXPECT_FALSE(r.body.contains("not served")) << c.name;
    }
}

TEST_F(DrawServiceTest, ADrawsFileThatCannotBeServedKeepsTheLastGoodHistory)
{
    // The draws file the standard options use; the cases below replace it in place.
    const QString path = DrawFile(home()).path();
    const QByteArray fifo = QFile::encodeName(dir.path() + u"/fifo.dat"_s);
    // With a FIFO as the draws file, start must throw CommandError at once instead of blocking.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Nothing to serve at the start is an error at once, not a wait for a writer.
    EXPECT_THROW(
        DrawService({QString::fromLocal8Bit(fifo), {}, {}, {}}).start(QHostAddress::LocalHost, 0),
        CommandError);

    start(standard());
    const QByteArray first = draws(u"20240107"_s).body;
    ASSERT_EQ(first, "x,1,2,3,4,5,1;\r\n");
    // Counts log lines containing "bereitgestellt", which the assertion below expects once per
    // unusable change.
    const auto unusable = [&] { return log.filter(u"bereitgestellt"_s).size(); };
    struct Case
    {
        const char* name;
        std::function<void()> put;
    };
    // Each case swaps the draws file for something that is not a regular file: a FIFO, then a
    // folder.
    for (const Case& c : {Case{"pipe",
                               [&] {
                                   QFile::remove(path);
                                   ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600),
                                             0);
                               }},
                          Case{"folder", [&] {
                                   QFile::remove(path);
                                   ASSERT_TRUE(QDir().mkdir(path));
                               }}}) {
        SCOPED_TRACE(c.name);
        const qsizetype before = unusable();
        c.put();
        // The earlier history is still answered for 2024-01-07, and other dates still get 200.
        EXPECT_EQ(draws(u"20240107"_s).body, first);
        EXPECT_EQ(draws(u"20240114"_s).statusCode, 200);
        // One line for the change, not one per request.
        EXPECT_EQ(unusable(), before + 1) << log.join(u'\n').toStdString();
        // Both removals run after each case so either replacement is gone before the next one; the
        // call that does not match returns false.
        QDir().rmdir(path);
        QFile::remove(path);
    }
    // A usable file again is served again.
    test::writeDrawFile(home(), {test::record(QDate(2024, 1, 7), {7, 8, 9, 10, 11}, 2)});
    // The new record replaces the kept history as soon as the file is usable again.
    EXPECT_EQ(draws(u"20240107"_s).body, "x,7,8,9,10,11,2;\r\n");
}

TEST_F(DrawServiceTest, OversizedHeadsEndTheirOwnConnectionOnly)
{
    start(standard());
    // other is opened before the oversized requests and must go on being served between them.
    RawClient other(port);
    struct Case
    {
        const char* name;
        QByteArray head;
        QByteArray status;
    };
    // A 9000-byte request line gets 414. 40000 bytes of headers, and a 4 MiB header line (4 << 20)
    // that never ends, each get 431. Every such connection is closed after its answer.
    for (const Case& c :
         {Case{"request line", "GET /" + QByteArray(9000, 'a') + " HTTP/1.1\r\n", "414"},
          Case{
              "headers", "GET / HTTP/1.1\r\nX-Fill: " + QByteArray(40000, 'b') + "\r\n\r\n", "431"},
          Case{"endless header line",
               "GET / HTTP/1.1\r\nX-Fill: " + QByteArray(4 << 20, 'c'),
               "431"}}) {
        SCOPED_TRACE(c.name);
        RawClient raw(port);
        raw.send(c.head);
        EXPECT_TRUE(raw.waitForClose());
        EXPECT_TRUE(raw.received.startsWith("HTTP/1.1 " + c.status))
            << raw.received.left(60).toStdString();
        // The connection opened before goes on being served.
        const qsizetype answered = other.answers().size();
        // A draw request on other after each case shows the service still serves that connection.
        other.send(kDrawRequest);
        ASSERT_TRUE(other.waitForAnswers(answered + 1));
        EXPECT_TRUE(other.answers().back().endsWith("x,1,2,3,4,5,1;\r\n"));
    }
    EXPECT_FALSE(other.closed);
    // Only the two 431 cases match " - - 431 " in the log.
    EXPECT_EQ(log.filter(u" - - 431 "_s).size(), 2) << log.join(u'\n').toStdString();
}

TEST_F(DrawServiceTest, ConnectionsCloseWhenTheClientAsksOrSpeaksHttp10)
{
    start(standard());
    // staysOpen says whether the connection survives both answers.
    struct Case
    {
        const char* name;
        QByteArray version;
        QByteArray headers;
        bool staysOpen;
        QByteArray connection; // the answer's Connection header
    };
    // HTTP/1.1 stays open by default and sends no Connection header, while "close" ends it.
    // HTTP/1.0 closes unless Keep-Alive is asked for, which the answer confirms in lower case.
    for (const Case& c :
         {Case{"1.1", "HTTP/1.1", "", true, ""},
          Case{"1.1 close", "HTTP/1.1", "Connection: close\r\n", false, "Connection: close"},
          Case{"1.0", "HTTP/1.0", "", false, "Connection: close"},
          Case{"1.0 keep-alive",
               "HTTP/1.0",
               "Connection: Keep-Alive\r\n",
               true,
               "Connection: keep-alive"}}) {
        SCOPED_TRACE(c.name);
        const QByteArray request = "GET /lotto/divoziz.asp?Programm=DiVoziz&Datum=20240107 " +
                                   c.version + "\r\n" + c.headers + "\r\n";
        RawClient raw(port);
        // Two requests at once: a connection that closes answers only the first.
        raw.send(request + request);
        if (c.staysOpen) {
            ASSERT_TRUE(raw.waitForAnswers(2));
            EXPECT_FALSE(raw.closed);
        } else {
            EXPECT_TRUE(raw.waitForClose());
            EXPECT_EQ(raw.answers().size(), 1);
        }
        ASSERT_FALSE(raw.answers().isEmpty());
        const QByteArray answer = raw.answers().front();
        // Even an HTTP/1.0 request is answered with an HTTP/1.1 status line.
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\n")) << answer.toStdString();
        EXPECT_TRUE(answer.endsWith("\r\n\r\nx,1,2,3,4,5,1;\r\n")) << answer.toStdString();
        if (!c.connection.isEmpty())
            EXPECT_TRUE(answer.contains("\r\n" + c.connection + "\r\n")) << answer.toStdString();
        else
            EXPECT_FALSE(answer.contains("Connection:")) << answer.toStdString();
    }
}

TEST_F(DrawServiceTest, SlowAndIdleConnectionsEndAfterTheirTimeouts)
{
    // The header timeout applies to a request that is still incomplete; the idle timeout applies
    // to an open connection between requests.
    HttpLimits limits;
    limits.headerTimeout = 200ms;
    limits.idleTimeout = 400ms;
    start(standard(), limits);
    QElapsedTimer clock;
    clock.start();
    // half sends only the first 40 bytes of a request, silent sends nothing, and idle sends one
    // whole request and then waits.
    RawClient half(port);
    half.send(kDrawRequest.left(40));
    RawClient silent(port);
    RawClient idle(port);
    idle.send(kDrawRequest);
    ASSERT_TRUE(idle.waitForAnswers(1));

    // Others are served meanwhile.
    RawClient other(port);
    other.send(kDrawRequest);
    ASSERT_TRUE(other.waitForAnswers(1));

    // half gets a 408 after the header timeout, at least 150 ms after the clock started.
    EXPECT_TRUE(half.waitForClose());
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_TRUE(half.received.startsWith("HTTP/1.1 408")) << half.received.toStdString();
    // A connection that never sent a byte is closed without any answer.
    EXPECT_TRUE(silent.waitForClose());
    EXPECT_TRUE(silent.received.isEmpty());
    // idle was answered once and then closed by the idle timeout.
    EXPECT_TRUE(idle.waitForClose());
    EXPECT_EQ(idle.answers().size(), 1);
    // Once all three are closed, the service's count of open connections falls to zero.
    EXPECT_TRUE(waitUntil([this] { return service->openConnections() == 0; }));
}

TEST_F(DrawServiceTest, ConnectionsBeyondTheCapAreRefusedAtOnce)
{
    HttpLimits limits;
    limits.connections = 2;
    start(standard(), limits);
    // first lives on the heap so it can be closed partway through while second stays open.
    auto first = std::make_unique<RawClient>(port);
    RawClient second(port);
    // Waiting until both are counted makes sure the third connection really is beyond the cap.
    ASSERT_TRUE(waitUntil([this] { return service->openConnections() == 2; }));

    RawClient refused(port);
    // The third connection gets a 503 and is closed at once, while second is still served.
    EXPECT_TRUE(refused.waitForClose());
    EXPECT_TRUE(refused.received.startsWith("HTTP/1.1 503")) << refused.received.toStdString();
    second.send(kDrawRequest);
    EXPECT_TRUE(second.waitForAnswers(1));

    // A place that comes free is taken again.
    first->close();
    // After first closes the count falls to one, and a new connection is then accepted and kept
    // open.
    ASSERT_TRUE(waitUntil([this] { return service->openConnections() == 1; }));
    RawClient next(port);
    next.send(kDrawRequest);
    EXPECT_TRUE(next.waitForAnswers(1));
    EXPECT_FALSE(next.closed);
}

TEST_F(DrawServiceTest, ServesHttpsWithItsCertificate)
{
    // setUpTls runs before start with the test certificate and key, so the service answers over
    // HTTPS.
    service = std::make_unique<DrawService>(standard());
    service->setUpTls(tlsFile(u"service.pem"_s), tlsFile(u"service.key"_s));
    port = service->start(QHostAddress::LocalHost, 0);
    const QUrl url(
        u"https://127.0.0.1:%1/lotto/divoziz.asp?Programm=DiVoziz&Datum=20240107"_s.arg(port));

    // Not trusted without the test authority: certificates are always checked.
    const HttpResponse untrusted = client.get(url, 1000);
    // The default client fails with a TLS failure, which also counts as unreachable.
    EXPECT_TRUE(untrusted.failed);
    EXPECT_EQ(untrusted.failure, HttpFailure::Tls) << untrusted.errorText.toStdString();
    EXPECT_TRUE(untrusted.isUnreachable());

    HttpClient trusting;
    trusting.setHttpsOnly(true);
    // Loading the test authority from ca.pem lets the service's certificate verify, so the draw
    // line comes back.
    trusting.addCaCertificatesFromFile(tlsFile(u"ca.pem"_s));
    const HttpResponse trusted = trusting.get(url, 1000);
    EXPECT_FALSE(trusted.failed) << trusted.errorText.toStdString();
    EXPECT_EQ(trusted.body, "x,1,2,3,4,5,1;\r\n");
}

// divoziz-cli against the reference service: download, rebuild and their options.
class ServiceCliTest : public ::testing::Test
{
protected:
    // The CLI's folder starts with one stored draw of 2024-01-07. The service in serviceDir holds
    // the two draws in served, and base keeps its loopback address.
    ServiceCliTest()
    {
        test::writeDrawFile(home(), {test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1)});
        const QString serviceHome = serviceDir.path() + u'/';
        test::writeDrawFile(serviceHome, served);
        service = std::make_unique<DrawService>(
            DrawService::Options{DrawFile(serviceHome).path(), QString(), QString(), QString()});
        base = u"http://127.0.0.1:%1"_s.arg(service->start(QHostAddress::LocalHost, 0));
    }

    QString home() const { return dir.path() + u'/'; }
    test::CliResult run(QStringList args)
    {
        // Today is 2024-01-14, the date of the last served draw.
        return test::runCliIn(dir.path(), u"2024-01-14"_s, std::move(args), true);
    }
    // Formats a date as download prints it: the locale's weekday abbreviation, then dd.MM.yy, e.g.
    // 14.01.24.
    QString dayText(QDate date) const { return QLocale().toString(date, u"ddd dd.MM.yy"_s); }

    const std::vector<DrawRecord> served = {
        test::record(QDate(2023, 12, 31), {11, 12, 13, 14, 15}, 2),
        test::record(QDate(2024, 1, 14), {45, 5, 34, 12, 23}, 7),
    };
    QTemporaryDir dir;
    QTemporaryDir serviceDir;
    std::unique_ptr<DrawService> service;
    QString base;
};

TEST_F(ServiceCliTest, DownloadPrintsEachStoredDrawThenTheShownDraw)
{
    // The base is given with a trailing slash here.
    const test::CliResult r = run({u"--service"_s, base + u'/', u"download"_s});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Only the draw of 2024-01-14 is stored and listed. Then the shown draw follows in drawn order
    // with its sum, 45+5+34+12+23 = 119.
    EXPECT_EQ(r.out,
              dayText(QDate(2024, 1, 14)) + u"   \n"_s + dayText(QDate(2024, 1, 14)) +
                  u"    45  5  34  12  23   R: 7\nQuersumme: 119\n"_s);
    for (const QString& part :
         {u"Loading\n"_s, u"200 OK\n"_s, u"Keine Gewähr für die Richtigkeit der Zahlen!\n"_s})
        EXPECT_TRUE(r.err.contains(part)) << r.err.toStdString();
    EXPECT_EQ(service->requests().size(), 2u);
    EXPECT_EQ(DrawFile(home()).read().records.size(), 2u);
    // The row is stored as the service sent it, in drawn order: valid data, nothing to report.
    EXPECT_FALSE(r.err.contains(u"2024-01-14"_s)) << r.err.toStdString();
}

TEST_F(ServiceCliTest, DownloadEndsWithTheHealthCheckOfWhatItStored)
{
    // Weeks are missing before the stored draws; that is not what this download stored.
    test::writeDrawFile(home(),
                        {test::record(QDate(2023, 12, 3), {6, 7, 8, 9, 10}, 3),
                         test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1)});
    // The history becomes the two local draws plus 2024-01-14, three records in all.
    const test::CliResult r = run({u"--service"_s, base, u"download"_s});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(DrawFile(home()).read().records.size(), 3u);
    // The gap between 2023-12-03 and 2024-01-07 would read 2023-12-10..2023-12-31, and it must not
    // be reported.
    EXPECT_FALSE(r.err.contains(u"2023-12-10..2023-12-31"_s)) << r.err.toStdString();

    // Two draws for one date: a fault of what it stored, shown (here on the error output).
    const QString twiceHome = serviceDir.path() + u"/twice/"_s;
    ASSERT_TRUE(QDir().mkpath(twiceHome));
    test::writeDrawFile(twiceHome,
                        {test::record(QDate(2024, 1, 21), {11, 12, 13, 14, 15}, 2),
                         test::record(QDate(2024, 1, 21), {16, 17, 18, 19, 20}, 3)});
    // A second service serves two draws dated 2024-01-21, and the CLI runs with that day as today.
    DrawService twice(DrawService::Options{DrawFile(twiceHome).path(), {}, {}, {}});
    const quint16 port = twice.start(QHostAddress::LocalHost, 0);
    const test::CliResult again =
        test::runCliIn(dir.path(),
                       u"2024-01-21"_s,
                       {u"--service"_s, u"http://127.0.0.1:%1"_s.arg(port), u"download"_s},
                       true);
    // Faulty data still exits with 0; the check's report goes to the error output.
    EXPECT_EQ(again.code, 0);
    EXPECT_TRUE(
        again.err.contains(u"Die Prüfung der Ziehungsdaten hat Fehler gefunden:\n2024-01-21 "
                           u"Fehler: zwei Ziehungen am selben Tag"_s))
        << again.err.toStdString();
}

TEST_F(ServiceCliTest, MessageEndsTheDownloadWithExitCodeOne)
{
    // A service with no draws file and only a message, which answers every draw request.
    DrawService talking({QString(), QString(), QString(), u"Mitteilung: Pause"_s});
    const quint16 port = talking.start(QHostAddress::LocalHost, 0);
    const test::CliResult r =
        run({u"--service"_s, u"http://127.0.0.1:%1"_s.arg(port), u"download"_s});
    // The message ends the download after its first request with exit code 1, and the history
    // keeps its one record.
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(u"Mitteilung: Pause"_s)) << r.err.toStdString();
    EXPECT_EQ(talking.requests().size(), 1u);
    EXPECT_EQ(DrawFile(home()).read().records.size(), 1u);
}

// Download and rebuild end at once when the service cannot be reached, name it and its error
// on the error output and exit with 1; the history stays as it was.
TEST_F(ServiceCliTest, UnreachableServiceEndsDownloadAndRebuildWithExitCodeOne)
{
    // The history file's bytes before the commands, compared after each one.
    const QByteArray before = test::readBytes(DrawFile(home()).path());
    const QString closed = u"http://127.0.0.1:%1"_s.arg(test::closedPort());
    const QStringList commands[] = {
        {u"--service"_s, closed, u"download"_s},
        {u"--service"_s, closed, u"rebuild"_s, u"--from"_s, u"2023-06-03"_s},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const test::CliResult r = run(args);
        EXPECT_EQ(r.code, 1);
        // "Loading" appears exactly once for the failed command.
        EXPECT_EQ(r.err.count(u"Loading"_s), 1) << r.err.toStdString();
        // Two messages are expected: a short line naming the host, and a longer one naming it with
        // the error in parentheses.
        EXPECT_TRUE(r.err.contains(u"Dienst nicht erreichbar: 127.0.0.1\n"_s))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(u"Der Dienst 127.0.0.1 ist nicht erreichbar ("_s))
            << r.err.toStdString();
        EXPECT_EQ(test::readBytes(DrawFile(home()).path()), before);
        // No backup file is left behind either.
        EXPECT_FALSE(QFile::exists(DrawFile(home()).backupPath()));
    }
}

TEST_F(ServiceCliTest, AServiceMessageReachesTheErrorOutputWithoutControlCharacters)
{
    // The message holds an ESC sequence, BEL, a NUL, the C1 control U+009B, CRLF and a tab.
    DrawService talking({QString(),
                         QString(),
                         QString(),
                         u"Mitteilung: \x1b[2Jweg\x07 und\0 fort\u009b1m\r\nZeile\t2"_s});
    const quint16 port = talking.start(QHostAddress::LocalHost, 0);
    const test::CliResult r =
        run({u"--service"_s, u"http://127.0.0.1:%1"_s.arg(port), u"download"_s});
    EXPECT_EQ(r.code, 1);
    // Control characters are dropped, CRLF becomes a newline and the tab a space. The printable
    // rests of the sequences, "[2J" and "1m", remain.
    EXPECT_TRUE(r.err.contains(u"Mitteilung: [2Jweg und fort1m\nZeile 2\n"_s))
        << r.err.toStdString();
    for (const char16_t c : {u'\x1b', u'\x07', u'\0', u'\u009b', u'\r'})
        EXPECT_FALSE(r.err.contains(QChar(c))) << int(c);
}

TEST_F(ServiceCliTest, RebuildStartsFromTheGivenDate)
{
    // The history afterwards equals exactly the served records, so the local draw of 2024-01-07 is
    // gone. The first request carries Datum=20231231, one day after --from.
    const test::CliResult r =
        run({u"--service"_s, base, u"rebuild"_s, u"--from"_s, u"2023-12-30"_s});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(DrawFile(home()).read().records, served);
    EXPECT_FALSE(QFile::exists(DrawFile(home()).backupPath()));
    EXPECT_EQ(QUrlQuery(service->requests().front().url).queryItemValue(u"Datum"_s), u"20231231"_s);
}

TEST_F(ServiceCliTest, ProxyFromTheSetOption)
{
    // The port is converted before each request: a text that is no number ends the command.
    const test::CliResult bad =
        run({u"--service"_s, base, u"--set"_s, u"ProxyPortEdit=acht"_s, u"download"_s});
    // The bad port ends the command with 1, names 'acht', and sends no request.
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains(u"'acht'"_s)) << bad.err.toStdString();
    EXPECT_TRUE(service->requests().empty());

    const QString port = QString::number(QUrl(base).port());
    const test::CliResult r = run({u"--service"_s,
                                   u"http://service.zelvane.example"_s,
                                   u"--set"_s,
                                   u"ProxyHostEdit=127.0.0.1"_s,
                                   u"--set"_s,
                                   u"ProxyPortEdit="_s + port,
                                   u"download"_s});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    ASSERT_FALSE(service->requests().empty());
    // The service sees the requested host name, service.zelvane.example, which shows the request
    // went through the proxy.
    EXPECT_EQ(service->requests().front().host, u"service.zelvane.example"_s);
    EXPECT_EQ(DrawFile(home()).read().records.size(), 2u);
}

// A certificate or key file without the PEM block it should hold is named in the chosen language.
TEST_F(ServiceCliTest, ServeNamesAFileWithoutItsPemBlock)
{
    struct Case
    {
        QStringList args;
        QString message;
    };
    const QString certificate = tlsFile(u"service.pem"_s);
    const QString key = tlsFile(u"service.key"_s);
    // Each case gives the wrong file for one of the pair: the key as the certificate, or the
    // certificate as the key.
    const Case cases[] = {
        {{u"serve"_s, u"--tls-cert"_s, key, u"--tls-key"_s, key},
         u"Kein PEM-Zertifikat in \"%1\""_s.arg(key)},
        {{u"serve"_s, u"--tls-cert"_s, certificate, u"--tls-key"_s, certificate},
         u"Kein privater PEM-Schlüssel in \"%1\""_s.arg(certificate)},
        {{u"--language"_s, u"en"_s, u"serve"_s, u"--tls-cert"_s, key, u"--tls-key"_s, key},
         u"No PEM certificate in \"%1\""_s.arg(key)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const test::CliResult r = run(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
}

TEST_F(ServiceCliTest, BadArgumentsExitWithTwo)
{
    // The cases are a non-HTTP scheme, an address without a scheme, an extra argument to download,
    // rebuild without --from, a --from of 2004-12-31, port 70000, a host name as bind address, a
    // certificate without a key, a missing CA file, and a non-boolean checkbox value.
    const QStringList cases[] = {
        {u"--service"_s, u"ftp://example"_s, u"download"_s},
        {u"--service"_s, u"service.zelvane.example"_s, u"download"_s},
        {u"download"_s, u"now"_s},
        {u"rebuild"_s},
        {u"rebuild"_s, u"--from"_s, u"2004-12-31"_s},
        {u"serve"_s, u"--port"_s, u"70000"_s},
        {u"serve"_s, u"--bind"_s, u"localhost.example"_s},
        {u"serve"_s, u"--tls-cert"_s, tlsFile(u"service.pem"_s)},
        {u"--ca-file"_s, tlsFile(u"missing.pem"_s), u"download"_s},
        {u"--set"_s, u"CheckBox1=ja"_s, u"show"_s},
    };
    for (const QStringList& args : cases) {
        const test::CliResult r = run(args);
        EXPECT_EQ(r.code, 2) << args.join(u' ').toStdString() << ": " << r.err.toStdString();
    }
    // None of these argument errors sends a request to the service.
    EXPECT_TRUE(service->requests().empty());
}

} // namespace
} // namespace divoziz
