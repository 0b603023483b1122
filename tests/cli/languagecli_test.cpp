// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "clisupport.h"
#include "core/platform/textfiles.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {
namespace {

// The command-line program in a program folder with a copy of the shipped language files.
class LanguageCliTest : public ::testing::Test
{
protected:
    // Checks the texts command, which lists the captions and hints of components, or with
    // --messages the message texts, in the language chosen by --language, together with its export
    // subcommand that writes a base file and a translation template. The constructor builds a
    // program folder in a temporary directory and copies the shipped language files into its land
    // folder, without checking the copies. run() pins "today" to 2024-06-01 for every command.
    LanguageCliTest()
    {
        const QDir shipped(QStringLiteral(DIVOZIZ_LANGUAGE_FOLDER));
        QDir(dir.path()).mkpath(u"land"_s);
        for (const QString& file : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(file), dir.path() + u"/land/"_s + file);
    }

    test::CliResult run(const QStringList& args)
    {
        return test::runCliIn(dir.path(), u"2024-06-01"_s, args);
    }

    QTemporaryDir dir;
};

TEST_F(LanguageCliTest, TextsListsTheVisitedComponentsInTheChosenLanguage)
{
    // Without --language the texts are German; each line is component, caption and hint separated
    // by tabs, and the hint may be empty.
    const test::CliResult german = run({u"texts"_s});
    ASSERT_EQ(german.code, 0) << german.err.toStdString();
    const QStringList lines = german.out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.first(), u"Form1.downloadMenuItem\t&Ziehungsdaten laden\t"_s);
    EXPECT_TRUE(lines.contains(u"Form1.BitBtn4\tTipps berechnen\t"
                               u"Starten Sie hier die Berechnung der Tippreihen."_s));
    EXPECT_EQ(lines.last(), u"ZPSForm.BitBtn2\tOK\t"_s);
    // The date picker is of no kind the loader handles.
    EXPECT_FALSE(german.out.contains(u"DateTimePicker1"_s));

    const test::CliResult english = run({u"--language"_s, u"en"_s, u"texts"_s});
    ASSERT_EQ(english.code, 0);
    const QStringList translated = english.out.split(u'\n', Qt::SkipEmptyParts);
    // The English listing has one line per component, as the German one does.
    ASSERT_EQ(translated.size(), lines.size());
    EXPECT_TRUE(translated.contains(u"Form1.BitBtn4\tCalculate tips\t"
                                    u"Start calculating the tip rows here."_s));
    EXPECT_TRUE(translated.contains(u"Form6.BitBtn2\tCancel\t"_s));
    // Labels with tag 8 are not in the files: they keep their texts.
    const QString banner = lines.filter(u"Form1.leftBanner\t"_s).value(0);
    EXPECT_TRUE(banner.contains(u"Zelvane-Software"_s));
    EXPECT_TRUE(translated.contains(banner));

    // --language is accepted after the subcommand as well.
    const test::CliResult messages = run({u"texts"_s, u"--messages"_s, u"--language"_s, u"es"_s});
    ASSERT_EQ(messages.code, 0);
    const QStringList messageLines = messages.out.split(u'\n', Qt::SkipEmptyParts);
    // 65 messages numbered from 0; message 0 is empty and message 4 starts with a space.
    ASSERT_EQ(messageLines.size(), 65);
    EXPECT_EQ(messageLines[0], u"0\t"_s);
    EXPECT_TRUE(messageLines[4].startsWith(u"4\t "_s));

    const test::CliResult unknown = run({u"--language"_s, u"xx"_s, u"texts"_s});
    // An unknown code is refused with exit 2 and names the code.
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.contains(u"unknown language code: xx"_s));
}

TEST_F(LanguageCliTest, ExportWritesTheBaseFileAndItsTemplate)
{
    const QString file = dir.path() + u"/Neu.txt"_s;
    // Exports the German designed texts to Neu.txt and the Polish texts as a template beside it in
    // Neu.txt.trans.
    const test::CliResult r = run({u"--language"_s, u"pl"_s, u"texts"_s, u"export"_s, file});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList base = textLines(decodeText(test::readBytes(file)));
    const QStringList polish =
        textLines(decodeText(test::readBytes(dir.path() + u"/land/DiVoziz.txt.pl"_s)));
    const QStringList trans = textLines(decodeText(test::readBytes(file + u".trans"_s)));
    // Polish applied to the designed texts and written out again gives the Polish file.
    EXPECT_EQ(trans, polish);
    // Each component takes two lines in the Polish file and five in the base file (form,
    // component, two texts and a 1), so 2n Polish lines match 5n base lines.
    ASSERT_EQ(base.size(), 5 * polish.size() / 2);
    EXPECT_EQ(base.mid(0, 5),
              (QStringList{u"Form1"_s, u"downloadMenuItem"_s, polish[0], polish[1], u"1"_s}));
}

} // namespace
} // namespace divoziz
