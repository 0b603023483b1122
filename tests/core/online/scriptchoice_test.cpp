// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cli/drawservice.h"
#include "core/model/drawfile.h"
#include "core/model/scriptchoicemodel.h"
#include "core/online/scriptrefresh.h"
#include "core/online/scriptvalues.h"
#include "core/platform/httpclient.h"
#include "core/platform/valuestore.h"
#include "scriptedhttpserver.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

TEST(ScriptChoiceModel, ListsTheScriptsAtEveryOpening)
{
    // Each call to open rescans the folder, so this test changes the folder between openings and
    // checks both the list and the chosen script text after each one.
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/Script"_s;
    // The folder does not exist yet; the model only keeps its path.
    ScriptChoiceModel dialog(folder);
    // No folder, then an empty one: no list and an empty text.
    dialog.open();
    // With no folder there is nothing to list and the script text is left empty.
    EXPECT_TRUE(dialog.scripts().isEmpty());
    EXPECT_EQ(dialog.values().script, QString());
    // A directory whose name ends in ".zps" is not listed, and the text stays empty.
    QDir().mkpath(folder + u"/sub.zps"_s);
    dialog.open();
    EXPECT_EQ(dialog.values().script, QString());

    // The files are written b before a, yet the expected list is a then b, so the list is sorted
    // by name and not by creation order. notes.txt and c.zps.bak are left out because ".zps" must
    // end the name.
    test::writeFile(folder + u"/b.zps"_s, "b");
    test::writeFile(folder + u"/a.zps"_s, "a");
    test::writeFile(folder + u"/notes.txt"_s, "n");
    test::writeFile(folder + u"/c.zps.bak"_s, "c");
    dialog.open();
    EXPECT_EQ(dialog.scripts(), (QStringList{folder + u"/a.zps"_s, folder + u"/b.zps"_s}));
    // An empty text is filled with a listed script. Here that is b.zps, the second entry, not the
    // first.
    EXPECT_EQ(dialog.values().script, folder + u"/b.zps"_s);

    // A chosen text stays, also one that names no listed script; the list follows the folder.
    dialog.values().script = u"/elsewhere/x.zps"_s;
    // A script added between openings shows up: the size of 3 means the list is rebuilt from the
    // folder, while the path set by hand above is kept.
    test::writeFile(folder + u"/c.zps"_s, "c");
    dialog.open();
    EXPECT_EQ(dialog.scripts().size(), 3);
    EXPECT_EQ(dialog.values().script, u"/elsewhere/x.zps"_s);
}

// Cancel and confirm both fill the number fields, but only confirm calls onConfirm.
TEST(ScriptChoiceModel, ClosingFillsEmptyNumbersAndOnlyOkRunsItsAction)
{
    ScriptChoiceModel dialog(u"/p/Script"_s);
    QStringList confirmed;
    dialog.onConfirm = [&confirmed](const QString& script) { confirmed.append(script); };
    // The fields go in the order script, zahl1, zahl2, text1, text2, as the later checks on zahl2
    // and zahl1 show.
    dialog.values() = {u"/p/Script/a.zps"_s, u""_s, u"7"_s, u""_s, u""_s};
    // Cancelling still fills the empty zahl1 with "0" and keeps the "7". The two empty texts stay
    // empty, so only the number fields are filled.
    dialog.cancel();
    EXPECT_EQ(dialog.values(), (ScriptValues{u"/p/Script/a.zps"_s, u"0"_s, u"7"_s, u""_s, u""_s}));
    EXPECT_TRUE(confirmed.isEmpty());
    dialog.values().zahl2.clear();
    // Confirm fills the emptied zahl2 in the same way and then calls onConfirm once, passing the
    // script text.
    dialog.confirm();
    EXPECT_EQ(dialog.values().zahl2, u"0"_s);
    EXPECT_EQ(confirmed, QStringList{u"/p/Script/a.zps"_s});

    // The browse button asks in the script folder; a cancelled dialog changes nothing.
    ScriptedUi ui;
    // The answers are used in order: the nullopt stands for a cancelled file dialog, and the
    // second picks b.zps.
    ui.fileAnswers = {std::nullopt, u"/p/Script/b.zps"_s};
    // A cancelled dialog makes browse return false and leaves the script as it was.
    EXPECT_FALSE(dialog.browse(ui));
    EXPECT_EQ(dialog.values().script, u"/p/Script/a.zps"_s);
    EXPECT_TRUE(dialog.browse(ui));
    EXPECT_EQ(dialog.values().script, u"/p/Script/b.zps"_s);
    ASSERT_EQ(ui.fileRequests.size(), 2u);
    // The dialog starts in the script folder with a slash added, although the model was given the
    // folder without one.
    EXPECT_EQ(ui.fileRequests[0].initialPath, u"/p/Script/"_s);
    EXPECT_EQ(ui.fileRequests[0].defaultSuffix, u"ZPS"_s);
    EXPECT_EQ(ui.fileRequests[0].filter, u"Zelvanes Click Script|*.zps"_s);
}

// The dialog values in the runner's key, TEXT2 in the secret store.
class ScriptValuesTest : public ::testing::Test
{
protected:
    // The keeper is pointed at the in-memory secret store before any test body runs, so every
    // TEXT2 in these tests goes there.
    ScriptValuesTest() { keeper.setStore(&secrets); }

    // Each call opens the runner key anew, so a test can see what an earlier save wrote.
    StoreKey key() const { return store.openKey(ValueStore::kRunnerKey); }
    // These are the raw bytes of the key's file, used to check that a secret text never lands on
    // disk.
    QByteArray keyFile() const { return test::readBytes(*store.filePath(ValueStore::kRunnerKey)); }

    QTemporaryDir dir;
    ValueStore store{dir.path()};
    test::MemorySecretStore secrets;
    SecretKeeper keeper;
};

TEST_F(ScriptValuesTest, APlainText2MovesIntoTheSecretStore)
{
    {
        // Inside this scope the key is written with TEXT2 in plain text and saved before the
        // values are read.
        StoreKey old = key();
        old.setText(u"DIVozizText1"_s, u"Max"_s);
        old.setText(u"DIVozizText2"_s, u"altesPasswort"_s);
        old.save();
    }
    StoreKey runnerKey = key();
    // The secret store is still empty, so the TEXT2 that comes back here was read from the key
    // itself.
    ScriptValues values = readScriptValues(runnerKey, keeper);
    EXPECT_EQ(values, (ScriptValues{u""_s, u""_s, u""_s, u"Max"_s, u"altesPasswort"_s}));

    values.zahl1 = u"0"_s;
    // Storing returns true when the secret store takes TEXT2. Afterwards the file holds no trace
    // of the plain text but does hold the name of the number field.
    EXPECT_TRUE(storeScriptValues(runnerKey, keeper, values));
    EXPECT_FALSE(keyFile().contains("altesPasswort"));
    EXPECT_TRUE(keyFile().contains("DIVozizZahl1"));
    StoreKey reopened = key();
    // A new keeper on the same store stands for the next run. Since it reads back every field,
    // TEXT2 now comes from the secret store.
    SecretKeeper nextRun;
    nextRun.setStore(&secrets);
    EXPECT_EQ(readScriptValues(reopened, nextRun), values);

    // An emptied TEXT2 leaves no item behind.
    values.text2.clear();
    // Storing an empty TEXT2 removes its item from the store rather than keeping an empty one.
    EXPECT_TRUE(storeScriptValues(reopened, nextRun, values));
    EXPECT_TRUE(secrets.items->isEmpty());
}

TEST_F(ScriptValuesTest, WithoutASecretStoreText2LivesForThisRunOnly)
{
    *secrets.available = false;
    StoreKey runnerKey = key();
    ScriptValues values{u"/s.zps"_s, u"1"_s, u"2"_s, u"a"_s, u"neuesPasswort"_s};
    // Without a store the call returns false but still writes the other fields: the script path
    // reaches the file, the secret text does not.
    EXPECT_FALSE(storeScriptValues(runnerKey, keeper, values));
    EXPECT_FALSE(keyFile().contains("neuesPasswort"));
    EXPECT_TRUE(keyFile().contains("/s.zps"));
    // The same keeper still returns TEXT2, so it holds the value in memory for this run.
    EXPECT_EQ(readScriptValues(key(), keeper).text2, u"neuesPasswort"_s);
    // The next run has lost it.
    SecretKeeper nextRun;
    nextRun.setStore(&secrets);
    EXPECT_EQ(readScriptValues(key(), nextRun).text2, QString());
}

// TLS files live in a "tls" folder under the test data path that DIVOZIZ_TEST_DATA gives.
QString tlsFile(const QString& name)
{
    return QStringLiteral(DIVOZIZ_TEST_DATA) + u"/tls/"_s + name;
}

// The refresh against the reference service over TLS, trusting the test authority only.
class ScriptRefreshTest : public ::testing::Test
{
protected:
    // The constructor serves one script with a fixed modification time and starts a DrawService
    // over TLS on a free port. It then points the model at that service and writes the local copy
    // "alt\r\n".
    ScriptRefreshTest()
    {
        QDir(serviceDir.path()).mkdir(u"scripts"_s);
        served = test::writeFile(serviceDir.path() + u"/scripts/Lotto.zps"_s, kServed);
        setModified(served, kServerTime);
        test::writeDrawFile(serviceDir.path() + u'/',
                            {test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1)});
        service = std::make_unique<DrawService>(DrawService::Options{
            DrawFile(serviceDir.path() + u'/').path(), serviceDir.path() + u"/scripts"_s, {}, {}});
        service->setUpTls(tlsFile(u"service.pem"_s), tlsFile(u"service.key"_s));
        // Port 0 lets the system choose a free port; the port that start returns is the one the
        // tests use.
        port = service->start(QHostAddress::LocalHost, 0);
        // An http base: the refresh goes over https all the same.
        fx.model->services().serviceBase = u"http://127.0.0.1:%1"_s.arg(port);
        // Only the test authority is added, and that is what lets the client accept the service's
        // certificate.
        fx.model->http().addCaCertificatesFromFile(tlsFile(u"ca.pem"_s));
        // The refresh goes direct: a proxy of the program's other requests is not asked.
        fx.model->http().setProxy(u"127.0.0.1"_s, test::closedPort());
        QDir(fx.home()).mkdir(u"Script"_s);
        local = test::writeFile(fx.home() + u"Script/Lotto.zps"_s, "alt\r\n");
    }

    // The file is opened read-write because setting a file time needs an open file. An ASSERT in
    // this void helper ends only the helper, not the calling test.
    static void setModified(const QString& path, const QDateTime& time)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // Local modification times in the tests are set as offsets from this time.
    const QDateTime kServerTime = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    // Text in the code page, which is no UTF-8: it comes over byte for byte.
    const QByteArray kServed = "neu \xfc\r\n";
    test::ModelFixture fx;
    QTemporaryDir serviceDir;
    QString served;
    QString local;
    std::unique_ptr<DrawService> service;
    quint16 port = 0;
};

TEST_F(ScriptRefreshTest, ReplacesOnlyAnOlderLocalScript)
{
    struct Case
    {
        const char* name;
        qint64 localOffsetSeconds;
        bool replaced;
    };
    // Offsets are seconds from the served time: -3600 is an hour older and gets replaced, 0 is
    // equal and is kept, and +1 is newer and is kept. So only a strictly older local script is
    // replaced.
    for (const Case& c :
         {Case{"older", -3600, true}, Case{"as old", 0, false}, Case{"newer", 1, false}}) {
        SCOPED_TRACE(c.name);
        // Each case restores the local content and deletes any backup left by the case before.
        test::writeFile(local, "alt\r\n");
        setModified(local, kServerTime.addSecs(c.localOffsetSeconds));
        QFile::remove(scriptBackupPath(local));
        EXPECT_EQ(refreshScript(fx.model->services().serviceBase, fx.model->http(), local),
                  c.replaced);
        EXPECT_EQ(test::readBytes(local), c.replaced ? kServed : QByteArray("alt\r\n"));
        // The script it replaced stays beside it.
        EXPECT_EQ(QFile::exists(scriptBackupPath(local)), c.replaced);
        if (c.replaced) {
            // The backup path is the local path with ".bak" added, and it holds the content that
            // was replaced.
            EXPECT_EQ(test::readBytes(local + u".bak"_s), QByteArray("alt\r\n"));
        }
    }
    ASSERT_FALSE(service->requests().empty());
    // The request asks for the script's file name under /scripts, with ".txt" added.
    EXPECT_EQ(service->requests().back().url.path(), u"/scripts/Lotto.zps.txt"_s);
}

TEST_F(ScriptRefreshTest, FailuresChangeNothing)
{
    // Both local scripts are a day older, so only the failures below can keep them from being
    // replaced.
    setModified(local, kServerTime.addDays(-1));
    const QString other = test::writeFile(fx.home() + u"Script/Other.zps"_s, "alt\r\n");
    setModified(other, kServerTime.addDays(-1));
    // Not on the service.
    EXPECT_FALSE(refreshScript(fx.model->services().serviceBase, fx.model->http(), other));
    // No local file: nothing is made.
    EXPECT_FALSE(refreshScript(
        fx.model->services().serviceBase, fx.model->http(), fx.home() + u"Script/Missing.zps"_s));
    // A refresh does not create a local script that was not there.
    EXPECT_FALSE(QFile::exists(fx.home() + u"Script/Missing.zps"_s));
    // Nothing listening.
    fx.model->services().serviceBase = u"https://127.0.0.1:%1"_s.arg(test::closedPort());
    EXPECT_FALSE(refreshScript(fx.model->services().serviceBase, fx.model->http(), local));
    // A certificate the client does not trust.
    test::ModelFixture untrusting;
    untrusting.model->services().serviceBase = u"https://127.0.0.1:%1"_s.arg(port);
    EXPECT_FALSE(
        refreshScript(untrusting.model->services().serviceBase, untrusting.model->http(), local));
    EXPECT_EQ(test::readBytes(local), QByteArray("alt\r\n"));
    EXPECT_EQ(test::readBytes(other), QByteArray("alt\r\n"));
}

TEST_F(ScriptRefreshTest, AnAnswerTheHandOverCannotFillLeavesTheLocalScript)
{
    struct Case
    {
        const char* name;
        QByteArray body;
    };
    // Each body is served with status 200. The refresh must still refuse content that looks like
    // an HTML page, a binary file, UTF-16 without a byte order mark, or nothing at all.
    for (const Case& c : {
             Case{"error page", "<!DOCTYPE html>\r\n<html><body>502 Bad Gateway</body></html>"},
             Case{"page without doctype", "\r\n  <HTML>\n<head><title>Anmeldung</title>"},
             Case{"binary", QByteArray("PK\x03\x04\0\0\x08\0", 8)},
             Case{"UTF-16 without its mark", QByteArray("R\0O\0W\0 \0001\0", 10)},
             Case{"empty", QByteArray()},
         }) {
        SCOPED_TRACE(c.name);
        test::writeFile(served, c.body);
        setModified(served, kServerTime);
        test::writeFile(local, "alt\r\n");
        setModified(local, kServerTime.addDays(-1));
        EXPECT_FALSE(refreshScript(fx.model->services().serviceBase, fx.model->http(), local));
        EXPECT_EQ(test::readBytes(local), QByteArray("alt\r\n"));
        // When nothing is replaced, no backup is made either.
        EXPECT_FALSE(QFile::exists(scriptBackupPath(local)));
    }
    // Five cases make five requests, each answered with 200, so the refusals come from checking
    // the body and not from the status.
    ASSERT_EQ(service->requests().size(), 5u);
    for (const DrawService::Request& request : service->requests())
        EXPECT_EQ(request.status, 200);
}

TEST_F(ScriptRefreshTest, GoesOverHttpsOnlyWithTheNameAsOnePathSegment)
{
    test::ScriptedHttpServer plain;
    plain.respond = [](const QByteArray&) {
        return test::ScriptedHttpServer::answer("200 OK", "neu");
    };
    // A plain http service cannot answer the https request either: it waits for a request
    // that never comes while the handshake waits for an answer, until the connect time-out.
    fx.model->services().serviceBase = plain.base();
    // Short time-outs keep this stalled exchange brief.
    fx.model->http().setTimeouts(100, 100);
    setModified(local, kServerTime.addDays(-1));
    EXPECT_FALSE(refreshScript(fx.model->services().serviceBase, fx.model->http(), local));
    EXPECT_EQ(test::readBytes(local), QByteArray("alt\r\n"));
    // The URL switches to https and keeps the host, port and base path. It takes only the file
    // name of the local path, percent-encoded as one segment: "my #1.zps" becomes my%20%231.zps
    // with ".txt" added, so the '#' cannot start a fragment.
    EXPECT_EQ(scriptRefreshUrl(u"http://h.example:81/base"_s, u"/p/Script/my #1.zps"_s)
                  .toString(QUrl::FullyEncoded),
              u"https://h.example:81/base/scripts/my%20%231.zps.txt"_s);
}

} // namespace
} // namespace divoziz
