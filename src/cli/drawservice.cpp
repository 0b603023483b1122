// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/drawservice.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QLocale>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QUrlQuery>

#include "core/draws/drawimport.h"
#include "core/platform/commanderror.h"
#include "core/platform/integertext.h"

using namespace Qt::StringLiterals;

namespace divoziz {

namespace {

using Status = QHttpServerResponder::StatusCode;

constexpr size_t kKeptRequests = 10000;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError(u"Cannot open \""_s + path + u"\": "_s + file.errorString());
    return file.readAll();
}

bool isDrawText(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"csv"_s || suffix == u"txt"_s;
}

std::vector<DrawRecord> readDraws(const QString& path)
{
    const QByteArray data = readAll(path);
    if (isDrawText(path)) {
        DrawImport history = DrawImport::parse(data);
        if (!history.errors.isEmpty())
            throw CommandError(path + u": "_s + history.errors.constFirst());
        return std::move(history.records);
    }
    std::vector<DrawRecord> records;
    for (qsizetype at = 0; at + DrawRecord::kSize <= data.size(); at += DrawRecord::kSize)
        records.push_back(DrawRecord::decode(data.constData() + at));
    return records;
}

QByteArray httpDate(const QDateTime& time)
{
    return QLocale::c().toString(time.toUTC(), u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s).toLatin1();
}

QByteArray reasonText(int status)
{
    switch (status) {
    case 400:
        return "Bad request";
    case 404:
        return "Not found";
    case 405:
        return "Only GET is served";
    default:
        return {};
    }
}

} // namespace

DrawService::DrawService(Options options, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_options(std::move(options))
{}

quint16 DrawService::start(const QHostAddress& address, quint16 port)
{
    loadDraws();
    const quint16 bound = listen(address, port);
    if (bound == 0)
        throw CommandError(u"Cannot listen on %1 port %2"_s.arg(address.toString()).arg(port));
    return bound;
}

void DrawService::setUpTls(const QString& certificatePath, const QString& keyPath)
{
    const QList<QSslCertificate> chain = QSslCertificate::fromData(readAll(certificatePath));
    if (chain.isEmpty())
        throw CommandError(u"No PEM certificate in \""_s + certificatePath + u"\""_s);
    QSslKey key(readAll(keyPath), QSsl::Rsa);
    if (key.isNull())
        key = QSslKey(readAll(keyPath), QSsl::Ec);
    if (key.isNull())
        throw CommandError(u"No PEM private key in \""_s + keyPath + u"\""_s);
    sslSetup(chain.constFirst(), key);
}

void DrawService::loadDraws()
{
    m_draws.clear();
    if (m_options.drawsPath.isEmpty())
        return;
    const QFileInfo info(m_options.drawsPath);
    const std::vector<DrawRecord> records = readDraws(m_options.drawsPath);
    for (const DrawRecord& record : records)
        m_draws[record.qdate().toJulianDay()].push_back(record);
    m_drawsModified = info.lastModified();
    m_drawsSize = info.size();
}

void DrawService::reloadDrawsIfChanged()
{
    if (m_options.drawsPath.isEmpty())
        return;
    const QFileInfo info(m_options.drawsPath);
    if (info.lastModified() == m_drawsModified && info.size() == m_drawsSize)
        return;
    try {
        loadDraws();
    } catch (const CommandError& error) {
        // The draws known so far stay served.
        if (onLog)
            onLog(error.message());
    }
}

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

DrawService::Answer DrawService::drawAnswer(const QHttpServerRequest& request)
{
    static const QRegularExpression compactDate(u"^\\d{8}$"_s);
    const QUrlQuery query = request.query();
    const QString text = query.queryItemValue(u"Datum"_s);
    const QDate date = QDate::fromString(text, u"yyyyMMdd"_s);
    if (query.queryItemValue(u"Programm"_s) != u"DiVoziz"_s ||
        !compactDate.match(text).hasMatch() || !date.isValid())
        return {400, reasonText(400)};
    if (!m_options.message.isEmpty()) {
        const QString message = m_options.message.contains(u"Mitteilung"_s)
                                    ? m_options.message
                                    : u"Mitteilung: "_s + m_options.message;
        return {200, message.toUtf8()};
    }
    reloadDrawsIfChanged();
    return {200, drawLines(m_draws.value(date.toJulianDay()))};
}

DrawService::Answer DrawService::cartAnswer(const QHttpServerRequest& request) const
{
    const QUrlQuery query = request.query();
    const std::optional<int> rows = parseInteger(query.queryItemValue(u"Tipps"_s));
    if (query.queryItemValue(u"Spiel"_s) != u"DiVoziz"_s ||
        query.queryItemValue(u"Wo"_s) != u"Lottoland"_s || !rows || *rows < 1)
        return {400, reasonText(400)};
    if (m_options.cartBase.isEmpty())
        return {404, reasonText(404)};
    return {200, m_options.cartBase.toUtf8()};
}

DrawService::Answer DrawService::scriptAnswer(const QString& name) const
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(u".."_s) ||
        name.contains(QChar(0)))
        return {400, reasonText(400)};
    if (m_options.scriptsFolder.isEmpty())
        return {404, reasonText(404)};
    const QString path = m_options.scriptsFolder + u'/' + name;
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {404, reasonText(404)};
    Answer result{200, file.readAll(), "text/plain"};
    result.lastModified = info.lastModified();
    return result;
}

DrawService::Answer DrawService::answer(const QHttpServerRequest& request)
{
    const QString path = request.url().path();
    const bool known = path == u"/lotto/divoziz.asp"_s || path == u"/lotto/lotto.asp"_s ||
                       (path.startsWith(u"/scripts/"_s) && path.endsWith(u".txt"_s));
    if (!known)
        return {404, reasonText(404)};
    if (request.method() != QHttpServerRequest::Method::Get)
        return {405, reasonText(405)};
    if (path == u"/lotto/divoziz.asp"_s)
        return drawAnswer(request);
    if (path == u"/lotto/lotto.asp"_s)
        return cartAnswer(request);
    return scriptAnswer(path.mid(9, path.size() - 9 - 4));
}

bool DrawService::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const Answer result = answer(request);
    const Status status = static_cast<Status>(result.status);
    QHttpServerResponder responder = makeResponder(request, socket);
    if (result.lastModified.isValid()) {
        responder.write(result.body,
                        {{"Content-Type", result.contentType},
                         {"Last-Modified", httpDate(result.lastModified)}},
                        status);
    } else if (result.status == 405) {
        responder.write(
            result.body, {{"Content-Type", result.contentType}, {"Allow", "GET"}}, status);
    } else {
        responder.write(result.body, {{"Content-Type", result.contentType}}, status);
    }

    const QString method =
        QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(
            static_cast<int>(request.method())));
    const QString host = QString::fromLatin1(request.value("Host"));
    if (m_requests.size() >= kKeptRequests)
        m_requests.erase(m_requests.begin(), m_requests.begin() + kKeptRequests / 2);
    m_requests.push_back({method.toUpper(), request.url(), host, result.status});
    if (onLog) {
        // One arg() call: a percent sign in the address must not be taken for a placeholder.
        onLog(u"%1 %2 %3 %4 %5"_s.arg(request.remoteAddress().toString(),
                                      method.toUpper(),
                                      request.url().toString(QUrl::FullyEncoded),
                                      QString::number(result.status),
                                      QString::number(result.body.size())));
    }
    return true;
}

void DrawService::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Every request is handled above; this is here because the base class requires it.
    makeResponder(request, socket).write(Status::NotFound);
}

} // namespace divoziz
