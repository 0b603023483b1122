// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <memory>

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "cli/drawservice.h"
#include "core/draws/drawdownload.h"
#include "core/draws/rebuildbackup.h"
#include "core/model/drawfile.h"
#include "core/model/notices.h"
#include "core/platform/httpclient.h"
#include "scriptedhttpserver.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// Object name of the stop button, which is visible only while a download runs.
constexpr auto kStop = u"stopDownloadButton";
// The controls that could start another download or rewrite the draws; all are disabled while a
// download runs and enabled again when it ends.
const QStringList kBusyControls = {u"downloadButton"_s,
                                   u"headerDownloadButton"_s,
                                   u"lastDrawDownloadButton"_s,
                                   u"downloadMenuItem"_s,
                                   u"rebuildDatabaseButton"_s,
                                   u"importDrawsButton"_s,
                                   u"importDrawsMenuItem"_s};

// One report of the download's WorkState: steps done, steps in all, and whether it still runs; the
// defaulted equality lets whole sequences of reports be compared.
struct Progress
{
    qint32 requested;
    qint32 total;
    bool running;
    friend bool operator==(const Progress&, const Progress&) = default;
};

// The service's date query of each request it received.
QStringList requestedDates(const DrawService& service)
{
    QStringList dates;
    for (const DrawService::Request& request : service.requests())
        dates.append(QUrlQuery(request.url).queryItemValue(u"Datum"_s));
    return dates;
}

// The download against the reference service (or a scripted server) on loopback, for a
// program folder whose last draw is Sunday 7 January 2024.
class DrawDownloadTest : public ::testing::Test
{
protected:
    // Today is Sunday 14 January 2024, so a plain download asks for Saturday 13 and Sunday 14.
    DrawDownloadTest()
        : fx(QDate(2024, 1, 14))
    {
        fx.model->setDownload(std::make_unique<ServiceDrawDownload>());
        // The C locale fixes date texts such as "Sun 14.01.24" and the short date in the rebuild
        // question.
        fx.model->setLocale(QLocale::c());
        fx.writeDraws(m_history);
        // The download's reports: each count of its steps, then its end.
        WorkState* state = &fx.model->work().download;
        QObject::connect(state, &WorkState::changed, fx.model.get(), [this, state] {
            // Changes while the download runs but does no work yet are left out; kept are the
            // counts while it works and the final report that it stopped, for example {0, 2, true}
            // up to {2, 2, false}.
            if (state->isWorking() || !state->isRunning())
                progress.push_back({static_cast<qint32>(state->done()),
                                    static_cast<qint32>(state->total()),
                                    state->isRunning()});
        });
    }

    void serve(const std::vector<DrawRecord>& draws, const QString& message = {})
    {
        // The served draws live in a draw file of their own, apart from the program folder under
        // test.
        const QString home = m_serviceDir.path() + u'/';
        test::writeDrawFile(home, draws);
        service = std::make_unique<DrawService>(
            DrawService::Options{DrawFile(home).path(), QString(), QString(), message});
        // Port 0 lets the system choose a free port; start returns the chosen one, and the model's
        // service base points at it.
        const quint16 port = service->start(QHostAddress::LocalHost, 0);
        fx.model->services().serviceBase = u"http://127.0.0.1:%1"_s.arg(port);
    }

    DownloadResult download() { return fx.model->download().run(*fx.model); }

    // Checks that the two history draws still open the draw file unchanged and returns only the
    // draws stored after them.
    std::vector<DrawRecord> storedAfterHistory() const
    {
        std::vector<DrawRecord> stored = fx.storedDraws();
        EXPECT_GE(stored.size(), m_history.size());
        EXPECT_TRUE(std::equal(m_history.begin(), m_history.end(), stored.begin()));
        return {stored.begin() + static_cast<qsizetype>(m_history.size()), stored.end()};
    }

    void expectIdleControls() const
    {
        const FormControls& controls = fx.model->controls();
        EXPECT_FALSE(controls.isVisible(QString::fromUtf16(kStop)));
        for (const QString& name : kBusyControls)
            EXPECT_TRUE(controls.isEnabled(name)) << name.toStdString();
        // There must be a last report, and it must say that the download no longer runs.
        ASSERT_FALSE(progress.empty());
        EXPECT_FALSE(progress.back().running);
    }

    // The last stored draw is Sunday 7 January 2024, so the dates to ask for start at Saturday 13
    // January.
    const std::vector<DrawRecord> m_history = {
        test::record(QDate(2023, 12, 31), {2, 14, 20, 33, 41}, 3),
        test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1),
    };
    test::ModelFixture fx;
    QTemporaryDir m_serviceDir;
    std::unique_ptr<DrawService> service;
    std::vector<Progress> progress;
};

TEST_F(DrawDownloadTest, UpToDateSendsNoRequest)
{
    serve({test::record(QDate(2024, 1, 7), {9, 8, 7, 6, 5}, 4)});
    // Saturday 13 and Sunday 14 both lie after today, so no date is due and the only reports are a
    // total of 0 and the end.
    fx.clock.setToday(QDate(2024, 1, 12)); // the Friday after the last draw
    const DownloadResult result = download();
    EXPECT_EQ(result.requested, 0);
    EXPECT_TRUE(service->requests().empty());
    EXPECT_TRUE(storedAfterHistory().empty());
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 7));
    EXPECT_EQ(progress, (std::vector<Progress>{{0, 0, true}, {0, 0, false}}));
    expectIdleControls();
}

TEST_F(DrawDownloadTest, SundayToNextSundayAsksSaturdayAndSunday)
{
    const DrawRecord sunday = test::record(QDate(2024, 1, 14), {8, 19, 27, 36, 50}, 6);
    // The service also holds 21 January, which is never asked for because it lies after today; 13
    // January has no draw there, so only one draw is stored.
    serve({sunday, test::record(QDate(2024, 1, 21), {1, 2, 3, 4, 6}, 0)});
    QStringList shown;
    QObject::connect(fx.model.get(), &FormModel::drawDownloaded, fx.model.get(), [&] {
        // At each stored draw the label shows that draw's date padded with spaces, before its
        // numbers are filled in.
        shown.append(fx.model->controls().text(u"Label29"_s));
        // While the download runs its stop button shows and nothing starts a second one.
        EXPECT_TRUE(fx.model->controls().isVisible(QString::fromUtf16(kStop)));
        for (const QString& name : kBusyControls)
            EXPECT_FALSE(fx.model->controls().isEnabled(name)) << name.toStdString();
    });

    const DownloadResult result = download();

    EXPECT_EQ(requestedDates(*service), (QStringList{u"20240113"_s, u"20240114"_s}));
    EXPECT_EQ(result.requested, 2);
    EXPECT_EQ(result.stored, 1);
    EXPECT_EQ(storedAfterHistory(), std::vector<DrawRecord>{sunday});
    EXPECT_EQ(shown, QStringList{u"Sun 14.01.24   "_s});
    EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Status), u"200 OK"_s);
    EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Hint),
              u"Keine Gewähr für die Richtigkeit der Zahlen!"_s);
    // The end shows the newest draw, and the picker with it.
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 14));
    EXPECT_EQ(fx.model->controls().text(u"Label29"_s),
              u"Sun 14.01.24    8  19  27  36  50   R: 6"_s);
    EXPECT_EQ(fx.model->controls().endDate(), QDate(2024, 1, 14));
    // One count per request, from 0 of 2 up to 2 of 2, then the end report.
    EXPECT_EQ(progress,
              (std::vector<Progress>{{0, 2, true}, {1, 2, true}, {2, 2, true}, {2, 2, false}}));
    expectIdleControls();
}

TEST_F(DrawDownloadTest, AnswerLinesAreStoredInTheirOrderUnderTheRequestedDate)
{
    const DrawRecord sample = test::record(QDate(2024, 1, 14), {5, 12, 23, 34, 45}, 7);
    const DrawRecord unsorted = test::record(QDate(2024, 1, 14), {45, 5, 34, 12, 23}, 0);
    // The service's lines carry no date, only x, five numbers and the key; the unsorted line keeps
    // its order of numbers when stored.
    EXPECT_EQ(DrawService::drawLines({sample, unsorted}),
              QByteArray("x,5,12,23,34,45,7;\r\nx,45,5,34,12,23,0;\r\n"));
    serve({sample, unsorted});
    const DownloadResult result = download();
    EXPECT_EQ(result.stored, 2);
    EXPECT_EQ(storedAfterHistory(), (std::vector<DrawRecord>{sample, unsorted}));
}

TEST_F(DrawDownloadTest, EachDrawIsOnDiskWhenItIsShown)
{
    const std::vector<DrawRecord> draws = {
        test::record(QDate(2024, 1, 13), {3, 4, 5, 6, 7}, 1),
        test::record(QDate(2024, 1, 14), {8, 9, 10, 11, 12}, 2),
    };
    serve(draws);
    std::vector<DrawRecord> onDisk;
    QObject::connect(fx.model.get(), &FormModel::drawDownloaded, fx.model.get(), [&] {
        // The slot reads the file from disk, so each draw is written before drawDownloaded is sent
        // for it.
        onDisk.push_back(DrawFile(fx.home()).read().records.back());
    });
    download();
    EXPECT_EQ(onDisk, draws);
}

TEST_F(DrawDownloadTest, MessageOfTheServiceIsShownAndEndsTheDownload)
{
    serve({test::record(QDate(2024, 1, 13), {3, 4, 5, 6, 7}, 1)}, u"Wartung bis Montag"_s);
    // From 13 to 28 January the due dates are 13, 14, 20, 21, 27 and 28, but the message in the
    // first answer ends the download, and the draw served for 13 January is not stored.
    fx.clock.setToday(QDate(2024, 1, 28)); // six dates to ask for
    const DownloadResult result = download();
    EXPECT_TRUE(result.endedByMessage);
    EXPECT_EQ(requestedDates(*service), QStringList{u"20240113"_s});
    EXPECT_EQ(fx.ui.texts(u"message"_s), QStringList{u"Mitteilung: Wartung bis Montag"_s});
    EXPECT_TRUE(storedAfterHistory().empty());
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 7));
    expectIdleControls();
}

TEST_F(DrawDownloadTest, ErrorStatusAndBadLinesSkipOnlyTheirAnswer)
{
    // 404 with a draw line in its body; then an answer whose second line is out of range.
    test::ScriptedHttpServer server;
    server.respond = [](const QByteArray& head) {
        // Today is 20 January, so 13, 14 and 20 are asked. 13 gets a 404 whose body holds a valid
        // line; 14 and 20 each get a valid line, a line with 55 and one more valid line.
        if (head.contains("Datum=20240113"))
            return test::ScriptedHttpServer::answer("404 Not Found", "x,1,2,3,4,5,6;\r\n");
        return test::ScriptedHttpServer::answer(
            "200 OK", "x,1,2,3,4,5,6;\r\nx,1,2,3,4,55,6;\r\nx,7,8,9,10,11,2;\r\n");
    };
    fx.model->services().serviceBase = server.base();
    fx.clock.setToday(QDate(2024, 1, 20));

    const DownloadResult result = download();

    EXPECT_EQ(server.heads.size(), 3);
    EXPECT_EQ(result.requested, 3);
    // Nothing is stored from the 404 answer. From each 200 answer only the first line is stored:
    // the out-of-range line is dropped along with the valid line after it, and no message is
    // shown.
    EXPECT_EQ(storedAfterHistory(),
              (std::vector<DrawRecord>{test::record(QDate(2024, 1, 14), {1, 2, 3, 4, 5}, 6),
                                       test::record(QDate(2024, 1, 20), {1, 2, 3, 4, 5}, 6)}));
    EXPECT_TRUE(fx.ui.texts(u"message"_s).isEmpty());
}

TEST_F(DrawDownloadTest, StopEndsTheDownloadAfterTheRequestInProgress)
{
    serve({});
    fx.clock.setToday(QDate(2024, 3, 3));
    WorkState* state = &fx.model->work().download;
    QObject::connect(state, &WorkState::changed, fx.model.get(), [this, state] {
        // done() reaches 1 once the first request is finished; stopping there lets no second
        // request go out.
        if (state->isWorking() && state->done() == 1)
            stopDownload(*fx.model);
    });
    const DownloadResult result = download();
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.requested, 1);
    EXPECT_EQ(service->requests().size(), 1u);
    // The date picker keeps the last stored draw, since nothing new came.
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 7));
    expectIdleControls();
}

TEST_F(DrawDownloadTest, ProxyReceivesTheAbsoluteAddress)
{
    const DrawRecord draw = test::record(QDate(2024, 1, 14), {8, 19, 27, 36, 50}, 6);
    serve({draw});
    // The service stands in as the proxy; the service base itself is never looked up.
    const QString port = QString::number(QUrl(fx.model->services().serviceBase).port());
    fx.model->services().serviceBase = u"http://service.zelvane.example"_s;
    fx.model->controls().setText(u"ProxyHostEdit"_s, u"127.0.0.1"_s);
    fx.model->controls().setText(u"ProxyPortEdit"_s, port);

    download();

    EXPECT_EQ(storedAfterHistory(), std::vector<DrawRecord>{draw});
    // Today 14 January gives two requests, both sent to the proxy with the absolute address, so
    // the Host header and the URL both name the service's host.
    ASSERT_EQ(service->requests().size(), 2u);
    for (const DrawService::Request& request : service->requests()) {
        EXPECT_EQ(request.host, u"service.zelvane.example"_s);
        EXPECT_EQ(request.url.host(), u"service.zelvane.example"_s);
    }
}

TEST_F(DrawDownloadTest, ProxyPortThatIsNoNumberEndsTheCommandAfterTheEndSteps)
{
    serve({test::record(QDate(2024, 1, 14), {8, 19, 27, 36, 50}, 6)});
    // The port text holds the letter O, so it is no number.
    fx.model->controls().setText(u"ProxyPortEdit"_s, u"8O"_s);
    try {
        download();
        ADD_FAILURE() << "no conversion error";
    } catch (const CommandError& error) {
        EXPECT_TRUE(error.message().contains(u"'8O'"_s)) << error.message().toStdString();
    }
    // The error comes before any request, yet the end steps still run: nothing is stored and every
    // control is enabled again.
    EXPECT_TRUE(service->requests().empty());
    EXPECT_TRUE(storedAfterHistory().empty());
    expectIdleControls();
    // The download can run again afterwards.
    fx.model->controls().setText(u"ProxyPortEdit"_s, u"80"_s);
    EXPECT_EQ(download().stored, 1);
}

TEST_F(DrawDownloadTest, SilentServerTimesOutAndTheDateIsSkipped)
{
    test::ScriptedHttpServer silent; // accepts, reads, never answers
    fx.model->services().serviceBase = silent.base();
    // Both timeouts are set to 150 so that the single request, for 13 January, to the silent
    // server times out.
    fx.model->http().setTimeouts(150, 150);
    fx.clock.setToday(QDate(2024, 1, 13));

    const DownloadResult result = download();

    EXPECT_EQ(silent.heads.size(), 1);
    EXPECT_EQ(result.requested, 1);
    EXPECT_EQ(result.stored, 0);
    // A timeout shows no box to the user and leaves the draw file as it was.
    EXPECT_TRUE(fx.ui.events.empty());
    EXPECT_TRUE(storedAfterHistory().empty());
    expectIdleControls();
}

// A service that cannot be reached at all ends the download at its first request, as long as
// no request of this download has been answered: a refused connection, a name that never
// resolves.
TEST_F(DrawDownloadTest, UnreachableServiceEndsTheDownloadAtOnce)
{
    const struct
    {
        const char* name;
        QString base;
        QString host;
    } cases[] = {
        {"refused", u"http://127.0.0.1:%1"_s.arg(test::closedPort()), u"127.0.0.1"_s},
        {"unresolvable", u"https://service.zelvane.invalid"_s, u"service.zelvane.invalid"_s},
    };
    fx.clock.setToday(QDate(2026, 8, 16)); // hundreds of dates to ask for
    // Nothing is stored in the first case, so the second starts from the same history.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx.model->services().serviceBase = c.base;
        const DownloadResult result = download();
        EXPECT_EQ(result.requested, 1);
        EXPECT_TRUE(result.unreachable);
        EXPECT_EQ(result.unreachableHost, c.host);
        EXPECT_FALSE(result.unreachableError.isEmpty());
        EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Status),
                  u"Dienst nicht erreichbar: "_s + c.host);
        // The download shows no box of its own; it ended as a normal end does.
        EXPECT_TRUE(fx.ui.texts(u"message"_s).isEmpty());
        EXPECT_TRUE(storedAfterHistory().empty());
        EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 7));
        expectIdleControls();
    }
}

// Once the service has answered, a request that cannot reach it is skipped like any failed
// date; three in a row end the download.
TEST_F(DrawDownloadTest, AfterAnAnswerThreeUnreachableRequestsInARowEndIt)
{
    serve({});
    // The 16 dates are the Saturdays and Sundays from 13 January to 3 March.
    fx.clock.setToday(QDate(2024, 3, 3)); // 16 dates to ask for
    const QString closed = QString::number(test::closedPort());
    // Requests 2, 4, 5 and 6 go through a proxy that is not there, 1 and 3 to the service.
    const WorkState& state = fx.model->work().download;
    QObject::connect(&state, &WorkState::changed, fx.model.get(), [&] {
        const qint64 requested = state.done();
        // done() counts finished requests, and the fields are set at each change, so they apply to
        // the request that follows; after the end isRunning() is false and the proxy is cleared.
        const bool viaClosedProxy = state.isRunning() && (requested == 1 || requested >= 3);
        fx.model->controls().setText(u"ProxyHostEdit"_s,
                                     viaClosedProxy ? u"127.0.0.1"_s : QString());
        fx.model->controls().setText(u"ProxyPortEdit"_s, viaClosedProxy ? closed : u"80"_s);
    });

    const DownloadResult result = download();

    // Request 2 fails after request 1 was answered and is skipped; request 3 is answered and
    // breaks the run of failures, and 4, 5 and 6 are the three in a row that end the download.
    EXPECT_EQ(result.requested, 6);
    EXPECT_EQ(requestedDates(*service), (QStringList{u"20240113"_s, u"20240120"_s}));
    EXPECT_TRUE(result.unreachable);
    // The status names the host that could not be reached, here the proxy.
    EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Status),
              u"Dienst nicht erreichbar: 127.0.0.1"_s);
    expectIdleControls();
}

// However many lines a service sends for one date, four draws at most are stored; the fifth
// line counts as one that does not parse, and the next date is asked for as usual.
TEST_F(DrawDownloadTest, AtMostFourDrawsAreStoredForOneDate)
{
    QByteArray flood;
    // Line i holds i % 50 + 1 and 51 to 54, with key i % 10, so the first four lines hold 1 to 4
    // with 51 to 54 and keys 0 to 3.
    for (int i = 0; i < 100; ++i)
        flood += "x," + QByteArray::number(i % 50 + 1) + ",51,52,53,54," +
                 QByteArray::number(i % 10) + ";\r\n";
    test::ScriptedHttpServer server;
    server.respond = [&](const QByteArray& head) {
        return test::ScriptedHttpServer::answer(
            "200 OK", head.contains("Datum=20240113") ? flood : "x,1,2,3,4,5,6;\r\n");
    };
    fx.model->services().serviceBase = server.base();

    const DownloadResult result = download();

    // Today 14 January gives two requests; 4 draws for 13 January and 1 for 14 January make the 5
    // stored.
    EXPECT_EQ(result.requested, 2);
    EXPECT_EQ(result.stored, 5);
    std::vector<DrawRecord> expected;
    for (int i = 0; i < 4; ++i)
        expected.push_back(test::record(QDate(2024, 1, 13), {i + 1, 51, 52, 53, 54}, i));
    expected.push_back(test::record(QDate(2024, 1, 14), {1, 2, 3, 4, 5}, 6));
    EXPECT_EQ(storedAfterHistory(), expected);
    EXPECT_EQ(result.firstStored, QDate(2024, 1, 13));
    EXPECT_EQ(result.lastStored, QDate(2024, 1, 14));
}

TEST_F(DrawDownloadTest, MessageOfTheServiceIsShownWithoutControlCharacters)
{
    test::ScriptedHttpServer server;
    QByteArray message = "Mitteilung:\x1b[2J Wartung\r\nbis\tMontag\x07";
    // The NUL byte is appended on its own, since a C string literal would end at it.
    message += '\0';
    message += "!\x7f";
    server.respond = [&](const QByteArray&) {
        return test::ScriptedHttpServer::answer("200 OK", message);
    };
    fx.model->services().serviceBase = server.base();
    EXPECT_TRUE(download().endedByMessage);
    // The escape, bell, NUL and DEL bytes are dropped, CR LF becomes a line break and the tab a
    // space; the printable "[2J" after the escape stays.
    EXPECT_EQ(fx.ui.texts(u"message"_s), QStringList{u"Mitteilung:[2J Wartung\nbis Montag!"_s});
}

TEST_F(DrawDownloadTest, HostileAnswersNeverDamageTheDrawFile)
{
    // A 300000-byte body of mixed byte values.
    QByteArray binary(300000, '\0');
    for (qsizetype i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 7919) % 256);
    const QByteArray validLine = "x,3,4,5,6,7,1;\r\n";
    struct Case
    {
        const char* name;
        QByteArray answer;
        size_t stored;
        bool message;
    };
    // 3 << 20 is 3145728 bytes and 2 << 20 is 2097152. The valid line before the oversized body is
    // still stored, while nothing is stored from an answer without a status line or from a
    // redirect.
    const Case cases[] = {
        {"huge garbage",
         test::ScriptedHttpServer::answer("200 OK", QByteArray(3 << 20, 'A')),
         0,
         false},
        {"line, then a body past the limit",
         test::ScriptedHttpServer::answer("200 OK", validLine + QByteArray(2 << 20, '7')),
         1,
         false},
        {"binary", test::ScriptedHttpServer::answer("200 OK", binary), 0, false},
        {"invalid UTF-8 message",
         test::ScriptedHttpServer::answer("200 OK",
                                          "\xc3\x28 Mitteilung \xff" + QByteArray(100000, 'z')),
         0,
         true},
        {"no status line", "garbage\r\n\r\nx,3,4,5,6,7,1;\r\n", 0, false},
        {"redirect to itself",
         test::ScriptedHttpServer::answer(
             "302 Found", validLine, "Location: /lotto/divoziz.asp?x=1\r\n"),
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The history is written again and the events are cleared, so each case starts from the
        // same draw file and an empty list of boxes.
        fx.writeDraws(m_history);
        fx.ui.events.clear();
        test::ScriptedHttpServer server;
        server.respond = [&](const QByteArray&) { return c.answer; };
        fx.model->services().serviceBase = server.base();
        // Today 13 January makes each case a single request.
        fx.clock.setToday(QDate(2024, 1, 13));

        download();

        EXPECT_EQ(storedAfterHistory().size(), c.stored);
        const QStringList messages = fx.ui.texts(u"message"_s);
        EXPECT_EQ(messages.size(), c.message ? 1 : 0);
        if (!messages.isEmpty()) {
            // The shown message stays within 4001 characters although the body holds more than
            // 100000.
            EXPECT_LE(messages.front().size(), 4001);
        }
    }
}

class DrawRebuildTest : public DrawDownloadTest
{
protected:
    // The confirmation text expected for a rebuild from 2 December 2023, with the date in the C
    // locale's short format.
    QString question() const
    {
        return u"Ziehungsdaten löschen?: Wollen Sie wirklich alle Ziehungsdaten löschen und dies "
               u"ab dem "_s +
               QLocale::c().toString(QDate(2023, 12, 2), QLocale::ShortFormat) +
               u" aus dem Internet neu aufbauen??"_s;
    }
};

TEST_F(DrawRebuildTest, StoresTheDrawsFromTheChosenDateAndDropsTheOldFile)
{
    const std::vector<DrawRecord> draws = {
        test::record(QDate(2023, 12, 3), {3, 4, 5, 6, 7}, 1),
        test::record(QDate(2024, 1, 14), {8, 9, 10, 11, 12}, 2),
    };
    serve(draws);
    fx.model->controls().setEndDate(QDate(2023, 12, 2)); // a Saturday: Sunday first

    const std::optional<DownloadResult> result = rebuildDrawFile(*fx.model);

    ASSERT_TRUE(result);
    EXPECT_EQ(fx.ui.texts(u"yesno"_s), QStringList{question()});
    EXPECT_EQ(requestedDates(*service).first(), u"20231203"_s);
    // The draw file then holds only the served draws: the two history draws are gone, and so is
    // the backup.
    EXPECT_EQ(fx.storedDraws(), draws);
    EXPECT_FALSE(QFile::exists(fx.model->drawFile().backupPath()));
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 14));
}

TEST_F(DrawRebuildTest, UnreachableServiceGivesTheOldFileBack)
{
    const QByteArray before = test::readBytes(fx.model->drawFile().path());
    fx.model->services().serviceBase = u"http://127.0.0.1:%1"_s.arg(test::closedPort());
    fx.model->controls().setEndDate(QDate(2023, 12, 2));

    const std::optional<DownloadResult> result = rebuildDrawFile(*fx.model);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->requested, 1);
    EXPECT_TRUE(result->unreachable);
    // The old file's bytes are back, its backup is removed, and the status says the old draws were
    // kept.
    EXPECT_EQ(test::readBytes(fx.model->drawFile().path()), before);
    EXPECT_FALSE(QFile::exists(fx.model->drawFile().backupPath()));
    EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Status), notices::oldDrawsKept());
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 7));
}

// Only a rebuild that went on to today replaces the history; one that was stopped after it
// stored draws gives the old history back.
TEST_F(DrawRebuildTest, StoppedRebuildKeepsTheOldHistory)
{
    serve({test::record(QDate(2023, 12, 3), {3, 4, 5, 6, 7}, 1),
           test::record(QDate(2023, 12, 10), {8, 9, 10, 11, 12}, 2)});
    const QByteArray before = test::readBytes(fx.model->drawFile().path());
    fx.model->controls().setEndDate(QDate(2023, 12, 2));
    // Stopping at the first stored draw leaves one draw stored, which is still not enough to
    // replace the history.
    QObject::connect(fx.model.get(), &FormModel::drawDownloaded, fx.model.get(), [this] {
        stopDownload(*fx.model);
    });

    const std::optional<DownloadResult> result = rebuildDrawFile(*fx.model);

    ASSERT_TRUE(result);
    EXPECT_TRUE(result->stopped);
    EXPECT_EQ(result->stored, 1);
    EXPECT_EQ(test::readBytes(fx.model->drawFile().path()), before);
    EXPECT_FALSE(QFile::exists(fx.model->drawFile().backupPath()));
    EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Status), notices::oldDrawsKept());
}

// A killed rebuild leaves the old history as the backup beside a partial draw file (or none);
// the next start puts the backup back, unless a running program is rebuilding from it.
TEST_F(DrawRebuildTest, BackupOfAKilledRebuildComesBack)
{
    const DrawFile file = fx.model->drawFile();
    const QByteArray history = test::readBytes(file.path());
    // The first DrawRecord::kSize bytes of the history, one whole record, serve as the partial
    // file.
    const QByteArray partial = test::readBytes(file.path()).left(DrawRecord::kSize);
    const auto leaveAsAKillWould = [&](bool withPartialFile) {
        test::writeFile(file.backupPath(), history);
        QFile::remove(file.path());
        if (withPartialFile)
            test::writeFile(file.path(), partial);
    };
    for (const bool withPartialFile : {true, false}) {
        SCOPED_TRACE(withPartialFile ? "killed between records" : "killed before the first");
        leaveAsAKillWould(withPartialFile);
        EXPECT_TRUE(restoreInterruptedRebuild(file));
        EXPECT_EQ(test::readBytes(file.path()), history);
        EXPECT_FALSE(QFile::exists(file.backupPath()));
        // With the backup gone, a second call finds nothing to restore.
        EXPECT_FALSE(restoreInterruptedRebuild(file));
    }

    // Another program rebuilding holds the lock: its backup stays, and no rebuild starts here.
    leaveAsAKillWould(true);
    // The lock lies beside the draw file, at its path plus ".lock"; tryLock(0) takes it without
    // waiting, as a running rebuild would hold it.
    QLockFile running(file.path() + u".lock"_s);
    ASSERT_TRUE(running.tryLock(0));
    EXPECT_FALSE(restoreInterruptedRebuild(file));
    // The rebuild is refused with a CommandError, and neither file is touched.
    EXPECT_THROW(rebuildDrawFile(*fx.model), CommandError);
    EXPECT_EQ(test::readBytes(file.backupPath()), history);
    EXPECT_EQ(test::readBytes(file.path()), partial);
    running.unlock();

    // A rebuild that finds a backup nobody holds starts from it and never replaces it: with
    // the service unreachable, the history of the backup is the draw file again.
    fx.model->services().serviceBase = u"http://127.0.0.1:%1"_s.arg(test::closedPort());
    fx.model->controls().setEndDate(QDate(2023, 12, 2));
    ASSERT_TRUE(rebuildDrawFile(*fx.model));
    EXPECT_EQ(test::readBytes(file.path()), history);
    EXPECT_FALSE(QFile::exists(file.backupPath()));
}

TEST_F(DrawRebuildTest, NoToTheQuestionChangesNothing)
{
    serve({test::record(QDate(2024, 1, 14), {8, 9, 10, 11, 12}, 2)});
    const QByteArray before = test::readBytes(fx.model->drawFile().path());
    // A queued no answers the question; the other rebuilds here queue none and go ahead.
    fx.ui.yesNoAnswers.push_back(false);
    fx.model->controls().setEndDate(QDate(2023, 12, 2));
    // A no returns no result, sends no request and leaves the file byte for byte as it was.
    EXPECT_FALSE(rebuildDrawFile(*fx.model));
    EXPECT_TRUE(service->requests().empty());
    EXPECT_EQ(test::readBytes(fx.model->drawFile().path()), before);
}

} // namespace
} // namespace divoziz
