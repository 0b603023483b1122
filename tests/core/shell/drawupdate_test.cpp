// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/draws/drawimport.h"
#include "core/model/controltable.h"
#include "core/model/drawfile.h"
#include "core/platform/commanderror.h"
#include "core/shell/drawupdate.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

using test::record;

// "Ziehungen importieren…" through the UI port, over a program folder holding two draws.
class WindowImportTest : public ::testing::Test
{
protected:
    WindowImportTest()
        : fx(QDate(2024, 2, 1))
    {
        fx.model->setLocale(QLocale::c());
        fx.writeDraws(history);
    }

    QString file(const QString& name, const QByteArray& bytes) const
    {
        return test::writeFile(fx.dir.filePath(name), bytes);
    }
    // Answers the open dialog with `path` and imports.
    void importThroughTheDialog(const QString& path)
    {
        fx.ui.fileAnswers.push_back(path);
        importDraws(*fx.model);
    }

    const std::vector<DrawRecord> history = {
        record(QDate(2024, 1, 7), {1, 2, 3, 4, 5}, 1),
        record(QDate(2024, 1, 14), {6, 7, 8, 9, 10}, 2),
    };
    test::ModelFixture fx;
};

TEST_F(WindowImportTest, GoodAndPartlyBadFilesAreStoredAndCounted)
{
    // One date already stored as it is, one stored otherwise, two new ones.
    const QString good = file(u"good.csv"_s,
                              "fecha,n1,n2,n3,n4,n5,numero_clave\r\n"
                              "2024-01-28,40,2,13,4,5,7\r\n"
                              "2024-01-21,11,12,13,14,15,3\r\n"
                              "2024-01-14,6,7,8,9,10,2\r\n"
                              "2024-01-07,1,2,3,4,6,1\r\n");
    importThroughTheDialog(good);

    ASSERT_EQ(fx.ui.fileRequests.size(), 1u);
    EXPECT_EQ(fx.ui.fileRequests[0].filter, u"Ziehungsdaten|*.csv;*.txt|Alle Dateien|*"_s);
    EXPECT_EQ(fx.ui.texts(u"message"_s),
              QStringList{u"Aus \""_s + good +
                          u"\" übernommen – neue Ziehungen: 2, ersetzt: 1, unverändert: 1, "
                          u"abgelehnte Zeilen: 0."_s});
    const std::vector<DrawRecord> afterGood = {
        record(QDate(2024, 1, 7), {1, 2, 3, 4, 6}, 1),
        history[1],
        record(QDate(2024, 1, 21), {11, 12, 13, 14, 15}, 3),
        record(QDate(2024, 1, 28), {40, 2, 13, 4, 5}, 7),
    };
    EXPECT_EQ(fx.storedDraws(), afterGood);
    // As after a download: the newest draw is shown, and the sheet was checked against it.
    EXPECT_EQ(fx.model->Datum1, QDate(2024, 1, 28));
    EXPECT_EQ(fx.model->controls().text(control::name(control::kHeaderDrawText)),
              u"Sun 28.01.24    40  2  13  4  5   R: 7"_s);

    // The good lines of a partly bad file are stored; the message names the first bad one.
    fx.ui.events.clear();
    const QString partly = file(u"partly.csv"_s,
                                "2024-02-04,1,2,3,4,5,6\n"
                                "2024-02-11,1,2,3,4,55,6\n"
                                "2024-02-18,1,2,3,3,5,6\n");
    importThroughTheDialog(partly);
    EXPECT_EQ(fx.ui.texts(u"message"_s),
              QStringList{u"Aus \""_s + partly +
                          u"\" übernommen – neue Ziehungen: 1, ersetzt: 0, unverändert: 0, "
                          u"abgelehnte Zeilen: 2.\nErste abgelehnte Zeile: Zeile 2: Zahl 5 liegt "
                          u"nicht in 1..54: 55"_s});
    EXPECT_EQ(fx.storedDraws().size(), afterGood.size() + 1);
    EXPECT_EQ(fx.storedDraws().back(), record(QDate(2024, 2, 4), {1, 2, 3, 4, 5}, 6));

    // Cancelling the dialog imports nothing.
    fx.ui.events.clear();
    importDraws(*fx.model);
    EXPECT_TRUE(fx.ui.texts(u"message"_s).isEmpty());
}

// A file that gives no draw ends the command with its name and first problem; the draw file
// stays as it was, byte for byte.
TEST_F(WindowImportTest, BadFilesChangeNothing)
{
    QByteArray huge;
    huge.reserve(kMaximumImportBytes + 40);
    while (huge.size() <= kMaximumImportBytes)
        huge += "2024-01-21,11,12,13,14,15,3\n";
    QByteArray binary(4096, '\0');
    for (qsizetype i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 31) % 256);
    QDir(fx.dir.path()).mkdir(u"folder.csv"_s);
    const struct
    {
        const char* name;
        QString path;
        QString expected; // the start of the error, after the quoted path
    } cases[] = {
        {"bad",
         file(u"bad.csv"_s, "Datum,Zahlen\n2024-02-04;1;2;3\n"),
         u" enthält keine Ziehung"_s},
        {"empty", file(u"empty.csv"_s, ""), u" ist leer"_s},
        {"binary", file(u"binary.csv"_s, binary), u" ist keine Textdatei"_s},
        {"huge", file(u"huge.csv"_s, huge), u" ist "_s + QLocale().toString(huge.size())},
        {"missing", fx.dir.filePath(u"missing.csv"_s), u" lässt sich nicht lesen"_s},
        {"folder", fx.dir.filePath(u"folder.csv"_s), u" lässt sich nicht lesen"_s},
    };
    const QByteArray before = test::readBytes(fx.model->drawFile().path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            importThroughTheDialog(c.path);
            ADD_FAILURE() << "imported";
        } catch (const CommandError& error) {
            EXPECT_TRUE(error.message().startsWith(u"Die Datei \""_s + c.path + u'"' + c.expected))
                << error.message().toStdString();
            EXPECT_TRUE(error.message().endsWith(u"Nichts wurde importiert."_s));
        }
        EXPECT_EQ(test::readBytes(fx.model->drawFile().path()), before);
        EXPECT_TRUE(fx.ui.texts(u"message"_s).isEmpty());
    }
}

} // namespace
} // namespace divoziz
