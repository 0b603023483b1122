// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "cli/drawservice.h"
#include "clisupport.h"
#include "core/model/drawfile.h"
#include "core/platform/valuestore.h"
#include "scriptedhttpserver.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// divoziz-cli's cart and hand-over in a program folder with a sheet of seven rows.
class OnlineCliTest : public ::testing::Test
{
protected:
    // The constructor builds the program folder the CLI runs in: a sheet of seven rows, the Script
    // and runner folders, and a script file. Seven rows matter for the cart test, where they fill
    // one cart of six rows and a second cart of one.
    OnlineCliTest()
    {
        // Each row is "n,20,30,40,50,1" with CRLF, so row 7 reads "7,20,30,40,50,1". The rows
        // differ only in their first number, which lets the cart addresses be matched row by row.
        QByteArray rows;
        for (int row = 1; row <= 7; ++row)
            rows += QByteArray::number(row) + ",20,30,40,50,1\r\n";
        sheet = test::writeFile(home() + u"sheet.qtp"_s, rows);
        QDir(home()).mkpath(u"Script"_s);
        QDir(home()).mkpath(u"runner"_s);
        script = test::writeFile(home() + u"Script/Lotto.zps"_s, "[Z1_7] [TIPPDATEI]\r\n");
    }

    // home() ends in a slash so file names can be appended directly; config() has no trailing
    // slash.
    QString home() const { return dir.path() + u'/'; }
    QString config() const { return dir.path() + u"/config"_s; }
    QString runner() const { return home() + u"runner/Trelvix.exe"_s; }

    // Every command runs with 2024-06-01 as today, and the hand-over test's file names are derived
    // from that date.
    test::CliResult run(QStringList args)
    {
        return test::runCliIn(home(), u"2024-06-01"_s, std::move(args));
    }

    // Writes a shell script in place of the runner that records its arguments one per line, then
    // stores the runner folder under the runner key of the config store so the CLI finds it. The
    // script writes "$0.tmp" and then renames it to "$0.args", so the record appears whole or not
    // at all, which recorded() relies on.
    void installRunner()
    {
        test::writeFile(
            runner(),
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
        // Owner execute permission is needed for the CLI to start the script.
        QFile::setPermissions(runner(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        StoreKey key = ValueStore(config()).openKey(ValueStore::kRunnerKey);
        key.setText(u"Path"_s, home() + u"runner"_s);
        key.save();
    }

    // Polls every 20 ms, for up to ten seconds, until the .args file exists, so the check does not
    // depend on when the started runner finishes. On timeout it reads the absent path anyway.
    QByteArray recorded() const
    {
        const QString path = runner() + u".args"_s;
        const QDeadlineTimer deadline(10000);
        while (!QFile::exists(path) && !deadline.hasExpired())
            QThread::msleep(20);
        return test::readBytes(path);
    }

    QTemporaryDir dir;
    QString sheet;
    QString script;
};

TEST_F(OnlineCliTest, CartPrintsWhatItOpens)
{
    // The service reads its draws from a separate temporary folder holding one record. Its third
    // option is the cart base that the CLI's cart addresses start with.
    QTemporaryDir serviceDir;
    test::writeDrawFile(serviceDir.path() + u'/',
                        {test::record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1)});
    DrawService service(DrawService::Options{
        DrawFile(serviceDir.path() + u'/').path(), {}, u"https://portal.example/k?"_s, {}});
    // Port 0 lets start pick a free loopback port, which it returns.
    const QString base = u"http://127.0.0.1:%1"_s.arg(service.start(QHostAddress::LocalHost, 0));

    // Seven rows at six boxes per cart give two addresses: rows 1 to 6 with Tipps=6, then row 7
    // with the five unused boxes as ",,,,," and Tipps=1.
    const test::CliResult result = run({u"cart"_s, u"--sheet"_s, sheet, u"--service"_s, base});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_EQ(result.out,
              u"open: https://portal.example/k?kasten1=1,20,30,40,50,1&kasten2=2,20,30,40,50,1&"
              u"kasten3=3,20,30,40,50,1&kasten4=4,20,30,40,50,1&kasten5=5,20,30,40,50,1&"
              u"kasten6=6,20,30,40,50,1&Tipps=6\n"
              u"open: https://portal.example/k?kasten1=7,20,30,40,50,1&kasten2=,,,,,&"
              u"kasten3=,,,,,&kasten4=,,,,,&kasten5=,,,,,&kasten6=,,,,,&Tipps=1\n"_s);
    // Only one request reaches the service, and it asks with Tipps=5 rather than the row count;
    // both addresses printed above come from that one answer.
    ASSERT_EQ(service.requests().size(), 1u);
    EXPECT_EQ(service.requests()[0].url.query(), u"Spiel=DiVoziz&Wo=Lottoland&Tipps=5"_s);

    // The service's message page goes beside the program and is opened instead.
    test::ScriptedHttpServer notice;
    // Every request gets a 503 with an HTML body. The CLI stores that body as Meldung.htm in the
    // program folder, prints it as what it opens, and still exits with 0.
    notice.respond = [](const QByteArray&) {
        return test::ScriptedHttpServer::answer("503 Service Unavailable", "<p>Mitteilung</p>");
    };
    const test::CliResult message = run({u"cart"_s, u"--service"_s, notice.base()});
    EXPECT_EQ(message.code, 0) << message.err.toStdString();
    EXPECT_EQ(message.out, u"open: "_s + home() + u"Meldung.htm\n"_s);

    // closedPort gives a loopback port with no listener, so the connection is refused. The result
    // is exit code 1, nothing on standard output and a message on the error output.
    const test::CliResult refused =
        run({u"cart"_s, u"--service"_s, u"http://127.0.0.1:%1"_s.arg(test::closedPort())});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_FALSE(refused.err.isEmpty());
}

TEST_F(OnlineCliTest, HandoverStartsTheRunnerAndNeverShowsText2)
{
    // The runner has to be installed first; without it the hand-over ends with the install
    // question, as the last test shows.
    installRunner();
    // The script refresh of the dialog's OK finds nothing on loopback.
    const QString nothing = u"http://127.0.0.1:%1"_s.arg(test::closedPort());
    // --zahl1 is given empty and --text1 holds two words. The expected output passes the empty
    // number as 0 and the name as two arguments, and TEXT2 "ge heim" likewise goes as two
    // arguments.
    const test::CliResult result = run({u"handover"_s,
                                        u"--sheet"_s,
                                        sheet,
                                        u"--script"_s,
                                        script,
                                        u"--zahl1"_s,
                                        u""_s,
                                        u"--text1"_s,
                                        u"Max Muster"_s,
                                        u"--text2"_s,
                                        u"ge heim"_s,
                                        u"--service"_s,
                                        nothing});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    // The end date is today, a week before the tip file's name.
    const QString tipFile = home() + u"Tipps/20240608.qtp"_s;
    const QString handOverScript = home() + u"Tipps/20240601.zps"_s;
    // Each TEXT2 argument is printed as eight asterisks whatever its length, so "ge" and "heim"
    // both show as ********.
    EXPECT_EQ(result.out,
              u"tip-file: "_s + tipFile + u"\nhandover-script: "_s + handOverScript +
                  u"\nstart: "_s + runner() + u"\narg: START\narg: "_s + handOverScript +
                  u"\narg: 0\narg: Max\narg: Muster\narg: 0\narg: ********\narg: ********\n"_s)
        << result.out.toStdString();
    EXPECT_FALSE(result.err.contains(u"heim"_s));
    // The runner itself receives the real words, one per line as the script wrote them.
    EXPECT_EQ(recorded(), "START\n" + handOverScript.toUtf8() + "\n0\nMax\nMuster\n0\nge\nheim\n");
    // The hand-over script holds the row count, 7, and the tip file's path, followed by CRLF.
    EXPECT_EQ(test::readBytes(handOverScript), "7 " + tipFile.toUtf8() + "\r\n")
        << test::readBytes(handOverScript).toStdString();
    // Only the runner's own record holds TEXT2.
    EXPECT_EQ(test::filesContaining(dir.path(), u"heim"_s), QStringList{runner() + u".args"_s});
}

// Without installRunner the config holds no runner path. The CLI exits with 1, asks on the error
// output whether to install, starts nothing and writes no hand-over script.
TEST_F(OnlineCliTest, HandoverWithoutTheRunnerEndsWithTheInstallQuestion)
{
    const test::CliResult result = run({u"handover"_s,
                                        u"--script"_s,
                                        script,
                                        u"--service"_s,
                                        u"http://127.0.0.1:%1"_s.arg(test::closedPort())});
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.contains(u"Zelvanes Pravesto installieren?"_s))
        << result.err.toStdString();
    EXPECT_FALSE(result.out.contains(u"start:"_s));
    EXPECT_FALSE(QFile::exists(home() + u"Tipps/20240601.zps"_s));
}

} // namespace
} // namespace divoziz
