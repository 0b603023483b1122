// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QThread>

#include "core/model/notices.h"
#include "core/model/scriptchoicemodel.h"
#include "core/online/clickscript.h"
#include "core/online/handover.h"
#include "core/online/scriptvalues.h"
#include "core/platform/commanderror.h"
#include "core/platform/valuestore.h"
#include "scriptedhttpserver.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// A stand-in for the click-script runner: records its arguments, one a line, beside itself.
constexpr auto kRecordingRunner =
    "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n";

// Checks the click-script hand-over. clickscript::fill replaces sheet placeholders, a notice, the
// tip file path and game flags in a script's text. runnerArguments turns ScriptValues into the
// runner's argument list, split at blanks. The HandOverTest fixture runs handOverTips end to end:
// a scripted dialog supplies the values, and the tips go to a file under Tipps with the filled
// script beside it. The values are stored under the runner key, with TEXT2 held only in the secret
// store. A shell script then records what it was started with. Further cases cover a missing
// runner, cancelling, unreadable scripts, encodings and failed starts.
QByteArray utf16WithMark(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

TEST(ClickScriptFill, ReplacesThePlaceholdersCaseSensitivelyInTheirOrder)
{
    TipSheet sheet;
    // Only row 1 is filled whole. The other rows get single fields, so the remaining fields test
    // empty values.
    const QStringList row1 = {u"3"_s, u"12"_s, u"27"_s, u"40"_s, u"51"_s, u"7"_s};
    for (int column = 1; column <= 6; ++column)
        sheet.setField(1, column, row1[column - 1]);
    sheet.setField(3, 6, u"9"_s);
    sheet.setField(10, 1, u"44"_s);
    sheet.setField(12, 5, u"54"_s);
    const QString tipFile = u"/home/p/Tipps/20170312.qtp"_s;

    struct Case
    {
        QString script;
        QString filled;
    };
    // In [Zc_r] the first number is the column and the second the row: [Z6_3] is column 6 of row
    // 3, giving 9, and [Z1_10] gives 44. Lower case, an inner blank, column 7, row 13 and a
    // leading zero stay as written. An empty field gives empty text. The five flags give NEIN,
    // while [mi] stays.
    const std::vector<Case> cases = {
        {u"[Z1_1] [Z2_1] [Z3_1] [Z4_1] [Z5_1] [Z6_1]"_s, u"3 12 27 40 51 7"_s},
        {u"k=[Z6_3];k=[Z6_3]"_s, u"k=9;k=9"_s},
        {u"a[Z1_2]b[Z6_2]c"_s, u"abc"_s},
        {u"[Z1_1]|[Z1_10]|[Z5_12]"_s, u"3|44|54"_s},
        {u"[z1_1] [Z1_1 ] [Z7_1] [Z1_13] [Z01_1]"_s, u"[z1_1] [Z1_1 ] [Z7_1] [Z1_13] [Z01_1]"_s},
        {u"[MELDUNGFERTIG]"_s,
         u"Bitte überprüfen Sie jetzt den Tipp und dann können Sie ihn abgeben!"_s},
        {u"datei=[TIPPDATEI]"_s, u"datei="_s + tipFile},
        {u"[MI][SA][MISA][SPIEL77][SUPER6][mi]"_s, u"NEINNEINNEINNEINNEIN[mi]"_s},
        {u"no placeholders\r\n"_s, u"no placeholders\r\n"_s},
        // Nested brackets: the inner placeholder is replaced, the outer brackets stay.
        {u"[[Z1_1]]"_s, u"[3]"_s},
    };
    // On failure the script text is printed, naming the broken case by its input.
    for (const Case& c : cases)
        EXPECT_EQ(clickscript::fill(c.script, sheet, tipFile), c.filled) << c.script.toStdString();
}

TEST(ClickScriptRunnerArguments, SplitTheParameterStringAtEachBlank)
{
    struct Case
    {
        ScriptValues values;
        QStringList arguments;
    };
    const QString script = u"/p/Tipps/20240601.zps"_s;
    // After START and the script path come ZAHL1, TEXT1, ZAHL2 and TEXT2 in that order, which
    // differs from the order of ScriptValues' fields. An empty TEXT2 still yields an empty last
    // argument.
    const std::vector<Case> cases = {
        {{{}, u"0"_s, u"2"_s, u"abc"_s, u"pw"_s},
         {u"START"_s, script, u"0"_s, u"abc"_s, u"2"_s, u"pw"_s}},
        // A TEXT1 with a blank gives one more item, as the joined string does for the runner.
        {{{}, u"1"_s, u"0"_s, u"Max Muster"_s, u""_s},
         {u"START"_s, script, u"1"_s, u"Max"_s, u"Muster"_s, u"0"_s, u""_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clickscript::runnerArguments(script, c.values), c.arguments);
}

// The hand-over in a program folder with a value store, a secret store in memory and a runner
// folder; the script dialog is answered by `answer`.
class HandOverTest : public ::testing::Test
{
protected:
    HandOverTest()
        : fx(QDate(2024, 6, 1))
        , store(fx.dir.path() + u"/config"_s)
    {
        // Settings go to a store in the temporary folder and secrets to the in-memory store, so
        // tests can read both back.
        fx.model->setValueStore(&store);
        fx.model->secrets().setStore(&secrets);
        // The refresh of the OK button reaches nothing.
        fx.model->services().serviceBase = u"http://127.0.0.1:%1"_s.arg(test::closedPort());
        fx.model->controls().setEndDate(QDate(2017, 3, 5));
        // Row 2 holds 7, 14, 21, 28, 35 and key 4, which the tip file and the [Z1_2] and [Z6_2]
        // fills read back.
        for (int column = 1; column <= 5; ++column)
            fx.model->sheet().setField(2, column, QString::number(column * 7));
        fx.model->sheet().setField(2, 6, u"4"_s);
        QDir(fx.home()).mkpath(u"Script"_s);
        QDir(fx.home()).mkpath(u"runner"_s);
        // The script uses CRLF line ends, and the filled copy is expected to keep them.
        script = test::writeFile(fx.home() + u"Script/Lotto.zps"_s,
                                 "zahlen [Z1_2],[Z6_2]\r\nfertig [MELDUNGFERTIG]\r\n"
                                 "datei [TIPPDATEI] [MI]\r\n");
        // Records what the dialog showed, then cancels when `answer` is empty, or writes `answer`
        // into the dialog and confirms.
        fx.ui.onScriptChoice = [this](ScriptChoiceModel& dialog) {
            shownValues = dialog.values();
            shownScripts = dialog.scripts();
            if (!answer)
                return false;
            dialog.values() = *answer;
            return true;
        };
        // Processes really start, detached, so the recording runner finishes on its own and
        // recordedArguments has to wait for it.
        fx.ui.onStartProcess = [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
        };
    }

    QString runnerFolder() const { return fx.home() + u"runner"_s; }
    QString runner() const { return runnerFolder() + u"/Trelvix.exe"_s; }

    // The runner folder is the Path entry under kRunnerKey; save writes it so handOverTips finds
    // it.
    void setRunnerFolder(const QString& folder)
    {
        StoreKey key = store.openKey(ValueStore::kRunnerKey);
        key.setText(u"Path"_s, folder);
        key.save();
    }

    void installRunner()
    {
        test::writeFile(runner(), kRecordingRunner);
        // Owner read, write and execute only, enough for the shell script to run.
        QFile::setPermissions(runner(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setRunnerFolder(runnerFolder());
    }

    // The arguments the stand-in runner recorded, once it has run.
    QStringList recordedArguments() const
    {
        const QString path = runner() + u".args"_s;
        // Polls every 20 ms for up to ten seconds. The runner writes to .args.tmp and then renames
        // it, so the file appears only once complete.
        const QDeadlineTimer deadline(10000);
        while (!QFile::exists(path) && !deadline.hasExpired())
            QThread::msleep(20);
        QStringList lines = QString::fromUtf8(test::readBytes(path)).split(u'\n');
        // printf ends every argument with a newline, so split leaves one empty item at the end.
        // Only that item is removed, so an empty last argument still shows as its own line.
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        return lines;
    }

    std::optional<QString> stored(const QString& name) const
    {
        return store.openKey(ValueStore::kRunnerKey).text(name);
    }

    bool started() const
    {
        // A "process" event means the UI was asked to start the runner.
        return std::any_of(fx.ui.events.begin(), fx.ui.events.end(), [](const auto& event) {
            return event.kind == u"process"_s;
        });
    }

    test::ModelFixture fx;
    ValueStore store;
    test::MemorySecretStore secrets;
    QString script;
    std::optional<ScriptValues> answer;
    ScriptValues shownValues;
    QStringList shownScripts;
};

TEST_F(HandOverTest, FillsTheScriptAndStartsTheRunnerWithItsArguments)
{
    installRunner();
    // ZAHL1 is empty, and both texts contain a blank.
    answer = ScriptValues{script, u""_s, u"3"_s, u"Max Muster"_s, u"geheim 99"_s};
    const HandOver handOver = handOverTips(*fx.model);

    EXPECT_EQ(handOver.tipFile, fx.home() + u"Tipps/20170312.qtp"_s);
    // The tip file holds row 2's six numbers, comma-separated and ended by CRLF.
    EXPECT_EQ(test::readBytes(handOver.tipFile), QByteArray("7,14,21,28,35,4\r\n"));
    const QString handOverScript = fx.home() + u"Tipps/20240601.zps"_s;
    EXPECT_EQ(handOver.run.handOverScript, handOverScript);
    // Each placeholder is filled in place: [MELDUNGFERTIG] by the notice text in the script's own
    // encoding, [TIPPDATEI] by the tip file path and [MI] by NEIN.
    EXPECT_EQ(test::readBytes(handOverScript),
              "zahlen 7,4\r\nfertig Bitte \xc3\xbc"
              "berpr\xc3\xbc"
              "fen Sie jetzt den Tipp und dann "
              "k\xc3\xb6nnen Sie ihn abgeben!\r\ndatei " +
                  handOver.tipFile.toUtf8() + " NEIN\r\n");

    // Empty ZAHL1 became "0"; the blanks of TEXT1 and TEXT2 give more items.
    const QStringList expected = {
        u"START"_s, handOverScript, u"0"_s, u"Max"_s, u"Muster"_s, u"3"_s, u"geheim"_s, u"99"_s};
    EXPECT_EQ(handOver.run.arguments, expected);
    // 2 matches the two items TEXT2 was split into at its blank.
    EXPECT_EQ(handOver.run.secretArguments, 2);
    EXPECT_EQ(recordedArguments(), expected);

    // The confirmed values are stored under the runner key, with the empty ZAHL1 stored as 0 and
    // no entry for TEXT2.
    EXPECT_EQ(stored(u"DIVozizScript"_s), script);
    EXPECT_EQ(stored(u"DIVozizZahl1"_s), u"0"_s);
    EXPECT_EQ(stored(u"DIVozizZahl2"_s), u"3"_s);
    EXPECT_EQ(stored(u"DIVozizText1"_s), u"Max Muster"_s);
    EXPECT_EQ(stored(u"DIVozizText2"_s), std::nullopt);
    EXPECT_EQ(stored(u"Path"_s), runnerFolder());
    // TEXT2 is in the secret store only, in no file of the program or its settings.
    EXPECT_EQ(secrets.items->size(), 1);
    EXPECT_EQ(secrets.items->constBegin().value(), u"geheim 99"_s);
    // filesContaining searches the whole temporary folder, so the settings, the tip file and the
    // hand-over script are included.
    EXPECT_EQ(test::filesContaining(fx.dir.path(), u"geheim"_s),
              QStringList{runner() + u".args"_s});

    // The next hand-over shows the stored values and replaces the same hand-over script.
    answer->zahl2 = u"4"_s;
    // Removing the old record makes recordedArguments wait for the second run instead of reading
    // the first.
    QFile::remove(runner() + u".args"_s);
    handOverTips(*fx.model);
    // The dialog opens with the stored values, ZAHL1 as 0 and TEXT2 read back from the secret
    // store.
    EXPECT_EQ(shownValues, (ScriptValues{script, u"0"_s, u"3"_s, u"Max Muster"_s, u"geheim 99"_s}));
    EXPECT_EQ(shownScripts, QStringList{script});
    // Index 5 is ZAHL2, the only value changed.
    EXPECT_EQ(recordedArguments().value(5), u"4"_s);
    // The second hand-over rewrites the same two file names, so the Tipps folder still holds just
    // two files.
    EXPECT_EQ(QDir(fx.home() + u"Tipps"_s).entryList(QDir::Files),
              (QStringList{u"20170312.qtp"_s, u"20240601.zps"_s}));
}

TEST_F(HandOverTest, WithoutASecretStoreText2IsKeptForThisRunAndSaidSo)
{
    installRunner();
    *secrets.available = false;
    answer = ScriptValues{script, u"1"_s, u"2"_s, u"a"_s, u"Passwort"_s};
    handOverTips(*fx.model);
    EXPECT_EQ(fx.model->controls().statusText(StatusPanel::Status), notices::text2NotSaved());
    // TEXT2 still reaches the runner, at argument index 5.
    EXPECT_EQ(recordedArguments().value(5), u"Passwort"_s);
    EXPECT_EQ(test::filesContaining(fx.dir.path(), u"Passwort"_s),
              QStringList{runner() + u".args"_s});
    // The panel may cut the notice: the first time in a run it comes whole in a message too.
    EXPECT_EQ(fx.ui.texts(u"message"_s), QStringList{notices::text2NotSaved()});
    // The next hand-over of this run still shows it, and says it in the panel only.
    answer.reset();
    handOverTips(*fx.model);
    EXPECT_EQ(shownValues.text2, u"Passwort"_s);
    EXPECT_EQ(fx.ui.texts(u"message"_s), QStringList{notices::text2NotSaved()});
}

TEST_F(HandOverTest, AMissingRunnerOffersItsInstallerOnly)
{
    // A folder named like the runner program, which must not count as the runner.
    QDir(runnerFolder()).mkdir(u"Trelvix.exe"_s);
    struct Case
    {
        const char* name;
        std::optional<QString> folder;
        bool install;
    };
    // In every case the runner is missing: no stored path, a folder that does not exist, a folder
    // holding only the directory named like the runner, or a relative path.
    const std::vector<Case> cases = {
        {"no folder stored", std::nullopt, true},
        {"folder missing", fx.home() + u"gone"_s, false},
        {"a folder named like the runner", runnerFolder(), true},
        {"a relative folder", u"runner"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx.ui.events.clear();
        if (c.folder)
            setRunnerFolder(*c.folder);
        // The yes/no answer decides whether the installer's download address is opened.
        fx.ui.yesNoAnswers.push_back(c.install);
        answer = ScriptValues{script, u"1"_s, u"2"_s, u"a"_s, u"b"_s};
        const HandOver handOver = handOverTips(*fx.model);
        EXPECT_EQ(handOver.run.outcome, ClickScriptRun::Outcome::RunnerMissing);
        // The tip file is already written, but the hand-over script is not.
        EXPECT_TRUE(QFile::exists(handOver.tipFile));
        QStringList seen;
        for (const ScriptedUi::Event& event : fx.ui.events)
            seen.append(event.kind + u' ' + event.text);
        QStringList expected = {
            u"yesno Pravesto jetzt installieren?: Zelvanes Pravesto installieren?"_s};
        if (c.install)
            expected.append(u"shell https://www.zelvane.example/download/pravesto.exe"_s);
        EXPECT_EQ(seen, expected);
        EXPECT_FALSE(QFile::exists(fx.home() + u"Tipps/20240601.zps"_s));
        // None of the dialog's values are stored, and the Path entry stays as the case left it.
        EXPECT_EQ(stored(u"DIVozizZahl1"_s), std::nullopt);
        EXPECT_EQ(stored(u"Path"_s), c.folder);
    }
}

TEST_F(HandOverTest, ACancelledDialogStoresFillsAndStartsNothing)
{
    installRunner();
    answer.reset();
    const HandOver handOver = handOverTips(*fx.model);
    EXPECT_EQ(handOver.run.outcome, ClickScriptRun::Outcome::Cancelled);
    // The dialog offered the only script when none was stored.
    EXPECT_EQ(shownValues.script, QDir::cleanPath(script));
    // A cancelled dialog adds no script entry to the value store.
    EXPECT_EQ(stored(u"DIVozizScript"_s), std::nullopt);
    EXPECT_FALSE(QFile::exists(fx.home() + u"Tipps/20240601.zps"_s));
    EXPECT_FALSE(started());
}

TEST_F(HandOverTest, AScriptThatCannotBeHandedOverEndsWithAnError)
{
    installRunner();
    const QString large = fx.home() + u"Script/large.zps"_s;
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over kMaximumScriptBytes; the resize fills the file with zero bytes.
        ASSERT_TRUE(file.resize(clickscript::kMaximumScriptBytes + 1));
    }
    // UTF-16 text with no byte order mark, which must be refused like the binary file.
    QStringEncoder utf16(QStringConverter::Utf16LE);
    const QByteArray utf16Text = utf16.encode(u"zahl [Z1_2]"_s);
    const QString folder = fx.home() + u"Script/folder.zps"_s;
    QDir().mkpath(folder);
    struct Case
    {
        const char* name;
        QString path;
    };
    // Every case must throw CommandError before a hand-over script is written or a process is
    // started.
    const std::vector<Case> cases = {
        {"missing", fx.home() + u"Script/none.zps"_s},
        {"a folder", folder},
        {"binary", test::writeFile(fx.home() + u"Script/bin.zps"_s, QByteArray("MZ\0\0\x90", 5))},
        {"UTF-16 without its mark", test::writeFile(fx.home() + u"Script/u16.zps"_s, utf16Text)},
        {"too large", large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx.ui.events.clear();
        answer = ScriptValues{c.path, u"1"_s, u"2"_s, u"a"_s, u"b"_s};
        EXPECT_THROW(handOverTips(*fx.model), CommandError);
        EXPECT_FALSE(QFile::exists(fx.home() + u"Tipps/20240601.zps"_s));
        EXPECT_FALSE(started());
        // The values were stored before the script was read.
        EXPECT_EQ(stored(u"DIVozizScript"_s), c.path);
    }
}

TEST_F(HandOverTest, KeepsTheScriptsEncoding)
{
    installRunner();
    struct Case
    {
        const char* name;
        QByteArray script;
        QByteArray handedOver;
    };
    // Each script comes back in the encoding it was written in, with only the placeholders
    // replaced.
    const std::vector<Case> cases = {
        {"Windows-1252", "Gr\xfc\xdf [Z1_2] [MI]", "Gr\xfc\xdf 7 NEIN"},
        {"UTF-8", "Gr\xc3\xbc\xc3\x9f [Z1_2]", "Gr\xc3\xbc\xc3\x9f 7"},
        {"UTF-16 with its mark", utf16WithMark(u"Grüß [Z1_2]"_s), utf16WithMark(u"Grüß 7"_s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = test::writeFile(fx.home() + u"Script/enc.zps"_s, c.script);
        answer = ScriptValues{path, u"1"_s, u"2"_s, u"a"_s, u"b"_s};
        handOverTips(*fx.model);
        EXPECT_EQ(test::readBytes(fx.home() + u"Tipps/20240601.zps"_s), c.handedOver);
        // The runner has run before the next one starts.
        EXPECT_EQ(recordedArguments().value(0), u"START"_s);
        // Clears the record so the next case waits for its own run.
        QFile::remove(runner() + u".args"_s);
    }
}

TEST_F(HandOverTest, AnUnwritableTippsFolderStopsBeforeTheRunner)
{
    installRunner();
    // A file where the folder should be: no folder can be made there, also not as root.
    test::writeFile(fx.home() + u"Tipps"_s, "x");
    answer = ScriptValues{script, u"1"_s, u"2"_s, u"a"_s, u"b"_s};
    EXPECT_THROW(handOverTips(*fx.model), CommandError);
    EXPECT_FALSE(started());
    // No script entry is stored, so this failure comes before the values are saved.
    EXPECT_EQ(stored(u"DIVozizScript"_s), std::nullopt);
}

TEST_F(HandOverTest, ARunnerThatDoesNotStartEndsWithItsName)
{
    // A runner file that is no program.
    test::writeFile(runner(), "not a program");
    // Without the execute bit the file cannot be started.
    QFile::setPermissions(runner(), QFile::ReadOwner | QFile::WriteOwner);
    setRunnerFolder(runnerFolder());
    answer = ScriptValues{script, u"1"_s, u"2"_s, u"a"_s, u"b"_s};
    try {
        handOverTips(*fx.model);
        ADD_FAILURE() << "no error";
    } catch (const CommandError& error) {
        // The error text names the runner's full path.
        EXPECT_TRUE(error.message().contains(runner())) << error.message().toStdString();
    }
    // The hand-over script is already written when the start fails.
    EXPECT_TRUE(QFile::exists(fx.home() + u"Tipps/20240601.zps"_s));
}

} // namespace
} // namespace divoziz
