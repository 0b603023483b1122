// SPDX-License-Identifier: GPL-3.0-or-later
// The draw download and the draw service on loopback, both in this process and thread.
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <stdexcept>

#include <QEventLoop>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include "cli/drawservice.h"
#include "core/draws/drawdownload.h"
#include "core/draws/drawimport.h"
#include "core/model/drawfile.h"
#include "core/model/formmodel.h"
#include "core/model/scriptedui.h"
#include "core/platform/clock.h"
#include "core/platform/textfiles.h"

using namespace Qt::StringLiterals;
using namespace divoziz;

namespace {

std::vector<DrawRecord> realHistory()
{
    DrawImport history = DrawImport::parse(readFileBytes(QStringLiteral(DIVOZIZ_REAL_HISTORY)));
    if (!history.errors.isEmpty())
        throw std::runtime_error("the real history does not parse");
    std::stable_sort(history.records.begin(),
                     history.records.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
    return history.records;
}

// Catching up one year: the program folder holds the real history up to 17 August 2025, the
// service the whole of it to 16 August 2026, so 104 dates are asked for and 52 draws stored.
void BM_DownloadOneYear(benchmark::State& state)
{
    DrawService service(DrawService::Options{
        QStringLiteral(DIVOZIZ_REAL_HISTORY), QString(), QString(), QString()});
    const quint16 port = service.start(QHostAddress::LocalHost, 0);

    const std::vector<DrawRecord> all = realHistory();
    const double cutoff = dayCountFromDate(QDate(2025, 8, 17));
    std::vector<DrawRecord> known;
    for (const DrawRecord& record : all) {
        if (record.date <= cutoff)
            known.push_back(record);
    }
    QTemporaryDir dir;
    const QDate today(2026, 8, 16);
    FixedClock clock(today);
    ScriptedUi ui;
    FormModel model(dir.path(), clock, ui);
    model.setDownload(std::make_unique<ServiceDrawDownload>());
    model.services().serviceBase = u"http://127.0.0.1:%1"_s.arg(port);
    DownloadResult result;
    for (auto _ : state) {
        state.PauseTiming();
        model.drawFile().replaceWith(known, model.drawFile().orderedRewriteTempPath());
        model.controls().setEndDate(today);
        state.ResumeTiming();
        result = model.download().run(model);
    }
    if (result.requested != 104 || model.drawFile().read().records.size() != all.size())
        state.SkipWithError("the download did not catch up the year");
    state.counters["requests"] = result.requested;
    state.counters["stored"] = result.stored;
}
BENCHMARK(BM_DownloadOneYear)->Unit(benchmark::kMillisecond)->UseRealTime();

// One whole answer at the front of `buffer`: its length, or 0 while it is incomplete.
qsizetype answerLength(const QByteArray& buffer)
{
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return 0;
    qsizetype length = 0;
    for (const QByteArray& line : buffer.left(end).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    return buffer.size() >= end + 4 + length ? end + 4 + length : 0;
}

// Draw requests answered per second over kept-alive connections, each sending its next request
// as soon as its answer is in. The client runs in the same thread, so this is a lower bound.
void BM_ServiceRequests(benchmark::State& state)
{
    DrawService service(DrawService::Options{
        QStringLiteral(DIVOZIZ_REAL_HISTORY), QString(), QString(), QString()});
    // The served program logs every request; the line is made here too.
    service.onLog = [](const QString& line) { benchmark::DoNotOptimize(line.size()); };
    const quint16 port = service.start(QHostAddress::LocalHost, 0);
    const QByteArray request =
        "GET /lotto/divoziz.asp?Programm=DiVoziz&Datum=20260816 HTTP/1.1\r\nHost: bench\r\n\r\n";
    constexpr int kBatch = 1000;

    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    std::vector<QByteArray> buffers(static_cast<size_t>(state.range(0)));
    int sent = 0;
    int answered = 0;
    QEventLoop loop;
    for (qint64 i = 0; i < state.range(0); ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        QTcpSocket* raw = socket.get();
        QByteArray* buffer = &buffers[static_cast<size_t>(i)];
        QObject::connect(raw, &QTcpSocket::readyRead, raw, [&, raw, buffer] {
            *buffer += raw->readAll();
            while (const qsizetype length = answerLength(*buffer)) {
                buffer->remove(0, length);
                if (++answered == kBatch)
                    loop.quit();
                if (sent < kBatch) {
                    ++sent;
                    raw->write(request);
                }
            }
        });
        raw->connectToHost(QHostAddress::LocalHost, port);
        if (!raw->waitForConnected(2000))
            state.SkipWithError("cannot connect");
        sockets.push_back(std::move(socket));
    }
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        state.SkipWithError("the service stopped answering");
        loop.quit();
    });
    for (auto _ : state) {
        sent = 0;
        answered = 0;
        for (auto& socket : sockets) {
            ++sent;
            socket->write(request);
        }
        watchdog.start(30000);
        loop.exec();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_ServiceRequests)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Draw requests answered per second with a new connection for each, as a client that does not
// keep connections alive (or asks for "Connection: close") makes them: `state.range(0)`
// clients at a time, each connecting anew as soon as the service closed its last connection.
void BM_ServiceNewConnections(benchmark::State& state)
{
    DrawService service(DrawService::Options{
        QStringLiteral(DIVOZIZ_REAL_HISTORY), QString(), QString(), QString()});
    service.onLog = [](const QString& line) { benchmark::DoNotOptimize(line.size()); };
    const quint16 port = service.start(QHostAddress::LocalHost, 0);
    const QByteArray request = "GET /lotto/divoziz.asp?Programm=DiVoziz&Datum=20260816 HTTP/1.1"
                               "\r\nHost: bench\r\nConnection: close\r\n\r\n";
    constexpr int kBatch = 1000;

    int started = 0;
    int answered = 0;
    QEventLoop loop;
    std::function<void()> connectOne = [&] {
        ++started;
        auto* socket = new QTcpSocket(&loop);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(
            socket, &QTcpSocket::connected, socket, [socket, &request] { socket->write(request); });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer] {
            *buffer += socket->readAll();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [&, socket, buffer] {
            *buffer += socket->readAll();
            socket->deleteLater();
            if (answerLength(*buffer) == 0) {
                state.SkipWithError("an answer was incomplete");
                loop.quit();
                return;
            }
            if (++answered == kBatch)
                loop.quit();
            else if (started < kBatch)
                connectOne();
        });
        socket->connectToHost(QHostAddress::LocalHost, port);
    };
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        state.SkipWithError("the service stopped answering");
        loop.quit();
    });
    for (auto _ : state) {
        started = 0;
        answered = 0;
        for (qint64 i = 0; i < state.range(0); ++i)
            connectOne();
        watchdog.start(30000);
        loop.exec();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_ServiceNewConnections)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
