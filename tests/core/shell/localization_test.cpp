// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "core/analysis/historicalanalysis.h"
#include "core/charts/drawcharts.h"
#include "core/draws/drawdownload.h"
#include "core/draws/drawview.h"
#include "core/generator/generationrun.h"
#include "core/model/calculationtexts.h"
#include "core/model/controltable.h"
#include "core/model/designedtexts.h"
#include "core/model/formmodel.h"
#include "core/model/messagetable.h"
#include "core/platform/textfiles.h"
#include "core/shell/localization.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;

namespace divoziz {

// Lets gtest print a component in failure output as window.name, followed by the quoted caption
// and hint and then the character set.
void PrintTo(const LanguageComponent& c, std::ostream* os)
{
    *os << (c.window + u'.' + c.name + u" \""_s + c.caption + u"\" \""_s + c.hint + u"\" "_s +
            QString::number(c.charset))
               .toStdString();
}

// Compares every field, including kind, tag and visible, so EXPECT_EQ on single components or
// whole lists catches any change the loader makes.
bool operator==(const LanguageComponent& a, const LanguageComponent& b)
{
    return a.window == b.window && a.name == b.name && a.kind == b.kind && a.caption == b.caption &&
           a.hint == b.hint && a.charset == b.charset && a.tag == b.tag && a.visible == b.visible;
}

namespace {

using K = ComponentKind;

// The trailing slash lets file names be appended directly, as in kShippedFolder + "DiVoziz.txt".
const QString kShippedFolder = QStringLiteral(DIVOZIZ_LANGUAGE_FOLDER) + u'/';

// A designed component has caption "designed X", hint "hint X", character set 1, tag 0 and is
// visible. The base entries carry "caption X", "new hint X" and "0" or "204", so any field the
// loader touches shows up as changed.
LanguageComponent component(const QString& name, K kind = K::Label)
{
    return {u"Form1"_s, name, kind, u"designed "_s + name, u"hint "_s + name, 1, 0, true};
}

// Five lines an entry: window, name, caption, hint, character set.
QStringList baseEntry(const QString& name, const QString& charset = u"0"_s)
{
    return {u"Form1"_s, name, u"caption "_s + name, u"new hint "_s + name, charset};
}

// Builds count entries named Unused0, Unused1 and so on that match no component. They only push
// the real entries apart.
QStringList surplus(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines += baseEntry(u"Unused"_s + QString::number(i));
    return lines;
}

// Prefixes the CRLF-joined lines with the UTF-8 byte order mark, as the shipped language files
// have.
QByteArray utf8Bom(const QStringList& lines)
{
    return QByteArray("\xEF\xBB\xBF") + crlfText(lines);
}

// Applies `lines` as the base file (and `translation` as the ".xx" file when given).
LanguageComponents applied(LanguageComponents components,
                           const QStringList& lines,
                           const std::optional<QStringList>& translation = std::nullopt)
{
    // The temporary folder and both files are removed when the function returns. The loaded
    // components are returned by value.
    QTemporaryDir dir;
    const QString base = test::writeFile(dir.path() + u"/DiVoziz.txt"_s, utf8Bom(lines));
    if (translation)
        test::writeFile(base + u".xx"_s, utf8Bom(*translation));
    EXPECT_TRUE(applyLanguageFile(components, base, u"xx"_s));
    return components;
}

// True only when the base entry was applied, because only the file's entries carry the "caption "
// prefix.
bool isFound(const LanguageComponent& c)
{
    return c.caption == u"caption "_s + c.name;
}

TEST(LanguageLoader, LooksElevenEntriesAheadOfTheLastHitAndNeverBack)
{
    // A hit at 0; B lies ten entries after it (found); C lies eleven after B (not found); D
    // lies ten after B (found, as B is still the last hit); E lies before D (not found).
    QStringList lines = baseEntry(u"A"_s);
    // File entry indexes: A 0, Unused 1–9, B 10, E 11, Unused 12–19, D 20, C 21. Components are
    // searched in list order A, B, C, D, E. B is 10 past A. C is 11 past B and so is missed, which
    // leaves B as the last hit. D is 10 past B. E at 11 lies before D at 20.
    lines += surplus(9);
    lines += baseEntry(u"B"_s);
    lines += baseEntry(u"E"_s);
    lines += surplus(8);
    lines += baseEntry(u"D"_s);
    lines += baseEntry(u"C"_s);
    const LanguageComponents result = applied({component(u"A"_s),
                                               component(u"B"_s),
                                               component(u"C"_s),
                                               component(u"D"_s),
                                               component(u"E"_s)},
                                              lines);
    EXPECT_TRUE(isFound(result[0]));
    EXPECT_TRUE(isFound(result[1]));
    EXPECT_FALSE(isFound(result[2])) << "eleven entries after the last hit";
    EXPECT_TRUE(isFound(result[3]));
    EXPECT_FALSE(isFound(result[4])) << "before the last hit";
    EXPECT_EQ(result[2], component(u"C"_s)) << "a component not found keeps its texts";

    // Names are trimmed and compared exactly; another window never matches.
    const LanguageComponents names =
        applied({component(u"A"_s), component(u"B"_s), component(u"C"_s)},
                {u"  Form1\t"_s,
                 u" A "_s,
                 u"x"_s,
                 u"y"_s,
                 u"0"_s,
                 u"Form1"_s,
                 u"b"_s,
                 u"x"_s,
                 u"y"_s,
                 u"0"_s,
                 u"Form6"_s,
                 u"C"_s,
                 u"x"_s,
                 u"y"_s,
                 u"0"_s});
    EXPECT_EQ(names[0].caption, u"x"_s);
    EXPECT_EQ(names[1], component(u"B"_s));
    EXPECT_EQ(names[2], component(u"C"_s));
}

TEST(LanguageLoader, AppliesByKindAndStopsAtTheFirstFailure)
{
    // Each kind is handled differently. A menu item takes its caption but not its character set.
    // An edit takes only its hint, a tab sheet takes caption and character set, and Other is left
    // alone.
    LanguageComponents components = {component(u"Menu"_s, K::MenuItem),
                                     component(u"Edit"_s, K::Edit),
                                     component(u"Tab"_s, K::TabSheet),
                                     component(u"Picker"_s, K::Other),
                                     component(u"Bad"_s, K::CheckBox),
                                     component(u"Last"_s, K::Label)};
    QStringList lines;
    for (const QString& name : {u"Menu"_s, u"Edit"_s, u"Tab"_s, u"Picker"_s})
        lines += baseEntry(name, u"204"_s);
    // "cyrillic" is no number, so Bad still gets its caption and hint but keeps character set 1.
    // The loader goes on afterwards, as Last is still applied.
    lines += baseEntry(u"Bad"_s, u"cyrillic"_s);
    // Last's entry is cut after its caption line. The missing hint and character set lines read as
    // empty.
    lines += {u"Form1"_s, u"Last"_s, u" caption with blanks "_s}; // the file ends here
    const LanguageComponents result = applied(components, lines);

    EXPECT_EQ(result[0].caption, u"caption Menu"_s);
    EXPECT_EQ(result[0].charset, 1) << "menu items have no character set";
    EXPECT_EQ(result[1].caption, u"designed Edit"_s) << "an edit gets its hint only";
    EXPECT_EQ(result[1].hint, u"new hint Edit"_s);
    EXPECT_EQ(result[1].charset, 204);
    EXPECT_EQ(result[2].caption, u"caption Tab"_s);
    EXPECT_EQ(result[2].charset, 204);
    EXPECT_EQ(result[3], components[3]) << "other kinds are skipped";
    EXPECT_EQ(result[4].caption, u"caption Bad"_s);
    EXPECT_EQ(result[4].hint, u"new hint Bad"_s);
    EXPECT_EQ(result[4].charset, 1) << "a fifth line that is no number sets no character set";
    EXPECT_EQ(result[5].caption, u" caption with blanks "_s) << "texts are not trimmed";
    EXPECT_EQ(result[5].hint, QString()) << "lines beyond the end read as empty";
    EXPECT_EQ(result[5].charset, 1);
}

TEST(LanguageLoader, TranslationModeTakesTwoLinesAnEntryAndNoCharacterSet)
{
    QStringList lines = baseEntry(u"A"_s, u"204"_s);
    lines += baseEntry(u"B"_s, u"204"_s);
    lines += baseEntry(u"C"_s, u"204"_s);
    // The translation ends within B's entry: B keeps its caption line and gets an empty hint,
    // C gets both empty.
    const LanguageComponents result =
        applied({component(u"A"_s), component(u"B"_s), component(u"C"_s)},
                lines,
                QStringList{u"Eins"_s, u"Hinweis eins"_s, u"Zwei"_s});
    EXPECT_EQ(result[0].caption, u"Eins"_s);
    EXPECT_EQ(result[0].hint, u"Hinweis eins"_s);
    EXPECT_EQ(result[1].caption, u"Zwei"_s);
    EXPECT_EQ(result[1].hint, QString());
    EXPECT_EQ(result[2].caption, QString());
    EXPECT_EQ(result[2].hint, QString());
    for (const LanguageComponent& c : result)
        EXPECT_EQ(c.charset, 1) << "fonts keep their character set";
}

// A program folder with language files.
class LanguageFixture : public ::testing::Test
{
protected:
    // Each test starts with an empty "land" folder in the program folder, where the language files
    // are looked up first.
    LanguageFixture() { QDir(home()).mkpath(u"land"_s); }

    QString home() const { return fx.home(); }
    QString land(const QString& file) const { return home() + u"land/"_s + file; }
    FormModel& model() { return *fx.model; }
    // An ASSERT failure inside this helper only returns from the helper, so the calling test goes
    // on with whatever files were copied.
    void copyShippedFiles()
    {
        const QDir shipped(kShippedFolder);
        for (const QString& file : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), land(file))) << file.toStdString();
    }

    test::ModelFixture fx;
};

TEST_F(LanguageFixture, MessageAndRadioFilesReplaceTheirListsAndStoppingFollowsTheCaption)
{
    // A single base entry, BitBtn4, is enough for the English translation to set its caption,
    // which Tippsberechnen then follows.
    QStringList base = baseEntry(u"BitBtn4"_s);
    test::writeFile(land(u"DiVoziz.txt"_s), crlfText(base));
    test::writeFile(land(u"DiVoziz.txt.en"_s), crlfText({u"Calculate tips"_s, u""_s}));
    test::writeFile(land(u"Radio.txt.en"_s), crlfText({u"at random"_s, u"rarest"_s}));
    QStringList messages(21);
    messages[20] = u"Stop"_s;
    test::writeFile(land(u"meldungen.txt.en"_s), crlfText(messages));

    // Language 2 reads the ".en" files, as the file names above show.
    chooseLanguage(model(), 2);
    EXPECT_EQ(model().sprache, 2);
    EXPECT_EQ(model().message(MessageId::Stop), u"Stop"_s);
    EXPECT_EQ(model().message(MessageId::PairStep), QString())
        << "messages beyond the file's end are empty";
    EXPECT_EQ(model().message(MessageId::Disclaimer), QString());
    EXPECT_EQ(model().controls().keyOptionItems(),
              (QStringList{u"at random"_s, u"rarest"_s, QString()}));
    EXPECT_EQ(model().Tippsberechnen, u"Calculate tips"_s);

    // A second click on a run in progress stops it, with the caption in the new language.
    const QString button = control::name(control::kCalculateButton);
    WorkState& run = model().work().run;
    // This fakes a running calculation: the run is started and the button shows the Stop text, as
    // it would during a run.
    run.start();
    model().controls().setText(button, model().message(MessageId::Stop));
    calculateTips(model());
    EXPECT_TRUE(run.isStopRequested());
    EXPECT_EQ(model().controls().text(button), u"Calculate tips"_s);
    run.finish();

    // A language chosen during a run puts its start caption on the button: the run stops.
    run.start();
    model().controls().setText(button, model().message(MessageId::Stop));
    chooseLanguage(model(), 2);
    EXPECT_TRUE(run.isStopRequested());
    EXPECT_EQ(model().controls().text(button), u"Calculate tips"_s);
    run.finish();
}

TEST_F(LanguageFixture, AMissingBaseFileChangesOnlyTheNumber)
{
    // Only meldungen.txt.fr exists. Without the base file, choosing language 3 must store the
    // number and emit languageChosen once, but leave both the components and the messages German.
    const LanguageComponents designed = collectComponents(model());
    int chosen = 0;
    QObject::connect(&model(), &FormModel::languageChosen, [&chosen] { ++chosen; });
    test::writeFile(land(u"meldungen.txt.fr"_s), crlfText({u"rien"_s}));
    chooseLanguage(model(), 3);
    EXPECT_EQ(model().sprache, 3);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(collectComponents(model()), designed);
    EXPECT_EQ(model().messages().lines(), MessageTable::germanLines());

    // Without a "land" folder at all, and with the stored number 0, nothing changes either.
    ASSERT_TRUE(QDir(home() + u"land"_s).removeRecursively());
    // Without a "land" folder, language 16 is still stored and signalled, which brings chosen to
    // 2. Then neither applyStoredLanguage with 0 nor the call with 18 changes sprache or emits
    // again.
    chooseLanguage(model(), 16);
    EXPECT_EQ(model().sprache, 16);
    model().sprache = 0;
    applyStoredLanguage(model());
    chooseLanguage(model(), 18);
    EXPECT_EQ(model().sprache, 0);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(collectComponents(model()), designed);
}

TEST_F(LanguageFixture, ExportWritesByKindAndTheTemplateInUtf16)
{
    LanguageComponents list = {
        component(u"Menu"_s, K::MenuItem),
        component(u"HiddenMenu"_s, K::MenuItem),
        component(u"Label"_s),
        component(u"DrawText"_s),
        component(u"Count"_s),
        component(u"Blank"_s, K::Button),
        component(u"Box"_s, K::CheckBox),
        component(u"NumberBox"_s, K::CheckBox),
        component(u"EmptyTab"_s, K::TabSheet),
        component(u"Edit"_s, K::Edit),
        component(u"NoHintEdit"_s, K::Edit),
        component(u"NumberEdit"_s, K::Edit),
        component(u"Picker"_s, K::Other),
    };
    // These changes pick out what the export skips or alters. Menu is written with character set 1
    // despite 7. HiddenMenu is invisible, DrawText has tag 8, Count and NumberBox have numeric
    // captions, NumberEdit has a numeric hint, Blank is empty, NoHintEdit has no hint and Picker
    // is Other; all of these are left out. EmptyTab is written even though empty.
    list[0].charset = 7;
    list[1].visible = false;
    list[2].charset = 204;
    list[3].tag = 8;
    list[4].caption = u" 42 "_s;
    list[5].caption.clear();
    list[5].hint.clear();
    list[7].caption = u"17"_s;
    list[8].caption.clear();
    list[8].hint.clear();
    list[10].hint.clear();
    list[11].hint = u"12"_s;

    const QString path = home() + u"texts.txt"_s;
    fx.ui.fileAnswers.push_back(path);
    writeTextExport(list, path);
    // Edit's entry carries its hint on both the caption and the hint line.
    const QStringList expected = {
        u"Form1"_s,
        u"Menu"_s,
        u"designed Menu"_s,
        u"hint Menu"_s,
        u"1"_s,
        u"Form1"_s,
        u"Label"_s,
        u"designed Label"_s,
        u"hint Label"_s,
        u"204"_s,
        u"Form1"_s,
        u"Box"_s,
        u"designed Box"_s,
        u"hint Box"_s,
        u"1"_s,
        u"Form1"_s,
        u"EmptyTab"_s,
        u""_s,
        u""_s,
        u"1"_s,
        u"Form1"_s,
        u"Edit"_s,
        u"hint Edit"_s,
        u"hint Edit"_s,
        u"1"_s,
    };
    EXPECT_EQ(test::readBytes(path), crlfText(expected));
    QStringList templateLines;
    for (qsizetype i = 0; i < expected.size(); i += 5)
        templateLines << expected[i + 2] << expected[i + 3];
    // The template is UTF-16 little-endian with a BOM (FF FE) and CRLF line ends, unlike the UTF-8
    // export itself.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray templateBytes = test::readBytes(path + u".trans"_s);
    EXPECT_TRUE(templateBytes.startsWith("\xFF\xFE"));
    EXPECT_EQ(templateBytes, QByteArray(utf16.encode(templateLines.join(u"\r\n"_s) + u"\r\n"_s)));
}

TEST_F(LanguageFixture, ExportThenLoadChangesNothing)
{
    copyShippedFiles();
    // Language 6 is Russian, so the round trip starts from translated texts rather than the
    // designed ones.
    chooseLanguage(model(), 6); // Russian, so the round trip sees more than the designed texts
    const QString path = home() + u"land/Export.txt"_s;
    fx.ui.fileAnswers.push_back(path);
    exportTexts(model());
    ASSERT_EQ(fx.ui.fileRequests.size(), 1u);
    EXPECT_EQ(fx.ui.fileRequests[0].filter, u"Textdatei|*.txt"_s);

    // The exported file in base mode (no "Export.txt.ru") and its template in translation mode
    // both give every component the texts it had.
    const LanguageComponents before = collectComponents(model());
    // No "Export.txt.xx" exists, so "xx" loads the export in base mode. For "tt", the template
    // copied to ".tt" is loaded in translation mode over the same entries.
    for (const QString& code : {u"xx"_s, u"tt"_s}) {
        if (code == u"tt"_s) {
            ASSERT_TRUE(QFile::copy(path + u".trans"_s, path + u".tt"_s));
        }
        LanguageComponents after = before;
        ASSERT_TRUE(applyLanguageFile(after, path, code));
        EXPECT_EQ(after, before) << code.toStdString();
    }
    // The shipped Russian file covers every component the export writes, and the export
    // writes what the loader gave.
    test::ModelFixture fresh;
    // Loading the Russian export over a fresh German model must reproduce the Russian caption of
    // every component with tag 0 that is not Other.
    LanguageComponents designed = collectComponents(*fresh.model);
    ASSERT_TRUE(applyLanguageFile(designed, path, u"xx"_s));
    for (size_t i = 0; i < designed.size(); ++i) {
        if (designed[i].tag == 0 && designed[i].kind != K::Other) {
            EXPECT_EQ(designed[i].caption, before[i].caption) << designed[i].name.toStdString();
        }
    }
}

TEST_F(LanguageFixture, TheShippedBaseFileIsTheExportOfTheDesignedTexts)
{
    const QString path = home() + u"DiVoziz.txt"_s;
    fx.ui.fileAnswers.push_back(path);
    // The export must equal the shipped base file byte for byte. Changing a designed text
    // therefore means regenerating that file with the command in the message below.
    exportTexts(model());
    EXPECT_EQ(test::readBytes(path), test::readBytes(kShippedFolder + u"DiVoziz.txt"_s))
        << "regenerate land/DiVoziz.txt with: divoziz-cli texts export land/DiVoziz.txt";
}

TEST_F(LanguageFixture, EveryShippedLanguageIsComplete)
{
    const QStringList base =
        textLines(decodeText(readFileBytes(kShippedFolder + u"DiVoziz.txt"_s)));
    // The base file holds five lines per entry, so entries is the line count divided by five.
    ASSERT_EQ(base.size() % 5, 0);
    const qsizetype entries = base.size() / 5;
    for (const Language& language : languages()) {
        const QString code = language.codeText();
        SCOPED_TRACE(code.toStdString());
        for (const QString& file : {u"DiVoziz.txt."_s, u"Radio.txt."_s, u"meldungen.txt."_s}) {
            const QByteArray bytes = readFileBytes(kShippedFolder + file + code);
            EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << file.toStdString();
            // Equal counts of "\r\n" and "\n" mean every line feed follows a carriage return.
            EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << file.toStdString();
        }
        const auto lines = [&](const QString& file) {
            return textLines(decodeText(readFileBytes(kShippedFolder + file + code)));
        };
        const QStringList translation = lines(u"DiVoziz.txt."_s);
        // A translation has exactly two lines per base entry. A caption or hint that is non-blank
        // in German must be non-blank in each translation.
        ASSERT_EQ(translation.size(), 2 * entries);
        for (qsizetype i = 0; i < entries; ++i) {
            const std::string name = base[5 * i + 1].toStdString();
            if (!base[5 * i + 2].trimmed().isEmpty()) {
                EXPECT_FALSE(translation[2 * i].trimmed().isEmpty()) << name;
            }
            if (!base[5 * i + 3].trimmed().isEmpty()) {
                EXPECT_FALSE(translation[2 * i + 1].trimmed().isEmpty()) << name;
            }
            // The accelerator marker stays where the German has one.
            EXPECT_EQ(translation[2 * i].count(u'&'), base[5 * i + 2].count(u'&')) << name;
        }
        // The radio file holds the three key option items. The message file must hold exactly
        // kSize lines and keep every German empty line empty.
        EXPECT_EQ(lines(u"Radio.txt."_s).size(), 3);
        const QStringList messages = lines(u"meldungen.txt."_s);
        ASSERT_EQ(messages.size(), MessageTable::kSize);
        const QStringList german = MessageTable::germanLines();
        // The designed texts glue the quadruple count to the end of message 19 and the row
        // count to the start of message 45; a translation puts a blank between.
        const bool translated = code != u"de"_s;
        for (int i = 0; i < MessageTable::kSize; ++i) {
            EXPECT_EQ(messages[i].isEmpty(), german[i].isEmpty()) << i;
            // Texts joined with a date or a number keep their blanks.
            EXPECT_EQ(messages[i].startsWith(u' '),
                      german[i].startsWith(u' ') ||
                          (translated && i == static_cast<int>(MessageId::Rows)))
                << i;
            EXPECT_EQ(messages[i].endsWith(u' '),
                      german[i].endsWith(u' ') ||
                          (translated && i == static_cast<int>(MessageId::QuadruplesFound)))
                << i;
        }
    }
}

TEST_F(LanguageFixture, CountsStandApartFromTheirWordsInEveryTranslation)
{
    // The quadruple chart's caption ends with message 19 and the count; the settings analysis
    // report ends with the row count and message 45. German keeps the designed texts.
    copyShippedFiles();
    // Two draws are stored. Each non-German language must keep a blank between the quadruple
    // message and the count 2 at the end of the chart caption.
    fx.writeDraws({test::record(QDate(2024, 5, 5), {10, 11, 12, 13, 40}, 3),
                   test::record(QDate(2024, 5, 12), {1, 20, 21, 22, 23}, 4)});
    for (const Language& language : languages()) {
        // Language 1 is German, which keeps the glued designed texts and so is skipped.
        if (language.number == 1)
            continue;
        SCOPED_TRACE(language.codeText().toStdString());
        chooseLanguage(model(), language.number);
        const QString quadruples =
            QRegularExpression::escape(model().message(MessageId::QuadruplesFound).trimmed());
        showQuadrupleChart(model());
        const QString caption = model().chart().caption();
        EXPECT_TRUE(caption.contains(QRegularExpression(quadruples + u"\\s+2$"_s)))
            << caption.toStdString();

        const QString rows = QRegularExpression::escape(model().message(MessageId::Rows).trimmed());
        model().controls().setEndDate(fx.clock.today());
        // Answers the input prompt that runSettingsBacktest raises with "1". The last report line
        // must then end in "=> 0", whitespace and the Rows message.
        fx.ui.inputAnswers.push_back(u"1"_s);
        const AnalysisResult report = runSettingsBacktest(model());
        ASSERT_EQ(report.outcome, AnalysisResult::Outcome::Completed);
        EXPECT_TRUE(report.report.last().contains(QRegularExpression(u"=> 0\\s+"_s + rows + u'$')))
            << report.report.last().toStdString();
    }
}

TEST_F(LanguageFixture, GermanTakesEveryOtherLanguageBackToTheDesignedTexts)
{
    copyShippedFiles();
    // These are the designed texts and radio items captured before any switch. Choosing language 1
    // after any language must restore all of them, the German messages and the German button
    // caption.
    const LanguageComponents designed = collectComponents(model());
    const QStringList designedRadio = model().controls().keyOptionItems();
    for (const Language& language : languages()) {
        chooseLanguage(model(), language.number);
        EXPECT_EQ(model().sprache, language.number);
        chooseLanguage(model(), 1);
        EXPECT_EQ(collectComponents(model()), designed) << language.codeText().toStdString();
        EXPECT_EQ(model().messages().lines(), MessageTable::germanLines());
        EXPECT_EQ(model().controls().keyOptionItems(), designedRadio);
        EXPECT_EQ(model().Tippsberechnen, u"Tipps berechnen"_s);
    }
}

// A switch changes the words around the shown draw, not its values: the cross sum stays, the
// day name and a date in a question follow the language, and the chart's caption is written
// again in the new words.
TEST_F(LanguageFixture, ASwitchKeepsTheShownValuesInTheNewWords)
{
    // Cross sum of 12, 17, 18, 20 and 25 is 92. It must stay 92 behind the new language's CrossSum
    // message.
    copyShippedFiles();
    const DrawRecord draw = test::record(QDate(2024, 5, 26), {12, 17, 18, 20, 25}, 4);
    fx.writeDraws({test::record(QDate(2024, 5, 19), {1, 2, 3, 4, 5}, 1), draw});
    FormControls& controls = model().controls();
    const QString crossSum = control::name(control::kCrossSumText);
    const QString drawText = control::name(control::kDrawText);
    makeShownDraw(model(), draw, DrawTextFormat::PreviousNext);
    EXPECT_EQ(controls.text(crossSum), u"Quersumme: 92"_s);
    showNumberChart(model());
    const QString germanCaption = model().chart().caption();
    // Collects every run of digits in a caption. Comparing these lists checks that a switch
    // changes the words but none of the chart's figures.
    const auto figures = [](const QString& caption) {
        QStringList found;
        static const QRegularExpression number(u"\\d+"_s);
        for (QRegularExpressionMatchIterator it = number.globalMatch(caption); it.hasNext();)
            found << it.next().captured();
        return found;
    };
    ASSERT_FALSE(figures(germanCaption).isEmpty()) << germanCaption.toStdString();
    // The end date must appear in the rebuild question, formatted in each language's short date
    // format.
    controls.setEndDate(QDate(2025, 1, 1));

    struct Case
    {
        const char* code;
        QLocale locale;
    };
    // German comes last, so the loop ends back on the designed texts.
    for (const Case& c : {Case{"en", QLocale(QLocale::English, QLocale::UnitedKingdom)},
                          Case{"fr", QLocale(QLocale::French, QLocale::France)},
                          Case{"ru", QLocale(QLocale::Russian, QLocale::Russia)},
                          Case{"de", QLocale(QLocale::German, QLocale::Germany)}}) {
        SCOPED_TRACE(c.code);
        chooseLanguage(model(), findLanguageByCode(QString::fromLatin1(c.code))->number);
        EXPECT_EQ(controls.text(crossSum), model().message(MessageId::CrossSum) + u"92"_s);
        // The draw text starts with the day name in the case's locale, while its numbers and "R:
        // 4" end stay as they are.
        const QString day = c.locale.toString(draw.qdate(), u"ddd"_s);
        EXPECT_TRUE(controls.text(drawText).startsWith(day + u' '))
            << controls.text(drawText).toStdString();
        EXPECT_TRUE(controls.text(drawText).endsWith(u"25   R: 4"_s))
            << controls.text(drawText).toStdString();
        const QString caption = model().chart().caption();
        EXPECT_TRUE(caption.startsWith(model().message(MessageId::NumberChartCaption)))
            << caption.toStdString();
        EXPECT_TRUE(caption.contains(model().message(MessageId::DrawCount)))
            << caption.toStdString();
        EXPECT_EQ(figures(caption), figures(germanCaption)) << caption.toStdString();

        fx.ui.events.clear();
        // The yes/no question is answered with no. Only the text of the question is checked.
        fx.ui.defaultYesNo = false;
        rebuildDrawFile(model());
        const QStringList questions = fx.ui.texts(u"yesno"_s);
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(
            questions.first().contains(c.locale.toString(QDate(2025, 1, 1), QLocale::ShortFormat)))
            << questions.first().toStdString();
    }
}

// Without "land" in the program folder the installation's files (or the build's) serve; with
// none anywhere, choosing a language says so.
TEST_F(LanguageFixture, LanguageFilesComeFromTheFallbackOrAMessageSaysTheyAreMissing)
{
    // With no "land" folder, the first fallback is a folder that does not exist and the second
    // holds copies of the shipped files. The language folder must resolve to the second fallback's
    // "land" folder without any message.
    ASSERT_TRUE(QDir(home() + u"land"_s).removeRecursively());
    QTemporaryDir installed;
    const QDir shipped(kShippedFolder);
    ASSERT_TRUE(QDir(installed.path()).mkpath(u"land"_s));
    for (const QString& file : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), installed.path() + u"/land/"_s + file));
    model().setLanguageFallbacks({home() + u"nowhere"_s, installed.path()});

    chooseLanguage(model(), 2);
    EXPECT_NE(model().Tippsberechnen, u"Tipps berechnen"_s);
    EXPECT_EQ(languageFolder(model()), installed.path() + u"/land/"_s);
    EXPECT_TRUE(fx.ui.texts(u"message"_s).isEmpty())
        << fx.ui.texts(u"message"_s).join(u'\n').toStdString();

    // With no fallbacks left, a single message naming the program folder's "land" path must
    // appear.
    model().setLanguageFallbacks({});
    chooseLanguage(model(), 3);
    const QStringList messages = fx.ui.texts(u"message"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(home() + u"land/"_s)) << messages.first().toStdString();
    // At start the stored language is applied without the message.
    applyStoredLanguage(model());
    EXPECT_EQ(fx.ui.texts(u"message"_s).size(), 1);
}

// Bad files: the loader neither crashes nor hangs, applies what the rules give and leaves the
// designed texts wherever nothing applies. Each case damages the shipped base file or the
// English translation.
enum class Outcome
{
    Designed,  // nothing applies
    English,   // the same as the intact files
    Each,      // every component either keeps its texts or gets the English ones
    Shortened, // the English ones, then the translation's cut line, then empty texts
};

// The files are made when the case runs; an empty translation means base mode.
struct BadFileCase
{
    // The case name is printed by PrintTo and also used as the test name.
    const char* name;
    // The base and translation are functions, so the large byte arrays are only built when the
    // case runs.
    QByteArray (*base)();
    QByteArray (*translation)();
    Outcome outcome;
};

void PrintTo(const BadFileCase& c, std::ostream* os)
{
    *os << c.name;
}

QByteArray shipped(const QString& file)
{
    return readFileBytes(kShippedFolder + file);
}

QStringList shippedLines(const QString& file)
{
    return textLines(decodeText(shipped(file)));
}

// A linear congruential step from a fixed seed keeps each byte's top eight bits. The same sizes
// therefore always give the same bytes.
QByteArray garbage(qsizetype size)
{
    QByteArray bytes(size, '\0');
    quint32 x = 12345;
    for (char& b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<char>(x >> 24);
    }
    return bytes;
}

// The shipped base file with the English captions and hints in it, for base mode.
QStringList englishBaseLines()
{
    QStringList lines = shippedLines(u"DiVoziz.txt"_s);
    const QStringList english = shippedLines(u"DiVoziz.txt.en"_s);
    for (qsizetype i = 0; i < english.size() / 2; ++i) {
        lines[5 * i + 2] = english[2 * i];
        lines[5 * i + 3] = english[2 * i + 1];
    }
    return lines;
}

// The English base file with `count` entries of a component that does not exist before each
// entry.
QByteArray withSurplus(int count)
{
    // Each real entry is preceded by count "Nothing" entries, so consecutive real entries lie
    // count+1 apart. Nine gives 10 (still reached, as B was 10 past A) and ten gives 11 (beyond
    // reach).
    const QStringList lines = englishBaseLines();
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); i += 5) {
        for (int k = 0; k < count; ++k)
            out << u"Form1"_s << u"Nothing"_s << u"x"_s << u"y"_s << u"1"_s;
        out += lines.mid(i, 5);
    }
    return crlfText(out);
}

QByteArray tenMegabyteLines()
{
    // The names of the first entry and a few caption lines are 10 MB long; translation mode
    // reads its captions from the translation.
    QStringList lines = shippedLines(u"DiVoziz.txt"_s);
    // The first entry's window and name lines and the caption lines of entries 3, 50 and 100
    // become 10 MiB of 'x'.
    const QString huge(10 * 1024 * 1024, u'x');
    lines[0] = huge;
    lines[1] = huge;
    for (const qsizetype entry : {3, 50, 100})
        lines[5 * entry + 2] = huge;
    return crlfText(lines);
}

QByteArray inEncoding(const QString& file, QStringConverter::Encoding encoding)
{
    // The shipped text is re-encoded with a byte order mark in the given encoding, so the loader
    // must detect UTF-16 of either byte order.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(decodeText(shipped(file)));
}

class BadLanguageFiles : public ::testing::TestWithParam<BadFileCase>
{
protected:
    // The components after choosing English with these files in the program folder.
    static LanguageComponents load(const QByteArray& base, const QByteArray& translation)
    {
        // Each load uses a fresh fixture. When the translation is non-empty, the same bytes are
        // written as the English base translation, radio file and message file.
        test::ModelFixture fx;
        QDir(fx.home()).mkpath(u"land"_s);
        const QString path = test::writeFile(fx.home() + u"land/DiVoziz.txt"_s, base);
        if (!translation.isEmpty()) {
            test::writeFile(path + u".en"_s, translation);
            test::writeFile(fx.home() + u"land/Radio.txt.en"_s, translation);
            test::writeFile(fx.home() + u"land/meldungen.txt.en"_s, translation);
        }
        chooseLanguage(*fx.model, 2);
        // Whatever the files hold, the radio list must keep three items and Tippsberechnen must
        // match the button's text.
        EXPECT_EQ(fx.model->controls().keyOptionItems().size(), 3);
        EXPECT_EQ(fx.model->Tippsberechnen,
                  fx.model->controls().text(control::name(control::kCalculateButton)));
        return collectComponents(*fx.model);
    }
};

TEST_P(BadLanguageFiles, ApplyWhatTheRulesGiveAndKeepTheRest)
{
    const BadFileCase& c = GetParam();
    // The designed components are taken from a fresh model that was never switched.
    const LanguageComponents designed = collectComponents(*test::ModelFixture().model);
    const LanguageComponents english =
        load(shipped(u"DiVoziz.txt"_s), shipped(u"DiVoziz.txt.en"_s));
    const LanguageComponents after = load(c.base(), c.translation());
    ASSERT_EQ(after.size(), designed.size());
    switch (c.outcome) {
    case Outcome::Designed:
        EXPECT_EQ(after, designed);
        break;
    case Outcome::English:
        EXPECT_EQ(after, english);
        break;
    // Kept and translated are counted only where English differs from German. Both must be
    // positive, so the case is a real mix.
    case Outcome::Each: {
        int kept = 0;
        int translated = 0;
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_TRUE(after[i] == designed[i] || after[i] == english[i])
                << after[i].name.toStdString();
            kept += after[i] == designed[i] && !(english[i] == designed[i]) ? 1 : 0;
            translated += after[i] == english[i] && !(english[i] == designed[i]) ? 1 : 0;
        }
        EXPECT_GT(kept, 0);
        EXPECT_GT(translated, 0);
        break;
    }
    // A leading run of more than ten components must equal English. The next component is skipped
    // because the cut went through its line. The rest must be emptied (an edit keeps its caption)
    // or designed, with more than twenty emptied.
    case Outcome::Shortened: {
        size_t i = 0;
        while (i < after.size() && after[i] == english[i])
            ++i;
        EXPECT_GT(i, 10u);
        ++i; // the component whose line the cut went through
        int emptied = 0;
        for (; i < after.size(); ++i) {
            // An edit keeps its caption; components without an entry keep their texts.
            const bool empty =
                after[i].hint.isEmpty() && (after[i].caption.isEmpty() || after[i].kind == K::Edit);
            EXPECT_TRUE(empty || after[i] == designed[i]) << after[i].name.toStdString();
            emptied += empty && !(after[i] == designed[i]) ? 1 : 0;
        }
        EXPECT_GT(emptied, 20);
        break;
    }
    }
}

// truncatedBase drops the last 9000 bytes of the base file and truncatedTranslation keeps only the
// first 5000 bytes of the English file. windows1252WithoutMark re-encodes the base as Latin-1 with
// no mark, and oneLongLine is 12 MiB of 'a' without any line end.
INSTANTIATE_TEST_SUITE_P(
    Loader,
    BadLanguageFiles,
    ::testing::Values(
        BadFileCase{"truncatedBase",
                    [] { return shipped(u"DiVoziz.txt"_s).chopped(9000); },
                    [] { return shipped(u"DiVoziz.txt.en"_s); },
                    Outcome::Each},
        BadFileCase{"truncatedTranslation",
                    [] { return shipped(u"DiVoziz.txt"_s); },
                    [] { return shipped(u"DiVoziz.txt.en"_s).left(5000); },
                    Outcome::Shortened},
        BadFileCase{"nineSurplusEntriesBeforeEach",
                    [] { return withSurplus(9); },
                    [] { return QByteArray(); },
                    Outcome::English},
        BadFileCase{"tenSurplusEntriesBeforeEach",
                    [] { return withSurplus(10); },
                    [] { return QByteArray(); },
                    Outcome::Each},
        BadFileCase{"missingEntries",
                    [] { return shipped(u"DiVoziz.txt"_s).replace("\r\nLabel", "\r\nGone"); },
                    [] { return shipped(u"DiVoziz.txt.en"_s); },
                    Outcome::Each},
        BadFileCase{"utf16BothEndians",
                    [] { return inEncoding(u"DiVoziz.txt"_s, QStringConverter::Utf16BE); },
                    [] { return inEncoding(u"DiVoziz.txt.en"_s, QStringConverter::Utf16LE); },
                    Outcome::English},
        BadFileCase{"windows1252WithoutMark",
                    [] { return decodeText(shipped(u"DiVoziz.txt"_s)).toLatin1(); },
                    [] { return shipped(u"DiVoziz.txt.en"_s); },
                    Outcome::English},
        BadFileCase{"tenMegabyteLines",
                    &tenMegabyteLines,
                    [] { return shipped(u"DiVoziz.txt.en"_s); },
                    Outcome::Each},
        BadFileCase{"garbage",
                    [] { return garbage(4 * 1024 * 1024); },
                    [] { return garbage(4096); },
                    Outcome::Designed},
        BadFileCase{"garbageAfterAUtf16Mark",
                    [] { return QByteArray("\xFF\xFE") + garbage(1024 * 1024); },
                    [] { return garbage(4096); },
                    Outcome::Designed},
        BadFileCase{"oneLongLine",
                    [] { return QByteArray(12 * 1024 * 1024, 'a'); },
                    [] { return QByteArray(); },
                    Outcome::Designed}),
    [](const ::testing::TestParamInfo<BadFileCase>& paramInfo) {
        // Each case is named after its name field, which holds only letters and digits.
        return std::string(paramInfo.param.name);
    });

} // namespace
} // namespace divoziz
