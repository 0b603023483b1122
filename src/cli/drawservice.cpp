// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/drawservice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QUrlQuery>

#include "cli/httpserver.h"
#include "core/draws/drawimport.h"
#include "core/online/clickscript.h"
#include "core/platform/commanderror.h"
#include "core/platform/errortexts.h"
#include "core/platform/integertext.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

// Once the request log holds this many entries, handle() drops the oldest half before adding the
// next, so the log peaks at 10000 entries and falls back to 5001.
constexpr size_t kKeptRequests = 10000;

// A PEM certificate chain or key takes a few kilobytes.
constexpr qint64 kMaxPemBytes = 1024 * 1024;

// Reads at most kMaxPemBytes; a file that cannot be read throws as readRegularFile does, out of
// setUpTls.
QByteArray readPem(const QString& path)
{
    return readRegularFile(path, kMaxPemBytes);
}

// Only the extension decides the format, case-insensitively: "Draws.CSV" is a text history, while
// "draws.dat" or a name without suffix is read as binary records.
bool isDrawText(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"csv"_s || suffix == u"txt"_s;
}

std::vector<DrawRecord> readDraws(const QString& path)
{
    const QByteArray data = readRegularFile(path, DrawService::kMaxDrawsBytes);
    if (isDrawText(path)) {
        DrawImport history = DrawImport::parse(data);
        // Only the first import error is reported, prefixed with the path.
        if (!history.errors.isEmpty())
            throw CommandError(path + u": "_s + history.errors.constFirst());
        return std::move(history.records);
    }
    std::vector<DrawRecord> records;
    for (qsizetype at = 0; at + DrawRecord::kSize <= data.size(); at += DrawRecord::kSize)
        records.push_back(DrawRecord::decode(data.constData() + at));
    return records;
}

// The C locale keeps day and month names in English, as HTTP dates need, whatever the user's
// locale; the time is converted to UTC first.
QByteArray httpDate(const QDateTime& time)
{
    return QLocale::c().toString(time.toUTC(), u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s).toLatin1();
}

// The reason phrase is also the plain-text body: 404 answers with the body "Not Found".
HttpAnswer plainAnswer(int status)
{
    return {status, HttpConnection::reasonPhrase(status)};
}

} // namespace

// Both handlers capture this, which stays valid because the server is created as the service's
// child and is destroyed with it.
DrawService::DrawService(Options options, HttpLimits limits, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    HttpHandlers handlers;
    handlers.answer = [this](const HttpRequest& request, const QHostAddress& peer) {
        return handle(request, peer);
    };
    handlers.rejected = [this](const QHostAddress& peer, int status) { logRefusal(peer, status); };
    m_server = new HttpServer(std::move(handlers), limits, this);
}

DrawService::~DrawService() = default;

quint16 DrawService::start(const QHostAddress& address, quint16 port)
{
    // Draws are read before listening, so a draw file that cannot be read throws before any client
    // can connect.
    loadDraws();
    if (!m_server->listen(address, port))
        throw CommandError(
            errortexts::cannotListen(address.toString(), port, m_server->errorString()));
    return m_server->serverPort();
}

int DrawService::openConnections() const
{
    return m_server->openConnections();
}

void DrawService::setUpTls(const QString& certificatePath, const QString& keyPath)
{
    // An empty chain means the file held no PEM certificate at all.
    const QList<QSslCertificate> chain = QSslCertificate::fromData(readPem(certificatePath));
    if (chain.isEmpty())
        throw CommandError(errortexts::noCertificate(certificatePath));
    // The key is tried as RSA and then as EC because QSslKey needs the algorithm up front; the
    // file is read again for the second try.
    QSslKey key(readPem(keyPath), QSsl::Rsa);
    if (key.isNull())
        key = QSslKey(readPem(keyPath), QSsl::Ec);
    if (key.isNull())
        throw CommandError(errortexts::noPrivateKey(keyPath));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    // Clients are not asked for a certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->setTlsConfiguration(configuration);
}

void DrawService::loadDraws()
{
    // An empty drawsPath leaves no draws, so every draw request gets a 200 answer with an empty
    // body.
    m_draws.clear();
    if (m_options.drawsPath.isEmpty())
        return;
    const QFileInfo info(m_options.drawsPath);
    // Time stamp and size are taken before reading, so reloadDrawsIfChanged compares against the
    // file as it was when read.
    m_drawsModified = info.lastModified();
    m_drawsSize = info.size();
    const std::vector<DrawRecord> records = readDraws(m_options.drawsPath);
    for (const DrawRecord& record : records)
        m_draws[record.qdate().toJulianDay()].push_back(record);
}

void DrawService::reloadDrawsIfChanged()
{
    if (m_options.drawsPath.isEmpty())
        return;
    const QFileInfo info(m_options.drawsPath);
    // A change is seen only through time stamp or size; a rewrite of the same size under the same
    // time stamp is not read again.
    if (info.lastModified() == m_drawsModified && info.size() == m_drawsSize)
        return;
    // What is seen now counts as read, so a file that cannot be served is reported once, not
    // with every request, and read again when it changes.
    m_drawsModified = info.lastModified();
    m_drawsSize = info.size();
    try {
        const std::vector<DrawRecord> records = readDraws(m_options.drawsPath);
        // Cleared only after a successful read, so a failing read leaves the previous draws
        // served.
        m_draws.clear();
        for (const DrawRecord& record : records)
            m_draws[record.qdate().toJulianDay()].push_back(record);
    } catch (const CommandError& error) {
        if (onLog)
            onLog(QCoreApplication::translate("DrawService",
                                              "Die bisherigen Ziehungen bleiben bereitgestellt: %1")
                      .arg(error.message()));
    }
}

// One line per draw: numbers 3, 11, 17, 28, 40 with key 5 give "x,3,11,17,28,40,5;\r\n"; no draws
// give an empty body.
QByteArray DrawService::drawLines(const std::vector<DrawRecord>& draws)
{
    QByteArray body;
    for (const DrawRecord& draw : draws) {
        body += "x";
        for (int i = 1; i <= 5; ++i)
            body += ',' + QByteArray::number(draw.number(i));
        body += ',' + QByteArray::number(draw.key()) + ";\r\n";
    }
    return body;
}

HttpAnswer DrawService::drawAnswer(const QUrl& url)
{
    // Datum must be exactly eight digits and a real date; isValid rejects an impossible day such
    // as 20230231.
    static const QRegularExpression compactDate(u"^\\d{8}$"_s);
    const QUrlQuery query(url);
    const QString text = query.queryItemValue(u"Datum"_s);
    const QDate date = QDate::fromString(text, u"yyyyMMdd"_s);
    // These checks come before the message, so a malformed request gets 400 even while a message
    // is set.
    if (query.queryItemValue(u"Programm"_s) != u"DiVoziz"_s ||
        !compactDate.match(text).hasMatch() || !date.isValid())
        return plainAnswer(400);
    if (!m_options.message.isEmpty()) {
        // The "Mitteilung: " prefix is added only when the text lacks that word, so a message
        // already written that way goes out unchanged.
        const QString message = m_options.message.contains(u"Mitteilung"_s)
                                    ? m_options.message
                                    : u"Mitteilung: "_s + m_options.message;
        return {200, message.toUtf8()};
    }
    // The file is checked for changes on each draw request, not on a timer.
    reloadDrawsIfChanged();
    return {200, drawLines(m_draws.value(date.toJulianDay()))};
}

HttpAnswer DrawService::cartAnswer(const QUrl& url) const
{
    const QUrlQuery query(url);
    const std::optional<int> rows = parseInteger(query.queryItemValue(u"Tipps"_s));
    // Tipps must parse as an integer of at least 1: "0" or "two" give 400.
    if (query.queryItemValue(u"Spiel"_s) != u"DiVoziz"_s ||
        query.queryItemValue(u"Wo"_s) != u"Lottoland"_s || !rows || *rows < 1)
        return plainAnswer(400);
    // A well-formed request without a configured cart base is answered 404 rather than 400.
    if (m_options.cartBase.isEmpty())
        return plainAnswer(404);
    return {200, m_options.cartBase.toUtf8()};
}

HttpAnswer DrawService::scriptAnswer(const QString& name) const
{
    // The name must be a single path component: separators, "..", NUL or an empty name give 400
    // before the file system is touched.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(u".."_s) ||
        name.contains(QChar(0)))
        return plainAnswer(400);
    // Hidden files are not served, nor anything outside the folder a link may lead to.
    if (m_options.scriptsFolder.isEmpty() || name.startsWith(u'.'))
        return plainAnswer(404);
    // Both paths are resolved through links; canonicalFilePath is empty for a file that does not
    // exist, giving 404. The trailing slash on the folder keeps a sibling such as "scripts2/x"
    // from passing as inside "scripts".
    const QString folder = QFileInfo(m_options.scriptsFolder).canonicalFilePath();
    const QString path = QFileInfo(m_options.scriptsFolder + u'/' + name).canonicalFilePath();
    const QString inside = folder.endsWith(u'/') ? folder : folder + u'/';
    if (folder.isEmpty() || path.isEmpty() || !path.startsWith(inside))
        return plainAnswer(404);
    HttpAnswer result;
    // A file that cannot be read within kMaximumScriptBytes is answered 404 like a missing one.
    try {
        result = {200, readRegularFile(path, clickscript::kMaximumScriptBytes), "text/plain"};
    } catch (const CommandError&) {
        return plainAnswer(404);
    }
    result.headers.emplaceBack("Last-Modified", httpDate(QFileInfo(path).lastModified()));
    return result;
}

HttpAnswer DrawService::answer(const HttpRequest& request)
{
    const QString path = request.url.path();
    // Unknown paths get 404 before the method is looked at, so a POST to an unknown path is 404,
    // not 405.
    const bool known = path == u"/lotto/divoziz.asp"_s || path == u"/lotto/lotto.asp"_s ||
                       (path.startsWith(u"/scripts/"_s) && path.endsWith(u".txt"_s));
    if (!known)
        return plainAnswer(404);
    if (request.method != "GET") {
        HttpAnswer refused = plainAnswer(405);
        refused.headers.emplaceBack("Allow", "GET");
        return refused;
    }
    if (path == u"/lotto/divoziz.asp"_s)
        return drawAnswer(request.url);
    if (path == u"/lotto/lotto.asp"_s)
        return cartAnswer(request.url);
    // Strips the 9 characters of "/scripts/" and the 4 of ".txt": "/scripts/a.txt" gives "a",
    // "/scripts/.txt" gives an empty name and "/scripts/x/y.txt" gives "x/y", both refused by
    // scriptAnswer with 400.
    return scriptAnswer(path.mid(9, path.size() - 9 - 4));
}

HttpAnswer DrawService::handle(const HttpRequest& request, const QHostAddress& peer)
{
    // The answer comes first so its status and body size can go into the record and the log line.
    HttpAnswer result = answer(request);
    const QString method = QString::fromLatin1(request.method);
    if (m_requests.size() >= kKeptRequests)
        m_requests.erase(m_requests.begin(), m_requests.begin() + kKeptRequests / 2);
    m_requests.push_back({method, request.url, QString::fromLatin1(request.host), result.status});
    if (onLog) {
        // One arg() call: a percent sign in the address must not be taken for a placeholder.
        onLog(u"%1 %2 %3 %4 %5"_s.arg(peer.toString(),
                                      method,
                                      QString::fromLatin1(request.target),
                                      QString::number(result.status),
                                      QString::number(result.body.size())));
    }
    return result;
}

void DrawService::logRefusal(const QHostAddress& peer, int status)
{
    // A refused request has no method or target, hence the dashes; the size logged is the reason
    // phrase's, which is the body HttpConnection::refuse sends.
    if (onLog)
        onLog(u"%1 - - %2 %3"_s.arg(peer.toString(),
                                    QString::number(status),
                                    QString::number(HttpConnection::reasonPhrase(status).size())));
}

} // namespace divoziz
